#include "qxmesh/src/MeshSplit.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/ProgressTicker.h"
#include "qxmesh/src/base/Maths.h"

#include <algorithm>

namespace qxmesh {

thread_local ProgressCallback MeshSplit::m_callback = nullptr;
thread_local void* MeshSplit::m_callbackData = nullptr;
thread_local int MeshSplit::m_callbackStart = 0;
thread_local int MeshSplit::m_callbackEnd = 0;

void MeshSplit::setCallBack(ProgressCallback callback, void* user, int start, int end) {
    m_callback = callback;
    m_callbackData = user;
    m_callbackStart = start;
    m_callbackEnd = end;
}

void MeshSplit::callBack(float fraction) {
    const int step = int(float(m_callbackEnd - m_callbackStart) * fraction);
    ProgressTicker(m_callback, m_callbackData).post(m_callbackStart + step);
}

std::vector<std::shared_ptr<Mesh>> MeshSplit::splitMeshByShell(const Mesh& mesh,
                                                               const TriAdjacency& adjacency) {
    const ShellList shells = splitTriIndices(mesh, adjacency);
    callBack(0.4f);
    if (shells.size() < 2) {
        callBack(1.0f);
        return {};
    }
    std::vector<std::shared_ptr<Mesh>> parts = makeMeshPtrs(mesh, shells);
    // A shell made only of faces that name missing vertices leaves an empty mesh,
    // which must not become a model of its own.
    parts.erase(
        std::remove_if(parts.begin(), parts.end(),
                       [](const std::shared_ptr<Mesh>& part) { return part->indices.empty(); }),
        parts.end());
    if (parts.size() < 2)
        parts.clear();
    return parts;
}

MeshSplit::ShellList MeshSplit::splitTriIndices(const Mesh& /*mesh*/,
                                                const TriAdjacency& adjacency) {
    const size_t faces = adjacency.size();
    ShellList shells;
    std::vector<char> visited(faces, 0);
    // An explicit stack: a shell can hold millions of faces.
    std::vector<uint32_t> stack;
    for (size_t seed = 0; seed < faces; ++seed) {
        if (visited[seed])
            continue;
        shells.emplace_back();
        std::vector<uint32_t>& shell = shells.back();
        stack.push_back(uint32_t(seed));
        visited[seed] = 1;
        while (!stack.empty()) {
            const uint32_t f = stack.back();
            stack.pop_back();
            for (uint32_t g : adjacency[f]) {
                if (g < faces && !visited[g]) {
                    visited[g] = 1;
                    stack.push_back(g);
                }
            }
            shell.push_back(f);
        }
    }
    return shells;
}

std::vector<std::shared_ptr<Mesh>> MeshSplit::makeMeshPtrs(const Mesh& mesh,
                                                           const ShellList& shells) {
    const uint32_t kUnmapped = 0xFFFFFFFFu;
    std::vector<std::shared_ptr<Mesh>> result(shells.size());
    // Source vertex -> vertex of the mesh being built. Only the entries a shell set
    // are reset after it, so many small shells stay linear in the face count.
    std::vector<uint32_t> map(mesh.vertices.size(), kUnmapped);
    std::vector<uint32_t> used;
    for (size_t s = 0; s < shells.size(); ++s) {
        const std::vector<uint32_t>& shell = shells[s];
        auto part = std::make_shared<Mesh>();
        result[s] = part;
        part->normals.reserve(shell.size());
        part->indices.reserve(shell.size() * 3);
        used.clear();
        for (const uint32_t f : shell) {
            // A face that names a missing vertex cannot be drawn or copied: it is
            // left out rather than read past the vertex list.
            if (!mesh.faceInRange(f))
                continue;
            const uint32_t* idx = &mesh.indices[3 * size_t(f)];
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = idx[c];
                if (map[v] == kUnmapped) {
                    map[v] = uint32_t(part->vertices.size());
                    part->vertices.push_back(mesh.vertices[v]);
                    used.push_back(v);
                }
                part->indices.push_back(map[v]);
            }
            // A normal list that falls short is made up from the face itself.
            part->normals.push_back(f < mesh.normals.size()
                                        ? mesh.normals[f]
                                        : Math::calculateFaceNormal(mesh.vertices[idx[0]],
                                                                    mesh.vertices[idx[1]],
                                                                    mesh.vertices[idx[2]]));
        }
        for (uint32_t v : used)
            map[v] = kUnmapped;
        part->updateBoundingBox();
    }
    callBack(1.0f);
    return result;
}

} // namespace qxmesh
