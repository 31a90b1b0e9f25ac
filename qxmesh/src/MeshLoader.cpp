#include "qxmesh/src/MeshLoader.h"

#include "qxmesh/src/FailureReason.h"
#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshLevel.h"
#include "qxmesh/src/MeshTriAdjacency.h"
#include "qxmesh/src/MeshUtils.h"
#include "qxmesh/src/ObjParser.h"
#include "qxmesh/src/QXMParser.h"
#include "qxmesh/src/SlcParser.h"
#include "qxmesh/src/StlParser.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include <sys/stat.h>

namespace qxmesh {

namespace {

// One mesh format: its extension (lower case), reader and writer. The
// reader fills the mesh and says what it left out of the file; both return
// 0 on success. `binary` matters to STL only.
struct MeshFormat {
    const char* ext;
    int (*read)(Mesh& mesh, const std::string& path, ProgressCallback progress, void* userData,
                MeshLoadReport& report);
    int (*write)(const std::string& path, const MeshList& meshes, bool binary,
                 ProgressCallback progress, void* userData);
};

const MeshFormat kMeshFormats[] = {
    {"stl",
     [](Mesh& mesh, const std::string& path, ProgressCallback progress, void* userData,
        MeshLoadReport& report) {
         STLParser parser(userData);
         const int result = parser.loadMesh(mesh, path, progress);
         report = parser.report();
         return result;
     },
     [](const std::string& path, const MeshList& meshes, bool binary, ProgressCallback progress,
        void* userData) { return STLParser(userData).saveMesh(path, meshes, binary, progress); }},
    {"obj",
     [](Mesh& mesh, const std::string& path, ProgressCallback progress, void* userData,
        MeshLoadReport& report) {
         ObjParser parser(userData);
         const int result = parser.loadMesh(path, mesh, progress);
         report = parser.report();
         return result;
     },
     [](const std::string& path, const MeshList& meshes, bool, ProgressCallback progress,
        void* userData) { return ObjParser(userData).saveMesh(path, meshes, progress); }},
    {"qxm",
     [](Mesh& mesh, const std::string& path, ProgressCallback progress, void* userData,
        MeshLoadReport& report) {
         QXMParser parser;
         const int result = parser.load(mesh, path, progress, userData);
         report = parser.report();
         return result;
     },
     [](const std::string& path, const MeshList& meshes, bool, ProgressCallback progress,
        void* userData) { return QXMParser().save(path, meshes, progress, userData); }},
};

// The format of the file by its extension, in any case; null for none.
const MeshFormat* meshFormatOf(const std::string& path) {
    const std::string ext = MeshUtils::getFileExt(path);
    for (const MeshFormat& format : kMeshFormats) {
        if (ext == format.ext)
            return &format;
    }
    return nullptr;
}

// Why a file cannot be read at all, before its reader is asked: none
// of the readers says it better of a file that is not there or empty.
bool unreadableFile(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        logFailure("the file cannot be opened: %s\n", std::strerror(errno));
        return true;
    }
    if (S_ISREG(st.st_mode) && st.st_size == 0) {
        logFailure("the file is empty\n");
        return true;
    }
    return false;
}

std::shared_ptr<Mesh> readMesh(const std::string& path, ProgressCallback progress, void* userData,
                               MeshLoadReport& report) {
    const MeshFormat* format = meshFormatOf(path);
    if (!format || unreadableFile(path))
        return nullptr;
    auto mesh = std::make_shared<Mesh>(path);
    FailureReason why;
    if (format->read(*mesh, path, progress, userData, report) != 0) {
        if (why.text().empty())
            logFailure("no triangle could be read from the file\n");
        return nullptr;
    }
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
    // A read that failed (rather than stopped) and why: the load of the
    // unchanged file tells that, without reading and logging it again.
    bool failed = false;
    std::string failure;
    std::atomic<bool> stop{false}; // the result is no longer wanted
    // Its destruction waits for the read's thread.
    std::future<std::shared_ptr<Mesh>> mesh;
};

// Thrown from a read's progress report once its result is no longer wanted:
// the readers have no way to stop of their own, and they report at every
// percent of the file they read (an ASCII file's first pass, which counts
// its facets, reports nothing).
struct ReadStopped {};

void stopWhenUnwanted(int, void* user) {
    if (static_cast<const ReadAhead*>(user)->stop.load())
        throw ReadStopped();
}

// The reads ahead by canonical path. Reached from the GUI thread (starting)
// and the task thread (taking).
std::mutex g_readAheadLock;
std::map<std::string, std::shared_ptr<ReadAhead>> g_readAhead;
// Reads told to stop, kept until they have: the program waits for them
// before it ends (endReadAhead). Under the same lock.
std::vector<std::shared_ptr<ReadAhead>> g_stopping;

// Takes the reads of g_stopping that have ended out of it, for the caller to
// destroy outside the lock. Holds the lock.
std::vector<std::shared_ptr<ReadAhead>> takeEndedLocked() {
    std::vector<std::shared_ptr<ReadAhead>> ended;
    for (auto it = g_stopping.begin(); it != g_stopping.end();) {
        if ((*it)->mesh.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            ended.push_back(std::move(*it));
            it = g_stopping.erase(it);
        } else {
            ++it;
        }
    }
    return ended;
}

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

bool MeshLoader::isMeshFile(const std::string& path) {
    return meshFormatOf(path) != nullptr;
}

void MeshLoader::readAhead(const std::string& path) {
    if (!isMeshFile(path))
        return;
    auto ahead = std::make_shared<ReadAhead>();
    ahead->stamp = stampOf(path);
    if (!ahead->stamp.exists)
        return;
    ReadAhead* record = ahead.get(); // outlives the read: its future waits for it
    ahead->mesh = std::async(std::launch::async, [path, record]() -> std::shared_ptr<Mesh> {
        const auto start = std::chrono::steady_clock::now();
        std::shared_ptr<Mesh> mesh;
        try {
            const FailureReason why;
            mesh = readMesh(path, &stopWhenUnwanted, record, record->report);
            record->failed = !mesh;
            record->failure = why.text();
        } catch (const ReadStopped&) {
            logAt(LogLevel::Debug, "Mesh read ahead stopped: %s\n", path.c_str());
            return nullptr;
        }
        logText("Mesh read ahead in %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - start)
                                           .count()));
        // The load would search the level plane next, for a second of a
        // large mesh; the window is still being built.
        if (mesh && !mesh->indices.empty() && !record->stop) {
            MeshLoadReport& report = record->report;
            report.levelFound = MeshLevel::getLevelPlane(
                *mesh, MeshTriAdjacency::getTriAdjacencys(*mesh), report.levelPlane);
            report.levelSearched = true;
        }
        // An unwanted mesh goes at once, not with the last reference.
        return record->stop ? nullptr : mesh;
    });
    std::vector<std::shared_ptr<ReadAhead>> ended; // declared first: goes after the lock
    std::lock_guard<std::mutex> lock(g_readAheadLock);
    // A second read of the same file replaces the first, which is not waited
    // for here either.
    std::shared_ptr<ReadAhead>& slot = g_readAhead[canonical(path)];
    if (slot) {
        slot->stop = true;
        g_stopping.push_back(std::move(slot));
    }
    slot = std::move(ahead);
    ended = takeEndedLocked();
}

void MeshLoader::keepReadAhead(const std::vector<std::string>& paths) {
    std::vector<std::string> kept;
    for (const std::string& path : paths)
        kept.push_back(canonical(path));
    std::vector<std::shared_ptr<ReadAhead>> ended; // declared first: goes after the lock
    std::lock_guard<std::mutex> lock(g_readAheadLock);
    for (auto it = g_readAhead.begin(); it != g_readAhead.end();) {
        if (std::find(kept.begin(), kept.end(), it->first) != kept.end()) {
            ++it;
        } else {
            // Not waited for here: the window is being shown.
            it->second->stop = true;
            g_stopping.push_back(std::move(it->second));
            it = g_readAhead.erase(it);
        }
    }
    ended = takeEndedLocked();
}

bool MeshLoader::endReadAhead(std::chrono::milliseconds limit) {
    std::vector<std::shared_ptr<ReadAhead>> reads;
    {
        std::lock_guard<std::mutex> lock(g_readAheadLock);
        for (auto& entry : g_readAhead)
            reads.push_back(std::move(entry.second));
        g_readAhead.clear();
        reads.insert(reads.end(), std::make_move_iterator(g_stopping.begin()),
                     std::make_move_iterator(g_stopping.end()));
        g_stopping.clear();
    }
    for (const auto& ahead : reads)
        ahead->stop = true;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::vector<std::shared_ptr<ReadAhead>> running;
    for (auto& ahead : reads) {
        if (ahead->mesh.wait_until(deadline) != std::future_status::ready)
            running.push_back(std::move(ahead));
    }
    // The ended reads' threads are joined as `reads` goes. One still running
    // (a file system that does not answer) is kept with the reads told to
    // stop: the caller hears of it, and the records' teardown at the very end
    // still joins it rather than leave it running.
    if (running.empty())
        return true;
    logAt(LogLevel::Warning, "%zu mesh reads ahead still running after %lld ms\n", running.size(),
          static_cast<long long>(limit.count()));
    std::lock_guard<std::mutex> lock(g_readAheadLock);
    g_stopping.insert(g_stopping.end(), std::make_move_iterator(running.begin()),
                      std::make_move_iterator(running.end()));
    return false;
}

std::shared_ptr<Mesh> MeshLoader::loadMesh(const std::string& path, ProgressCallback progress,
                                           void* userData, MeshLoadReport* report) {
    if (const std::shared_ptr<ReadAhead> ahead = takeReadAhead(path)) {
        std::shared_ptr<Mesh> mesh = ahead->mesh.get();
        // Read from the file as it is now, or read again.
        const bool unchanged = stampOf(path) == ahead->stamp;
        if (mesh && unchanged) {
            mesh->name = path;
            if (report)
                *report = ahead->report;
            if (progress)
                progress(100, userData);
            return mesh;
        }
        if (ahead->failed && unchanged) {
            FailureReason::note(ahead->failure);
            return nullptr;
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
    if (const MeshFormat* format = meshFormatOf(path))
        return format->write(path, meshes, binary, progress, userData);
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
