// The automatic support pipelines: slice every model, find where support is
// needed, plan, and turn the plans into structures with render meshes.
#include "support/src/GenerationStop.h"
#include "support/src/LineSupport.h"
#include "support/src/ModelInfo.h"
#include "support/src/ModelSliceData.h"
#include "support/src/PathPlanning.h"
#include "support/src/PillarSupport.h"
#include "support/src/Singleton.h"
#include "support/src/SupportGeneratorImpl.h"
#include "support/src/SupportLayout.h"
#include "support/src/SupportMesh.h"
#include "support/src/SupportNormal.h"
#include "support/src/SupportParam.h"

#include <algorithm>

namespace support {

namespace {

// With a null callback, progress is not reported.
void report(qxmesh::ProgressCallback callback, void* user, int percent) {
    if (callback)
        callback(percent, user);
}

// Linear search over modelIndices for each path, area entry or structure tested.
bool requested(const std::vector<int32_t>& modelIndices, int32_t index) {
    return std::find(modelIndices.begin(), modelIndices.end(), index) != modelIndices.end();
}

// Boxes are ordered meshes first, then slc models, the same order in which SupportNormal indexes
// models.meshes by a path's modelIndex.
std::vector<qxmesh::AABB> modelBoxes(const ModelInfo& models) {
    std::vector<qxmesh::AABB> boxes;
    boxes.reserve(models.modelCount());
    for (const MeshInfo& mesh : models.meshes)
        boxes.push_back(mesh.box);
    for (const SlcInfo& slc : models.slcs)
        boxes.push_back(slc.box);
    return boxes;
}

void appendTo(StructureLists& out, int32_t modelIndex, const SupportStructurePtr& structure) {
    // A null structure or an index outside out is dropped without notice.
    if (structure && modelIndex >= 0 && size_t(modelIndex) < out.size())
        out[size_t(modelIndex)].push_back(structure);
}

// The start every pipeline shares: both caches made, one empty list per
// model, all models sliced over [0, sliceEnd].
ModelSliceData& startPipeline(StructureLists& out, const ModelInfo& models,
                              const SupportParam& param, qxmesh::ProgressCallback callback,
                              void* user, int sliceEnd) {
    ModelSliceData& slices = Singleton<ModelSliceData>::instance();
    Singleton<SupportMesh>::instance();
    // Replaces any previous contents of out with one empty list per mesh and slc model.
    out.assign(models.modelCount(), {});
    report(callback, user, 0);
    // sliceEnd is both the top of the slicing progress range and the percent reported afterwards.
    slices.sliceModel(models, param, callback, user, 0, sliceEnd);
    report(callback, user, sliceEnd);
    return slices;
}

// The support points of the requested models (trees and pillars): the layout
// over [begin, end], then the filter, reported at end + 2.
std::vector<SupportPath> requestedPoints(const ModelSliceData& slices, const ModelInfo& models,
                                         const std::vector<int32_t>& modelIndices,
                                         const SupportParam& param,
                                         qxmesh::ProgressCallback callback, void* user, int begin,
                                         int end) {
    std::vector<SupportPath> paths;
    SupportLayout layout;
    layout.setProgressCallback(callback, user, begin, end);
    layout.setWantedModels(modelIndices);
    // The filter afterwards keeps only paths whose modelIndex is listed, so a path with index -1
    // is dropped unless -1 is requested.
    layout.makeLayout(slices.sliceData, param, modelBoxes(models), paths);
    report(callback, user, end);
    checkStop();
    SupportGeneratorImpl::filterSupportPath(paths, modelIndices);
    report(callback, user, end + 2);
    return paths;
}

} // namespace

int SupportGeneratorImpl::generateSupport(StructureLists& out,
                                          const std::vector<int32_t>& modelIndices,
                                          const ModelInfo& models, const SupportParam& param,
                                          qxmesh::ProgressCallback callback, void* user) const {
    // Any type other than pillar or line, including an unknown value, takes the tree pipeline, as
    // supportKind does.
    if (param.type == ST_PILLAR)
        return generatePillarSupport(out, modelIndices, models, param, callback, user);
    if (param.type == ST_LINE)
        return generateLineSupport(out, modelIndices, models, param, callback, user);
    return generateTreeSupport(out, modelIndices, models, param, callback, user);
}

// Progress runs 0 to 10 for slicing, 10 to 20 for the layout, 22 to 95 for path planning and 100
// at the end.
int SupportGeneratorImpl::generateTreeSupport(StructureLists& out,
                                              const std::vector<int32_t>& modelIndices,
                                              const ModelInfo& models, const SupportParam& param,
                                              qxmesh::ProgressCallback callback, void* user) const {
    if (models.modelCount() == 0)
        return 0;
    ModelSliceData& slices = startPipeline(out, models, param, callback, user, 10);
    const std::vector<SupportPath> paths =
        requestedPoints(slices, models, modelIndices, param, callback, user, 10, 20);

    std::vector<PathNodePtr> roots;
    {
        // The planner reads the shared slice cache through this pointer and lives only within this
        // block.
        PathPlanning planner(&slices);
        planner.setSupportParam(param);
        planner.generatePaths(paths, roots, callback, user, 22, 95);
    }
    report(callback, user, 95);

    // out is reset to one empty list per model so each root's structure lands at its model index.
    out.assign(models.modelCount(), {});
    checkStop();
    prepareRoundShapes(param);
    generateTreeSupportStructure(roots, param, out);
    // After this, out holds one list per entry of modelIndices, in that order, not one per model.
    filterStructures(out, modelIndices);
    report(callback, user, 100);
    return 0;
}

int SupportGeneratorImpl::generateLineSupport(StructureLists& out,
                                              const std::vector<int32_t>& modelIndices,
                                              const ModelInfo& models, const SupportParam& param,
                                              qxmesh::ProgressCallback callback, void* user) const {
    if (models.modelCount() == 0)
        return 0;
    // Progress runs 0 to 25 for slicing, 25 to 60 for the area and 62 to 95 for the line stations.
    ModelSliceData& slices = startPipeline(out, models, param, callback, user, 25);

    SupportLayout::SupportArea area;
    {
        SupportLayout layout;
        layout.setProgressCallback(callback, user, 25, 60);
        layout.setWantedModels(modelIndices);
        layout.makeArea(slices.sliceData, param, area);
    }
    report(callback, user, 60);
    checkStop();
    // Area entries of unrequested models are removed layer by layer before any line is placed.
    filterSupportArea(area, modelIndices);
    report(callback, user, 62);

    std::vector<SupportPath> paths;
    {
        LineSupport lines(&slices);
        // Spacing and post size go from millimetres to micrometres, the unit of SupportPoint.
        lines.setStationSpace(mmToMicrons(param.spacing));
        lines.setBoxLength(mmToMicrons(param.postSize));
        lines.setOverhangAngle(param.overhangAngle);
        lines.generateSupport(paths, area, callback, user, 62, 95);
    }
    report(callback, user, 95);

    checkStop();
    // The shape cache is initialised with half the post size before any line mesh is built.
    Singleton<SupportMesh>::instance().initialize(param.postSize / 2);
    for (const SupportPath& path : paths) {
        checkStop();
        // Only the first two points are used: a path needs a model, at least two points, and a
        // first point on a higher layer than the second.
        if (path.modelIndex == -1 || path.points.size() < 2 ||
            path.points[0].layer <= path.points[1].layer)
            continue;
        // With touchPlateOnly, a path whose last point is above layer 0 does not reach the plate
        // and is dropped.
        if (param.touchPlateOnly && path.points.back().layer > 0)
            continue;
        appendTo(out, path.modelIndex, createLineSupport(path.points[0], path.points[1], param));
    }
    filterStructures(out, modelIndices);
    report(callback, user, 100);
    return 0;
}

int SupportGeneratorImpl::generatePillarSupport(StructureLists& out,
                                                const std::vector<int32_t>& modelIndices,
                                                const ModelInfo& models, const SupportParam& param,
                                                qxmesh::ProgressCallback callback,
                                                void* user) const {
    if (models.modelCount() == 0)
        return 0;
    // Progress runs 0 to 15 for slicing, 15 to 30 for the layout, reaches 40 after normals and
    // runs 40 to 100 for pillar planning.
    ModelSliceData& slices = startPipeline(out, models, param, callback, user, 15);
    std::vector<SupportPath> paths =
        requestedPoints(slices, models, modelIndices, param, callback, user, 15, 30);
    // Runs before pillar planning, so the planner sees tips moved onto the mesh surface together
    // with their normals.
    SupportNormal().generatePathNormal(paths, models, param);
    report(callback, user, 40);

    std::vector<PathNodePtr> nodes;
    PillarSupport(&slices).generatePaths(nodes, paths, param, callback, user, 40, 100);
    // With no paths, any nodes returned are not converted.
    if (!paths.empty()) {
        checkStop();
        prepareRoundShapes(param);
        for (const PathNodePtr& node : nodes) {
            checkStop();
            const size_t n = node->points.size();
            // A node is whole with at least three points when it has a tip, with at least two when
            // it has none, or with any points when it ends on layer 0. A tipped node of two points
            // ending on layer 5 is skipped; one ending on layer 0 is kept.
            const bool whole =
                n >= (node->hasTip ? 3u : 2u) || (n > 0 && node->points.back().layer == 0);
            if (!whole || n == 0)
                continue;
            // Only nodes of three or more points are checked against touchPlateOnly, so a whole
            // two-point node ending above the plate is kept.
            if (param.touchPlateOnly && n >= 3 && node->points.back().layer > 0)
                continue;
            appendTo(out, node->modelIndex, convertNodeToStructrue(*node, param));
        }
    }
    filterStructures(out, modelIndices);
    report(callback, user, 100);
    return 0;
}

void SupportGeneratorImpl::filterSupportPath(std::vector<SupportPath>& paths,
                                             const std::vector<int32_t>& modelIndices) {
    // Erase-remove keeps the remaining paths in their order.
    paths.erase(std::remove_if(
                    paths.begin(), paths.end(),
                    [&](const SupportPath& p) { return !requested(modelIndices, p.modelIndex); }),
                paths.end());
}

void SupportGeneratorImpl::filterSupportArea(SupportLayout::SupportArea& area,
                                             const std::vector<int32_t>& modelIndices) {
    // Layers themselves stay, even if left empty, so each layer keeps its position in area.
    for (auto& layer : area.layers)
        layer.erase(std::remove_if(layer.begin(), layer.end(),
                                   [&](const SupportLayout::ModelArea& m) {
                                       return !requested(modelIndices, m.modelIndex);
                                   }),
                    layer.end());
}

// Rebuilds out in request order: with three model lists and modelIndices {2, 0, 7}, out becomes
// {list 2, list 0, empty}; a repeated index copies its list again.
void SupportGeneratorImpl::filterStructures(StructureLists& out,
                                            const std::vector<int32_t>& modelIndices) {
    StructureLists kept;
    kept.reserve(modelIndices.size());
    for (int32_t index : modelIndices)
        kept.push_back(index >= 0 && size_t(index) < out.size()
                           ? out[size_t(index)]
                           : std::vector<SupportStructurePtr>());
    out.swap(kept);
}

void SupportGeneratorImpl::generateTreeSupportStructure(const std::vector<PathNodePtr>& roots,
                                                        const SupportParam& param,
                                                        StructureLists& out) const {
    for (const PathNodePtr& root : roots) {
        checkStop();
        // Roots with fewer than three points are kept whatever their last layer.
        if (param.touchPlateOnly && root->points.size() >= 3 && root->points.back().layer > 0)
            continue; // a trunk that ends on a model
        appendTo(out, root->modelIndex, createTreeSupportStructure(root, nullptr, param));
    }
}

SupportStructurePtr
SupportGeneratorImpl::createTreeSupportStructure(const PathNodePtr& node, SupportStructure* parent,
                                                 const SupportParam& param) const {
    // A node with fewer than two points yields null and its children are not visited, so that
    // whole subtree is left out.
    if (!node || node->points.size() < 2)
        return nullptr;
    SupportStructurePtr structure = convertNodeToStructrue(*node, param);
    // Each child attaches itself to its parent's children, so the recursive calls' return values
    // are not needed and only the root's structure goes into out.
    if (parent)
        parent->children.push_back(structure);
    createTreeSupportStructure(node->leftChild, structure.get(), param);
    createTreeSupportStructure(node->rightChild, structure.get(), param);
    return structure;
}

SupportStructurePtr SupportGeneratorImpl::convertNodeToStructrue(const PathNode& node,
                                                                 const SupportParam& param) const {
    auto structure = std::make_shared<SupportStructure>();
    structure->openTop = false;
    structure->hasTip = node.hasTip;
    structure->hasFoot = node.hasFoot;
    const size_t n = node.points.size();
    structure->points.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const SupportPoint& p = node.points[i];
        float shift = 0.0f;
        // The top point is raised half a layer when the node has a tip, and the last point is
        // lowered half a layer when it has a foot above layer 0; with layerHeight 0.2 the shifts
        // are +0.1 and -0.1 mm. A single-point node with a tip only takes the raise.
        if (i == 0 && node.hasTip)
            shift = param.layerHeight / 2;
        else if (i + 1 == n && node.hasFoot && p.layer > 0)
            shift = -param.layerHeight / 2;
        // Plane coordinates go from micrometres to millimetres; the height comes from the layer
        // index plus the shift.
        structure->points.emplace_back(micronsToMm(p.x), micronsToMm(p.y),
                                       layerToHeight(p.layer, param.layerHeight, shift));
    }
    structure->meshes = getTreeMeshInfo(*structure, param, qxmesh::Vector3(0, 0, -1));
    return structure;
}

SupportStructurePtr SupportGeneratorImpl::createLineSupport(const SupportPoint& a,
                                                            const SupportPoint& b,
                                                            const SupportParam& param) const {
    if (a.layer == b.layer)
        return nullptr;
    // The higher point becomes the top whichever argument it is; the top is raised and the bottom
    // lowered by half a layer, even when the bottom is on layer 0.
    const SupportPoint& high = a.layer > b.layer ? a : b;
    const SupportPoint& low = a.layer > b.layer ? b : a;
    auto structure = std::make_shared<SupportStructure>();
    structure->points.emplace_back(
        micronsToMm(high.x), micronsToMm(high.y),
        layerToHeight(high.layer, param.layerHeight, param.layerHeight / 2));
    structure->points.emplace_back(
        micronsToMm(low.x), micronsToMm(low.y),
        layerToHeight(low.layer, param.layerHeight, -param.layerHeight / 2));
    structure->meshes = getLineMeshInfo(*structure);
    return structure;
}

} // namespace support
