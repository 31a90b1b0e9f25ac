/*
 * Treats a list of models as one. Each state change, transform, extruder or display setting goes
 * to every member first and then to the group's own Model base. Boxes, supports and counts are
 * merged over the members. The bounding and support boxes are stored in the base's caches so they
 * can be returned by reference. Picking asks every member and reports the nearest hit along with
 * that member. Copying the group duplicates its members, and duplicate() then points each copy at
 * the new group.
 */
#include "graph/src/BindModel.h"

#include "graph/src/DataCache.h"
#include "graph/src/PickInfo.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"

#include <cstdio>
#include <exception>

namespace graph {

BindModel::BindModel() = default;

// The members are shared with the caller, not duplicated as in the copy constructor.
BindModel::BindModel(const std::vector<std::shared_ptr<Model>>& models) : m_models(models) {}

BindModel::BindModel(const BindModel& o) : Model(o) {
    m_models.reserve(o.m_models.size());
    // Parents of the copies are not set here; duplicate() sets them after construction.
    for (const auto& member : o.m_models) {
        m_models.push_back(member->duplicate());
    }
}

BindModel::~BindModel() = default;

void BindModel::setModels(const std::vector<std::shared_ptr<Model>>& models) {
    // Passing models() back in is a no-op instead of a self-copy.
    if (&models != &m_models) {
        m_models = models;
    }
}

void BindModel::show() {
    for (const auto& m : m_models) {
        m->show();
    }
    Model::show();
}

void BindModel::hide() {
    for (const auto& m : m_models) {
        m->hide();
    }
    Model::hide();
}

void BindModel::resetStatus(int status) {
    for (const auto& m : m_models) {
        m->resetStatus(status);
    }
    Model::resetStatus(status);
}

void BindModel::setStatus(RenderStatus status) {
    for (const auto& m : m_models) {
        m->setStatus(status);
    }
    Model::setStatus(status);
}

void BindModel::unsetStatus(RenderStatus status) {
    for (const auto& m : m_models) {
        m->unsetStatus(status);
    }
    Model::unsetStatus(status);
}

void BindModel::clearDirtyFlag() {
    for (const auto& m : m_models) {
        m->clearDirtyFlag();
    }
    Model::clearDirtyFlag();
}

void BindModel::setDirtyFlag() {
    for (const auto& m : m_models) {
        m->setDirtyFlag();
    }
    Model::setDirtyFlag();
}

void BindModel::setAttachFlag(bool attach) {
    for (const auto& m : m_models) {
        m->setAttachFlag(attach);
    }
    Model::setAttachFlag(attach);
}

void BindModel::enableHighlight(bool enable) {
    for (const auto& m : m_models) {
        m->enableHighlight(enable);
    }
    Model::enableHighlight(enable);
}

void BindModel::render(ModelRenderMode mode, const qxmesh::AABB& heightRange, ClipType clip,
                       float clipHeight, float alpha, ExtruderType extruder) {
    // The group's own visibility gates all members. renderForImage below has no such check.
    if (!isVisible()) {
        return;
    }
    for (const auto& m : m_models) {
        m->render(mode, heightRange, clip, clipHeight, alpha, extruder);
    }
}

void BindModel::renderSupport(ModelRenderMode mode, const qxmesh::AABB& heightRange, ClipType clip,
                              float clipHeight, float alpha, ExtruderType extruder) {
    if (!isVisible()) {
        return;
    }
    for (const auto& m : m_models) {
        m->renderSupport(mode, heightRange, clip, clipHeight, alpha, extruder);
    }
}

void BindModel::renderForImage() {
    for (const auto& m : m_models) {
        m->renderForImage();
    }
}

void BindModel::renderSupportForImage() {
    for (const auto& m : m_models) {
        m->renderSupportForImage();
    }
}

void BindModel::setScene(Scene* scene) {
    for (const auto& m : m_models) {
        m->setScene(scene);
    }
    Model::setScene(scene);
}

const qxmesh::AABB& BindModel::aabb() const {
    // Starting invalid lets the first merge take the first member's box as it is, so an empty
    // group caches an invalid box. The merge is stored in the base's cache and read back through
    // Model::aabb(), since a reference to the local box could not be returned.
    qxmesh::AABB box = qxmesh::AABB::invalid;
    for (const auto& m : m_models) {
        box.merge(m->aabb());
    }
    setCachedAABB(box);
    return Model::aabb();
}

// Returned by value, so no cache is involved.
qxmesh::AABB BindModel::allAABB() const {
    qxmesh::AABB box = qxmesh::AABB::invalid;
    for (const auto& m : m_models) {
        box.merge(m->allAABB());
    }
    return box;
}

const qxmesh::AABB& BindModel::supportAABB() const {
    qxmesh::AABB box = qxmesh::AABB::invalid;
    for (const auto& m : m_models) {
        box.merge(m->supportAABB());
    }
    setSupportAABBCache(box);
    return Model::supportAABB();
}

qxmesh::AABB BindModel::projectionAABB(const qxmesh::Matrix4& view, const double* projection,
                                       const int* viewport, bool withSupports) const {
    qxmesh::AABB box = qxmesh::AABB::invalid;
    for (const auto& m : m_models) {
        box.merge(m->projectionAABB(view, projection, viewport, withSupports));
    }
    return box;
}

void BindModel::setInitMatrix(const qxmesh::Matrix4& matrix) {
    // change * old = new, so each member receives only the difference. Example: old translate(5,
    // 0, 0) and new translate(8, 0, 0) give change translate(3, 0, 0), and each member moves by 3.
    // It must be computed before Model::setInitMatrix, or initMatrix() would already be the new
    // matrix and the change would be the identity.
    const qxmesh::Matrix4 change = matrix * initMatrix().inverse();
    for (const auto& m : m_models) {
        m->transform(change);
    }
    Model::setInitMatrix(matrix);
}

void BindModel::translate(const qxmesh::Vector3& offset, bool withSupports) {
    for (const auto& m : m_models) {
        m->translate(offset, withSupports);
    }
    Model::translate(offset, withSupports);
}

void BindModel::rotate(const qxmesh::Matrix3& rotation, const qxmesh::Vector3& center) {
    for (const auto& m : m_models) {
        m->rotate(rotation, center);
    }
    Model::rotate(rotation, center);
}

void BindModel::scale(const qxmesh::Vector3& factors, const qxmesh::Vector3& center) {
    for (const auto& m : m_models) {
        m->scale(factors, center);
    }
    Model::scale(factors, center);
}

void BindModel::transform(const qxmesh::Matrix4& matrix) {
    for (const auto& m : m_models) {
        m->transform(matrix);
    }
    Model::transform(matrix);
}

void BindModel::setTransformedMatrix(const qxmesh::Matrix4& matrix) {
    // Same difference rule as setInitMatrix, against the group's current transformed matrix, which
    // again must be read before the base is updated.
    const qxmesh::Matrix4 change = matrix * transformedMatrix().inverse();
    for (const auto& m : m_models) {
        m->transform(change);
    }
    Model::setTransformedMatrix(matrix);
}

void BindModel::setInitExtruder(ExtruderType extruder) {
    for (const auto& m : m_models) {
        m->setInitExtruder(extruder);
    }
    Model::setInitExtruder(extruder);
}

void BindModel::setExtruder(ExtruderType extruder) {
    for (const auto& m : m_models) {
        m->setExtruder(extruder);
    }
    Model::setExtruder(extruder);
}

void BindModel::setClipPlane(float height) {
    for (const auto& m : m_models) {
        m->setClipPlane(height);
    }
    Model::setClipPlane(height);
}

void BindModel::setDisplayMode(DisplayMode mode) {
    for (const auto& m : m_models) {
        m->setDisplayMode(mode);
    }
    Model::setDisplayMode(mode);
}

void BindModel::showSteep(bool show) {
    for (const auto& m : m_models) {
        m->showSteep(show);
    }
    Model::showSteep(show);
}

void BindModel::setSteepSinValue(float value) {
    for (const auto& m : m_models) {
        m->setSteepSinValue(value);
    }
    Model::setSteepSinValue(value);
}

void BindModel::setError(const ErrorFlag& error) {
    for (const auto& m : m_models) {
        m->setError(error);
    }
    Model::setError(error);
}

std::vector<std::shared_ptr<Support>> BindModel::supports() const {
    // Concatenated in member order. The group contributes none of its own.
    std::vector<std::shared_ptr<Support>> out;
    for (const auto& m : m_models) {
        const auto part = m->supports();
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

std::vector<std::shared_ptr<Support>> BindModel::allSupports() const {
    std::vector<std::shared_ptr<Support>> out;
    for (const auto& m : m_models) {
        const auto part = m->allSupports();
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

int BindModel::getAllSupportCount() const {
    int count = 0;
    for (const auto& m : m_models) {
        count += m->getAllSupportCount();
    }
    return count;
}

int BindModel::getSupportInfo(qxmesh::MeshList& out, ExtruderType extruder) const {
    out.clear();
    qxmesh::MeshList part;
    for (const auto& m : m_models) {
        m->getSupportInfo(part, extruder);
        out.insert(out.end(), part.begin(), part.end());
    }
    // The count is the number of meshes gathered across all members.
    return static_cast<int>(out.size());
}

void BindModel::addSupport(std::shared_ptr<Support> support) {
    // A null support is ignored. A support whose parent is none of the members is not added
    // anywhere.
    if (!support) {
        return;
    }
    const auto owner = support->getParentModel();
    for (const auto& m : m_models) {
        if (m == owner) {
            m->addSupport(support);
            return;
        }
    }
}

void BindModel::removeSupport(std::shared_ptr<Support> support) {
    // Offered to every member, since no owner lookup is done.
    for (const auto& m : m_models) {
        m->removeSupport(support);
    }
}

void BindModel::clearSupport() {
    for (const auto& m : m_models) {
        m->clearSupport();
    }
}

std::shared_ptr<Model> BindModel::duplicate() const {
    auto copy = duplicateAs(*this);
    // The copies belong to the new group as the originals belong to this one.
    for (const auto& member : static_cast<const BindModel&>(*copy).m_models) {
        member->setParentModel(copy);
    }
    return copy;
}

namespace {

// Asks every member and keeps the nearest hit, naming its member.
template <class Pick>
bool nearestMemberHit(const std::vector<std::shared_ptr<Model>>& members, PickInfo& info,
                      Pick pick) {
    bool found = false;
    PickInfo best = info;
    for (const auto& member : members) {
        // Each member starts from the caller's info, so one member's partial writes do not reach
        // the next. The caller's info changes only when some member hit.
        PickInfo candidate = info;
        // Strict < keeps the earlier member on equal distances.
        if (pick(*member, candidate) && (!found || candidate.distance < best.distance)) {
            best = candidate;
            best.subModel = member;
            found = true;
        }
    }
    if (found) {
        info = best;
    }
    return found;
}

} // namespace

bool BindModel::pointPick(PickInfo& info, const qxmesh::Ray& ray) {
    return nearestMemberHit(m_models, info,
                            [&](Model& m, PickInfo& i) { return m.pointPick(i, ray); });
}

bool BindModel::pointPickSupport(PickInfo& info, const qxmesh::Ray& ray) {
    return nearestMemberHit(m_models, info,
                            [&](Model& m, PickInfo& i) { return m.pointPickSupport(i, ray); });
}

bool BindModel::rectanglePick(const qxmesh::Vector2& a, const qxmesh::Vector2& b,
                              const qxmesh::Matrix4& view, const double* projection,
                              const int* viewport) {
    // Stops at the first member hit, so later members are not asked.
    for (const auto& m : m_models) {
        if (m->rectanglePick(a, b, view, projection, viewport)) {
            return true;
        }
    }
    return false;
}

bool BindModel::rectanglePickSupport(std::vector<PickInfo>& out, const qxmesh::Vector2& a,
                                     const qxmesh::Vector2& b, const qxmesh::Matrix4& view,
                                     const double* projection, const int* viewport) {
    // out is only appended to, never cleared here, so entries the caller passed in also make the
    // result true.
    for (const auto& m : m_models) {
        std::vector<PickInfo> part;
        if (m->rectanglePickSupport(part, a, b, view, projection, viewport)) {
            out.insert(out.end(), part.begin(), part.end());
        }
    }
    return !out.empty();
}

qxmesh::Vector3 BindModel::modelCenter() const {
    // Goes through aabb(), so it also refreshes the cached box.
    return aabb().getCenter();
}

} // namespace graph
