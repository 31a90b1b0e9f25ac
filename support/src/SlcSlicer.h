#pragma once

#include "qxmesh/src/Mesh.h"
#include "support/src/SliceData.h"

#include <cstdint>

namespace support {

struct SlcInfo;

// Places the contour layers of a slice-contour model into the support layers.
class SlcSlicer {
public:
    // `modelIndex` is the model's number in ModelInfo (mesh count + position).
    void doSlice(const SlcInfo& slcInfo, int32_t modelIndex, float layerHeight,
                 SliceData& sliceData);
    // One path per contour, its closing point dropped; only the plane part of
    // the matrix acts.
    static void convertPolys(const qxmesh::slc_data_t::layer_t& contours,
                             const qxmesh::Matrix4& matrix, Paths& paths);
};

} // namespace support
