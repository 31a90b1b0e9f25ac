#pragma once

#include "graph/src/MeshModel.h"
#include "graph/src/Scene.h"
#include "graph/src/SceneManagerImpl.h"
#include "graph/src/ShaderManager.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"
#include "support/DocumentFixtures.h"
#include "support/GlTestContext.h"

#include <QColor>
#include <QImage>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace graph::test {

// A set-up scene as the 3-D view has it: a current context drawing into a
// framebuffer of the view's size, the scene manager initialised for a
// 200 mm cube of a build volume, the home view.
class SceneGlTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override {
        resetGraphSingletons();
        ASSERT_TRUE(m_gl.makeCurrent());
        m_fbo = std::make_unique<graphtest::Framebuffer>(kWidth, kHeight);
        ASSERT_TRUE(m_fbo->isValid());
        m_scene = Singleton<Scene>::instance();
        m_manager.initialize(200.0f, 200.0f, 200.0f, "/nonexistent/nozzle.stl");
        m_manager.setViewport(0, 0, kWidth, kHeight);
        m_manager.setViewMode(VM_HOME);
    }

    void TearDown() override {
        resetGraphSingletons();
        ShaderManager::resetForTests();
        m_fbo.reset();
    }

    // A box-shaped mesh model put into the scene.
    std::shared_ptr<MeshModel> addBox(const qxmesh::Vector3& min, const qxmesh::Vector3& max) {
        auto model = std::make_shared<MeshModel>(makeBoxMesh(min, max));
        model->setName("box.stl");
        m_scene->addModel(model);
        return model;
    }

    // A support of the model, a box from min to max.
    std::shared_ptr<Support> addSupport(const std::shared_ptr<Model>& model,
                                        const qxmesh::Vector3& min, const qxmesh::Vector3& max) {
        auto support = makeSupport(min, max);
        support->setParentModel(model, false);
        model->addSupport(support);
        return support;
    }

    // Where a scene point of the first copy shows, rounded to a pixel.
    void screenOf(const qxmesh::Vector3& point, int& x, int& y) const {
        const qxmesh::Vector3 w = m_scene->sceneToViewport(point);
        x = static_cast<int>(std::lround(w.x));
        y = static_cast<int>(std::lround(w.y));
    }

    // Draws frame after frame, as the view goes on drawing while a task runs
    // on a worker, until `done`; at least one frame. Returns how many.
    int drawUntil(const std::atomic<bool>& done) {
        int frames = 0;
        do {
            m_manager.render();
            glFinish();
            ++frames;
        } while (!done);
        return frames;
    }

    // Draws the scene and reads the whole picture back, top row first (as it
    // is saved for a look).
    QImage draw() {
        m_manager.render();
        glFinish();
        std::vector<unsigned char> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return QImage(rgba.data(), kWidth, kHeight, QImage::Format_RGBA8888).mirrored().copy();
    }

    // A pixel of a drawn picture in OpenGL's window coordinates (origin
    // bottom left), as screenOf gives them.
    static QColor at(const QImage& image, int x, int y) {
        return image.pixelColor(x, kHeight - 1 - y);
    }

    graphtest::GlContext m_gl;
    std::unique_ptr<graphtest::Framebuffer> m_fbo;
    Scene* m_scene = nullptr;
    SceneManagerImpl m_impl;
    // Everything goes through the interface the rest of the program sees.
    SceneManager& m_manager = m_impl;
};

} // namespace graph::test
