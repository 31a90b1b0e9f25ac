/*
 * Draws, measures and picks a model built on one triangle mesh. render() picks the gradual,
 * general, error or outline path from the mode, the clip and the display mode. Every path inside
 * it is wrapped in beginRender/endRender, which push GL state and apply the full transform. The
 * error edges are kept as a point list and compiled into a GL display list the first time they are
 * drawn; setErrorEdges and clearErrorEdges delete that list so that it gets rebuilt. Picking moves
 * the world ray into model space, then maps each hit back and skips hits below the clip height.
 */
#include "graph/src/MeshModel.h"

#include "graph/src/ColorManager.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/ShaderManager.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"
#include "qxmesh/src/base/Ray.h"

#include <GL/gl.h>

#include <cfloat>
#include <cstdio>

namespace graph {

namespace {

// A model whose box lies this close to the clip height on the discarded side
// is not drawn at all.
constexpr float kClipMargin = 0.001f;
// Hits this far below the clip height still count.
constexpr float kPickClipMargin = 0.01f;

// Sets the colour as ambient and diffuse for front faces, with black specular and zero shininess,
// so lit surfaces show no highlight.
void setMaterial(const Color& color) {
    static const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, color.data());
    glMaterialfv(GL_FRONT, GL_SPECULAR, black);
    glMaterialf(GL_FRONT, GL_SHININESS, 0.0f);
}

} // namespace

// Marks the cached box stale so that the first aabb() call measures the mesh under this model's
// transform.
MeshModel::MeshModel(const std::shared_ptr<qxmesh::Mesh>& mesh) : m_renderMesh(mesh) {
    needUpdateAABB();
}

MeshModel::MeshModel(const MeshModel& o)
    : Model(o), m_renderMesh(o.m_renderMesh), m_errorEdgeList(o.m_errorEdgeList) {}

MeshModel::~MeshModel() = default;

qxmesh::Vector3 MeshModel::modelCenter() const {
    return mesh()->box.getCenter();
}

// While the scene reports a drag, the stale box is returned as it is, so the vertices are not
// measured every frame of the drag. The measuring waits for the first call after the drag ends.
const qxmesh::AABB& MeshModel::aabb() const {
    if (isAABBDirty() && !Singleton<Scene>::instance()->isDrag()) {
        setCachedAABB(PublicFunc::calcAABB(mesh()->vertices, fullTransformedMatrix()));
    }
    return Model::aabb();
}

qxmesh::AABB MeshModel::projectionAABB(const qxmesh::Matrix4& view, const double* projection,
                                       const int* viewport, bool withSupports) const {
    // The mesh itself is projected with the full transform. When withSupports is set, each support
    // widens the box by its own projected box.
    qxmesh::AABB box =
        PublicFunc::calcProjectionAABB(mesh(), fullTransformedMatrix(), view, projection, viewport);
    if (withSupports) {
        for (const auto& support : supports()) {
            box.merge(support->getProjectionAABB(view, projection, viewport));
        }
    }
    return box;
}

void MeshModel::renderSupportForImage() {
    for (const auto& support : supports()) {
        support->renderForImage();
    }
}

void MeshModel::setErrorEdges(const std::vector<qxmesh::Vector3>& points) {
    // The old display list is deleted first, so renderErrorEdge compiles a new one from these
    // points on its next call.
    clearErrorEdges();
    m_errorEdges = points;
}

void MeshModel::clearErrorEdges() {
    // glIsList guards against a name the context no longer holds as a list, such as one already
    // deleted.
    if (m_errorEdgeList != 0 && glIsList(m_errorEdgeList)) {
        glDeleteLists(m_errorEdgeList, 1);
    }
    m_errorEdgeList = 0;
    m_errorEdges.clear();
}

void MeshModel::updateMesh() {
    mesh()->updateBoundingBox();
    // The display list is rebuilt from the replaced contents, and the box is marked stale because
    // the vertices changed.
    m_renderMesh.generateDisplayList(false);
    needUpdateAABB();
}

std::shared_ptr<Model> MeshModel::duplicate() const {
    return duplicateAs(*this);
}

void MeshModel::beginRender(ModelRenderMode mode) {
    // All attributes and the modelview matrix are pushed so that endRender can restore them, which
    // means the two calls must always be paired.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    // Transparent drawing keeps the depth test but stops writing depth, so surfaces behind still
    // draw and are blended by source alpha.
    if (mode == MRM_TRANSPARENT) {
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDepthMask(GL_TRUE);
    }
    // The full transform is multiplied onto the current matrix, which places the mesh's model
    // coordinates in the scene.
    glTransform(fullTransformedMatrix());
}

void MeshModel::endRender() {
    glDepthMask(GL_TRUE);
    glPopMatrix();
    glPopAttrib();
}

void MeshModel::prepareModelColor(ExtruderType extruder) {
    setMaterial(stateColor(extruder));
}

void MeshModel::useGeneralShader(ClipType clip, float alpha, float clipHeight) {
    const ColorManager* colors = Singleton<ColorManager>::instance();
    const Scene* scene = Singleton<Scene>::instance();
    // The current-height flag is set only when the visual slice is shown and the scene is in
    // support edit mode.
    const bool currentHeight =
        scene->isVisualSliceShown() && scene->renderMode() == RM_SUPPORT_EDIT;
    ShaderManager::instance()->useGeneralShader(
        true, colors->getTouchFloorSurfaceColor(), isSteepShown(), colors->getSteepSurfaceColor(),
        steepSinValue(), fullTransformedMatrix(), clip, alpha, clipHeight, currentHeight);
}

void MeshModel::render(ModelRenderMode mode, const qxmesh::AABB& heightRange, ClipType clip,
                       float clipHeight, float alpha, ExtruderType extruder) {
    // Nothing is drawn for a hidden model or for one that is not in a scene.
    if (!isVisible() || !scene()) {
        return;
    }
    const qxmesh::AABB& box = aabb();
    // Example with clipHeight 10: under CT_ABOVE, a box with min z 9.9995 gives -0.0005, which is
    // not below -0.001, so the model is skipped; a min z of 9.99 gives -0.01 and the model is
    // drawn. Under CT_BELOW, a max z of 10.0005 gives 0.0005 and the model is skipped.
    if (clip == CT_ABOVE && box.min.z - clipHeight >= -kClipMargin) {
        return;
    }
    if (clip == CT_BELOW && box.max.z - clipHeight <= kClipMargin) {
        return;
    }
    beginRender(mode);
    ShaderManager* shaders = ShaderManager::instance();
    const ColorManager* colors = Singleton<ColorManager>::instance();
    // Preview, gradual, any clip and the plain shaded mode all go through the shaders. The outline
    // and edge branches below are reached only when none of these conditions hold.
    if (mode == MRM_SUPPORT_PREVIEW || mode == MRM_GRADUAL || clip != CT_NONE ||
        getDisplayMode() == DM_SHADED) {
        // Gradual mode colours the mesh by height across the z span of heightRange instead of by
        // material.
        if (mode == MRM_GRADUAL) {
            shaders->useGradualShader(fullTransformedMatrix(), heightRange.min.z,
                                      heightRange.max.z);
            m_renderMesh.render();
            shaders->unuseGradualShader();
        } else if (clip == CT_NONE && getError() == EF_ERROR) {
            renderShaderWithOutline(extruder, colors->getModelErrorColor());
            renderErrorEdge();
        } else {
            useGeneralShader(clip, alpha, clipHeight);
            prepareModelColor(extruder);
            m_renderMesh.render();
            shaders->unuseGeneralShader();
        }
    } else if (getDisplayMode() == DM_SHADED_OUTLINE) {
        renderShaderWithOutline(extruder, colors->getModelOutlineColor());
    } else if (getDisplayMode() == DM_EDGES) {
        renderOutline();
    }
    endRender();
}

void MeshModel::renderOutline() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // With back faces culled and lighting off, only the front-facing triangles' edges are drawn,
    // as lines three pixels wide.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_LIGHTING);
    glPolygonOffset(-2.5f, -2.5f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(3.0f);
    m_renderMesh.render();
    glPopAttrib();
}

void MeshModel::renderShaderWithOutline(ExtruderType extruder, const Color& color) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_LIGHTING);
    glClearStencil(0);
    // The stencil is cleared to 0 here, so any stencil left by earlier drawing cannot hide this
    // model's outline.
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xffff);
    // The fill writes 1 wherever it covers, whether the depth test passes or fails, so the hidden
    // parts of the model also mask the lines.
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);

    useGeneralShader(CT_NONE, 0.0f, 0.0f);
    prepareModelColor(extruder);
    m_renderMesh.render();
    ShaderManager::instance()->unuseGeneralShader();

    // The lines show only outside the filled silhouette.
    glDisable(GL_LIGHTING);
    glStencilFunc(GL_NOTEQUAL, 1, 0xffff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(3.0f);
    // Lighting is off at this point, so this plain colour is the outline colour.
    glColor4fv(color.data());
    m_renderMesh.render();
    glPopAttrib();
}

void MeshModel::renderErrorEdge() {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glColor4fv(Singleton<ColorManager>::instance()->getModelErrorColor().data());
    glLineWidth(2.0f);
    // The list is compiled only when there are points and no valid list exists, which is the first
    // draw after setErrorEdges or clearErrorEdges. Later frames just call the compiled list.
    if (!m_errorEdges.empty() && (m_errorEdgeList == 0 || !glIsList(m_errorEdgeList))) {
        m_errorEdgeList = glGenLists(1);
        // glGenLists returns 0 when it cannot allocate a list; then nothing is compiled or drawn,
        // and the next call tries again.
        if (m_errorEdgeList != 0) {
            glNewList(m_errorEdgeList, GL_COMPILE);
            glBegin(GL_LINES);
            // Points are read in pairs, so with an odd count the last point has no partner and is
            // left out. For example, 5 points give edges 0-1 and 2-3.
            for (size_t i = 0; i + 1 < m_errorEdges.size(); i += 2) {
                glVertex3f(m_errorEdges[i].x, m_errorEdges[i].y, m_errorEdges[i].z);
                glVertex3f(m_errorEdges[i + 1].x, m_errorEdges[i + 1].y, m_errorEdges[i + 1].z);
            }
            glEnd();
            glEndList();
        }
    }
    if (m_errorEdgeList != 0 && glIsList(m_errorEdgeList)) {
        glCallList(m_errorEdgeList);
    }
    glPopAttrib();
}

// Unlike render, this skips the scene check, the picked and hover states and the display modes. It
// always uses the plain model colour of the model's own extruder, through the floor-clip shader.
void MeshModel::renderForImage() {
    if (!isVisible()) {
        return;
    }
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushMatrix();
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glTransform(fullTransformedMatrix());
    ShaderManager* shaders = ShaderManager::instance();
    shaders->useFloorClipShader(fullTransformedMatrix());
    setMaterial(Singleton<ColorManager>::instance()->getModelColor(extruder()));
    m_renderMesh.render();
    shaders->unuseFloorClipShader();
    glDepthMask(GL_TRUE);
    glPopMatrix();
    glPopAttrib();
}

bool MeshModel::pointPick(PickInfo& info, const qxmesh::Ray& ray) {
    const qxmesh::Matrix4 full = fullTransformedMatrix();
    // The ray is moved into model coordinates with the inverse full transform, so the render mesh
    // is tested in the coordinates its vertices are stored in.
    const qxmesh::Ray local = PublicFunc::transformRay(ray, full.inverse());
    std::vector<RenderMesh::PickResult> hits;
    if (!m_renderMesh.pointPick(local, hits)) {
        return false;
    }
    // Hits are taken in the order the render mesh returns them, and the first one not under the
    // clip margin wins. For example, with clip height 5, a hit at z 4.995 counts and one at 4.98
    // is skipped.
    for (const auto& hit : hits) {
        const qxmesh::Vector3 placed = full * hit.point;
        if (placed.z < clipHeight() - kPickClipMargin) {
            continue; // clipped away: try the next hit
        }
        // A hit on the model itself carries no support.
        info.support.reset();
        info.distance = hit.distance;
        info.point = placed;
        // The normal goes through the normal matrix of the full transform and is then normalised
        // again, because scaling changes its length.
        info.normal = PublicFunc::getNormalMatrix(full) * hit.normal;
        info.normal.normalise();
        // The facet comes out in model coordinates and is transformed so that it matches the
        // world-space point.
        info.facet = mesh()->getTriangle(hit.faceIndex);
        info.facet.transform(full);
        return true;
    }
    return false;
}

bool MeshModel::rectanglePick(const qxmesh::Vector2& a, const qxmesh::Vector2& b,
                              const qxmesh::Matrix4& view, const double* projection,
                              const int* viewport) {
    // The rectangle test gets view times the full transform, so it projects model-space vertices
    // straight to the screen.
    return m_renderMesh.rectanglePick(view * fullTransformedMatrix(), projection, viewport, a, b);
}

} // namespace graph
