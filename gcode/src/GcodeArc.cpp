#include "gcode/src/GcodeArc.h"

#include <algorithm>
#include <cmath>

namespace graph {

namespace {

const double kPi = 3.14159265358979323846;

// Builds the arc about a known centre. The radius is carried from the
// start's to the end's, so a file whose end is off the circle by rounding
// still lands on its end.
bool aboutCentre(double startX, double startY, double endX, double endY, double centreX,
                 double centreY, bool clockwise, GcodeArc& arc) {
    arc.centreX = centreX;
    arc.centreY = centreY;
    arc.startRadius = std::hypot(startX - centreX, startY - centreY);
    arc.endRadius = std::hypot(endX - centreX, endY - centreY);
    if (!(arc.startRadius > 0.0) || !std::isfinite(arc.startRadius) ||
        !std::isfinite(arc.endRadius))
        return false;
    arc.startAngle = std::atan2(startY - centreY, startX - centreX);
    double sweep = std::atan2(endY - centreY, endX - centreX) - arc.startAngle;
    // The same point as start and end makes a full turn.
    if (clockwise) {
        if (sweep >= 0.0)
            sweep -= 2.0 * kPi;
    } else if (sweep <= 0.0) {
        sweep += 2.0 * kPi;
    }
    arc.sweep = sweep;
    return true;
}

} // namespace

bool GcodeArc::fromCentre(double startX, double startY, double endX, double endY, double i,
                          double j, bool clockwise, GcodeArc& arc) {
    return aboutCentre(startX, startY, endX, endY, startX + i, startY + j, clockwise, arc);
}

bool GcodeArc::fromRadius(double startX, double startY, double endX, double endY, double radius,
                          bool clockwise, GcodeArc& arc) {
    const double dx = endX - startX;
    const double dy = endY - startY;
    const double distance = std::hypot(dx, dy);
    if (!(distance > 0.0) || !std::isfinite(distance) || !std::isfinite(radius))
        return false;
    const double half = 0.5 * distance;
    const double reach = std::fabs(radius);
    const double h = reach > half ? std::sqrt((reach - half) * (reach + half)) : 0.0;
    // Going counter-clockwise the shorter way, the centre lies left of the
    // chord; the longer way or clockwise puts it on the right.
    const double side = (!clockwise) != (radius < 0.0) ? 1.0 : -1.0;
    const double centreX = startX + 0.5 * dx - side * h * dy / distance;
    const double centreY = startY + 0.5 * dy + side * h * dx / distance;
    return aboutCentre(startX, startY, endX, endY, centreX, centreY, clockwise, arc);
}

int GcodeArc::segments(double chordError) const {
    const double radius = std::max(startRadius, endRadius);
    // A chord of angle a strays radius (1 - cos(a / 2)) from the curve.
    double step = kPi / 4.0;
    if (chordError < radius)
        step = std::min(step, 2.0 * std::acos(1.0 - chordError / radius));
    const double count = std::ceil(std::fabs(sweep) / step);
    if (!(count >= 1.0))
        return 1;
    return count >= kMaxSegments ? kMaxSegments : static_cast<int>(count);
}

void GcodeArc::pointAt(double t, double& x, double& y) const {
    const double angle = startAngle + sweep * t;
    const double radius = startRadius + (endRadius - startRadius) * t;
    x = centreX + radius * std::cos(angle);
    y = centreY + radius * std::sin(angle);
}

} // namespace graph
