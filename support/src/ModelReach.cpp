#include "support/src/ModelReach.h"

#include "support/src/GenerationStop.h"
#include "support/src/SupportParam.h"

#include <algorithm>

namespace support {

namespace {

// Room for the steps aside a branch takes around what it meets, mm.
const float kSideSteps = 10.0f;

// The space one requested model's supports can occupy.
struct Reach {
    float minX, minY, maxX, maxY, top;

    bool meets(float x0, float y0, float x1, float y1, float bottom) const {
        return bottom < top && x0 <= maxX && x1 >= minX && y0 <= maxY && y1 >= minY;
    }
    bool meets(const qxmesh::AABB& box) const {
        return meets(box.min.x, box.min.y, box.max.x, box.max.y, box.min.z);
    }
};

Reach reachOf(const qxmesh::AABB& box, float margin) {
    return {box.min.x - margin, box.min.y - margin, box.max.x + margin, box.max.y + margin,
            box.max.z};
}

const qxmesh::AABB& boxOf(const ModelInfo& models, size_t index) {
    return index < models.meshes.size() ? models.meshes[index].box
                                        : models.slcs[index - models.meshes.size()].box;
}

// Whether a face of the mesh lies in one of the reaches. The box only says a
// face may: a model's box can hold a small model it never comes near (the
// gap between a propeller's blades).
bool faceInReach(const MeshInfo& record, const std::vector<const Reach*>& reaches) {
    if (!record.mesh)
        return false;
    const qxmesh::Mesh& mesh = *record.mesh;
    // Each face's corners placed as it is looked at: the answer is often
    // found among the first faces.
    const size_t faces = mesh.faceCount();
    for (size_t f = 0; f < faces; ++f) {
        if (f % kItemsPerStopCheck == 0)
            checkStop();
        if (!mesh.faceInRange(f))
            continue;
        const uint32_t* k = &mesh.indices[3 * f];
        const qxmesh::Vector3 a = record.matrix * mesh.vertices[k[0]];
        const qxmesh::Vector3 b = record.matrix * mesh.vertices[k[1]];
        const qxmesh::Vector3 c = record.matrix * mesh.vertices[k[2]];
        const float x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
        const float y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
        const float bottom = std::min({a.z, b.z, c.z});
        for (const Reach* r : reaches)
            if (r->meets(x0, y0, x1, y1, bottom))
                return true;
    }
    return false;
}

// The box round the reaches a model meets; its top the highest of theirs.
qxmesh::AABB clipOf(const std::vector<const Reach*>& reaches) {
    qxmesh::AABB box(qxmesh::Vector3(reaches[0]->minX, reaches[0]->minY, 0.0f),
                     qxmesh::Vector3(reaches[0]->maxX, reaches[0]->maxY, reaches[0]->top));
    for (const Reach* r : reaches) {
        box.min.x = std::min(box.min.x, r->minX);
        box.min.y = std::min(box.min.y, r->minY);
        box.max.x = std::max(box.max.x, r->maxX);
        box.max.y = std::max(box.max.y, r->maxY);
        box.max.z = std::max(box.max.z, r->top);
    }
    return box;
}

// Only the part of a blocking model within reach is sliced; a model wholly
// inside needs no clip.
void clipTo(MeshInfo& record, const qxmesh::AABB& clip) {
    const qxmesh::AABB& b = record.box;
    const bool inside = b.min.x >= clip.min.x && b.min.y >= clip.min.y && b.max.x <= clip.max.x &&
                        b.max.y <= clip.max.y && b.max.z <= clip.max.z;
    record.clipped = !inside;
    if (record.clipped)
        record.clip = clip;
}

} // namespace

float supportReach(const SupportParam& param) {
    return kSideSteps + std::max({param.baseSize, param.postSize, 0.0f});
}

ModelInfo modelsInReach(const ModelInfo& models, std::vector<int32_t>& modelIndices,
                        const SupportParam& param) {
    const size_t count = models.modelCount();
    std::vector<char> requested(count, 0);
    std::vector<Reach> reaches;
    for (int32_t index : modelIndices) {
        if (index < 0 || size_t(index) >= count || requested[size_t(index)])
            continue;
        requested[size_t(index)] = 1;
        reaches.push_back(reachOf(boxOf(models, size_t(index)), supportReach(param)));
    }

    std::vector<char> kept(requested);
    std::vector<qxmesh::AABB> clips(count);
    std::vector<const Reach*> near;
    for (size_t i = 0; i < count; ++i) {
        checkStop();
        if (kept[i])
            continue;
        near.clear();
        for (const Reach& r : reaches)
            if (r.meets(boxOf(models, i)))
                near.push_back(&r);
        if (near.empty())
            continue;
        // A contour model has no faces to look at: its box decides.
        kept[i] = i >= models.meshes.size() || faceInReach(models.meshes[i], near);
        if (kept[i] && i < models.meshes.size())
            clips[i] = clipOf(near);
    }

    // Meshes come before contour models in both lists, so one count in the
    // original order gives the new indices.
    ModelInfo subset;
    subset.box = qxmesh::AABB::invalid;
    std::vector<int32_t> newIndex(count, -1);
    int32_t next = 0;
    for (size_t i = 0; i < count; ++i) {
        if (!kept[i])
            continue;
        newIndex[i] = next++;
        if (i < models.meshes.size()) {
            subset.meshes.push_back(models.meshes[i]);
            if (requested[i])
                subset.meshes.back().clipped = false;
            else
                clipTo(subset.meshes.back(), clips[i]);
        } else {
            subset.slcs.push_back(models.slcs[i - models.meshes.size()]);
        }
        subset.box.merge(boxOf(models, i));
    }
    if (subset.modelCount() == 0)
        subset.box = models.box;
    for (int32_t& index : modelIndices)
        if (index >= 0 && size_t(index) < count)
            index = newIndex[size_t(index)];
    return subset;
}

} // namespace support
