#include "qxrepair/src/core/RepairModel.h"

#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"

#include <vector>

namespace qxrepair {

namespace {

// Faces beyond two, summed over all edges: 0 when no edge is over-shared.
long long excessFaces(const ModelRepairData& data) {
    long long excess = 0;
    for (const Edge* e : data.edges)
        if (e->faceCount() > 2)
            excess += e->faceCount() - 2;
    return excess;
}

} // namespace

RepairModel::RepairModel(const _s_mesh_data& mesh) {
    try {
        m_data.reset(new ModelRepairData(mesh));
    } catch (...) {
        m_data.reset();
    }
}

RepairModel::~RepairModel() = default;

int RepairModel::repairAuto(_s_mesh_data& out, ProgressCallback progress, void* user) {
    if (!m_data)
        return -1;
    auto report = [&](int percent) {
        if (progress)
            progress(percent, user);
    };
    m_data->removeIsolateFace(10);
    report(10);
    m_data->removeEdgeErr4Face();
    report(20);
    m_data->removeEdgeErr3Face();
    settleErrorEdges();
    report(30);
    m_data->removeEdgeErr2Face();
    report(40);
    m_data->removeHangUpFace();
    report(50);
    m_data->findHole();
    report(60);
    m_data->fillHole();
    report(100);
    writeBack(out);
    return 0;
}

void RepairModel::settleErrorEdges() {
    // One pass of the two steps takes at most one hanging face off each
    // over-shared edge and then leaves that edge alone, so an edge of five
    // faces, one hanging, can come out with four. The steps run again until
    // no edge has more than two faces or a round removes nothing more.
    long long excess = excessFaces(*m_data);
    while (excess > 0) {
        m_data->removeEdgeErr4Face();
        m_data->removeEdgeErr3Face();
        const long long now = excessFaces(*m_data);
        if (now >= excess)
            break;
        excess = now;
    }
}

void RepairModel::writeBack(_s_mesh_data& out) const {
    // Built aside and swapped in, so a failure leaves `out` as it was.
    _s_mesh_data result;
    result.vertices.reserve(m_data->coordinates.size() * 3);
    for (const Vector3& c : m_data->coordinates)
        result.vertices.insert(result.vertices.end(), {c.x, c.y, c.z});
    const size_t live = static_cast<size_t>(m_data->getFacesCount());
    result.indices.reserve(live * 3);
    result.normals.reserve(live * 3);
    for (const Face* f : m_data->faces) {
        if (f->isDeleted())
            continue;
        result.indices.insert(result.indices.end(),
                              {static_cast<uint32_t>(f->v[0]), static_cast<uint32_t>(f->v[1]),
                               static_cast<uint32_t>(f->v[2])});
        result.normals.insert(result.normals.end(), {f->normal.x, f->normal.y, f->normal.z});
    }
    std::swap(out.vertices, result.vertices);
    std::swap(out.normals, result.normals);
    std::swap(out.indices, result.indices);
}

} // namespace qxrepair
