#pragma once

// Jobs for the G-code preview tests: parsed G-code texts built into preview
// models, and position checks.

#include "graph/src/GcodeModel.h"

#include "gcode/tests/GcodeTestFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gcodetest {

inline void expectPosition(const qxmesh::Vector3& actual, const qxmesh::Vector3& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

// A parsed job and the preview model built from it, as the loader builds
// it: planned estimate, the given renderer (R_AUTO asks the OpenGL state).
struct PreviewJob {
    std::vector<graph::LayerCommand> layers;
    std::unique_ptr<graph::GcodeModel> model;
};

inline PreviewJob buildPreview(const std::string& text, graph::GcodeLayer::Renderer renderer,
                               const qxmesh::AABB* printRange = nullptr, bool compute = true) {
    PreviewJob job;
    job.layers = parseGcode(text);
    job.model = printRange ? std::make_unique<graph::GcodeModel>("job.gcode", *printRange)
                           : std::make_unique<graph::GcodeModel>("job.gcode");
    job.model->setRenderer(renderer);
    job.model->setCommands(job.layers, graph::GTimeParam(), compute, 12.5f, 3.25f, 1.5f);
    return job;
}

} // namespace gcodetest
