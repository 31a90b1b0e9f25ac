#pragma once

#include "qxmesh/src/base/Progress.h"
#include "support/src/PathNode.h"
#include "support/src/Units.h"

#include <vector>

namespace support {

class ModelSliceData;
struct SupportParam;

// Pillar supports: one straight post per support point. A post steps away
// from the surface along the tip normal to its top point, runs straight down
// and ends on the model (where its axis enters it, or after leaning on its
// side for six layers), on the plate with a base, or on the plate without
// one where its lowest layers run too close to the model. Posts that stay
// within the model's reach over their whole height are dropped. Keeps no
// state beyond the slice cache it reads.
class PillarSupport {
public:
    explicit PillarSupport(ModelSliceData* sliceData) : m_sliceData(sliceData) {}

    // One node per post, after the cross links when param asks for them.
    int generatePaths(std::vector<PathNodePtr>& out, const std::vector<SupportPath>& paths,
                      const SupportParam& param, qxmesh::ProgressCallback callback, void* user,
                      int startPercent, int endPercent) const;

    void makeSupportTop(std::vector<SupportPath>& paths, const SupportParam& param) const;
    void makeSupportPath(std::vector<SupportPath>& paths, const SupportParam& param,
                         qxmesh::ProgressCallback callback, void* user, int startPercent,
                         int endPercent) const;
    void makeSupportBase(std::vector<SupportPath>& paths, const SupportParam& param) const;
    void removeAttachedSupport(std::vector<SupportPath>& paths, const SupportParam& param) const;

    // A point on the circle of the tip radius around the centre that lies in
    // the model section of the layer.
    bool getPointInPolygon(const IntPoint& centre, int32_t layer, const SupportParam& param,
                           IntPoint& out) const;
    static IntPoint getIinterpolationPoint(const std::vector<SupportPoint>& points, int32_t layer);
    // True when the path does not pass through a model.
    bool checkPath(const SupportPath& path) const;
    static void updateProgress(qxmesh::ProgressCallback callback, void* user, int startPercent,
                               int endPercent, float fraction);

private:
    bool inModel(const IntPoint& p, int32_t layer) const;
    bool inClearance(const IntPoint& p, int32_t layer) const;

    ModelSliceData* m_sliceData = nullptr;
};

} // namespace support
