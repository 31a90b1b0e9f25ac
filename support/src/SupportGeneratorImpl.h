#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Progress.h"
#include "qxmesh/src/base/Vector3.h"
#include "support/src/PathNode.h"
#include "support/src/SupportLayout.h"
#include "support/src/SupportStructure.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace support {

struct ModelInfo;
struct SupportData;
struct SupportParam;

// One list of structures per model (during a pipeline) or per requested
// model index (on return).
typedef std::vector<std::vector<SupportStructurePtr>> StructureLists;

// The generator's operations behind the facade. It holds no state: the slice
// cache and the shape meshes are the process-wide singletons.
class SupportGeneratorImpl {
public:
    // The automatic supports of the requested models; every model blocks.
    // Dispatches on the support kind; the request has been checked.
    int generateSupport(StructureLists& out, const std::vector<int32_t>& modelIndices,
                        const ModelInfo& models, const SupportParam& param,
                        qxmesh::ProgressCallback callback, void* user) const;
    int generateTreeSupport(StructureLists& out, const std::vector<int32_t>& modelIndices,
                            const ModelInfo& models, const SupportParam& param,
                            qxmesh::ProgressCallback callback, void* user) const;
    int generateLineSupport(StructureLists& out, const std::vector<int32_t>& modelIndices,
                            const ModelInfo& models, const SupportParam& param,
                            qxmesh::ProgressCallback callback, void* user) const;
    int generatePillarSupport(StructureLists& out, const std::vector<int32_t>& modelIndices,
                              const ModelInfo& models, const SupportParam& param,
                              qxmesh::ProgressCallback callback, void* user) const;

    // Single supports for manual editing; null (and model index -1) when the
    // support cannot be made. Points, boxes and heights in mm on the plate.
    SupportStructurePtr generateSingleTreeSupport(const ModelInfo& models,
                                                  const qxmesh::Vector3& start,
                                                  const qxmesh::Vector3& end, bool hasTip,
                                                  bool hasFoot, const SupportParam& param) const;
    std::pair<SupportStructurePtr, int32_t>
    generateSingleLineSupport(const ModelInfo& models, const qxmesh::AABB& box,
                              const qxmesh::Vector3& point, bool downward, float height,
                              const SupportParam& param) const;
    SupportStructurePtr
    generateSinglePillarSupport_2(const ModelInfo& models, const qxmesh::Vector3& start,
                                  const qxmesh::Vector3& startNormal, const qxmesh::Vector3& end,
                                  const qxmesh::Vector3& endNormal, bool hasTip, bool hasFoot,
                                  const SupportParam& param) const;
    SupportStructurePtr generateSinglePillarSupport_1(const ModelInfo& models,
                                                      const qxmesh::Vector3& point,
                                                      const qxmesh::Vector3& normal,
                                                      const SupportParam& param) const;

    static SupportPoint convertVector3ToPoint(const qxmesh::Vector3& v, float layerHeight);
    static qxmesh::Vector3 convertPointToVector3(const SupportPoint& p, float layerHeight,
                                                 float shift);
    // Sets up the shared round shape meshes (post, tip, ball, base) of tree
    // and pillar supports for these sizes.
    static void prepareRoundShapes(const SupportParam& param);

    // The needs of models that were not requested go right after they are
    // found; the output is reduced to one list per requested index.
    static void filterSupportPath(std::vector<SupportPath>& paths,
                                  const std::vector<int32_t>& modelIndices);
    static void filterSupportArea(SupportLayout::SupportArea& area,
                                  const std::vector<int32_t>& modelIndices);
    static void filterStructures(StructureLists& out, const std::vector<int32_t>& modelIndices);

    // Tree roots to structures: the trunk, its branches as children.
    void generateTreeSupportStructure(const std::vector<PathNodePtr>& roots,
                                      const SupportParam& param, StructureLists& out) const;
    SupportStructurePtr createTreeSupportStructure(const PathNodePtr& node,
                                                   SupportStructure* parent,
                                                   const SupportParam& param) const;
    SupportStructurePtr convertNodeToStructrue(const PathNode& node,
                                               const SupportParam& param) const;
    // A column between two points of different layers, else null.
    SupportStructurePtr createLineSupport(const SupportPoint& a, const SupportPoint& b,
                                          const SupportParam& param) const;

    // The render meshes of a support: shared shape meshes placed by matrices.
    qxmesh::MeshList getSupportMesh(const SupportData& data, const SupportParam& param) const;
    qxmesh::MeshList getLineMeshInfo(const SupportData& data) const;
    // For tree and pillar supports; `direction` is the unit vector along which
    // the top contact is approached.
    qxmesh::MeshList getTreeMeshInfo(const SupportData& data, const SupportParam& param,
                                     const qxmesh::Vector3& direction) const;

    // Places a unit shape (z 0 to 1) between a (top) and b: every horizontal
    // cross-section stays horizontal and keeps its size, a slanted piece is
    // sheared, not rotated. With flip the shape is turned upside down, its
    // z 0 end on a.
    static qxmesh::Matrix4 makeTransformMatrix(const qxmesh::Vector3& a, const qxmesh::Vector3& b,
                                               bool flip);
    // A piece whose ends are at one height but apart in x or y cannot be
    // sheared into place (the shear would be about a million to one): such a
    // piece gets no mesh.
    static bool canPlacePiece(const qxmesh::Vector3& a, const qxmesh::Vector3& b);
};

} // namespace support
