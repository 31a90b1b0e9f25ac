/*
 * Takes a snapshot of models' poses and of the matrices of their supports, walking bind-model
 * groups recursively, so that restore can write them back and isCurrent can check bit for bit
 * whether anything moved since. Entries are kept once per pointer, so a model reached both
 * directly and through a group is recorded a single time. The snapshot holds shared ownership, so
 * its models and supports stay alive for restore.
 */
#include "graph/src/ModelPoses.h"

#include "graph/src/BindModel.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Support.h"

#include <algorithm>
#include <cstring>

namespace graph {

namespace {

// Bitwise, so that a NaN compares equal to itself and -0 differs from 0: the
// question is whether anything changed, not whether values are close.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// All four fields must match; one differing bit in any of them counts as a changed pose.
bool samePose(const Model::Pose& a, const Model::Pose& b) {
    return sameBits(a.transformed, b.transformed) && sameBits(a.rotation, b.rotation) &&
           sameBits(a.translation, b.translation) && sameBits(a.scale, b.scale);
}

} // namespace

ModelPoses::ModelPoses(const std::vector<std::shared_ptr<Model>>& models) {
    for (const auto& model : models) {
        take(model);
    }
}

void ModelPoses::take(const std::shared_ptr<Model>& model) {
    if (!model) {
        return;
    }
    // The entry is pushed before the members are visited, so this check also stops a group that is
    // reached again through its own members.
    const bool seen = std::any_of(m_models.begin(), m_models.end(),
                                  [&](const ModelEntry& e) { return e.model == model; });
    if (seen) {
        return;
    }
    m_models.push_back(ModelEntry{model, model->pose()});
    if (const auto group = PublicFunc::modelToBindModel(model)) {
        for (const auto& member : group->models()) {
            take(member);
        }
    }
    // A support shared by several models is recorded once; null supports are skipped.
    for (const auto& support : model->allSupports()) {
        const bool known = std::any_of(m_supports.begin(), m_supports.end(),
                                       [&](const SupportEntry& e) { return e.support == support; });
        if (support && !known) {
            m_supports.push_back(SupportEntry{support, support->matrix()});
        }
    }
}

void ModelPoses::restore() const {
    for (const auto& entry : m_models) {
        entry.model->setPose(entry.pose);
    }
    for (const auto& entry : m_supports) {
        entry.support->setMatrix(entry.matrix);
    }
}

// Stops at the first difference; an empty snapshot counts as current.
bool ModelPoses::isCurrent() const {
    for (const auto& entry : m_models) {
        if (!samePose(entry.model->pose(), entry.pose)) {
            return false;
        }
    }
    for (const auto& entry : m_supports) {
        if (!sameBits(entry.support->matrix(), entry.matrix)) {
            return false;
        }
    }
    return true;
}

} // namespace graph
