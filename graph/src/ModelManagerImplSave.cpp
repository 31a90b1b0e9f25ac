// The model manager's writers: the document's models (with their supports)
// as one mesh file, supports per extruder and contour models as SLC. Files
// hold world geometry: every mesh goes out with the matrix that places it.

#include "graph/src/ModelManagerImpl.h"

#include "graph/src/ManagerGuard.h"
#include "graph/src/MeshModel.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/RenderSlcData.h"
#include "graph/src/SlcModel.h"
#include "graph/src/Support.h"
#include "graph/src/_3mfParser.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshLoader.h"
#include "support/src/SupportType.h"

#include <QFileInfo>

#include <cstdio>

namespace graph {

namespace {

// The mesh model of exactly that class; empty for groups, contour models and
// anything derived.
std::shared_ptr<MeshModel> exactMeshModel(const std::shared_ptr<Model>& model) {
    return model && PublicFunc::isMeshModel(model) ? PublicFunc::modelToMeshModel(model) : nullptr;
}

void appendSupports(qxmesh::MeshList& out, const Model& model) {
    qxmesh::MeshList pieces;
    model.getSupportInfo(pieces, ET_NONE);
    out.insert(out.end(), pieces.begin(), pieces.end());
}

// The extruder a support prints with: its own, else its model's, and a model
// without one prints with the right extruder. Every support thus belongs to
// exactly one extruder, as the slicing job counts them.
ExtruderType printingExtruder(const Support& support, const Model& model) {
    if (support.extruder() != ET_NONE) {
        return support.extruder();
    }
    return model.extruder() == ET_NONE ? ET_RIGHT : model.extruder();
}

// Saving no model at all must not look like a success to the save command,
// which would then report a file that was never written.
int nothingToWrite(const QString& path) {
    qxmesh::logAt(qxmesh::LogLevel::Warning, "Nothing To Save To File(%s)!\n",
                  path.toUtf8().constData());
    return 1;
}

} // namespace

int ModelManagerImpl::saveMesh(const QString& path, const qxmesh::MeshList& meshes, bool binary,
                               qxmesh::ProgressCallback progress, void* user) {
    const std::string file = path.toUtf8().toStdString();
    const std::string ext = PublicFunc::toLower(PublicFunc::getFileExt(file));
    return guardSaving([&] {
        if (qxmesh::MeshLoader::isMeshFile(file)) {
            return qxmesh::MeshLoader::saveMesh(file, meshes, binary, progress, user);
        }
        if (ext == "3mf") {
            return _3mfParser().saveModels(meshes, path);
        }
        qxmesh::logAt(qxmesh::LogLevel::Error, "Unsupport File Type(%s)!\n", ext.c_str());
        return 4;
    });
}

int ModelManagerImpl::saveMesh(const QString& path, const Models& models, bool withSupports,
                               bool binary, qxmesh::ProgressCallback progress, void* user) {
    return guardSaving([&] {
        if (QFileInfo(path).suffix().toLower() == QLatin1String("3mf")) {
            return save3mf(path, models, withSupports);
        }
        const Models flat = PublicFunc::allModels(models);
        qxmesh::MeshList meshes;
        meshes.reserve(flat.size());
        for (const auto& model : flat) {
            if (const auto meshModel = exactMeshModel(model)) {
                meshes.emplace_back(meshModel->mesh(), meshModel->fullTransformedMatrix());
            }
        }
        if (withSupports) {
            for (const auto& model : flat) {
                if (model) {
                    appendSupports(meshes, *model);
                }
            }
        }
        if (meshes.empty()) {
            return nothingToWrite(path);
        }
        return saveMesh(path, meshes, binary, progress, user);
    });
}

int ModelManagerImpl::save3mf(const QString& path, const Models& models, bool withSupports) {
    return guardSaving([&] {
        // Line supports are thin walls meant for the slicer alone; a 3MF file
        // carries the models without them.
        const bool merge = withSupports && PublicFunc::currentSupportType() != support::ST_LINE;
        qxmesh::MeshList objects;
        for (const auto& model : PublicFunc::allModels(models)) {
            const auto meshModel = exactMeshModel(model);
            if (!meshModel) {
                continue;
            }
            qxmesh::MeshList entry{{meshModel->mesh(), meshModel->fullTransformedMatrix()}};
            if (merge) {
                appendSupports(entry, *meshModel);
                if (entry.size() > 1) {
                    if (auto merged = mergeMeshes(entry)) {
                        entry = {{std::move(merged), qxmesh::Matrix4::identity}};
                    }
                }
            }
            objects.push_back(entry.front());
        }
        if (objects.empty()) {
            return nothingToWrite(path);
        }
        return _3mfParser().saveModels(objects, path);
    });
}

std::shared_ptr<qxmesh::Mesh> ModelManagerImpl::mergeMeshes(const qxmesh::MeshList& meshes) {
    if (meshes.empty()) {
        return nullptr;
    }
    size_t vertexCount = 0;
    size_t indexCount = 0;
    for (const auto& pair : meshes) {
        if (pair.first) {
            vertexCount += pair.first->vertices.size();
            indexCount += pair.first->indices.size();
        }
    }
    auto merged = std::make_shared<qxmesh::Mesh>();
    merged->vertices.reserve(vertexCount);
    merged->indices.reserve(indexCount);
    merged->normals.reserve(indexCount / 3);
    for (const auto& [mesh, matrix] : meshes) {
        if (!mesh) {
            continue;
        }
        const auto base = static_cast<uint32_t>(merged->vertices.size());
        for (const qxmesh::Vector3& v : mesh->vertices) {
            merged->vertices.push_back(matrix * v); // divided by w
        }
        // A mirroring matrix turns the faces inside out; swapping two corners
        // keeps them facing outwards, as the mesh writers do.
        const bool flip = matrix.determinant() < 0.0f;
        const std::vector<uint32_t>& in = mesh->indices;
        for (size_t i = 0; i + 2 < in.size(); i += 3) {
            merged->indices.push_back(in[i] + base);
            merged->indices.push_back(in[flip ? i + 2 : i + 1] + base);
            merged->indices.push_back(in[flip ? i + 1 : i + 2] + base);
        }
        // 3MF keeps no normals, so they go across as they are.
        merged->normals.insert(merged->normals.end(), mesh->normals.begin(), mesh->normals.end());
    }
    return merged;
}

std::vector<std::shared_ptr<Support>> ModelManagerImpl::printedSupports(const Models& models,
                                                                        ExtruderType extruder) {
    std::vector<std::shared_ptr<Support>> printed;
    for (const auto& model : PublicFunc::allModels(models)) {
        if (!model) {
            continue;
        }
        for (auto& support : model->allSupports()) {
            if (extruder == ET_NONE || printingExtruder(*support, *model) == extruder) {
                printed.push_back(std::move(support));
            }
        }
    }
    return printed;
}

int ModelManagerImpl::saveSupport(const QString& path, const Models& models, ExtruderType extruder,
                                  bool binary, qxmesh::ProgressCallback progress, void* user) {
    qxmesh::MeshList meshes;
    for (const auto& support : printedSupports(models, extruder)) {
        const qxmesh::MeshList pieces = support->getMeshInfo();
        meshes.insert(meshes.end(), pieces.begin(), pieces.end());
    }
    // The slicing job asks only for extruders it counted supports for; an
    // extruder without any writes nothing and is no failure (the mesh
    // writers refuse an empty list).
    if (meshes.empty()) {
        return 0;
    }
    return saveMesh(path, meshes, binary, progress, user);
}

int ModelManagerImpl::saveSlc(const QString& path, const std::shared_ptr<Model>& model,
                              qxmesh::ProgressCallback progress, void* user) {
    return guardSaving([&] {
        if (!model || !PublicFunc::isSlcModel(model)) {
            return 0;
        }
        const auto slc = PublicFunc::modelToSlcModel(model);
        if (!slc->data() || !slc->data()->data()) {
            return nothingToWrite(path);
        }
        return qxmesh::MeshLoader::saveSlcModel(slc->data()->data(), path.toUtf8().toStdString(),
                                                slc->fullTransformedMatrix(), progress, user);
    });
}

} // namespace graph
