/*
 * A support is a node in a tree. It holds mesh pieces, each with its own matrix, one m_matrix that
 * places them all, and child supports. Status, highlight, extruder and translation changes flow
 * down to the children. Edits flow up: changeWalk() and dirtyChanged() climb parent supports to
 * the root model, which rootModel() finds by walking to the topmost support. Drawing and picking
 * handle each piece with m_matrix * piece.matrix and then recurse into the children. Picks report
 * which support was hit through PickInfo::support, and the world box is cached until m_aabbDirty
 * is set.
 */
#include "graph/src/Support.h"

#include "graph/src/ColorManager.h"
#include "graph/src/HighlightType.h"
#include "graph/src/Model.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/ShaderManager.h"
#include "graph/src/Singleton.h"
#include "graph/src/UpdateType.h"
#include "qxmesh/src/base/Ray.h"
#include "qxmesh/src/base/Vector2.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportStructure.h"

#include <GL/gl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace graph {

namespace {

// The overhang threshold supports are drawn with: sin 45 degrees.
constexpr float kSin45 = 0.70710677f;

// Unpicks a support that leaves its tree and drops it as the hover object.
void forgetSupport(const std::shared_ptr<Support>& support) {
    // A support that leaves the tree must not stay picked or hovered.
    PickContainer* picks = Singleton<PickContainer>::instance();
    picks->removeSupport(support);
    if (picks->hoverObject() == support) {
        picks->setHoverObject(nullptr);
    }
}

} // namespace

// When no ball is used, optionalSize is -1.
Support::Param::Param(const support::SupportParam& param)
    : type(param.type), postSize(param.postSize), tipSize(param.tipSize), baseSize(param.baseSize),
      optionalSize(param.useBall ? param.ballSize : -1.0f) {}

Support::Support() = default;

Support::Support(const support::SupportStructure& structure, const Param& param) {
    setData(structure, param);
}

Support::Support(const support::SupportStructure& structure, const support::SupportParam& param) {
    setData(structure, param);
}

// Parent support and children are not copied, so a copy starts as a childless node; duplicate()
// rebuilds the subtree.
Support::Support(const Support& o)
    : Object(o), m_aabbDirty(o.m_aabbDirty), m_aabb(o.m_aabb), m_parentModel(o.m_parentModel),
      m_openTop(o.m_openTop), m_hasTip(o.m_hasTip), m_hasFoot(o.m_hasFoot), m_points(o.m_points),
      m_param(o.m_param), m_renderMeshes(o.m_renderMeshes), m_matrix(o.m_matrix),
      m_extruder(o.m_extruder) {}

Support::~Support() = default;

void Support::setData(const support::SupportStructure& structure, const Param& param) {
    m_openTop = structure.openTop;
    m_hasTip = structure.hasTip;
    m_hasFoot = structure.hasFoot;
    m_points = structure.points;
    m_param = param;
    m_renderMeshes.clear();
    m_renderMeshes.reserve(structure.meshes.size());
    // Only pieces with a mesh are kept, each with the matrix paired with it in the structure.
    for (const auto& piece : structure.meshes) {
        if (piece.first) {
            m_renderMeshes.emplace_back();
            m_renderMeshes.back().renderMesh.setMesh(piece.first);
            m_renderMeshes.back().matrix = piece.second;
        }
    }
    m_aabbDirty = true;
}

void Support::setData(const support::SupportStructure& structure,
                      const support::SupportParam& param) {
    setData(structure, Param(param));
}

// Null and self are ignored. Unlike the copy constructor, this also takes other's parent support
// and its children vector, so both nodes then list the same child objects.
void Support::copyFrom(const std::shared_ptr<Support>& other) {
    if (!other || other.get() == this) {
        return;
    }
    copyObjectState(*other);
    m_aabbDirty = other->m_aabbDirty;
    m_aabb = other->m_aabb;
    m_parentModel = other->m_parentModel;
    m_parentSupport = other->m_parentSupport;
    m_openTop = other->m_openTop;
    m_hasTip = other->m_hasTip;
    m_hasFoot = other->m_hasFoot;
    m_points = other->m_points;
    m_param = other->m_param;
    m_renderMeshes = other->m_renderMeshes;
    m_matrix = other->m_matrix;
    m_extruder = other->m_extruder;
    m_children = other->m_children;
}

// This is a deep copy: each child is duplicated with the new copy as its parent support, and every
// node in the copy points at model.
std::shared_ptr<Support> Support::duplicate(std::shared_ptr<Model> model,
                                            const std::shared_ptr<Support>& parent) const {
    auto copy = std::make_shared<Support>(*this);
    copy->m_parentModel = model;
    copy->m_parentSupport = parent;
    copy->m_children.reserve(m_children.size());
    for (const auto& child : m_children) {
        copy->m_children.push_back(child->duplicate(model, copy));
    }
    return copy;
}

// Status changes are applied to this node and then recursively to every descendant.
void Support::resetStatus(int status) {
    Object::resetStatus(status);
    for (const auto& child : m_children) {
        child->resetStatus(status);
    }
}

void Support::setStatus(RenderStatus status) {
    Object::setStatus(status);
    for (const auto& child : m_children) {
        child->setStatus(status);
    }
}

void Support::unsetStatus(RenderStatus status) {
    Object::unsetStatus(status);
    for (const auto& child : m_children) {
        child->unsetStatus(status);
    }
}

void Support::clearDirtyFlag() {
    Object::clearDirtyFlag();
    for (const auto& child : m_children) {
        child->clearDirtyFlag();
    }
}

// When the state is unchanged nothing happens; otherwise children switch before this node.
void Support::enableHighlight(bool enable) {
    if (enable == isHighlightEnabled()) {
        return;
    }
    for (const auto& child : m_children) {
        child->enableHighlight(enable);
    }
    Object::enableHighlight(enable);
}

// A detached support, with no model or no scene, requests no redraw.
void Support::needUpdate() {
    const auto model = getParentModel();
    if (model && model->scene()) {
        model->scene()->needRerender(UT_SUPPORT);
    }
}

void Support::needResave() {
    // As for models, a clean support reports nothing.
    const auto model = getParentModel();
    if (model && model->scene() && dirtyFlag()) {
        model->scene()->setDirty(true);
    }
}

// Only with recursive set does the whole subtree move to model.
void Support::setParentModel(std::shared_ptr<Model> model, bool recursive) {
    m_parentModel = model;
    if (recursive) {
        for (const auto& child : m_children) {
            child->setParentModel(model, true);
        }
    }
}

void Support::addChild(const std::shared_ptr<Support>& child) {
    // Null and duplicate children are ignored. A new child takes this node's status and is marked
    // attached before the tree is marked changed.
    if (!child || std::find(m_children.begin(), m_children.end(), child) != m_children.end()) {
        return;
    }
    m_children.push_back(child);
    child->resetStatus(status());
    child->setAttachFlag(true);
    changeWalk();
}

void Support::removeChild(const std::shared_ptr<Support>& child) {
    const auto it = std::find(m_children.begin(), m_children.end(), child);
    if (!child || it == m_children.end()) {
        return;
    }
    child->setAttachFlag(false);
    m_children.erase(it);
    forgetSupport(child);
    changeWalk();
}

// Clearing an already empty list marks nothing dirty.
void Support::clearChildren() {
    if (m_children.empty()) {
        return;
    }
    for (const auto& child : m_children) {
        forgetSupport(child);
        child->setAttachFlag(false);
    }
    m_children.clear();
    changeWalk();
}

// Searches at any depth below this node, but not this node itself.
bool Support::hasChild(const std::shared_ptr<Support>& support) const {
    for (const auto& child : m_children) {
        if (child == support || child->hasChild(support)) {
            return true;
        }
    }
    return false;
}

// Each input comes first, then each input's descendants, level by level per call. For A with
// children B and C, where B has D, {A} gives A, B, C, D.
std::vector<std::shared_ptr<Support>>
Support::withDescendants(const std::vector<std::shared_ptr<Support>>& supports) {
    std::vector<std::shared_ptr<Support>> out(supports);
    for (const auto& support : supports) {
        const auto below = support->nestChildren();
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

// Counts the same nodes as withDescendants() without building the list.
int Support::countWithDescendants(const std::vector<std::shared_ptr<Support>>& supports) {
    int count = static_cast<int>(supports.size());
    for (const auto& support : supports) {
        count += support->getNestChildCount();
    }
    return count;
}

std::vector<std::shared_ptr<Support>> Support::nestChildren() const {
    return withDescendants(m_children);
}

int Support::getNestChildCount() const {
    return countWithDescendants(m_children);
}

// The model is taken from the topmost support, because in these trees the root holds the model;
// this node's own model is used only when it has no parent.
std::shared_ptr<Model> Support::rootModel() const {
    std::shared_ptr<Support> parent = getParentSupport();
    if (!parent) {
        return getParentModel();
    }
    while (auto above = parent->getParentSupport()) {
        parent = above;
    }
    return parent->getParentModel();
}

// Marks this node and every ancestor dirty and asks the root model to resave at each step, then
// has the model recompute its support box.
void Support::changeWalk() {
    const auto model = rootModel();
    Support* walker = this;
    std::shared_ptr<Support> hold; // keeps the ancestor on the walk alive
    while (walker) {
        if (model) {
            model->needResave();
        }
        walker->setDirtyFlag();
        hold = walker->getParentSupport();
        walker = hold.get();
    }
    if (model) {
        model->needUpdateSupportAABB();
    }
}

void Support::supportChanged() {
    changeWalk();
}

void Support::statusChanged() {
    if (const auto model = rootModel()) {
        model->needResave();
    }
}

// Climbs while each node on the path is dirty; reaching the root support while dirty marks its
// model dirty. A clean ancestor stops the climb and leaves the model untouched.
void Support::dirtyChanged() {
    const Support* walker = this;
    std::shared_ptr<Support> hold;
    while (walker->dirtyFlag()) {
        hold = walker->getParentSupport();
        if (!hold) {
            if (const auto model = walker->getParentModel()) {
                model->setDirtyFlag();
            }
            return;
        }
        walker = hold.get();
    }
}

qxmesh::MeshList Support::getMeshInfo() const {
    qxmesh::MeshList out;
    out.reserve(m_renderMeshes.size());
    for (const auto& piece : m_renderMeshes) {
        // The piece matrix is applied first, then the support's placement.
        out.emplace_back(piece.renderMesh.mesh(), m_matrix * piece.matrix);
    }
    return out;
}

// The box is recomputed lazily; translate(), setMatrix() and setData() set m_aabbDirty to force
// this.
const qxmesh::AABB& Support::getAABB() const {
    if (m_aabbDirty) {
        updateAABB();
        m_aabbDirty = false;
    }
    return m_aabb;
}

void Support::updateAABB() const {
    // With no pieces the box stays invalid.
    m_aabb = qxmesh::AABB::invalid;
    for (const auto& piece : m_renderMeshes) {
        m_aabb.merge(PublicFunc::calcAABB(piece.mesh().vertices, m_matrix * piece.matrix));
    }
}

qxmesh::AABB Support::getProjectionAABB(const qxmesh::Matrix4& view, const double* projection,
                                        const int* viewport) const {
    qxmesh::AABB box = qxmesh::AABB::invalid;
    for (const auto& piece : m_renderMeshes) {
        box.merge(PublicFunc::calcProjectionAABB(piece.renderMesh.mesh(), m_matrix * piece.matrix,
                                                 view, projection, viewport));
    }
    return box;
}

void Support::translate(const qxmesh::Matrix4& matrix) {
    // Premultiplying applies the move after the existing placement. Children have their own
    // m_matrix, so the move is repeated down the tree.
    m_matrix = matrix * m_matrix;
    setDirtyFlag();
    m_aabbDirty = true;
    for (const auto& child : m_children) {
        child->translate(matrix);
    }
}

// Unlike translate(), this touches only this node, not its children.
void Support::setMatrix(const qxmesh::Matrix4& matrix) {
    m_matrix = matrix;
    setDirtyFlag();
    m_aabbDirty = true;
}

void Support::translate(const qxmesh::Vector3& offset) {
    translate(qxmesh::Matrix4::translation(offset));
}

void Support::setExtruder(ExtruderType extruder, bool notify) {
    if (m_extruder == extruder) {
        return;
    }
    m_extruder = extruder;
    for (const auto& child : m_children) {
        // Children change without notifying, so one edit triggers only one dirty mark and one
        // redraw request.
        child->setExtruder(extruder, false);
    }
    if (notify) {
        setDirtyFlag();
        needUpdate();
    }
}

Color Support::getSupportColor(ModelRenderMode mode, ExtruderType extruder) const {
    const Scene* scene = Singleton<Scene>::instance();
    const ColorManager* colors = Singleton<ColorManager>::instance();
    const auto model = getParentModel();
    int bits = status();
    // With HT_MODEL_AND_SUPPORT, the model's hover or picked state also colours its supports.
    if (scene->highlightType() == HT_MODEL_AND_SUPPORT && model) {
        bits |= model->status();
    }
    int e = extruder;
    // The extruder falls back from the argument to this support's own, then the model's, and then
    // ET_RIGHT.
    if (e == ET_NONE) {
        e = m_extruder != ET_NONE ? m_extruder : (model ? model->extruder() : ET_RIGHT);
    }
    const bool hover = bits & RS_HOVER;
    const bool picked = bits & RS_PICKED;
    // While supports are edited they show their own colours; elsewhere, and
    // drawn transparent, a support looks like its model.
    if (mode != MRM_TRANSPARENT && scene->renderMode() == RM_SUPPORT_EDIT) {
        // Open-topped supports use the error colour while supports are edited.
        return m_openTop ? colors->getSupportPreviewErrorColor()
                         : colors->supportStateColor(e, picked, hover);
    }
    return colors->modelStateColor(e, picked, hover);
}

void Support::beginRender(ModelRenderMode mode) {
    glPushMatrix();
    glPushAttrib(0xFFFFF);
    glEnable(GL_DEPTH_TEST);
    // Transparent supports are unlit, write no depth and are alpha-blended.
    if (mode == MRM_TRANSPARENT) {
        glDisable(GL_LIGHTING);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDepthMask(GL_TRUE);
        glEnable(GL_LIGHTING);
    }
}

void Support::endRender() {
    glPopAttrib();
    glPopMatrix();
}

namespace {

void setFrontMaterial(const Color& color) {
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, color.data());
}

void multMatrix(const qxmesh::Matrix4& m) {
    double glmat[16];
    PublicFunc::toGLMatrix(m, glmat);
    glMultMatrixd(glmat);
}

} // namespace

void Support::render(ModelRenderMode mode, const qxmesh::AABB& heightRange, ClipType clip,
                     float clipHeight, float alpha, ExtruderType extruder) {
    if (!isVisible()) {
        return;
    }
    // A support preview with clipping is drawn transparent.
    beginRender(mode == MRM_SUPPORT_PREVIEW && clip != CT_NONE ? MRM_TRANSPARENT : mode);
    const ColorManager* colors = Singleton<ColorManager>::instance();
    ShaderManager* shaders = ShaderManager::instance();
    const Color color = getSupportColor(mode, extruder);
    setFrontMaterial(color);
    // In preview the floor colour equals the support colour, so faces touching the floor are not
    // tinted.
    const Color floor = mode == MRM_SUPPORT_PREVIEW ? color : colors->getTouchFloorSurfaceColor();
    for (auto& piece : m_renderMeshes) {
        const qxmesh::Matrix4 m = m_matrix * piece.matrix;
        glPushMatrix();
        multMatrix(m);
        if (mode == MRM_GRADUAL) {
            shaders->useGradualShader(m, heightRange.min.z, heightRange.max.z);
            piece.renderMesh.render();
            shaders->unuseGradualShader();
        } else {
            // onFloor is false and showCurrentHeight is off, unlike the model's call. A shader
            // that is not ready leaves the piece on fixed-function state.
            shaders->useGeneralShader(false, floor, false, colors->getSteepSurfaceColor(), kSin45,
                                      m, clip, alpha, clipHeight, false);
            piece.renderMesh.render();
            shaders->unuseGeneralShader();
        }
        glPopMatrix();
    }
    // This node's state is popped before the children draw, so each child pushes its own state and
    // colour.
    endRender();
    for (const auto& child : m_children) {
        child->render(mode, heightRange, clip, clipHeight, alpha, extruder);
    }
}

void Support::renderForImage() {
    if (!isVisible()) {
        return;
    }
    glPushMatrix();
    glPushAttrib(0xFFFFF);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);
    // Image colour ignores the mode and uses this support's or its model's extruder.
    setFrontMaterial(getSupportColor(MRM_NORMAL, ET_NONE));
    ShaderManager* shaders = ShaderManager::instance();
    for (auto& piece : m_renderMeshes) {
        const qxmesh::Matrix4 m = m_matrix * piece.matrix;
        glPushMatrix();
        multMatrix(m);
        shaders->useFloorClipShader(m);
        piece.renderMesh.render();
        shaders->unuseFloorClipShader();
        glPopMatrix();
    }
    glPopAttrib();
    glPopMatrix();
    for (const auto& child : m_children) {
        child->renderForImage();
    }
}

bool Support::pointPick(PickInfo& info, const qxmesh::Ray& ray, const RenderMeshInfo& piece) {
    const qxmesh::Matrix4 m = m_matrix * piece.matrix;
    // The world ray is moved into the piece's local frame, so the mesh is tested untransformed.
    const qxmesh::Ray local = PublicFunc::transformRay(ray, m.inverse());
    std::vector<RenderMesh::PickResult> hits;
    if (!piece.renderMesh.pointPick(local, hits) || hits.empty()) {
        return false;
    }
    // Only the first result is used; its point, normal and triangle are taken back to world space.
    const RenderMesh::PickResult& hit = hits.front();
    // A support hit names no model.
    info.model.reset();
    info.point = m * hit.point;
    // The normal goes through the normal matrix so shear and scale keep it perpendicular, and it
    // is then renormalised.
    info.normal = PublicFunc::getNormalMatrix(m) * hit.normal;
    info.normal.normalise();
    info.facet = piece.mesh().getTriangle(hit.faceIndex);
    info.facet.transform(m);
    return true;
}

bool Support::pointPick(PickInfo& info, bool& self, const qxmesh::Ray& ray) {
    self = false;
    info.distance = FLT_MAX;
    bool found = false;
    PickInfo local;
    for (const auto& piece : m_renderMeshes) {
        if (pointPick(local, ray, piece)) {
            // Distance is in world units, measured from the world ray's origin.
            local.distance = (local.point - ray.origin).length();
            if (local.distance < info.distance) {
                info = local;
                // self becomes true when any own piece is hit, and a nearer child hit found later
                // does not clear it.
                self = true;
                found = true;
            }
        }
    }
    for (const auto& child : m_children) {
        bool childSelf = false;
        // A nearer child result replaces info. When the child's own piece was hit, info.support
        // becomes that child; otherwise the deeper support already named in local stays.
        if (child->pointPick(local, childSelf, ray) && local.distance < info.distance) {
            info = local;
            found = true;
            if (childSelf) {
                info.support = child;
            }
        }
    }
    return found;
}

bool Support::rectanglePick(std::vector<PickInfo>& out, bool& self, const qxmesh::Vector2& a,
                            const qxmesh::Vector2& b, const qxmesh::Matrix4& view,
                            const double* projection, const int* viewport) {
    self = false;
    // A hit on an own piece returns at once with self set and out untouched, so the children are
    // not searched.
    for (const auto& piece : m_renderMeshes) {
        if (piece.renderMesh.rectanglePick(view * m_matrix * piece.matrix, projection, viewport, a,
                                           b)) {
            self = true;
            return true;
        }
    }
    return rectanglePickEach(m_children, out, a, b, view, projection, viewport);
}

bool Support::rectanglePickEach(const std::vector<std::shared_ptr<Support>>& supports,
                                std::vector<PickInfo>& out, const qxmesh::Vector2& a,
                                const qxmesh::Vector2& b, const qxmesh::Matrix4& view,
                                const double* projection, const int* viewport) {
    for (const auto& support : supports) {
        std::vector<PickInfo> list;
        bool self = false;
        if (support->rectanglePick(list, self, a, b, view, projection, viewport)) {
            // A support hit by its own piece is reported as a single entry naming it; otherwise
            // its descendants' entries are added.
            if (self) {
                PickInfo named;
                named.support = support;
                out.push_back(named);
            } else {
                out.insert(out.end(), list.begin(), list.end());
            }
        }
    }
    // This also returns true when out already held entries before the call.
    return !out.empty();
}

// Maps the local unit z segment onto the segment between a and b, shearing x and y and scaling z
// by the height difference. Upward, with a=(2,0,10) and b=(0,0,0): h=10, m[0][2]=0.2, and after
// scaling local (0,0,1) lands at a.
qxmesh::Matrix4 Support::makeTransformMatrix(const qxmesh::Vector3& a, const qxmesh::Vector3& b,
                                             bool downward) {
    float h = std::fabs(a.z - b.z);
    // Equal heights would divide by zero, so a tiny height is used instead.
    if (a.z == b.z) {
        h = 1e-6f;
    }
    qxmesh::Matrix4 m = qxmesh::Matrix4::identity;
    if (!downward) {
        m[0][2] = (a.x - b.x) / h;
        m[1][2] = (a.y - b.y) / h;
        m[2][2] = 1.0f;
        m[0][3] = b.x;
        m[1][3] = b.y;
        m[2][3] = b.z;
    } else {
        m[0][2] = (b.x - a.x) / h;
        m[1][2] = (b.y - a.y) / h;
        m[2][2] = -1.0f;
        m[1][1] = -1.0f;
        m[0][3] = a.x;
        m[1][3] = a.y;
        m[2][3] = a.z;
    }
    qxmesh::Matrix4 scale = qxmesh::Matrix4::identity;
    scale[2][2] = h;
    return m * scale;
}

} // namespace graph
