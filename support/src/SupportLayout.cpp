/*
 * Finds, for each layer, the areas of the models that need support. preProcessSliceData first
 * cleans the outlines. A model with no support wanted is cleaned only in the layers just below a
 * wanted model. makeSupportArea then splits each wanted model into parts and keeps what the layer
 * below neither holds up nor brings within overhang reach. This kept area is returned as a far
 * region plus a separate band near the ground. initParam must run first, because it sets every
 * distance used here.
 */
#include "support/src/SupportLayout.h"

#include "qxmesh/src/Log.h"
#include "support/src/GenerationStop.h"
#include "support/src/RequestCheck.h"
#include "support/src/SupportParam.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace support {

namespace {

const float kPi = 3.1415927f;

// Same polygons with the same points, each ring allowed to start at another
// point: Clipper may rotate a ring it passed through unchanged.
bool samePolygons(const Paths& a, const Paths& b) {
    // Each ring of b can match only one ring of a, so repeated rings must match in number.
    if (a.size() != b.size())
        return false;
    std::vector<bool> used(b.size(), false);
    for (const Path& ring : a) {
        bool found = false;
        for (size_t j = 0; j < b.size() && !found; ++j) {
            const Path& other = b[j];
            if (used[j] || other.size() != ring.size())
                continue;
            if (ring.empty()) {
                found = used[j] = true;
                continue;
            }
            const auto start = std::find(other.begin(), other.end(), ring.front());
            if (start == other.end())
                continue;
            const size_t shift = size_t(start - other.begin());
            bool same = true;
            for (size_t k = 0; k < ring.size() && same; ++k)
                same = ring[k] == other[(k + shift) % other.size()];
            if (same)
                found = used[j] = true;
        }
        if (!found)
            return false;
    }
    return true;
}

// The comparisons are strict, so boxes that only touch still count as overlapping.
bool boxesOverlap(const AABB2i& a, const AABB2i& b) {
    return !(a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY);
}

} // namespace

void SupportLayout::setProgressCallback(qxmesh::ProgressCallback callback, void* user, int begin,
                                        int end) {
    progressCallback = callback;
    progressUser = user;
    const double range = double(end - begin);
    progressBegin = begin;
    // The range is split 10% to slicing, 65% to areas and the rest to points. For example, begin 0
    // and end 100 give 0-10, 10-75 and 75-100.
    sliceProgressEnd = areaProgressBegin = int32_t(begin + 0.1 * range);
    areaProgressEnd = pointProgressBegin = int32_t(areaProgressBegin + 0.65 * range);
    progressEnd = end;
}

void SupportLayout::initParam(const SupportParam& param, const std::vector<qxmesh::AABB>& boxes) {
    layerThickness = int32_t(mmToMicrons(param.layerHeight));
    // This is the horizontal run of an overhang at overhangAngle degrees over one layer. For
    // example, 45 degrees over a layerThickness of 50 gives 50, which makes tinyArea 2500.
    overhangStep = int32_t(std::tan(param.overhangAngle / 180.0f * kPi) * float(layerThickness));
    tinyArea = overhangStep * overhangStep;
    pointSpacing = int32_t(mmToMicrons(param.spacing));
    halfSpacing = pointSpacing / 2;
    tipRadius = int32_t(mmToMicrons(param.tipSize * 0.5f));
    postWidth = int32_t(mmToMicrons(std::min(param.postSize, param.spacing)));
    postRadius = postWidth / 2;
    ringSpacing = int32_t(double(pointSpacing) * 0.87);
    halfRingSpacing = ringSpacing / 2;
    bandWidth = postWidth;
    // For example, layerHeight 0.05 gives 12.5, which rounds to 13. A layerHeight of 0.3 gives 75,
    // which is clamped to 50.
    const double clean = std::round(double(50.0f * param.layerHeight) / 0.2);
    cleanDistance = int32_t(std::max(12.0, std::min(50.0, clean)));
    thinAreaSections = param.thinAreaSections;
    bottomLayersOnly = param.bottomLayersOnly;
    for (const qxmesh::AABB& box : boxes) {
        // With zOffset 0, a box bottom at 1.0 and 0.05 layers give layer 20, and a bottom below
        // the plate gives 0. The list is appended to and never cleared here.
        const float start = std::round((param.zOffset + box.min.z) / param.layerHeight);
        modelStartLayers.push_back(start > 0.0f ? int32_t(start) : 0);
    }
}

void SupportLayout::makeArea(const SliceData& slices, const SupportParam& param,
                             SupportArea& area) {
    std::string reason;
    if (!checkSupportParam(param, reason)) {
        qxmesh::logAt(qxmesh::LogLevel::Warning, "[%s] support request refused: %s\n",
                      "src/SupportLayout", reason.c_str());
        return;
    }
    // With no boxes, modelStartLayers gains nothing. Unless it was filled earlier, every model
    // then counts as before its start, and bottomLayersOnly skips nothing.
    initParam(param, {});
    SliceData cleaned;
    preProcessSliceData(slices, cleaned);
    makeSupportArea(cleaned, area);
}

void SupportLayout::preProcessSliceData(const SliceData& in, SliceData& out) {
    const size_t n = in.layers.size();
    out.layers.resize(n);
    // A model no support is wanted for is only ground for the wanted ones:
    // its outlines are needed only in the layers right below theirs.
    std::vector<uint8_t> ground(n, wantedModels.empty() ? 1 : 0);
    for (size_t i = 1; i < n; ++i)
        for (const ModelData& model : in.layers[i].models)
            if (wanted(model.modelIndex) && !model.polygons.empty())
                ground[i - 1] = 1;
    for (size_t i = 0; i < n; ++i) {
        const auto& models = in.layers[i].models;
        out.layers[i].models.resize(models.size());
        for (size_t j = 0; j < models.size(); ++j) {
            // Models are matched to modelStartLayers by their position j in the layer. An entry
            // that is skipped keeps its default fields, modelIndex included.
            const bool beforeStart =
                j >= modelStartLayers.size() || int64_t(i) < int64_t(modelStartLayers[j]);
            if (bottomLayersOnly && !beforeStart)
                continue;
            checkStop();
            ModelData& entry = out.layers[i].models[j];
            entry.modelIndex = models[j].modelIndex;
            if (!ground[i] && !wanted(entry.modelIndex))
                continue;
            Polygon::offset(models[j].polygons, -cleanDistance, cleanDistance, entry.polygons);
            Polygon::optimizePolygons(entry.polygons, 10, 10);
        }
        // Progress is computed in integers. For example, 10 layers over a range of 0-10 report 5
        // after the fifth layer.
        report(progressBegin + (sliceProgressEnd - progressBegin) * int(i + 1) / int(n));
    }
}

bool SupportLayout::wanted(int32_t modelIndex) const {
    return wantedModels.empty() ||
           std::find(wantedModels.begin(), wantedModels.end(), modelIndex) != wantedModels.end();
}

void SupportLayout::makeSupportArea(const SliceData& slices, SupportArea& area) {
    const size_t n = slices.layers.size();
    area.layers.resize(n);
    // Each layer is compared with the layer below it, so layer 0 never gets an area.
    if (n < 2)
        return;
    std::vector<Part> parts;
    for (size_t i = 1; i < n; ++i) {
        const LayerData& layer = slices.layers[i];
        const LayerData& lower = slices.layers[i - 1];
        std::vector<ModelArea>& models = area.layers[i];
        models.resize(layer.models.size());
        for (size_t j = 0; j < layer.models.size(); ++j) {
            models[j].modelIndex = layer.models[j].modelIndex;
            if (!wanted(layer.models[j].modelIndex))
                continue;
            parts.clear();
            Polygon::split(layer.models[j].polygons, parts);
            models[j].parts.resize(parts.size());
            for (size_t k = 0; k < parts.size(); ++k) {
                checkStop();
                PartArea& part = models[j].parts[k];
                // The part is compared with every model of the lower layer, wanted or not.
                makeSupportArea(parts[k], lower, part.area);
                part.info.isolated = samePolygons(part.area, parts[k]);
                part.info.polygons = std::move(parts[k]);
            }
        }
        report(areaProgressBegin + (areaProgressEnd - areaProgressBegin) * int(i + 1) / int(n));
    }
}

void SupportLayout::makeSupportArea(const Paths& part, const LayerData& lower, Paths& out) const {
    Paths diff;
    // A part that the layer below holds up completely adds nothing. `out` is only appended to,
    // never cleared.
    if (!makeDiffArea(part, lower, diff))
        return;
    stableOffsetRemove(diff, cleanDistance, diff);
    // The ground: what of the part stands on the layer below.
    Paths ground;
    Polygon::difference(part, diff, ground);
    // The ground is shrunk by cleanDistance and then grown by cleanDistance + overhangStep, a net
    // growth of overhangStep. That margin is the part an overhang at the set angle bridges by
    // itself.
    Polygon::offset(ground, -cleanDistance, ground);
    Paths selfSupported, nearBand;
    Polygon::offset(ground, cleanDistance + overhangStep, selfSupported);
    Polygon::offset(ground, cleanDistance + bandWidth, nearBand);
    Polygon::difference(diff, selfSupported, diff);
    stableOffsetRemove(diff, 2, diff);

    std::vector<Part> pieces;
    Polygon::split(diff, pieces);
    Paths far, grown, near;
    // A piece with no far region left after tiny bits are dropped is kept whole. Otherwise the
    // piece gives its far region plus the band near the ground, and the band is separated from the
    // far region by a gap of max(halfRingSpacing, bandWidth).
    for (const Part& piece : pieces) {
        Polygon::difference(piece, nearBand, far);
        Polygon::removeTinyPolygon(far, tinyArea);
        if (far.empty()) {
            out.insert(out.end(), piece.begin(), piece.end());
            continue;
        }
        out.insert(out.end(), far.begin(), far.end());
        // The band along the ground, kept apart from the far region by a gap.
        Polygon::offset(far, std::max(halfRingSpacing, bandWidth), grown);
        Polygon::difference(piece, grown, near);
        Polygon::removeTinyPolygon(near, tinyArea);
        out.insert(out.end(), near.begin(), near.end());
    }
}

bool SupportLayout::makeDiffArea(const Paths& part, const LayerData& lower, Paths& out) const {
    if (&out != &part)
        out = part;
    const AABB2i box = Polygon::aabb(part);
    // Only lower models whose boxes meet the part's box are subtracted. A subtraction that changes
    // nothing skips the cleanup, and the function returns false as soon as nothing is left.
    for (const ModelData& below : lower.models) {
        if (below.polygons.empty() || !boxesOverlap(box, Polygon::aabb(below.polygons)))
            continue;
        Polygon::difference(out, below.polygons, out);
        if (samePolygons(out, part))
            continue;
        Polygon::removeTinyPolygon(out, tinyArea);
        if (out.empty())
            return false;
    }
    return true;
}

void SupportLayout::stableOffsetRemove(const Paths& in, int distance, Paths& out) const {
    Paths core;
    // Whatever vanishes when shrunk by distance is dropped. The remainder is regrown by an extra
    // cleanDistance and intersected with `in`, so the result never goes beyond `in`. Pieces
    // smaller than distance squared in area are then removed, so distance 2 drops pieces under 4.
    Polygon::offset(in, -distance, core);
    if (core.empty()) {
        out.clear();
        return;
    }
    Polygon::offset(core, distance + cleanDistance, core);
    Polygon::intersect(in, core, out);
    Polygon::removeTinyPolygon(out, double(distance) * double(distance));
}

} // namespace support
