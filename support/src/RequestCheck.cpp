/*
 * Validates a support request before generation. checkSupportParam walks a table of member
 * pointers to the length fields, then checks the ball size when a ball is used, the overhang angle
 * and the segment count. checkModelInfo tests the overall box, then each mesh box, then each slice
 * box, against kMaxModelExtent. Each function stops at the first bad value and writes a sentence
 * naming it into reason.
 */
#include "support/src/RequestCheck.h"

#include "support/src/ModelInfo.h"
#include "support/src/SupportParam.h"

#include <cmath>
#include <cstdio>

namespace support {

namespace {

// Pairs the name used in the message with a pointer to a float member, so one loop can check every
// length.
struct SizeField {
    const char* name;
    float SupportParam::*field;
};

// Lengths that must be finite and above 0. The ball size counts only when a
// ball is asked for: a stored support without one keeps -1 there.
const SizeField kSizes[] = {
    {"layer height", &SupportParam::layerHeight}, {"spacing", &SupportParam::spacing},
    {"post size", &SupportParam::postSize},       {"tip size", &SupportParam::tipSize},
    {"base size", &SupportParam::baseSize},
};

std::string format(const char* what, double value) {
    char text[160];
    // The text is the printf format with its one %g filled in. snprintf cuts it at 159 characters.
    std::snprintf(text, sizeof text, what, value);
    return text;
}

bool boxInRange(const qxmesh::AABB& box) {
    const float v[6] = {box.min.x, box.min.y, box.min.z, box.max.x, box.max.y, box.max.z};
    for (float x : v)
        if (!std::isfinite(x) || std::fabs(x) > kMaxModelExtent)
            return false;
    return true;
}

} // namespace

bool checkSupportParam(const SupportParam& param, std::string& reason) {
    for (const SizeField& size : kSizes) {
        const float value = param.*size.field;
        // Zero and negative values fail. A layer height of 0 gives the message "the layer height
        // must be a finite value above 0 mm, not 0".
        if (!std::isfinite(value) || !(value > 0.0f)) {
            reason = std::string("the ") + size.name +
                     format(" must be a finite value above 0 mm, not %g", double(value));
            return false;
        }
    }
    if (param.useBall && (!std::isfinite(param.ballSize) || !(param.ballSize > 0.0f))) {
        reason = format("the ball size must be a finite value above 0 mm, not %g",
                        double(param.ballSize));
        return false;
    }
    // Written negated so that a NaN angle, whose comparisons are all false, also fails. Both
    // bounds are excluded, so 90 is rejected.
    if (!(param.overhangAngle > 0.0f && param.overhangAngle < 90.0f)) {
        reason = format("the overhang angle must lie between 0 and 90 degrees, not %g",
                        double(param.overhangAngle));
        return false;
    }
    if (param.segments < 3) {
        // The integer count is passed as a double so it fits the %g format.
        reason = format("a round shape needs at least 3 segments, not %g", double(param.segments));
        return false;
    }
    return true;
}

bool checkModelInfo(const ModelInfo& models, std::string& reason) {
    const std::string limit = format("finite and within %g mm of the origin", kMaxModelExtent);
    if (!boxInRange(models.box)) {
        reason = "the box of all models must be " + limit;
        return false;
    }
    for (size_t i = 0; i < models.meshes.size(); ++i) {
        if (!boxInRange(models.meshes[i].box)) {
            reason = "the box of model " + std::to_string(i) + " must be " + limit;
            return false;
        }
    }
    for (size_t i = 0; i < models.slcs.size(); ++i) {
        if (!boxInRange(models.slcs[i].box)) {
            reason =
                "the box of model " + std::to_string(models.slcModelIndex(i)) + " must be " + limit;
            return false;
        }
    }
    return true;
}

} // namespace support
