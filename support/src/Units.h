#pragma once

// Units of the support generator: plane coordinates are signed 64-bit integer
// micrometres on ClipperLib::IntPoint, heights are layer indices. The
// arithmetic on IntPoint here is what every planner computes with.
#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cstdint>

namespace support {

typedef ClipperLib::IntPoint IntPoint;
typedef ClipperLib::Path Path;
typedef ClipperLib::Paths Paths;

// Millimetres to micrometres: (mm * 1000 + 0.5) in single precision,
// truncated toward zero, so a negative coordinate rounds toward zero
// (-1.7 mm is -1699). Every conversion of the generator follows this rule.
inline int64_t mmToMicrons(float mm) {
    return static_cast<int64_t>(mm * 1000.0f + 0.5f);
}

inline float micronsToMm(int64_t microns) {
    return static_cast<float>(microns) / 1000.0f;
}

// Layer i is the slab [i h, (i + 1) h) above the plate.
inline int32_t heightToLayer(float z, float layerHeight) {
    return static_cast<int32_t>(z / layerHeight);
}

// The height of layer i moved by `shift`, never below the plate.
inline float layerToHeight(int32_t layer, float layerHeight, float shift) {
    return std::max(0.0f, static_cast<float>(layer) * layerHeight + shift);
}

inline IntPoint operator-(const IntPoint& a) {
    return IntPoint(-a.X, -a.Y);
}
inline IntPoint operator+(const IntPoint& a, const IntPoint& b) {
    return IntPoint(a.X + b.X, a.Y + b.Y);
}
inline IntPoint operator-(const IntPoint& a, const IntPoint& b) {
    return IntPoint(a.X - b.X, a.Y - b.Y);
}
inline IntPoint operator*(const IntPoint& a, double d) {
    return IntPoint(static_cast<ClipperLib::cInt>(static_cast<double>(a.X) * d),
                    static_cast<ClipperLib::cInt>(static_cast<double>(a.Y) * d));
}
// Multiplies by the reciprocal, as every caller expects: the result may be one
// micrometre below exact division where the product falls just short.
inline IntPoint operator/(const IntPoint& a, double d) {
    const double r = 1.0 / d;
    return a * r;
}
inline IntPoint& operator+=(IntPoint& a, const IntPoint& b) {
    a = a + b;
    return a;
}
inline IntPoint& operator-=(IntPoint& a, const IntPoint& b) {
    a = a - b;
    return a;
}
inline IntPoint& operator*=(IntPoint& a, double d) {
    a = a * d;
    return a;
}
inline IntPoint& operator/=(IntPoint& a, double d) {
    a = a / d;
    return a;
}
inline bool operator<(const IntPoint& a, const IntPoint& b) {
    return a.X < b.X || (a.X == b.X && a.Y < b.Y);
}

} // namespace support
