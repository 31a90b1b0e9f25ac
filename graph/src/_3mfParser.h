#pragma once

#include "graph/src/NMRAutoPtr.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoadReport.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Vector3.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace graph {

class MeshModel;

// Reads and writes 3MF files through lib3mf and asks lib3mf whether a mesh is
// closed and consistently oriented. One parser serves one operation on one
// thread; diagnostics go to standard output.
class _3mfParser {
public:
    // One model per mesh object reached from a build item (through components
    // too), placed by the item's and components' transforms in millimetres; its
    // mesh keeps the file's numbers. Models of one mesh object share its mesh.
    // Triangles on a vertex beyond 1e6 mm or that is no number, or naming a
    // vertex twice or one that is not there, are left out and counted in the
    // model's load report.
    // 0 success; 1 lib3mf unusable; 2 file not read; 3 nothing to load or a
    // build item unreadable (models made before stay in the list), or a file
    // whose components place more than kMaxPlacements objects or nest deeper
    // than kMaxNesting (nothing of it stays in the list; such a file is
    // refused before lib3mf reads it). A package that names a part it does not
    // hold, the model part aside, is read without that relationship.
    int loadModels(std::vector<std::shared_ptr<MeshModel>>& models, const QString& path);
    // One mesh object per distinct mesh, one build item per pair; vertices
    // beyond 1e9 mm or not finite are written as the origin and the triangles
    // using them, or a vertex twice, or a vertex that does not exist, are left
    // out. The file is replaced only once it is written whole.
    // 0 success; 1 lib3mf unusable; 2 the model cannot be built; 3 not written.
    int saveModels(const qxmesh::MeshList& meshes, const QString& path);
    // Sets `answer` to whether the mesh is closed and consistently oriented. A
    // mesh that cannot be tested (empty, a degenerate face, an index out of
    // range, a coordinate that is not finite) gets false. 0 tested; 1 lib3mf
    // unusable; 2 no lib3mf model; 3 the mesh refused.
    int isManifoldAndOriented(const std::shared_ptr<qxmesh::Mesh>& mesh, bool& answer);
    // Whether the lib3mf in use speaks the interface this parser was written for.
    bool checkInterface();

private:
    // A mesh object met during a load: its mesh (null when it holds nothing
    // usable) and the answer of its one manifold test.
    struct CachedMesh {
        std::shared_ptr<qxmesh::Mesh> mesh;
        bool manifold = false;
        qxmesh::MeshLoadReport report; // the faces left out of it
    };

    // Reads the file, or the package given in memory instead when not null.
    int readModel(NMRAutoPtr& model, const QString& path, const QByteArray* package);
    static void logTooMany();
    int convertModel(Lib3mfHandle model, std::vector<std::shared_ptr<MeshModel>>& models);
    int convertModel(const qxmesh::MeshList& meshes, NMRAutoPtr& model);
    int writeModel(Lib3mfHandle model, const QString& path);
    bool convertObject(Lib3mfHandle object, const qxmesh::Matrix4& matrix,
                       std::vector<std::shared_ptr<MeshModel>>& models, int depth);
    int convertObject(Lib3mfHandle model, const qxmesh::Mesh& mesh, bool clean,
                      NMRAutoPtr& meshObject);
    static qxmesh::Matrix4 convertMatrix(const float transform[3][4], uint32_t unit);
    const CachedMesh& convertMesh(Lib3mfHandle meshObject);
    // Leaves out of the mesh object `id` the triangles that are no printed
    // part, and the vertices only they use; true when any went.
    bool leaveOutVolumesNotPrinted(uint32_t id, qxmesh::Mesh& mesh) const;
    const qxmesh::Vector3* convertVertex(const qxmesh::Mesh& mesh, bool clean);
    const uint32_t* convertIndex(const qxmesh::Mesh& mesh, bool clean, uint32_t& triangleCount);

    std::vector<qxmesh::Vector3> m_writeVertices;
    std::vector<uint32_t> m_writeIndices;
    std::unordered_set<uint32_t> m_invalidVertices;
    std::unordered_map<uint32_t, CachedMesh> m_meshCache; // by lib3mf resource id
    // Objects and components met during a load. Components may share their
    // objects, so a small file can fan out into billions of placements.
    size_t m_placements = 0;
    bool m_tooMany = false;
    float m_unitScale = 1.0f; // millimetres per unit of the file being read
    bool m_marked = false;    // coordinates lib3mf refuses were marked before it read
    // Why the first object left out of a load was left out: the file's
    // reason when nothing of it can be placed.
    std::string m_leftOut;
    // Logs `why` as a warning and keeps it when it is the first.
    void leaveOut(const std::string& why);
    // Triangles of mesh objects that are no printed part (see _3mfPackage).
    std::unordered_map<uint32_t, std::vector<std::pair<uint32_t, uint32_t>>> m_notPrinted;

public:
    static constexpr size_t kMaxPlacements = 100000;
    static constexpr int kMaxNesting = 64;
};

} // namespace graph
