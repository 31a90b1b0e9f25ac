#include "src/ui/dialogs/Img2StlRules.h"

#include <algorithm>
#include <cmath>

namespace Img2StlRules {

namespace {

constexpr float kPi = 3.1416f;
// The shorter side of a plane, the height of a cylinder and the equator of a
// sphere at least, unless the machine is smaller.
constexpr float kMinPlaneSide = 32.0f;
constexpr float kMinCylinderHeight = 10.0f;
constexpr float kMinEquator = 157.08f;
// The round fields' lower ends.
constexpr double kMinCylinderDiameter = 1.0;
constexpr double kMinSphereDiameter = 10.0;
// A seal's height's lower end.
constexpr double kMinSealHeight = 10.0;
// The width's range on the longer picture side.
constexpr double kSideMin = 10.0;
constexpr double kSideMax = 300.0;
// The lamp narrows at the top and widens at the bottom.
constexpr float kLampTop = 0.8f;
constexpr float kLampBottom = 1.2f;

// The shapes that show each row, one bit per shape of the list.
constexpr unsigned bit(Shape s) {
    return 1u << s;
}
constexpr unsigned kAll = (1u << ShapeCount) - 1;
constexpr unsigned kCylinders = bit(Tube) | bit(Canister) | bit(Lamp);
constexpr unsigned kRowShapes[RowCount] = {
    kAll,                   // shape
    kAll,                   // mode
    bit(Sphere),            // equatorial diameter
    kAll & ~bit(Seal),      // base thickness
    kAll & ~bit(Seal),      // maximum thickness
    bit(Seal),              // pattern thickness
    bit(Lamp),              // top solid thickness
    bit(Canister),          // bottom solid thickness
    bit(Plane) | bit(Seal), // width
    bit(Plane) | bit(Seal), // depth
    kCylinders | bit(Seal), // height
    kCylinders,             // top diameter
    kCylinders,             // bottom diameter
    bit(Sphere),            // enable ellipsoid
};

// The task's numbers, indexed by the list's values.
constexpr int kAnaglyphType[ShapeCount] = {0, 5, 1, 2, 3, 4};

// 0.2 mm a pixel when that fits, else the fitting scale; `least` is the
// scale that makes the picture as large as its minimum.
float chooseScale(float fit, float least) {
    if (kDefaultScale > fit) {
        return fit;
    }
    // Never beyond the machine, even to reach the minimum.
    return std::min(std::max(kDefaultScale, least), fit);
}

double longerSide(Picture p) {
    return std::max(p.width, p.height);
}

// Millimetres per pixel of the smallest and of the largest plane.
Range planeScales(Picture p, BuildSize build) {
    const double least = kSideMin / longerSide(p);
    const double most =
        std::min({kSideMax / longerSide(p), double(build.x) / p.width, double(build.y) / p.height});
    // A plate smaller than the smallest plane: the range closes at its lower end.
    return {least, std::max(least, most)};
}

// The hundredth at or below `mm`: the field shows two decimals and must not
// round a side past the plate. A value a hair below a whole hundredth, as
// the division leaves it, counts as that hundredth.
double downToHundredth(double mm) {
    return std::floor(mm * 100.0 + 1e-6) / 100.0;
}

// The smaller plate side: a round footprint's limit.
double roundSide(BuildSize build) {
    return std::min(build.x, build.y);
}

// From `least` up to `most`, at most 300 mm, the upper end a whole hundredth.
Range upTo(double least, double most) {
    return {least, std::max(least, downToHundredth(std::min(kSideMax, most)))};
}

} // namespace

bool rowShown(int row, int shape) {
    if (row < 0 || row >= RowCount || shape < 0 || shape >= ShapeCount) {
        return false;
    }
    return (kRowShapes[row] & bit(Shape(shape))) != 0;
}

int anaglyphType(int shape) {
    return shape >= 0 && shape < ShapeCount ? kAnaglyphType[shape] : 0;
}

PlaneSize planeDefaults(Picture p, BuildSize build) {
    const float w = float(p.width);
    const float h = float(p.height);
    const float fit = std::min(build.y / h, build.x / w);
    const float least = std::max(kMinPlaneSide / w, kMinPlaneSide / h);
    const float scale = chooseScale(fit, least);
    return {w * scale, h * scale, std::min(kPlaneHeight, build.z)};
}

Range widthRange(Picture p, BuildSize build) {
    const Range scale = planeScales(p, build);
    return {p.width * scale.min, downToHundredth(p.width * scale.max)};
}

Range depthRange(Picture p, BuildSize build) {
    const Range scale = planeScales(p, build);
    return {p.height * scale.min, downToHundredth(p.height * scale.max)};
}

double depthForWidth(Picture p, double width) {
    return p.height * width / p.width;
}

double widthForDepth(Picture p, double depth) {
    return p.width * depth / p.height;
}

CylinderSize cylinderForHeight(Picture p, double height, bool lamp) {
    const float scale = float(height / p.height);
    const float round = p.width * scale / kPi;
    if (lamp) {
        return {float(height), round * kLampTop, round * kLampBottom};
    }
    return {float(height), round, round};
}

CylinderSize cylinderDefaults(Picture p, BuildSize build, double reliefRange, bool lamp) {
    const float w = float(p.width);
    const float h = float(p.height);
    // The widest diameter and its relief within the plate's smaller side as well.
    const float widest = lamp ? kLampBottom : 1.0f;
    const float room = std::max(float(roundSide(build) - 2.0 * reliefRange), 0.0f);
    const float fit = std::min(build.z / h, room * kPi / (w * widest));
    const float scale = chooseScale(fit, kMinCylinderHeight / h);
    const float round = w * scale / kPi;
    if (lamp) {
        return {h * scale, round * kLampTop, round * kLampBottom};
    }
    return {h * scale, round, round};
}

float sphereDiameter(Picture p, BuildSize build, double maxThickness) {
    const float w = float(p.width);
    const float side = std::min({build.x, build.y, build.z});
    const float fit = (side - 2.0f * float(maxThickness)) * kPi / w;
    const float scale = chooseScale(std::max(fit, 0.0f), kMinEquator / w);
    return w * scale / kPi;
}

Range cylinderDiameterRange(BuildSize build, double reliefRange) {
    return upTo(kMinCylinderDiameter, roundSide(build) - 2.0 * reliefRange);
}

Range cylinderHeightRange(Picture p, BuildSize build, double reliefRange, bool lamp) {
    // The inverse of cylinderForHeight's wider diameter, from the end the
    // diameter fields keep, so the coupled diameters are never held back;
    // and the cylinder stands as tall as the field.
    const double widest = lamp ? kLampBottom : 1.0;
    const double diameter = cylinderDiameterRange(build, reliefRange).max;
    const double byDiameter = diameter * kPi * p.height / (p.width * widest);
    return upTo(kMinCylinderHeight, std::min(byDiameter, double(build.z)));
}

Range sphereDiameterRange(Picture p, BuildSize build, double maxThickness, bool ellipsoid) {
    // The skin lies up to the maximum thickness outside the diameter, all
    // round and below and above.
    const double room = build.z - 2.0 * maxThickness;
    double tallest = room;
    if (ellipsoid) {
        // The picture's rows, spaced as its columns round the equator, span
        // the meridian: half the ellipsoid's height is the diameter times
        // H / W, and up to a sample spacing / pi more where the rows the
        // samples take round up.
        tallest = (0.5 * room - double(kDefaultScale) / kPi) * p.width / p.height;
    }
    return upTo(kMinSphereDiameter, std::min(roundSide(build) - 2.0 * maxThickness, tallest));
}

Range sealHeightRange(BuildSize build, double patternThickness) {
    // The pattern stands on top of the seal's height.
    return upTo(kMinSealHeight, build.z - patternThickness);
}

double baseForMaximum(double base, double maximum) {
    return base > kBaseShare * maximum ? kBaseShare * maximum : base;
}

double maximumForBase(double base, double maximum) {
    return maximum < base / kBaseShare ? base / kBaseShare : maximum;
}

graph::AnaglyphParam anaglyphParam(const Values& v) {
    graph::AnaglyphParam p;
    p.type = anaglyphType(v.shape);
    p.width = float(v.width);
    p.depth = float(v.depth);
    p.height = float(v.height);
    p.reliefRange = float(v.maxThickness - v.baseThickness);
    p.patternThickness = float(v.patternThickness);
    p.baseThickness = float(v.baseThickness);
    p.topSolidThickness = float(v.topSolidThickness);
    p.bottomSolidThickness = float(v.bottomSolidThickness);
    p.sampleSpacing = kDefaultScale;
    p.topDiameter = float(v.topDiameter);
    p.bottomDiameter = float(v.bottomDiameter);
    p.sphereRadius = float(v.equatorialDiameter * 0.5);
    p.mapMode = v.enableEllipsoid ? 2 : 0;
    p.darkerIsThicker = v.darkerIsThicker;
    return p;
}

} // namespace Img2StlRules
