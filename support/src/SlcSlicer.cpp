#include "support/src/SlcSlicer.h"

#include "support/src/ModelInfo.h"

#include <cmath>

namespace support {

namespace {

// A contour model taller than this is not a print; its layer count would only
// exhaust memory.
const float kMaxLayers = 1.0e6f;

} // namespace

void SlcSlicer::doSlice(const SlcInfo& slcInfo, int32_t modelIndex, float h, SliceData& sliceData) {
    if (!slcInfo.slc || !(h > 0.0f))
        return;
    const qxmesh::slc_data_t& slc = *slcInfo.slc;
    const qxmesh::Matrix4& m = slcInfo.matrix;
    const size_t n = slc.layers.size();
    const float thickness = std::fabs(m[2][2]) * slc.layerThickness;
    const float bottom = m[2][2] * slc.minZ + m[2][3];
    const float top = m[2][2] * (slc.minZ + float(n) * slc.layerThickness) + m[2][3];
    const float lo = std::min(bottom, top);
    const float hi = std::max(bottom, top);
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(thickness > 0.0f))
        return;
    const float needed = (0.5f * h + hi) / h;
    if (!(needed >= 1.0f) || needed > kMaxLayers)
        return;

    const size_t oldCount = sliceData.layers.size();
    std::vector<int32_t> earlierModels;
    if (oldCount > 0)
        for (const ModelData& entry : sliceData.layers[0].models)
            earlierModels.push_back(entry.modelIndex);
    if (size_t(needed) > oldCount)
        sliceData.layers.resize(size_t(needed));

    for (size_t i = 0; i < sliceData.layers.size(); ++i) {
        LayerData& layer = sliceData.layers[i];
        // Layers added here get an empty entry for every model before this
        // one, so that an entry sits at the same position in every layer.
        if (i >= oldCount) {
            for (int32_t index : earlierModels) {
                layer.models.emplace_back();
                layer.models.back().modelIndex = index;
            }
        }
        layer.models.emplace_back();
        ModelData& entry = layer.models.back();
        entry.modelIndex = modelIndex;
        // Floor, not truncation: a plane just below the model's bottom must
        // not pick up its first contour layer.
        const float k = std::floor(((float(i) + 0.5f) * h - lo) / thickness);
        if (k < 0.0f || k >= float(n))
            continue;
        const size_t contourLayer = bottom > top ? n - 1 - size_t(k) : size_t(k);
        convertPolys(slc.layers[contourLayer], m, entry.polygons);
    }
}

void SlcSlicer::convertPolys(const qxmesh::slc_data_t::layer_t& contours, const qxmesh::Matrix4& m,
                             Paths& paths) {
    paths.reserve(paths.size() + contours.size());
    for (const auto& contour : contours) {
        if (contour.empty())
            continue;
        Path path;
        path.reserve(contour.size() - 1);
        for (size_t i = 0; i + 1 < contour.size(); ++i) {
            const float x = contour[i].x, y = contour[i].y;
            const float px = (m[0][0] * x + m[0][1] * y + m[0][3]) * 1000.0f + 0.5f;
            const float py = (m[1][0] * x + m[1][1] * y + m[1][3]) * 1000.0f + 0.5f;
            path.emplace_back(static_cast<ClipperLib::cInt>(px), static_cast<ClipperLib::cInt>(py));
        }
        paths.push_back(std::move(path));
    }
}

} // namespace support
