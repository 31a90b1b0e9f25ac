#pragma once

#include "qxmesh/src/MeshTriAdjacency.h"
#include "qxmesh/src/base/Progress.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qxmesh {

class Mesh;

// Cuts a mesh into its shells (faces connected across shared edges) and makes one
// new mesh per shell. The progress callback is process-wide: one split at a time.
class MeshSplit {
public:
    typedef std::vector<std::vector<uint32_t>> ShellList;

    // Maps the next split's progress into [start, end] percent; stays set afterwards.
    static void setCallBack(ProgressCallback callback, void* user, int start, int end);

    // One new mesh per shell, in the order of each shell's lowest face; empty when
    // the mesh has fewer than two shells. The adjacency must be the mesh's own.
    // Faces that name missing vertices are left out, and a shell of nothing else
    // gives no mesh.
    static std::vector<std::shared_ptr<Mesh>> splitMeshByShell(const Mesh& mesh,
                                                               const TriAdjacency& adjacency);

    // Face lists of the shells, each in flood-fill order from its lowest face.
    static ShellList splitTriIndices(const Mesh& mesh, const TriAdjacency& adjacency);

    // One new mesh per shell, vertices numbered in the order of first use; faces
    // that name missing vertices are left out.
    static std::vector<std::shared_ptr<Mesh>> makeMeshPtrs(const Mesh& mesh,
                                                           const ShellList& shells);

    static void callBack(float fraction);

private:
    static ProgressCallback m_callback;
    static void* m_callbackData;
    static int m_callbackStart;
    static int m_callbackEnd;
};

} // namespace qxmesh
