#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoadReport.h"
#include "qxmesh/src/base/Progress.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace qxmesh {

// The one entry for reading and writing mesh and contour files: picks the
// format by the file name's extension ("stl", "obj", "qxm", "slc").
class MeshLoader {
public:
    // Whether the file is a mesh file that loadMesh and saveMesh know by its
    // extension, in any case ("stl", "obj", "qxm"; not the contour "slc").
    static bool isMeshFile(const std::string& path);
    // An empty pointer when the file cannot be read. What the reader left out
    // of a file it read goes to `report` when one is given.
    static std::shared_ptr<Mesh> loadMesh(const std::string& path, ProgressCallback progress,
                                          void* userData, MeshLoadReport* report = nullptr);
    // Starts reading a mesh file ("stl", "obj", "qxm") on a thread of its own,
    // so that the file is in memory by the time loadMesh asks for it (the
    // program reads the files named on its command line while its window is
    // built). loadMesh of the same file takes the result over, waiting for it
    // when it is not ready yet (a failure too, with its reason); a file that
    // changed since is read again. The result is taken once. Other files are
    // ignored.
    static void readAhead(const std::string& path);
    // Drops the reads ahead of the files not in `paths` (which loadMesh will
    // not ask for): a read still running is told to stop and left to
    // endReadAhead, without waiting for it.
    static void keepReadAhead(const std::vector<std::string>& paths);
    // Stops every read ahead that no load has taken, dropped or not, and
    // waits up to `limit` for them to end (a read stops at its reader's next
    // progress report, or after the level search). The program calls it
    // before it ends, so that no read is left running while it is torn down.
    // True when none is left; false after the limit, the rest logged.
    static bool endReadAhead(std::chrono::milliseconds limit);
    // 0 success, -1 failure: also for an empty path or an empty list, which
    // would leave no file where the caller expects one.
    // `binary` chooses binary or ASCII STL and is ignored for other formats.
    static int saveMesh(const std::string& path, const MeshList& meshes, bool binary,
                        ProgressCallback progress, void* userData);
    static std::shared_ptr<slc_data_t> loadSlcModel(const std::string& path,
                                                    ProgressCallback progress, void* userData);
    static int saveSlcModel(const std::shared_ptr<slc_data_t>& slcData, const std::string& path,
                            const Matrix4& matrix, ProgressCallback progress, void* userData);
};

} // namespace qxmesh
