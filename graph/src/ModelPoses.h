#pragma once

#include "graph/src/Model.h"
#include "qxmesh/src/base/Matrix4.h"

#include <memory>
#include <vector>

namespace graph {

class Support;

// The placements of some models, taken at one moment: each model's pose, the
// poses of a group's members and the matrices of every support they carry.
// Putting them back is exact, however many steps came in between, which
// inverse steps (a move by -d after +d, a scale by 1/f) cannot promise.
class ModelPoses {
public:
    ModelPoses() = default;
    explicit ModelPoses(const std::vector<std::shared_ptr<Model>>& models);

    void restore() const;
    // Whether everything stands exactly (bit for bit) as when taken.
    bool isCurrent() const;
    bool empty() const { return m_models.empty(); }

private:
    struct ModelEntry {
        std::shared_ptr<Model> model;
        Model::Pose pose;
    };
    struct SupportEntry {
        std::shared_ptr<Support> support;
        qxmesh::Matrix4 matrix;
    };

    void take(const std::shared_ptr<Model>& model);

    std::vector<ModelEntry> m_models;
    std::vector<SupportEntry> m_supports;
};

} // namespace graph
