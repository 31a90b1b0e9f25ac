#pragma once

// The arc of a G2 (clockwise) or G3 (counter-clockwise) move in the XY plane,
// cut into straight segments as a printer's firmware cuts it, so that length,
// filament, time and the drawing follow the curve.

namespace graph {

struct GcodeArc {
    double centreX = 0.0;
    double centreY = 0.0;
    double startRadius = 0.0;
    double endRadius = 0.0;
    double startAngle = 0.0; // radians
    double sweep = 0.0;      // radians, negative when clockwise

    // The centre form: the centre lies at (i, j) from the start. An end equal
    // to the start is a full turn. False when the start is the centre.
    static bool fromCentre(double startX, double startY, double endX, double endY, double i,
                           double j, bool clockwise, GcodeArc& arc);
    // The radius form: a positive radius takes the shorter way round, a
    // negative one the longer. A radius too short to reach is stretched to
    // half the distance, as firmware does. False when start and end agree.
    static bool fromRadius(double startX, double startY, double endX, double endY, double radius,
                           bool clockwise, GcodeArc& arc);

    // Segments so that no chord strays more than `chordError` mm from the
    // curve; at least 1 and at most kMaxSegments, so a hostile radius cannot
    // make a line cost without bound.
    int segments(double chordError) const;
    static const int kMaxSegments = 1024;

    // The point at fraction t (0 to 1) of the sweep.
    void pointAt(double t, double& x, double& y) const;
};

} // namespace graph
