#pragma once

#include "support/src/ModelInfo.h"

#include <cstdint>
#include <vector>

namespace support {

struct SupportParam;

// The models a generation for some of the plate's models has to know: the
// requested ones and every other model with a face within the reach of their
// supports, that is below the top of a requested model and, seen from above,
// within `supportReach(param)` of its box. A support only ever runs down from
// its model and a little to the side, so what lies beyond cannot block it;
// slicing and planning around it would make a small model's supports cost
// what the whole plate costs.
//
// Returns the models kept, in their original order (meshes before contour
// models as ever), and rewrites `modelIndices` to index into them. A kept
// mesh that was not requested and reaches beyond the reaches it meets is
// clipped to them (MeshInfo::clip): of a plate-sized model only the part
// under and beside the requested ones is sliced and planned around. Cost:
// linear in the vertices and faces of the models whose boxes come within
// reach; the others are judged by their boxes alone.
ModelInfo modelsInReach(const ModelInfo& models, std::vector<int32_t>& modelIndices,
                        const SupportParam& param);

// How far beside its model's box a support may stand, mm: the widest foot
// it is built with and room for a branch that steps aside around an
// obstacle.
float supportReach(const SupportParam& param);

} // namespace support
