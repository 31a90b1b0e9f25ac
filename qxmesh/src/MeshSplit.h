#pragma once

#include "qxmesh/src/MeshTriAdjacency.h"
#include "qxmesh/src/base/Progress.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qxmesh {

class Mesh;

// Cuts a mesh into its shells (faces connected across shared edges) and makes one
// new mesh per shell. The progress setting belongs to the thread that sets it:
// it serves the splits that thread runs, so splits on two threads at once do
// not report into each other's ranges.
class MeshSplit {
public:
    typedef std::vector<std::vector<uint32_t>> ShellList;

    // Maps the progress of this thread's next split into [start, end] percent;
    // stays set afterwards.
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
    static thread_local ProgressCallback m_callback;
    static thread_local void* m_callbackData;
    static thread_local int m_callbackStart;
    static thread_local int m_callbackEnd;
};

} // namespace qxmesh
