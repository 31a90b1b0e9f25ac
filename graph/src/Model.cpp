/*
 * Holds a model's placement and its supports, and keeps the cached boxes and dirty state in step
 * as they change. The placement is m_transformedMatrix applied after the fixed m_initMatrix, with
 * rotation, translation and scale also kept as separate parts. translate and scale move the cached
 * box along with the model, while the other edits mark the box stale for the subclass to measure
 * again. Document edits raise the revision of the model and of its parent group. needUpdate asks
 * the scene to redraw, and needResave marks the project modified only while the model is dirty.
 * Supports form a tree under m_supports, which is walked to count, filter by extruder, pick and
 * duplicate them.
 */
#include "graph/src/Model.h"

#include "qxmesh/src/Log.h"

#include "graph/src/ColorManager.h"
#include "graph/src/HighlightType.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"
#include "graph/src/UpdateType.h"
#include "qxmesh/src/base/Maths.h"

#include <GL/gl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace graph {

namespace {

// Puts the 3x3 rotation in the upper-left of an identity 4x4, so the result turns about the origin
// with no translation.
qxmesh::Matrix4 rotationMatrix(const qxmesh::Matrix3& r) {
    qxmesh::Matrix4 m = qxmesh::Matrix4::identity;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            m[i][j] = r[i][j];
        }
    }
    return m;
}

// Moves center to the origin, applies m, then moves back, so m acts about center. Matrices apply
// from right to left.
qxmesh::Matrix4 aboutCenter(const qxmesh::Matrix4& m, const qxmesh::Vector3& center) {
    return qxmesh::Matrix4::translation(center) * m * qxmesh::Matrix4::translation(-center);
}

// Decomposes the affine part. A matrix from a damaged file may carry a
// projective last row; it is read as if that row were (0, 0, 0, 1) rather
// than stopping the program.
void decomposeAffine(const qxmesh::Matrix4& matrix, qxmesh::Vector3& position,
                     qxmesh::Vector3& scale, qxmesh::Matrix3& rotation) {
    qxmesh::Matrix4 affine = matrix;
    affine[3][0] = 0.0f;
    affine[3][1] = 0.0f;
    affine[3][2] = 0.0f;
    affine[3][3] = 1.0f;
    affine.decomposition(position, scale, rotation);
}

} // namespace

// The clip height starts at the lowest float, so no point lies below it and nothing is clipped.
// The steep threshold is the sine of 45 degrees, about 0.707.
Model::Model() : m_clipHeight(-FLT_MAX), m_steepSin(std::sin(45.0f * qxmesh::Math::deg2Rad)) {}

// The copy starts unclipped. The supports, the revision and the steep display are left at their
// defaults; adoptDuplicate fills in the supports.
Model::Model(const Model& o)
    : Object(o), m_aabbDirty(o.m_aabbDirty), m_supportAabbDirty(o.m_supportAabbDirty),
      m_sequence(o.m_sequence), m_clipHeight(-FLT_MAX), m_steepSin(o.m_steepSin), m_aabb(o.m_aabb),
      m_supportAabb(o.m_supportAabb), m_initMatrix(o.m_initMatrix),
      m_transformedMatrix(o.m_transformedMatrix), m_rotation(o.m_rotation),
      m_translation(o.m_translation), m_scale(o.m_scale), m_initExtruder(o.m_initExtruder),
      m_extruder(o.m_extruder), m_name(o.m_name), m_localFilePath(o.m_localFilePath),
      m_error(o.m_error), m_displayMode(o.m_displayMode) {}

Model::~Model() = default;

void Model::setDirtyFlag() {
    ++m_revision;
    // The parent group's revision rises with the model's, so a change to one member also shows on
    // the group.
    if (const auto group = parentModel()) {
        ++group->m_revision;
    }
    Object::setDirtyFlag();
}

void Model::clearDirtyFlag() {
    Object::clearDirtyFlag();
    // Each support directly under the model is cleared along with the model.
    for (const auto& support : m_supports) {
        support->clearDirtyFlag();
    }
}

void Model::needUpdate() {
    // Without a scene, the redraw request is dropped.
    if (m_scene) {
        m_scene->needRerender(UT_MODEL);
    }
}

void Model::needResave() {
    // Only a modification is reported: a clean object must not clear the
    // project's modified state that other objects set (a support's change walk
    // reports through its clean model before it marks the supports).
    if (m_scene && dirtyFlag()) {
        m_scene->setDirty(true);
    }
}

void Model::renderSupport(ModelRenderMode mode, const qxmesh::AABB& heightRange, ClipType clip,
                          float clipHeight, float alpha, ExtruderType extruder) {
    if (!isVisible()) {
        return;
    }
    for (const auto& support : m_supports) {
        support->render(mode, heightRange, clip, clipHeight, alpha, extruder);
    }
}

void Model::renderAABB() {
    if (!isPicked()) {
        return;
    }
    const qxmesh::AABB box = allAABB();
    // Each bracket runs a quarter of the box size along its axis. For a box 40 wide, the x
    // brackets are 10 long from each corner.
    const qxmesh::Vector3 quarter = box.getSize() * 0.25f;
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose max or min on x, y and z, so the eight values of i visit all
        // eight corners. Brackets point inward: down from max sides and up from min sides.
        const bool maxX = i & 1, maxY = i & 2, maxZ = i & 4;
        const qxmesh::Vector3 c(maxX ? box.max.x : box.min.x, maxY ? box.max.y : box.min.y,
                                maxZ ? box.max.z : box.min.z);
        // Three brackets from each corner into the box.
        const qxmesh::Vector3 ends[3] = {{c.x + (maxX ? -quarter.x : quarter.x), c.y, c.z},
                                         {c.x, c.y + (maxY ? -quarter.y : quarter.y), c.z},
                                         {c.x, c.y, c.z + (maxZ ? -quarter.z : quarter.z)}};
        for (const auto& e : ends) {
            glVertex3f(c.x, c.y, c.z);
            glVertex3f(e.x, e.y, e.z);
        }
    }
    glEnd();
    glPopAttrib();
}

qxmesh::AABB Model::allAABB() const {
    qxmesh::AABB box = aabb();
    box.merge(supportAABB());
    return box;
}

const qxmesh::AABB& Model::supportAABB() const {
    if (m_supportAabbDirty) {
        // This starts from an invalid box so that merging the first support sets it. With no
        // supports, the invalid box is what gets cached.
        qxmesh::AABB box = qxmesh::AABB::invalid;
        for (const auto& support : allSupports()) {
            box.merge(support->getAABB());
        }
        setSupportAABBCache(box);
    }
    return m_supportAabb;
}

qxmesh::AABB Model::projectionAABB(const qxmesh::Matrix4&, const double*, const int*, bool) const {
    // The base model has no geometry, so it reports an empty box; MeshModel overrides this.
    return qxmesh::AABB();
}

std::string Model::fullName() const {
    return PublicFunc::makeSequenceName(m_name, m_sequence);
}

void Model::setInitMatrix(const qxmesh::Matrix4& matrix) {
    m_initMatrix = matrix;
    // The initial matrix is part of the full transform, so changing it makes the box stale.
    needUpdateAABB();
}

qxmesh::Vector3 Model::initPosition() const {
    qxmesh::Vector3 position, scale;
    qxmesh::Matrix3 rotation;
    decomposeAffine(m_initMatrix, position, scale, rotation);
    return position;
}

qxmesh::Vector3 Model::initScale() const {
    qxmesh::Vector3 position, scale;
    qxmesh::Matrix3 rotation;
    decomposeAffine(m_initMatrix, position, scale, rotation);
    return scale;
}

qxmesh::Vector3 Model::initRotation() const {
    qxmesh::Vector3 axis;
    float angle = 0.0f;
    // Returns the rotation as an axis scaled by its angle. Unlike position and scale, it reads the
    // 3x3 part directly, without the affine clean-up.
    m_initMatrix.extract3x3Matrix().toAngleAxis(axis, angle);
    return axis * angle;
}

void Model::translate(const qxmesh::Vector3& offset, bool withSupports) {
    const qxmesh::Matrix4 t = qxmesh::Matrix4::translation(offset);
    // Left-multiplying applies the offset after the existing transform, in world space.
    m_transformedMatrix = t * m_transformedMatrix;
    m_translation += offset;
    // The box is shifted by the same offset instead of being measured again, because a translation
    // moves every vertex equally.
    m_aabb.translate(offset);
    setDirtyFlag();
    needUpdate();
    needUpdateSupportAABB();
    if (withSupports) {
        for (const auto& support : m_supports) {
            support->translate(t);
        }
    }
}

void Model::setTranslation(const qxmesh::Vector3& position, bool withSupports) {
    // Turns an absolute position into an offset from the current one. For example, at (10,0,0),
    // asking for (12,3,0) translates by (2,3,0).
    translate(position - translation(), withSupports);
}

void Model::rotate(const qxmesh::Vector3& axis, float angle, const qxmesh::Vector3& center) {
    qxmesh::Matrix3 r = qxmesh::Matrix3::identity;
    r.fromAngleAxis(axis, angle);
    rotate(r, center);
}

void Model::rotate(const qxmesh::Matrix3& rotation, const qxmesh::Vector3& center) {
    // The turn is applied about center after the existing transform. The box is marked stale
    // because a turn changes its extent.
    m_transformedMatrix = aboutCenter(rotationMatrix(rotation), center) * m_transformedMatrix;
    needUpdateAABB();
    m_rotation = rotation * m_rotation;
}

void Model::setRotation(const qxmesh::Matrix3& rotation, const qxmesh::Vector3& center) {
    // The model is rotated by the target times the inverse of the current rotation, so m_rotation
    // ends up equal to the target.
    rotate(rotation * m_rotation.inverse(0.001f), center);
    needUpdateAABB();
}

void Model::scale(const qxmesh::Vector3& factors, const qxmesh::Vector3& center) {
    qxmesh::Matrix4 s = qxmesh::Matrix4::identity;
    s[0][0] = factors.x;
    s[1][1] = factors.y;
    s[2][2] = factors.z;
    const qxmesh::Matrix4 b = aboutCenter(s, center);
    m_transformedMatrix = b * m_transformedMatrix;
    // Only non-negative factors build up in m_scale. A negative factor is a mirror, which leaves
    // m_scale as it is and moves the supports by the same matrix instead.
    if (factors.x >= 0 && factors.y >= 0 && factors.z >= 0) {
        m_scale =
            qxmesh::Vector3(m_scale.x * factors.x, m_scale.y * factors.y, m_scale.z * factors.z);
    } else {
        // A mirror: the supports follow the model.
        for (const auto& support : m_supports) {
            support->translate(b);
        }
    }
    // A drag reads the box moved along; everyone else gets it measured again
    // from the mesh. The box moved along keeps the rounding of each step: a
    // model scaled down to a hundredth of a millimetre and back would report
    // a size off by tenths of a per cent, and the next edit would start from
    // that size.
    const qxmesh::Vector3 p = b * m_aabb.min;
    const qxmesh::Vector3 q = b * m_aabb.max;
    m_aabb =
        qxmesh::AABB(qxmesh::Vector3(std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z)),
                     qxmesh::Vector3(std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z)));
    // The stale flag is set directly rather than through needUpdateAABB, so the update calls below
    // run every time.
    m_aabbDirty = true;
    setDirtyFlag();
    needUpdate();
    needUpdateSupportAABB();
}

void Model::setScale(const qxmesh::Vector3& factors, const qxmesh::Vector3& center) {
    // An axis already scaled to zero cannot be scaled back: the factor for it
    // stays 1 instead of a division by zero that would spread infinities.
    auto ratio = [](float target, float current) {
        // For example, a target of 2 with a current scale of 0.5 gives a factor of 4, and a target
        // of 2 with a current scale of 0 gives 1.
        return current == 0.0f ? 1.0f : target / current;
    };
    scale(qxmesh::Vector3(ratio(factors.x, m_scale.x), ratio(factors.y, m_scale.y),
                          ratio(factors.z, m_scale.z)),
          center);
}

void Model::transform(const qxmesh::Matrix4& matrix) {
    m_transformedMatrix = matrix * m_transformedMatrix;
    // The product can hold any mix of parts, so translation, scale and rotation are recovered by
    // decomposing the whole result.
    decomposeTransformedMatrix();
    needUpdateAABB();
}

void Model::setTransformedMatrix(const qxmesh::Matrix4& matrix) {
    m_transformedMatrix = matrix;
    decomposeTransformedMatrix();
    needUpdateAABB();
}

void Model::decomposeTransformedMatrix() {
    decomposeAffine(m_transformedMatrix, m_translation, m_scale, m_rotation);
}

void Model::mirror(AxisType axis, const qxmesh::Vector3& center) {
    qxmesh::Vector3 factors = qxmesh::Vector3::unitScale;
    // An axis outside X..Z leaves all factors at 1, so scale runs with no effect.
    if (axis >= AT_X && axis <= AT_Z) {
        factors[axis] = -1.0f;
    }
    scale(factors, center);
}

Model::Pose Model::pose() const {
    // Takes a snapshot of all placement state, including the box and its stale flag, for setPose
    // to restore in one step.
    return Pose{m_transformedMatrix, m_rotation, m_translation, m_scale, m_aabb, m_aabbDirty};
}

void Model::setPose(const Pose& pose) {
    // Restores everything without measuring again, so the box and its stale flag come back exactly
    // as they were captured.
    m_transformedMatrix = pose.transformed;
    m_rotation = pose.rotation;
    m_translation = pose.translation;
    m_scale = pose.scale;
    m_aabb = pose.box;
    m_aabbDirty = pose.boxDirty;
    setDirtyFlag();
    needUpdate();
    needUpdateSupportAABB();
}

qxmesh::Matrix4 Model::fullTransformedMatrix() const {
    // The init matrix is applied to the mesh first, then the edits collected in
    // m_transformedMatrix.
    return m_transformedMatrix * m_initMatrix;
}

void Model::setExtruder(ExtruderType extruder) {
    // Nothing happens when the extruder is unchanged, so setting the same value does not mark the
    // model dirty.
    if (m_extruder != extruder) {
        m_extruder = extruder;
        setDirtyFlag();
        needUpdate();
    }
}

void Model::setDisplayMode(DisplayMode mode) {
    // Display mode, steep display and error state only ask for a redraw; they neither mark the
    // model dirty nor raise the revision.
    if (m_displayMode != mode) {
        m_displayMode = mode;
        needUpdate();
    }
}

void Model::showSteep(bool show) {
    if (m_steepShown != show) {
        m_steepShown = show;
        needUpdate();
    }
}

void Model::setError(const ErrorFlag& error) {
    if (m_error != error) {
        m_error = error;
        needUpdate();
    }
}

std::vector<std::shared_ptr<Support>> Model::allSupports() const {
    return Support::withDescendants(m_supports);
}

int Model::getAllSupportCount() const {
    return Support::countWithDescendants(m_supports);
}

bool Model::supportCounts(const Support& support, ExtruderType extruder) const {
    // A support counts when no extruder is asked for, when it names that extruder, or when it
    // names none and takes the model's. For example, for a model on extruder 1, a support set to
    // ET_NONE counts for 1 but not for 2.
    return extruder == ET_NONE || support.extruder() == extruder ||
           (support.extruder() == ET_NONE && extruder == this->extruder());
}

int Model::getSupportCount(ExtruderType extruder) const {
    int count = 0;
    for (const auto& support : allSupports()) {
        count += supportCounts(*support, extruder) ? 1 : 0;
    }
    return count;
}

int Model::getSupportInfo(qxmesh::MeshList& out, ExtruderType extruder) const {
    out.clear();
    const auto supports = allSupports();
    // One entry is reserved per support, though a support may add several meshes or none.
    out.reserve(supports.size());
    for (const auto& support : supports) {
        if (supportCounts(*support, extruder)) {
            const qxmesh::MeshList pieces = support->getMeshInfo();
            out.insert(out.end(), pieces.begin(), pieces.end());
        }
    }
    return static_cast<int>(out.size());
}

namespace {

bool treeHasExtruder(const std::vector<std::shared_ptr<Support>>& supports, ExtruderType extruder) {
    for (const auto& support : supports) {
        // Searches depth first and stops at the first support anywhere in the tree that names the
        // extruder.
        if (support->extruder() == extruder || treeHasExtruder(support->children(), extruder)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool Model::hasSupport(ExtruderType extruder) const {
    // Unlike supportCounts, a support with no extruder of its own is not counted as the model's
    // here.
    if (extruder == ET_NONE) {
        return !m_supports.empty();
    }
    return treeHasExtruder(m_supports, extruder);
}

void Model::addSupport(std::shared_ptr<Support> support) {
    // A null or already-held support is ignored, so the list holds each support only once.
    if (!support || std::find(m_supports.begin(), m_supports.end(), support) != m_supports.end()) {
        return;
    }
    m_supports.push_back(support);
    setDirtyFlag();
    needUpdateSupportAABB();
}

void Model::removeSupport(std::shared_ptr<Support> support) {
    const auto it = std::find(m_supports.begin(), m_supports.end(), support);
    if (!support || it == m_supports.end()) {
        return;
    }
    m_supports.erase(it);
    PickContainer* picks = Singleton<PickContainer>::instance();
    // The removed support is also dropped from the pick list and from hover, so neither refers to
    // a support the model no longer holds.
    picks->removeSupport(support);
    if (picks->hoverObject() == support) {
        picks->setHoverObject(nullptr);
    }
    setDirtyFlag();
    needUpdateSupportAABB();
}

void Model::clearSupport() {
    if (m_supports.empty()) {
        return;
    }
    PickContainer* picks = Singleton<PickContainer>::instance();
    picks->removeModelSupport(this);
    const auto hover = picks->hoverObject();
    if (hover && std::find(m_supports.begin(), m_supports.end(), hover) != m_supports.end()) {
        picks->setHoverObject(nullptr);
    }
    m_supports.clear();
    setDirtyFlag();
    needUpdateSupportAABB();
}

Color Model::stateColor(ExtruderType extruder) const {
    const ColorManager* colors = Singleton<ColorManager>::instance();
    // An explicit extruder overrides the model's own. Picked and hover states colour the model
    // only when the highlight setting includes models.
    const int e = extruder != ET_NONE ? extruder : m_extruder;
    const HighlightType highlight = Singleton<Scene>::instance()->highlightType();
    const bool shown = highlight == HT_MODEL_AND_SUPPORT || highlight == HT_MODEL;
    return colors->modelStateColor(e, shown && (status() & RS_PICKED),
                                   shown && (status() & RS_HOVER));
}

bool Model::pointPickSupport(PickInfo& info, const qxmesh::Ray& ray) {
    // The best distance starts at FLT_MAX so that any hit wins first. The nearest hit across all
    // supports is kept, measured from the ray origin.
    info.distance = FLT_MAX;
    bool found = false;
    for (const auto& support : m_supports) {
        PickInfo local;
        bool self = false;
        if (!support->pointPick(local, self, ray)) {
            continue;
        }
        const float d = (local.point - ray.origin).length();
        if (d < info.distance) {
            info = local;
            info.distance = d;
            // The support is recorded only when pointPick sets self; otherwise info keeps whatever
            // support the local result carried.
            if (self) {
                info.support = support;
            }
            found = true;
        }
    }
    return found;
}

bool Model::rectanglePickSupport(std::vector<PickInfo>& out, const qxmesh::Vector2& a,
                                 const qxmesh::Vector2& b, const qxmesh::Matrix4& view,
                                 const double* projection, const int* viewport) {
    return Support::rectanglePickEach(m_supports, out, a, b, view, projection, viewport);
}

void Model::adoptDuplicate(const std::shared_ptr<Model>& copy) const {
    // The copy is numbered when it enters the document (DataCache::numberModels).
    copy->m_supports.reserve(m_supports.size());
    for (const auto& support : m_supports) {
        // Each support's duplicate, made against the copy, goes into the copy's list in the same
        // order.
        copy->m_supports.push_back(support->duplicate(copy, nullptr));
    }
}

void Model::reportDuplicateFailure() {
    qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Duplicate Model, May Be Not Enough Memory!\n");
}

void Model::needUpdateAABB() {
    // Only the first mark asks for a redraw and a support box update; later marks made while the
    // box is still stale only raise the revision.
    const bool marked = m_aabbDirty;
    m_aabbDirty = true;
    // A change while the box is still to be measured is a change all the
    // same: a turn, a new mesh.
    setDirtyFlag();
    if (!marked) {
        needUpdate();
        needUpdateSupportAABB();
    }
}

void Model::glTransform(const qxmesh::Matrix4& matrix) const {
    double glmat[16];
    // GL takes the matrix as 16 doubles in its own layout. toGLMatrix converts it, and
    // glMultMatrixd multiplies it onto the current matrix.
    PublicFunc::toGLMatrix(matrix, glmat);
    glMultMatrixd(glmat);
}

} // namespace graph
