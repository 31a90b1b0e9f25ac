#include "qxmesh/src/MeshLoader.h"

#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshUtils.h"
#include "qxmesh/src/ObjParser.h"
#include "qxmesh/src/QXMParser.h"
#include "qxmesh/src/SlcParser.h"
#include "qxmesh/src/StlParser.h"

#include <cassert>
#include <cstdio>

namespace qxmesh {

std::shared_ptr<Mesh> MeshLoader::loadMesh(const std::string& path, ProgressCallback progress,
                                           void* userData, MeshLoadReport* report) {
    const std::string ext = MeshUtils::getFileExt(path);
    std::shared_ptr<Mesh> mesh;
    int result = -1;
    MeshLoadReport leftOut;
    if (ext == "stl") {
        mesh = std::make_shared<Mesh>(path);
        STLParser parser(userData);
        result = parser.loadMesh(*mesh, path, progress);
        leftOut = parser.report();
    } else if (ext == "obj") {
        mesh = std::make_shared<Mesh>(path);
        ObjParser parser(userData);
        result = parser.loadMesh(path, *mesh, progress);
        leftOut = parser.report();
    } else if (ext == "qxm") {
        mesh = std::make_shared<Mesh>(path);
        QXMParser parser;
        result = parser.load(*mesh, path, progress, userData);
        leftOut = parser.report();
    }
    if (result != 0)
        return nullptr;
    if (report)
        *report = leftOut;
    mesh->updateBoundingBox();
    return mesh;
}

int MeshLoader::saveMesh(const std::string& path, const MeshList& meshes, bool binary,
                         ProgressCallback progress, void* userData) {
    if (path.empty()) {
        logAt(LogLevel::Error, "No file named to save the meshes to!\n");
        return -1;
    }
    if (meshes.empty()) {
        logAt(LogLevel::Error, "No mesh to save to file(%s)!\n", path.c_str());
        return -1;
    }
    const std::string ext = MeshUtils::getFileExt(path);
    if (ext == "stl")
        return STLParser(userData).saveMesh(path, meshes, binary, progress);
    if (ext == "obj")
        return ObjParser(userData).saveMesh(path, meshes, progress);
    if (ext == "qxm")
        return QXMParser().save(path, meshes, progress, userData);
    logAt(LogLevel::Error, "File(%s) Is Not STL/OBJ File!", path.c_str());
    return -1;
}

std::shared_ptr<slc_data_t> MeshLoader::loadSlcModel(const std::string& path,
                                                     ProgressCallback progress, void* userData) {
    const std::string ext = MeshUtils::getFileExt(path);
    if (ext != "slc") {
        logAt(LogLevel::Error, "Unsupport slc file ext (%s)\n", ext.c_str());
        return nullptr;
    }
    auto model = std::make_shared<slc_data_t>();
    if (SlcParser::loadSlc(*model, path, progress, userData) != 0) {
        logAt(LogLevel::Error, "load slc model fail!\n");
        return nullptr;
    }
    return model;
}

int MeshLoader::saveSlcModel(const std::shared_ptr<slc_data_t>& slcData, const std::string& path,
                             const Matrix4& matrix, ProgressCallback progress, void* userData) {
    assert(slcData);
    if (!slcData)
        return -1;
    const std::string ext = MeshUtils::getFileExt(path);
    if (ext != "slc") {
        logAt(LogLevel::Error, "Unsupport slc file ext (%s)\n", ext.c_str());
        return -1;
    }
    return SlcParser::saveSlc(path, *slcData, matrix, progress, userData);
}

} // namespace qxmesh
