#include "qxmesh/src/MeshLoader.h"

#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshLevel.h"
#include "qxmesh/src/MeshTriAdjacency.h"
#include "qxmesh/src/MeshUtils.h"
#include "qxmesh/src/ObjParser.h"
#include "qxmesh/src/QXMParser.h"
#include "qxmesh/src/SlcParser.h"
#include "qxmesh/src/StlParser.h"

#include <cassert>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include <thread>

#include <sys/stat.h>

namespace qxmesh {

namespace {

bool isMeshFile(const std::string& path) {
    const std::string ext = MeshUtils::getFileExt(path);
    return ext == "stl" || ext == "obj" || ext == "qxm";
}

std::shared_ptr<Mesh> readMesh(const std::string& path, ProgressCallback progress, void* userData,
                               MeshLoadReport& report) {
    const std::string ext = MeshUtils::getFileExt(path);
    std::shared_ptr<Mesh> mesh;
    int result = -1;
    if (ext == "stl") {
        mesh = std::make_shared<Mesh>(path);
        STLParser parser(userData);
        result = parser.loadMesh(*mesh, path, progress);
        report = parser.report();
    } else if (ext == "obj") {
        mesh = std::make_shared<Mesh>(path);
        ObjParser parser(userData);
        result = parser.loadMesh(path, *mesh, progress);
        report = parser.report();
    } else if (ext == "qxm") {
        mesh = std::make_shared<Mesh>(path);
        QXMParser parser;
        result = parser.load(*mesh, path, progress, userData);
        report = parser.report();
    }
    if (result != 0)
        return nullptr;
    mesh->updateBoundingBox();
    return mesh;
}

// What identifies a file's content well enough to tell it was not rewritten:
// its size and time of last change.
struct FileStamp {
    bool exists = false;
    long long size = 0;
    long long changedNs = 0;
    bool operator==(const FileStamp& o) const {
        return exists == o.exists && size == o.size && changedNs == o.changedNs;
    }
};

FileStamp stampOf(const std::string& path) {
    struct stat st;
    FileStamp stamp;
    if (::stat(path.c_str(), &st) == 0) {
        stamp.exists = true;
        stamp.size = st.st_size;
        stamp.changedNs =
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    }
    return stamp;
}

// The one name of a file, whatever way a caller spells it.
std::string canonical(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

struct ReadAhead {
    FileStamp stamp; // before the read began
    MeshLoadReport report;
    std::future<std::shared_ptr<Mesh>> mesh;
};

// The reads ahead by canonical path. Reached from the GUI thread (starting)
// and the task thread (taking).
std::mutex g_readAheadLock;
std::map<std::string, std::shared_ptr<ReadAhead>> g_readAhead;

std::shared_ptr<ReadAhead> takeReadAhead(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_readAheadLock);
    if (g_readAhead.empty())
        return nullptr;
    const auto found = g_readAhead.find(canonical(path));
    if (found == g_readAhead.end())
        return nullptr;
    std::shared_ptr<ReadAhead> taken = std::move(found->second);
    g_readAhead.erase(found);
    return taken;
}

} // namespace

void MeshLoader::readAhead(const std::string& path) {
    if (!isMeshFile(path))
        return;
    auto ahead = std::make_shared<ReadAhead>();
    ahead->stamp = stampOf(path);
    if (!ahead->stamp.exists)
        return;
    ReadAhead* record = ahead.get();
    ahead->mesh = std::async(std::launch::async, [path, record] {
        const auto start = std::chrono::steady_clock::now();
        std::shared_ptr<Mesh> mesh = readMesh(path, nullptr, nullptr, record->report);
        logText("Mesh read ahead in %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - start)
                                           .count()));
        // The load would search the level plane next, for a second of a
        // large mesh; the window is still being built.
        if (mesh && !mesh->indices.empty()) {
            MeshLoadReport& report = record->report;
            report.levelFound = MeshLevel::getLevelPlane(
                *mesh, MeshTriAdjacency::getTriAdjacencys(*mesh), report.levelPlane);
            report.levelSearched = true;
        }
        return mesh;
    });
    std::lock_guard<std::mutex> lock(g_readAheadLock);
    g_readAhead[canonical(path)] = std::move(ahead);
}

void MeshLoader::keepReadAhead(const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<ReadAhead>> dropped; // waited for outside the lock
    {
        std::lock_guard<std::mutex> lock(g_readAheadLock);
        for (auto it = g_readAhead.begin(); it != g_readAhead.end();) {
            bool kept = false;
            for (const std::string& path : paths)
                kept = kept || canonical(path) == it->first;
            if (kept) {
                ++it;
            } else {
                dropped.push_back(std::move(it->second));
                it = g_readAhead.erase(it);
            }
        }
    }
    // A read still running finishes on its own thread; its result goes with
    // the last reference, there.
    for (const auto& ahead : dropped)
        std::thread([ahead] { ahead->mesh.wait(); }).detach();
}

std::shared_ptr<Mesh> MeshLoader::loadMesh(const std::string& path, ProgressCallback progress,
                                           void* userData, MeshLoadReport* report) {
    if (const std::shared_ptr<ReadAhead> ahead = takeReadAhead(path)) {
        std::shared_ptr<Mesh> mesh = ahead->mesh.get();
        // Read from the file as it is now, or read again.
        if (mesh && stampOf(path) == ahead->stamp) {
            mesh->name = path;
            if (report)
                *report = ahead->report;
            if (progress)
                progress(100, userData);
            return mesh;
        }
    }
    MeshLoadReport leftOut;
    std::shared_ptr<Mesh> mesh = readMesh(path, progress, userData, leftOut);
    if (mesh && report)
        *report = leftOut;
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
