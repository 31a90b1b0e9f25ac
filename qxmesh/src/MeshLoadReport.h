#pragma once

#include "qxmesh/src/base/Plane.h"

#include <cstdint>

namespace qxmesh {

// What a mesh reader left out of a file it otherwise read: faces with a
// corner that is no usable point (not a number, or farther out than any
// printer reaches), lines of a text format that could not be read, and faces
// a file announces but does not hold because it ends early. A load
// with anything left out still succeeds when faces remain; the caller tells
// the user and lets the repair close what the gaps opened.
struct MeshLoadReport {
    uint64_t droppedFaces = 0;
    uint64_t skippedLines = 0;
    uint64_t missingFaces = 0; // counted in the file's header, not in the file
    // A read ahead (MeshLoader::readAhead) also searches the mesh's level
    // plane (MeshLevel::getLevelPlane) while the window is built, so that the
    // load that takes the mesh over need not: whether it searched, and what
    // the search found.
    bool levelSearched = false;
    bool levelFound = false;
    Plane levelPlane;

    bool empty() const { return droppedFaces == 0 && skippedLines == 0 && missingFaces == 0; }
    MeshLoadReport& operator+=(const MeshLoadReport& o) {
        droppedFaces += o.droppedFaces;
        skippedLines += o.skippedLines;
        missingFaces += o.missingFaces;
        return *this;
    }
};

} // namespace qxmesh
