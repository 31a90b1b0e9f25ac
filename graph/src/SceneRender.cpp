// The drawing pass of the 3-D view: background, projection, light, camera
// and view transform, then what the render mode shows, once per printed copy.
#include "graph/src/BaseFrame.h"
#include "graph/src/Camera.h"
#include "graph/src/ColorManager.h"
#include "graph/src/CutPlane.h"
#include "graph/src/FloatLimits.h"
#include "graph/src/GcodeModel.h"
#include "graph/src/Light.h"
#include "graph/src/Model.h"
#include "graph/src/ModelManipulation.h"
#include "graph/src/PreviewPicture.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"

#include <GL/gl.h>

#include <cfloat>
#include <cmath>
#include <functional>

namespace graph {

namespace {

// The clip height counts as the models' bottom or top this close to it.
constexpr float kClipTolerance = 0.001f;
// Slice-contour models are drawn this much fainter than mesh models.
constexpr float kSlcAlphaDivisor = 5.0f;
// Alphas of the passes.
constexpr float kOpaque = 1.0f;
constexpr float kBelowClip = 0.3f;
constexpr float kTowerInModelEditing = 0.6f;
constexpr float kTowerOfSecondCopy = 0.3f;
constexpr float kTowerPreview = 0.2f;

// The preview's job, both copies: from the kept picture where the context
// allows one, else drawn whole.
void renderGcode(GcodeModel* job, const qxmesh::Matrix4& copyMatrix,
                 const qxmesh::Matrix4& secondCopyMatrix, bool twoCopies) {
    if (!job) {
        return;
    }
    GcodeModel& model = *job;
    PreviewPicture& picture = *Singleton<PreviewPicture>::instance();
    PreviewKey key;
    key.revision = model.revision();
    key.layers = model.currentLayer();
    key.steps = model.shownSteps();
    key.topOnly = model.isCurrentLayerOnly();
    key.twoCopies = twoCopies;
    glGetFloatv(GL_PROJECTION_MATRIX, key.projection);
    glGetIntegerv(GL_VIEWPORT, key.viewport);
    glPushMatrix();
    Scene::transform(copyMatrix);
    glGetFloatv(GL_MODELVIEW_MATRIX, key.firstCopy);
    glPopMatrix();
    glPushMatrix();
    Scene::transform(secondCopyMatrix);
    glGetFloatv(GL_MODELVIEW_MATRIX, key.secondCopy);
    glPopMatrix();
    // Each copy in its own matrix, the first one whole before the second,
    // each going on from where its drawing stopped.
    auto drawCopies = [&](int& first, int& second, const std::function<bool()>& enough) {
        int* next[2] = {&first, &second};
        const int copies = twoCopies ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            glPushMatrix();
            Scene::transform(copy == 0 ? copyMatrix : secondCopyMatrix);
            const bool whole = model.renderSteps(1.0f, copy == 1, *next[copy], enough);
            glPopMatrix();
            if (!whole) {
                return false;
            }
        }
        return true;
    };
    if (picture.show(key, [&](const std::function<bool()>& enough) {
            return drawCopies(picture.next(0), picture.next(1), enough);
        })) {
        return;
    }
    // No picture can be kept here: the job is drawn whole.
    int first = 0, second = 0;
    drawCopies(first, second, nullptr);
}

} // namespace

void Scene::transform(const qxmesh::Matrix4& matrix) {
    double gl[16];
    PublicFunc::toGLMatrix(matrix, gl);
    glMultMatrixd(gl);
}

void Scene::renderBackground() {
    Color top;
    Color bottom;
    Singleton<ColorManager>::instance()->getBackgroundColor(top, bottom);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glBegin(GL_QUADS);
    glColor4fv(top.data());
    glVertex3f(-1.0f, 1.0f, -1.0f);
    glVertex3f(1.0f, 1.0f, -1.0f);
    glColor4fv(bottom.data());
    glVertex3f(1.0f, -1.0f, -1.0f);
    glVertex3f(-1.0f, -1.0f, -1.0f);
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void Scene::initLight() {
    if (!m_light) {
        return;
    }
    const qxmesh::Vector3& p = m_light->position();
    // w = 0: a direction, fixed to the eye while the modelview is the identity.
    const float position[4] = {p.x, p.y, p.z, 0.0f};
    const float modelAmbient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, m_light->ambient().data());
    glLightfv(GL_LIGHT0, GL_DIFFUSE, m_light->diffuse().data());
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glEnable(GL_LIGHT0);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, modelAmbient);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
}

void Scene::setDrawingState(bool smoothShading) {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_NORMALIZE);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_MULTISAMPLE);
    glShadeModel(smoothShading ? GL_SMOOTH : GL_FLAT);
}

void Scene::beginRender() {
    glGetError(); // an error of someone else's drawing is not ours
    glClearColor(0.83f, 0.88f, 0.92f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderBackground();

    glPushAttrib(0xfffff);
    setDrawingState(false);

    setFrustum();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    initLight();
    if (m_camera) {
        transform(m_camera->getViewMatrix());
    }
    transform(getViewMatrix());
}

void Scene::endRender() {
    glPopAttrib();
    glFlush();
}

void Scene::render() {
    beginRender();
    const RenderMode mode = m_renderMode;
    const bool twoCopies = m_frameMode != FM_NORMAL;
    glPushMatrix();
    transform(m_copyMatrix);
    Singleton<PreviewPicture>::instance()->beginFrame();
    if (mode == RM_GCODE_PREVIEW) {
        glPopMatrix();
        renderGcode(m_gcodeModel.get(), m_copyMatrix, m_secondCopyMatrix, twoCopies);
        renderFrame();
        renderNozzle();
        endRender();
        m_updateType = UT_NONE;
        return;
    }

    const qxmesh::AABB box = getBoundingBox(true);
    // In duplicate and mirror printing each copy shows the colour of its extruder.
    const ExtruderType first = twoCopies ? ET_RIGHT : ET_NONE;
    renderModel(box, kOpaque, first);
    if (mode == RM_MODEL_EDIT) {
        if (m_manipulation) {
            m_manipulation->render();
        }
        renderVisualTriangle();
    } else if (mode == RM_PRIME_TOWER_EDIT) {
        renderPrimeTower(box, kOpaque);
    } else if (mode == RM_SUPPORT_EDIT) {
        renderPreviewSupport(box);
    }
    glPopMatrix();

    // What is drawn blended comes after everything opaque of the first copy.
    glPushMatrix();
    transform(m_copyMatrix);
    if (mode == RM_PRIME_TOWER_EDIT) {
        renderPreviewPrimeTower(box);
    } else if (mode == RM_SUPPORT_EDIT) {
        renderModel(box, kBelowClip, first);
    } else if (mode == RM_MODEL_EDIT) {
        if (m_cutPlane) {
            m_cutPlane->render();
        }
        renderPrimeTower(box, kTowerInModelEditing);
    }
    glPopMatrix();

    if (twoCopies) {
        glPushMatrix();
        transform(m_secondCopyMatrix);
        renderModel(box, kOpaque, ET_LEFT);
        if (mode == RM_MODEL_EDIT) {
            renderPrimeTower(box, kTowerOfSecondCopy);
            renderVisualTriangle();
        } else if (mode == RM_PRIME_TOWER_EDIT) {
            renderPrimeTower(box, kTowerPreview);
            renderPreviewPrimeTower(box);
        } else if (mode == RM_SUPPORT_EDIT) {
            renderPreviewSupport(box);
            renderModel(box, kBelowClip, ET_LEFT);
        }
        glPopMatrix();
    }
    renderFrame();
    endRender();
    m_updateType = UT_NONE;
}

void Scene::renderModel(const qxmesh::AABB& box, float alpha, ExtruderType extruder) {
    if (m_models.empty()) {
        return;
    }
    if (m_renderMode == RM_SUPPORT_EDIT) {
        // At the models' bottom everything is above the clip height, at their
        // top everything below it.
        const float h = m_clipHeight;
        float clip = h;
        if (std::fabs(box.min.z - h) <= kClipTolerance) {
            clip = FLOAT_MIN;
        } else if (std::fabs(box.max.z - h) <= kClipTolerance) {
            clip = FLOAT_MAX;
        }
        // The opaque pass shows what lies above the clip height with the
        // supports, the transparent pass what lies below it.
        const bool transparent = alpha - 1.0f < -0.001f;
        const ModelRenderMode mode = transparent ? MRM_TRANSPARENT : MRM_NORMAL;
        const ClipType type = transparent ? CT_ABOVE : CT_BELOW;
        for (const auto& model : m_models) {
            model->render(mode, box, type, clip, alpha, extruder);
            model->renderSupport(mode, box, type, FLOAT_MIN, alpha, extruder);
        }
    } else {
        renderModel(CT_NONE, FLOAT_MIN, m_gradualColor ? MRM_GRADUAL : MRM_NORMAL, box, alpha,
                    extruder);
    }
    renderAABB();
}

void Scene::renderModel(ClipType clip, float height, ModelRenderMode mode, const qxmesh::AABB& box,
                        float alpha, ExtruderType extruder) {
    for (const auto& model : m_models) {
        const float a = PublicFunc::isSlcModel(model) ? alpha / kSlcAlphaDivisor : alpha;
        model->render(mode, box, clip, height, a, extruder);
        model->renderSupport(mode, box, clip, height, a, extruder);
    }
}

void Scene::renderSupport(ModelRenderMode mode, const qxmesh::AABB& box) {
    for (const auto& model : m_models) {
        model->renderSupport(mode, box, CT_NONE, FLOAT_MAX, kOpaque, ET_NONE);
    }
}

void Scene::renderPreviewSupport(const qxmesh::AABB& box) {
    if (m_renderMode == RM_SUPPORT_EDIT && m_previewSupport) {
        m_previewSupport->render(MRM_SUPPORT_PREVIEW, box, CT_NONE, FLOAT_MIN, kOpaque, ET_NONE);
    }
}

void Scene::renderPrimeTower(const qxmesh::AABB& box, float alpha) {
    // Towers stand only beside models, as high as they are.
    const float top = box.max.z;
    for (const auto& tower : {m_primeTower, m_secondPrimeTower}) {
        if (tower->isVisible() && top > 0.001f) {
            tower->setError(isPrimeTowerInError(tower));
            tower->setHeight(top);
            tower->render(alpha);
        }
    }
}

void Scene::renderPreviewPrimeTower(const qxmesh::AABB& box) {
    if (m_previewPrimeTower) {
        m_previewPrimeTower->setHeight(box.max.z);
        m_previewPrimeTower->render(kTowerPreview);
    }
}

void Scene::renderVisualTriangle() {
    if (m_facetHighlight && m_visualTriangle.isVisible() && m_visualTriangle.model()) {
        m_visualTriangle.render();
    }
}

void Scene::renderAABB() {
    if (m_drag) {
        return;
    }
    for (const auto& model : m_models) {
        model->renderAABB();
    }
}

void Scene::renderNozzle() {
    if (!m_gcodeModel || !m_nozzle.mesh()) {
        return;
    }
    qxmesh::Vector3 p;
    m_gcodeModel->getCurrentPos(p);
    if (p.x == FLT_MAX || p.y == FLT_MAX || p.z == FLT_MAX) {
        return; // no position yet
    }
    Color color =
        Singleton<ColorManager>::instance()->getModelColor(m_gcodeModel->getCurrentExtruder());
    color.a = 0.3f;
    glPushMatrix();
    // Over the first copy, placed as the job is.
    transform(m_copyMatrix);
    glTranslatef(p.x, p.y, p.z);
    glScalef(0.5f, 0.5f, 0.5f);
    m_nozzle.render(color);
    glPopMatrix();
}

void Scene::renderFrame() {
    if (m_baseFrame) {
        m_baseFrame->render();
    }
}

} // namespace graph
