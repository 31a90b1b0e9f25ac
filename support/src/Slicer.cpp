/*
 * Slices every mesh model with one StlSlicer, then each contour model with its own SlcSlicer, all
 * into the same SliceData, so contour entries follow the mesh entries in each layer; the range set
 * by setProgressCallback is divided between the two stages by weight.
 */
#include "support/src/Slicer.h"

#include "support/src/ModelInfo.h"
#include "support/src/SlcSlicer.h"
#include "support/src/StlSlicer.h"
#include "support/src/TriMesh.h"

#include <cmath>

namespace support {

void Slicer::setProgressCallback(qxmesh::ProgressCallback callback, void* user, int start,
                                 int end) {
    m_callback = callback;
    m_user = user;
    m_start = start;
    m_end = end;
}

void Slicer::doSlice(const std::vector<TriMesh>& meshes, const std::vector<SlcInfo>& slcModels,
                     float layerHeight, SliceData& sliceData) {
    const double meshWeight = 9.0 * double(meshes.size());
    const double total = meshWeight + double(slcModels.size());
    if (total == 0.0)
        return;
    // Example: two meshes and two contour models over 0 to 100 weigh 18 of 20, so split is 90; the
    // mesh stage reports up to 90, and contour model k then reports 90 + k * 10 / 2, that is 90
    // and 95.
    const int split = m_start + int(std::round(double(m_end - m_start) * (meshWeight / total)));
    if (!meshes.empty()) {
        StlSlicer stl;
        stl.setProgressCallback(m_callback, m_user, m_start, split);
        stl.doSlice(meshes, layerHeight, sliceData);
    }
    const int contourCount = int(slcModels.size());
    for (int k = 0; k < contourCount; ++k) {
        SlcSlicer slc;
        slc.doSlice(slcModels[size_t(k)], int32_t(meshes.size()) + k, layerHeight, sliceData);
        if (m_callback)
            m_callback(k * (m_end - split) / contourCount + split, m_user);
    }
}

} // namespace support
