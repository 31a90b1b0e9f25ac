// The hand-over between the document and the mesh repair: the long work runs
// on the task thread on copies of the meshes, and the scene changes only on
// the GUI thread when the results are swapped in.

#include "graph/src/ModelManagerImpl.h"

#include "graph/src/ManagerGuard.h"
#include "graph/src/MeshModel.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "qxmesh/src/LargePages.h"
#include "qxmesh/src/Log.h"
#include "qxrepair/src/core/MeshData.h"
#include "qxrepair/src/core/RepairModel.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace graph {

namespace {

// Repairs one model's mesh into `out`, with the number of parts the repair
// gave back as they came in; 0, or -1 when the repair could not start. Only
// one model's repair data live at a time: the repair uses the input record
// up as it builds its own (each array goes once it is read), and the repair
// data go before the caller converts the result.
int repairCopy(const std::shared_ptr<MeshModel>& model, qxrepair::_s_mesh_data& out,
               int& partsGivenBack, qxmesh::ProgressCallback progress, void* user) {
    std::unique_ptr<qxrepair::RepairModel> repair;
    {
        qxrepair::_s_mesh_data input;
        ModelManagerImpl::constructRepairMeshData(input, model);
        repair = std::make_unique<qxrepair::RepairModel>(std::move(input));
    }
    const int result = repair->repairAuto(out, progress, user);
    partsGivenBack = repair->partsGivenBack();
    return result;
}

// Every model of the scene (members of groups included) drawn from `mesh`,
// apart from `except`: duplicates share their original's mesh object.
std::vector<std::shared_ptr<MeshModel>> otherHolders(const std::shared_ptr<qxmesh::Mesh>& mesh,
                                                     const std::shared_ptr<MeshModel>& except) {
    std::vector<std::shared_ptr<MeshModel>> holders;
    for (const auto& model : PublicFunc::allModels(Singleton<Scene>::instance()->getModels())) {
        auto meshModel = PublicFunc::modelToMeshModel(model);
        if (meshModel && meshModel != except && meshModel->mesh() == mesh) {
            holders.push_back(std::move(meshModel));
        }
    }
    return holders;
}

} // namespace

void ModelManagerImpl::constructRepairMeshData(qxrepair::_s_mesh_data& record,
                                               const std::shared_ptr<MeshModel>& model) {
    const qxmesh::Mesh& mesh = *model->mesh();
    // A million-face model's copy fills tens of megabytes at once: in large
    // pages, each written once.
    auto flatten = [](const std::vector<qxmesh::Vector3>& from, std::vector<float>& to) {
        to.clear();
        qxmesh::reserveLarge(to, from.size() * 3);
        for (const qxmesh::Vector3& v : from) {
            to.push_back(v.x);
            to.push_back(v.y);
            to.push_back(v.z);
        }
    };
    flatten(mesh.vertices, record.vertices);
    flatten(mesh.normals, record.normals);
    record.indices.clear();
    qxmesh::reserveLarge(record.indices, mesh.indices.size());
    record.indices.insert(record.indices.end(), mesh.indices.begin(), mesh.indices.end());
}

void ModelManagerImpl::convertRepairMesh(qxmesh::Mesh& mesh, const qxrepair::_s_mesh_data& record) {
    const std::vector<float>& n = record.normals;
    mesh.normals.clear();
    mesh.normals.reserve(n.size() / 3);
    for (size_t i = 0; i + 2 < n.size(); i += 3) {
        mesh.normals.emplace_back(n[i], n[i + 1], n[i + 2]);
    }

    const std::vector<float>& v = record.vertices;
    const size_t vertexCount = v.size() / 3;
    const uint32_t largest = record.indices.empty()
                                 ? 0
                                 : *std::max_element(record.indices.begin(), record.indices.end());
    if (!record.indices.empty() && largest >= vertexCount) {
        throw std::out_of_range("repaired mesh names a vertex it does not have");
    }
    mesh.vertices.clear();
    mesh.indices.clear();
    if (vertexCount > 0 && largest == vertexCount - 1) {
        mesh.vertices.reserve(vertexCount);
        for (size_t i = 0; i < vertexCount; ++i) {
            mesh.vertices.emplace_back(v[3 * i], v[3 * i + 1], v[3 * i + 2]);
        }
        mesh.indices = record.indices;
        return;
    }

    // Vertices no face uses are dropped; the others keep their order of first use.
    constexpr uint32_t kUnused = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> renumber(vertexCount, kUnused);
    mesh.indices.reserve(record.indices.size());
    for (const uint32_t old : record.indices) {
        if (renumber[old] == kUnused) {
            renumber[old] = static_cast<uint32_t>(mesh.vertices.size());
            mesh.vertices.emplace_back(v[3 * old], v[3 * old + 1], v[3 * old + 2]);
        }
        mesh.indices.push_back(renumber[old]);
    }
}

int ModelManagerImpl::repairMesh(const Models& models, qxmesh::ProgressCallback progress,
                                 void* user) {
    qxmesh::logText("Repair Mesh\n");
    // A result left by an earlier run that was never applied would keep its
    // model alive after the user deleted it, and could be applied to it later.
    m_repairedMeshes.clear();
    const int result = guardSaving([&] {
        int status = 0;
        for (const auto& model : models) {
            const auto meshModel = PublicFunc::modelToMeshModel(model);
            if (!meshModel) {
                continue;
            }
            qxrepair::_s_mesh_data out;
            int partsGivenBack = 0;
            if (repairCopy(meshModel, out, partsGivenBack, progress, user) != 0) {
                qxmesh::logAt(qxmesh::LogLevel::Error, "Repair Model Fail\n");
                status = 1;
            }
            Repaired& repaired = m_repairedMeshes[meshModel];
            repaired.partsGivenBack = partsGivenBack;
            convertRepairMesh(repaired.mesh, out);
        }
        return status;
    });
    qxmesh::logText("End repair Mesh\n");
    return result;
}

bool ModelManagerImpl::updateMesh(const Models& models) {
    m_partsGivenBack = 0;
    for (const auto& model : models) {
        const auto meshModel = PublicFunc::modelToMeshModel(model);
        const auto entry = meshModel ? m_repairedMeshes.find(meshModel) : m_repairedMeshes.end();
        if (entry == m_repairedMeshes.end()) {
            continue;
        }
        qxmesh::Mesh& repaired = entry->second.mesh;
        m_partsGivenBack += entry->second.partsGivenBack;
        // A repair that left nothing (every face was a fragment) keeps the model as it was.
        if (!repaired.vertices.empty() && !repaired.indices.empty()) {
            const std::shared_ptr<qxmesh::Mesh>& mesh = meshModel->mesh();
            mesh->vertices.swap(repaired.vertices);
            mesh->normals.swap(repaired.normals);
            mesh->indices.swap(repaired.indices);
            // The geometry before the repair goes now, not with the entry:
            // the new drawing lists are built next, and both at once would
            // hold the model twice.
            std::vector<qxmesh::Vector3>().swap(repaired.vertices);
            std::vector<qxmesh::Vector3>().swap(repaired.normals);
            std::vector<uint32_t>().swap(repaired.indices);
            // Rebuilds the box and the mesh's drawing lists, which its duplicates share.
            meshModel->updateMesh();
            const ErrorFlag error = isMeshError(mesh) ? EF_ERROR : EF_NO_ERROR;
            meshModel->setError(error);
            meshModel->clearErrorEdges();
            for (const auto& holder : otherHolders(mesh, meshModel)) {
                holder->needUpdateAABB();
                holder->setError(error);
                holder->clearErrorEdges();
            }
        }
        m_repairedMeshes.erase(entry);
    }
    return true;
}

} // namespace graph
