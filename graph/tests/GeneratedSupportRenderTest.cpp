// Generated supports drawn through the scene: each model of real size with
// its tree, line and pillar supports, seen from below and from the side and
// saved as PNG in the build folder. The support colour must show under the
// overhangs, where the supports stand.
#include "support/SceneGl.h"

#include "graph/src/ColorManager.h"
#include "graph/src/MeshModel.h"
#include "graph/src/Support.h"
#include "graph/src/ViewMode.h"
#include "support/src/ModelSliceData.h"
#include "support/src/Singleton.h"
#include "support/src/SupportGenerator.h"
#include "support/src/SupportMesh.h"
#include "support/src/SupportParam.h"
#include "support/src/SupportStructure.h"
#include "support/tests/SupportModels.h"

#include <gtest/gtest.h>

#include <functional>

using qxmesh::Vector3;

namespace {

const graph::Color kRed(1, 0, 0);
const graph::Color kBlue(0, 0, 1);

struct Model {
    const char* name;
    std::function<support::ModelInfo()> make;
};

const Model kModels[] = {
    {"torus", supportmodels::standingTorus},
    {"disc", supportmodels::discOnStem},
    {"arch", supportmodels::arch},
    {"sphere", supportmodels::bumpySphere},
};

class GeneratedSupportRenderTest : public graph::test::SceneGlTest {
protected:
    void SetUp() override {
        graph::test::SceneGlTest::SetUp();
        auto* colors = graph::Singleton<graph::ColorManager>::instance();
        for (int e : {graph::ET_NONE, graph::ET_LEFT, graph::ET_RIGHT}) {
            colors->setModelColor(e, kRed);
            colors->setSupportColor(e, kBlue);
        }
    }
    void TearDown() override {
        support::Singleton<support::ModelSliceData>::resetForTests();
        support::Singleton<support::SupportMesh>::resetForTests();
        graph::test::SceneGlTest::TearDown();
    }

    static bool bluish(const QColor& c) {
        return c.blue() > 50 && c.red() < c.blue() / 2 && c.green() < c.blue() / 2;
    }
};

TEST_F(GeneratedSupportRenderTest, SupportsShowUnderTheOverhangsFromBelowAndTheSide) {
    const char* kinds[] = {"tree", "line", "pillar"};
    for (const Model& m : kModels) {
        const support::ModelInfo models = m.make();
        // The scene takes the model as placed: its vertices on the plate.
        const qxmesh::Mesh& source = *models.meshes[0].mesh;
        auto placed = std::make_shared<qxmesh::Mesh>(m.name);
        for (const auto& v : source.vertices)
            placed->vertices.push_back(models.meshes[0].matrix * v);
        placed->indices = source.indices;
        qxmesh::Mesh::computeFaceNormals(placed->normals, placed->vertices, placed->indices);
        placed->updateBoundingBox();
        for (int type = 0; type < 3; ++type) {
            SCOPED_TRACE(std::string(m.name) + " " + kinds[type]);
            m_scene->clearModel();
            auto model = std::make_shared<graph::MeshModel>(placed);
            model->setName(std::string(m.name) + ".stl");
            m_scene->addModel(model);

            support::SupportParam param;
            param.type = type;
            param.touchPlateOnly = false;
            std::vector<std::vector<support::SupportStructurePtr>> out;
            ASSERT_EQ(0, support::SupportGenerator().generateSupport(out, {0}, models, param,
                                                                     nullptr, nullptr));
            ASSERT_EQ(1u, out.size());
            // Where each support that stands on the plate is half way down:
            // from below nothing but the plate lies in front of it.
            std::vector<Vector3> middles;
            std::function<void(const support::SupportStructurePtr&)> add =
                [&](const support::SupportStructurePtr& s) {
                    auto drawn = std::make_shared<graph::Support>(*s, param);
                    drawn->setParentModel(model, false);
                    model->addSupport(drawn);
                    if (s->points.size() >= 2 && s->points.back().z <= 0.001f)
                        middles.push_back((s->points.front() + s->points.back()) * 0.5f);
                    for (const auto& child : s->children)
                        add(child);
                };
            for (const auto& s : out[0])
                add(s);
            ASSERT_FALSE(middles.empty());

            // Support editing draws supports in their own colour; with the
            // clip at the models' bottom all of them is drawn opaque.
            m_manager.setRenderMode(graph::RM_SUPPORT_EDIT, true);
            m_manager.setClipPlane(placed->box.min.z);
            for (graph::ViewMode view : {graph::VM_BOTTOM, graph::VM_FRONT}) {
                m_manager.setViewMode(view);
                const QImage image = draw();
                const std::string file = std::string("support-") + m.name + "-" + kinds[type] +
                                         (view == graph::VM_BOTTOM ? "-below" : "-side") + ".png";
                ASSERT_TRUE(image.save(QString::fromStdString(file)));
                if (view != graph::VM_BOTTOM)
                    continue;
                // Their colour shows where they stand under the model.
                size_t seen = 0, inView = 0;
                for (const Vector3& p : middles) {
                    int x = 0, y = 0;
                    screenOf(p, x, y);
                    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight)
                        continue;
                    ++inView;
                    seen += bluish(at(image, x, y));
                }
                ASSERT_GT(inView, 0u);
                EXPECT_GE(seen * 10, inView * 9) << seen << " of " << inView;
            }
        }
    }
}

} // namespace
