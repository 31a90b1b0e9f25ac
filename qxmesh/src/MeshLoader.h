#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoadReport.h"
#include "qxmesh/src/base/Progress.h"

#include <memory>
#include <string>

namespace qxmesh {

// The one entry for reading and writing mesh and contour files: picks the
// format by the file name's extension ("stl", "obj", "qxm", "slc").
class MeshLoader {
public:
    // An empty pointer when the file cannot be read. What the reader left out
    // of a file it read goes to `report` when one is given.
    static std::shared_ptr<Mesh> loadMesh(const std::string& path, ProgressCallback progress,
                                          void* userData, MeshLoadReport* report = nullptr);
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
