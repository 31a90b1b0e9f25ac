#pragma once

#include "qxrepair/src/core/MeshData.h"

#include <cstddef>
#include <cstdint>

namespace qxrepair::test {

// Meshes shaped like the ones users bring: scans, exports of modelling
// programs, CAD tessellations. All are made here from a seed.

// An open scanned surface: a wavy height field of n x n quads over
// [-10, 10]^2, two triangles a quad, wound to face up.
_s_mesh_data makeHeightField(int n, float amplitude);

// A band of `around` x `across` quads with a half twist: one-sided, so no
// winding of its faces agrees across every edge. Shifted along x.
_s_mesh_data makeTwistedBand(int around, int across, float offsetX);

// A closed box of side 2 (n x n quads a side, outward) with an inner wall
// across its middle whose rim lies on the box's sides and shares their
// vertices: along the rim three faces meet at every edge, as in a CAD part
// exported with an internal face.
_s_mesh_data makeBoxWithWall(int n);

// A closed box of side 2 whose top is tessellated twice as finely as its
// other sides: the top's extra rim vertices sit in the middle of the sides'
// edges (T-junctions), so the rim is open on both sides of every such edge.
_s_mesh_data makeBoxWithTJunctions(int n);

// The record with `extra` appended after it (indices shifted).
_s_mesh_data joined(_s_mesh_data mesh, const _s_mesh_data& extra);

// Turns the winding of `count` patches of `minFaces` to `maxFaces` connected
// faces, grown from random faces (fixed seed).
void reversePatches(_s_mesh_data& mesh, uint32_t seed, int count, int minFaces, int maxFaces);

// Appends `count` copies of random faces, every second one wound the other
// way: each side of a copied face then has three faces or more.
void duplicateFaces(_s_mesh_data& mesh, uint32_t seed, int count);

// Arches `count` ribbons of six quads over a height field of n x n quads
// (made by makeHeightField), each from one grid edge to another and sharing
// those edges' vertices, some with a half twist and some wound backwards, as
// where a scan of an overhang was merged onto the surface.
void addBridges(_s_mesh_data& mesh, int n, uint32_t seed, int count);

// Moves every `step`-th coordinate from `first` on by `by`: vertices an
// exporter wrote a hair apart.
void nudgeCoordinates(_s_mesh_data& mesh, size_t first, size_t step, float by);

} // namespace qxrepair::test
