#pragma once

#include "qxmesh/src/base/Vector2.h"

#include <memory>
#include <vector>

namespace graph {

class Model;

// Checks that models can be printed one at a time (far enough apart for the
// head to pass finished ones, at most one taller than the gantry clearance)
// and orders them so the head walks across the plate from its back-right
// corner, the tall one last. Boxes are the models' full boxes; gaps are
// measured in the x-y plane. O(n^2) in the number of models.
class ModelSliceSort {
public:
    enum Result {
        SORTED = 0,
        TOO_CLOSE = 1, // two models overlap or stand too close
        TOO_MANY_TALL = 2,
    };

    ModelSliceSort(float xSpace, float ySpace, float heightLimit);

    // On SORTED the models are in print order; otherwise they are unchanged.
    // minSpace: the smallest gap of the pairs accepted, FLT_MAX for none.
    int sort(std::vector<std::shared_ptr<Model>>& models, float& minSpace);
    bool calcSpace(float& minSpace) const;
    // The tallest model above the height limit (the end when none) and how
    // many models are above it.
    size_t findHighest(int& count) const;
    size_t findNext(qxmesh::Vector2 point) const;

private:
    std::vector<std::shared_ptr<Model>> m_models;
    float m_xSpace;
    float m_ySpace;
    float m_heightLimit;
};

} // namespace graph
