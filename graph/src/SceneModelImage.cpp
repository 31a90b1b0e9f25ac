// The scene's thumbnails: pictures of models for project and sliced files,
// the model gallery and file previews.

#include "graph/src/Model.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/ShaderManager.h"

#include "qxmesh/src/base/Maths.h"
#include "qxmesh/src/base/Matrix3.h"

#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <memory>

namespace graph {

namespace {

// The home view's elevation and turn, for a camera looking along -z.
constexpr float kImagePitch = -63.0f;
constexpr float kImageTurn = 30.0f;
constexpr double kFieldOfView = 45.0;
constexpr double kNear = 1.0;
constexpr double kFar = 1000.0;
constexpr int kSamples = 4;

// The picture is drawn into a framebuffer of its own size rather than into
// the window's back buffer, which may be smaller than the picture and holds
// the view the user sees.
std::unique_ptr<QOpenGLFramebufferObject> makeImageBuffer(int width, int height, int samples) {
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setInternalTextureFormat(GL_RGBA8);
    format.setSamples(samples);
    auto buffer = std::make_unique<QOpenGLFramebufferObject>(width, height, format);
    if (!buffer->isValid())
        buffer.reset();
    return buffer;
}

} // namespace

qxmesh::Matrix4 Scene::getHomeviewMatrixForImage(const std::vector<std::shared_ptr<Model>>& models,
                                                 bool withSupports) const {
    if (models.empty())
        return qxmesh::Matrix4::identity;
    // The models' own box: in G-code preview the scene's box is the job's.
    const qxmesh::AABB box = PublicFunc::getModelAABB(models, withSupports);
    const float distance = box.getSize().length();
    qxmesh::Matrix3 turn;
    turn.fromEulerAnglesXYZ(kImagePitch * qxmesh::Math::deg2Rad, 0.0f,
                            kImageTurn * qxmesh::Math::deg2Rad);
    qxmesh::Matrix4 rotation;
    rotation.makeTransform(qxmesh::Vector3(0, 0, 0), qxmesh::Vector3(1, 1, 1), turn);
    return qxmesh::Matrix4::translation(qxmesh::Vector3(0, 0, -distance)) * rotation *
           qxmesh::Matrix4::translation(-box.getCenter());
}

void Scene::renderModelForImage(const std::vector<std::shared_ptr<Model>>& models) {
    for (const auto& model : models)
        model->renderForImage();
}

void Scene::renderSupportForImage(const std::vector<std::shared_ptr<Model>>& models) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const auto& model : models)
        model->renderSupportForImage();
}

namespace {

// Draws the picture into buffers of its own and reads it back upside down.
QImage drawModelImage(Scene& scene, int width, int height, bool withSupports, float fill,
                      const std::vector<std::shared_ptr<Model>>& models, bool transparent,
                      QOpenGLContext& context) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    std::unique_ptr<QOpenGLFramebufferObject> target = makeImageBuffer(width, height, kSamples);
    if (!target)
        target = makeImageBuffer(width, height, 0);
    if (!target)
        return QImage();

    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    target->bind();
    Scene::setDrawingState(true);
    glClearColor(0.0f, 0.0f, 0.0f, transparent ? 0.0f : 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, width, height);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(kFieldOfView, double(width) / double(height), kNear, kFar);
    double projection[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);

    const qxmesh::Matrix4 view = scene.getHomeviewMatrixForImage(models, withSupports);
    // Fit: the models' projection in normalised device coordinates, centred
    // and scaled to fill the tighter direction of the picture.
    const int deviceViewport[4] = {-1, -1, 2, 2};
    qxmesh::AABB projected = qxmesh::AABB::invalid;
    for (const auto& model : models)
        projected.merge(model->projectionAABB(view, projection, deviceViewport, withSupports));
    const qxmesh::Vector3 size = projected.getSize();
    if (size.x > 0.0f && size.y > 0.0f) {
        const double scale = std::min(2.0 / size.x, 2.0 / size.y) * fill;
        const qxmesh::Vector3 centre = projected.getCenter();
        glLoadIdentity();
        glScaled(scale, scale, 1.0);
        glTranslated(-centre.x, -centre.y, 0.0);
        glMultMatrixd(projection);
    }

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    scene.initLight(); // fixed to the eye, as in the view
    double modelView[16];
    PublicFunc::toGLMatrix(view, modelView);
    glMultMatrixd(modelView);
    scene.renderModelForImage(models);
    if (withSupports)
        scene.renderSupportForImage(models);
    glFinish();

    // Read back from a single-sample copy.
    std::unique_ptr<QOpenGLFramebufferObject> resolved;
    QOpenGLFramebufferObject* source = target.get();
    if (target->format().samples() > 0) {
        resolved = makeImageBuffer(width, height, 0);
        if (resolved) {
            QOpenGLFramebufferObject::blitFramebuffer(resolved.get(), target.get());
            source = resolved.get();
        }
    }
    source->bind();
    QImage image(width, height, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, transparent ? GL_BGRA : GL_RGB, GL_UNSIGNED_BYTE,
                 image.bits());
    source->release();
    // The caller's framebuffer is bound again before the state it was saved
    // with comes back.
    context.functions()->glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    return image;
}

} // namespace

QImage Scene::getModelImage(int width, int height, bool withSupports, float fill,
                            const std::vector<std::shared_ptr<Model>>& models, bool transparent) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context || width <= 0 || height <= 0)
        return QImage();
    // A worker's context has programs of its own, built at its first picture.
    ShaderManager::instance()->initializeOnce();
    const QImage image =
        drawModelImage(*this, width, height, withSupports, fill, models, transparent, *context);
    // OpenGL rows run bottom-up.
    return image.mirrored();
}

} // namespace graph
