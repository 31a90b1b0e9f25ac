#pragma once

namespace graph {

class GcodeModel;

// The handle under which a loaded preview model travels from the model
// manager to the scene manager.
struct GcodeId {
    GcodeModel* gcodeModel = nullptr;
    int kind = 0;      // 0 for every loaded preview model; the scene ignores other kinds
    int frameMode = 0; // a graph::FrameMode declared by the file (M109)
};

} // namespace graph
