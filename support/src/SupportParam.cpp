/*
 * Rebuilds the settings of a stored support from its five stored values.
 */
#include "support/src/SupportParam.h"

namespace support {

SupportParam SupportParam::fromStored(int32_t type, float postSize, float tipSize, float baseSize,
                                      float ballSize) {
    SupportParam p;
    p.type = type;
    p.postSize = postSize;
    p.tipSize = tipSize;
    p.baseSize = baseSize;
    p.ballSize = ballSize;
    p.touchPlateOnly = true;
    // A stored ball size of -1, or any size up to 0.001 mm, turns the ball off.
    p.useBall = ballSize > 0.001f;
    return p;
}

} // namespace support
