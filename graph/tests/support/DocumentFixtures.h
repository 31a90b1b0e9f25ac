#pragma once

#include "graph/src/Model.h"
#include "graph/src/Scene.h"
#include "graph/src/Support.h"
#include "qxmesh/tests/MeshFileFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace graph::test {

// A scene that counts what the document objects report to it.
class RecordingScene : public Scene {
public:
    int rerenders = 0;
    int dirtyTrue = 0;
    int dirtyFalse = 0;
    std::vector<UpdateType> types;

    void setDirty(bool dirty) override {
        ++(dirty ? dirtyTrue : dirtyFalse);
        Scene::setDirty(dirty);
    }
    void needRerender(const UpdateType& type) override {
        ++rerenders;
        types.push_back(type);
        Scene::needRerender(type);
    }
    void resetCounts() {
        rerenders = dirtyTrue = dirtyFalse = 0;
        types.clear();
    }
};

// A cube mesh from `min` to `max`, twelve outward-facing triangles.
std::shared_ptr<qxmesh::Mesh> makeBoxMesh(const qxmesh::Vector3& min, const qxmesh::Vector3& max);
// One mesh of several boxes, each a shell of its own (boxes that touch share
// no vertex), with face normals and box.
std::shared_ptr<qxmesh::Mesh>
makeBoxesMesh(const std::vector<std::pair<qxmesh::Vector3, qxmesh::Vector3>>& boxes);

// A concrete model over an axis-aligned box in its own coordinates: its placed
// box is the box of the eight corners through the full matrix, recomputed as
// the mesh models do (when marked, never during a drag). Picks hit nothing.
class BoxModel : public Model {
public:
    explicit BoxModel(const qxmesh::AABB& box = qxmesh::AABB(qxmesh::Vector3(0, 0, 0),
                                                             qxmesh::Vector3(1, 1, 1)));
    BoxModel(const BoxModel& o) = default;

    void render(ModelRenderMode, const qxmesh::AABB&, ClipType, float, float,
                ExtruderType) override {}
    const qxmesh::AABB& aabb() const override;
    std::shared_ptr<Model> duplicate() const override;
    bool pointPick(PickInfo& info, const qxmesh::Ray& ray) override;
    bool pointPickSupport(PickInfo& info, const qxmesh::Ray& ray) override;
    bool rectanglePick(const qxmesh::Vector2& a, const qxmesh::Vector2& b,
                       const qxmesh::Matrix4& view, const double* projection,
                       const int* viewport) override;
    bool rectanglePickSupport(std::vector<PickInfo>& out, const qxmesh::Vector2& a,
                              const qxmesh::Vector2& b, const qxmesh::Matrix4& view,
                              const double* projection, const int* viewport) override;
    qxmesh::Vector3 modelCenter() const override { return m_box.getCenter(); }

    // A ray pick answers this distance when set (for group picking).
    float pickDistance = -1.0f;

private:
    qxmesh::AABB m_box;
};

std::shared_ptr<BoxModel> makeBoxModel(const qxmesh::Vector3& min, const qxmesh::Vector3& max,
                                       const std::string& name = "box.stl");

// Makes exactly these models the picked ones, in this order.
void pickModels(const std::vector<std::shared_ptr<Model>>& models);

// A support of one box piece, optionally with an extruder of its own.
std::shared_ptr<Support> makeSupport(const qxmesh::Vector3& min, const qxmesh::Vector3& max,
                                     ExtruderType extruder = ET_NONE);

// Runs `work` and returns what it printed on standard output.
using qxtest::printed;

// Fresh singletons for every test: each test starts from an empty document,
// with a current OpenGL context for the display lists of meshes.
void resetGraphSingletons();
// The process's context for document tests, made current.
void ensureGlContext();

// A test that starts and ends with fresh singletons.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override { resetGraphSingletons(); }
    void TearDown() override { resetGraphSingletons(); }
};

} // namespace graph::test
