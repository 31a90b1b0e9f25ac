#include "qxrepair/src/core/RepairModel.h"

#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/LargePages.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/PartGuard.h"

#include <utility>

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

RepairModel::RepairModel(_s_mesh_data&& mesh) {
    try {
        m_data.reset(new ModelRepairData(std::move(mesh)));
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
    {
        // The guard's counts go before the result is written.
        PartGuard guard(*m_data);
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
        m_partsGivenBack = guard.settle();
    }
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
    m_data->releaseScratch();
    // Built aside and swapped in, so a failure leaves `out` as it was.
    _s_mesh_data result;
    reserveLarge(result.vertices, m_data->coordinates.size() * 3);
    for (const Vector3& c : m_data->coordinates) {
        result.vertices.push_back(c.x);
        result.vertices.push_back(c.y);
        result.vertices.push_back(c.z);
    }
    // Room for every face; the few deleted ones leave it unused.
    reserveLarge(result.indices, m_data->faces.size() * 3);
    reserveLarge(result.normals, m_data->faces.size() * 3);
    for (const Face* f : m_data->faces) {
        if (f->isDeleted())
            continue;
        for (int k = 0; k < 3; ++k)
            result.indices.push_back(static_cast<uint32_t>(f->v[k]));
        result.normals.push_back(f->normal.x);
        result.normals.push_back(f->normal.y);
        result.normals.push_back(f->normal.z);
    }
    std::swap(out.vertices, result.vertices);
    std::swap(out.normals, result.normals);
    std::swap(out.indices, result.indices);
}

} // namespace qxrepair
