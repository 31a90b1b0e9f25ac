#pragma once

#include "engine/program/src/MeshLayers.h"

#include <vector>

namespace qxslicer {

// Outlines of every layer: what the engine's extra meshes are made of.
using LayerLoops = std::vector<std::vector<Loop>>;

// Layer by layer, the islands of `models` (their union) that cover less than
// `area` mm² or are narrower than `width` mm (the width of the rectangle of
// the same area and outline length): the regions whose sparse infill is made
// denser. A threshold of 0 checks nothing.
LayerLoops smallIslands(const LayerLoops& models, double area, double width);

// Every layer's outlines grown by `distance` mm (merged where they meet).
LayerLoops grown(const LayerLoops& loops, double distance);

// A band around the models' outlines of each layer: from `distance` mm to
// `distance + width` mm outside them. Without `holes`, the models' holes are
// filled first, so no band runs inside them.
LayerLoops ringAround(const LayerLoops& models, double distance, double width, bool holes);

// Every point moved by (dx, dy).
void moveLoops(LayerLoops& loops, float dx, float dy);

// The layers' outlines laid over each other: the union per layer.
void addLoops(LayerLoops& into, const LayerLoops& more);

} // namespace qxslicer
