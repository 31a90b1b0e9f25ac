#pragma once

#include <memory>

namespace graph {

class GcodeModel;

// The handle under which a loaded preview model travels from the model
// manager (on the task thread) to the scene manager (on the GUI thread). It
// shares the model's ownership, so a handle lost on the way frees the model and
// the scene keeps it alive after the handle is gone.
struct GcodeId {
    std::shared_ptr<GcodeModel> gcodeModel;
    int kind = 0;      // 0 for every loaded preview model; the scene ignores other kinds
    int frameMode = 0; // a graph::FrameMode declared by the file (M109)
};

} // namespace graph
