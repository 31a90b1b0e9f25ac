#pragma once

#include "qxmesh/src/base/Progress.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct occtw_step_solid_t;

namespace qxmesh {
class Mesh;
}

namespace graph {

class MeshModel;

// Reads STEP files through libOCCTWrapper, which the parser loads on first
// use (from the program's folder, else from the build, else through the
// system's library search). One parser serves one load on one thread.
class STEPParser {
public:
    // One mesh model per solid, in the file's order, its corners welded into
    // shared vertices, and for each the name "<file name>-<solid name>".
    // Progress: 0, 5, 85 to 95 while the library reads and meshes, 95, 100.
    // 0 success (a file without solids gives no models); 1 the file could not
    // be loaded or the library is not available.
    int loadModels(std::vector<std::shared_ptr<MeshModel>>& models, std::vector<std::string>& names,
                   const QString& path, qxmesh::ProgressCallback progress, void* user);

    // How the file's texts are encoded, as the library names it: "UTF8" unless
    // a line outside plain ASCII text decodes only in the system's encoding
    // ("SystemLocale").
    static std::string getCodePage(const QString& path);
    // Welds a solid's corners by exact coordinate equality into the mesh's
    // vertices and indices, then computes its normals and box. Triangles with
    // a corner that is not a number or lies beyond any printer are left out
    // and counted in `dropped`. False when no triangle remains.
    static bool convertMesh(const occtw_step_solid_t& solid, qxmesh::Mesh& mesh,
                            uint64_t* dropped = nullptr);

    // The library's stage of loading to this load's percent.
    void reportStage(int stage, float fraction);

private:
    void report(int percent);

    qxmesh::ProgressCallback m_progress = nullptr;
    void* m_user = nullptr;
};

} // namespace graph
