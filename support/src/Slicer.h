#pragma once

#include "qxmesh/src/base/Progress.h"
#include "support/src/SliceData.h"

#include <vector>

namespace support {

class TriMesh;
struct SlcInfo;

// Slices mesh models and contour models into one SliceData, splitting the
// progress range by weight (a mesh counts nine, a contour model one).
class Slicer {
public:
    void setProgressCallback(qxmesh::ProgressCallback callback, void* user, int start, int end);
    // Contour model k gets the model index meshes.size() + k.
    void doSlice(const std::vector<TriMesh>& meshes, const std::vector<SlcInfo>& slcModels,
                 float layerHeight, SliceData& sliceData);

private:
    qxmesh::ProgressCallback m_callback = nullptr;
    void* m_user = nullptr;
    int m_start = 0;
    int m_end = 100;
};

} // namespace support
