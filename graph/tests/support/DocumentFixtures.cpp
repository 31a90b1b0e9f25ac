/*
 * Builds test fixtures for the graph document: triangle meshes of axis-aligned boxes, a box model
 * whose point pick reports a preset distance, and a support wrapped around a box mesh. pickModels
 * replaces the pick container's set with the given models. resetGraphSingletons makes the shared
 * GL context current, then resets the command, cache, pick and scene singletons, so each test
 * starts from empty state.
 */
#include "DocumentFixtures.h"

#include "support/GlTestContext.h"

#include "graph/src/CommandManager.h"
#include "graph/src/DataCache.h"
#include "graph/src/PickContainer.h"
#include "graph/src/PickInfo.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Singleton.h"
#include "support/src/SupportStructure.h"

namespace graph::test {

// Vertex i takes max on x when bit 0 is set, on y for bit 1 and on z for bit 2. For example, i = 5
// (binary 101) gives (max.x, min.y, max.z).
std::shared_ptr<qxmesh::Mesh> makeBoxMesh(const qxmesh::Vector3& min, const qxmesh::Vector3& max) {
    auto mesh = std::make_shared<qxmesh::Mesh>("box");
    for (int i = 0; i < 8; ++i) {
        mesh->vertices.emplace_back((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y,
                                    (i & 4) ? max.z : min.z);
    }
    // Two triangles per face, counter-clockwise seen from outside.
    mesh->indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                     2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

// Each box's indices are offset by the vertex count before it, so the second box's indices start
// at 8. Normals and bounds are computed once, over the whole merged mesh.
std::shared_ptr<qxmesh::Mesh>
makeBoxesMesh(const std::vector<std::pair<qxmesh::Vector3, qxmesh::Vector3>>& boxes) {
    auto mesh = std::make_shared<qxmesh::Mesh>("boxes");
    for (const auto& box : boxes) {
        const auto part = makeBoxMesh(box.first, box.second);
        const uint32_t base = static_cast<uint32_t>(mesh->vertices.size());
        mesh->vertices.insert(mesh->vertices.end(), part->vertices.begin(), part->vertices.end());
        for (uint32_t index : part->indices) {
            mesh->indices.push_back(base + index);
        }
    }
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return mesh;
}

// Adding in PM_ADD mode keeps every model in the set. Switching back to PM_REPLACE afterwards
// means later picks replace the set instead of growing it.
void pickModels(const std::vector<std::shared_ptr<Model>>& models) {
    auto* picks = Singleton<PickContainer>::instance();
    picks->clearModel();
    picks->setPickMode(PM_ADD);
    for (const auto& model : models) {
        picks->addModel(model);
    }
    picks->setPickMode(PM_REPLACE);
}

BoxModel::BoxModel(const qxmesh::AABB& box) : m_box(box) {
    needUpdateAABB();
}

// The cached box is recomputed from m_box under the full transform only when it is dirty and no
// drag is in progress. During a drag, the base class's last cached value is returned unchanged.
const qxmesh::AABB& BoxModel::aabb() const {
    if (isAABBDirty() && !Singleton<Scene>::instance()->isDrag()) {
        setCachedAABB(PublicFunc::transformBox(fullTransformedMatrix(), m_box));
    }
    return Model::aabb();
}

std::shared_ptr<Model> BoxModel::duplicate() const {
    return std::make_shared<BoxModel>(*this);
}

// The ray is ignored. A negative pickDistance means a miss, and zero or more is reported as the
// hit distance.
bool BoxModel::pointPick(PickInfo& info, const qxmesh::Ray&) {
    if (pickDistance < 0) {
        return false;
    }
    info.distance = pickDistance;
    return true;
}

bool BoxModel::pointPickSupport(PickInfo& info, const qxmesh::Ray& ray) {
    return pointPick(info, ray);
}

bool BoxModel::rectanglePick(const qxmesh::Vector2&, const qxmesh::Vector2&, const qxmesh::Matrix4&,
                             const double*, const int*) {
    return false;
}

bool BoxModel::rectanglePickSupport(std::vector<PickInfo>&, const qxmesh::Vector2&,
                                    const qxmesh::Vector2&, const qxmesh::Matrix4&, const double*,
                                    const int*) {
    return false;
}

std::shared_ptr<BoxModel> makeBoxModel(const qxmesh::Vector3& min, const qxmesh::Vector3& max,
                                       const std::string& name) {
    auto model = std::make_shared<BoxModel>(qxmesh::AABB(min, max));
    model->setName(name);
    model->clearDirtyFlag();
    return model;
}

std::shared_ptr<Support> makeSupport(const qxmesh::Vector3& min, const qxmesh::Vector3& max,
                                     ExtruderType extruder) {
    support::SupportStructure structure;
    structure.points = {max, min};
    structure.meshes.emplace_back(makeBoxMesh(min, max), qxmesh::Matrix4::identity);
    auto s = std::make_shared<Support>(structure, Support::Param(0, 2.0f, 0.6f, 3.6f, -1.0f));
    s->setExtruder(extruder, false);
    return s;
}

void ensureGlContext() {
    // Kept for the whole process, as the window's context is.
    static graphtest::GlContext* context = new graphtest::GlContext();
    context->makeCurrent();
}

void resetGraphSingletons() {
    // The context is made current before any singleton is reset, so any GL calls made during the
    // reset have a current context.
    ensureGlContext();
    Singleton<CommandManager>::resetForTests();
    Singleton<DataCache>::resetForTests();
    Singleton<PickContainer>::resetForTests();
    Singleton<Scene>::resetForTests();
}

} // namespace graph::test
