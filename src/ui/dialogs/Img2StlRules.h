#pragma once

#include "graph/src/AnaglyphParam.h"

// What the picture-to-relief dialog proposes and hands on, apart from its
// widgets: the shapes, the rows each shape shows, the sizes that suit a
// picture and the machine, the thickness coupling and the task's parameters.
namespace Img2StlRules {

// The shape list's values, in the list's order. The task numbers its shapes
// differently (see anaglyphType).
enum Shape { Plane = 0, Sphere = 1, Tube = 2, Canister = 3, Lamp = 4, Seal = 5, ShapeCount };

// The dialog's rows, in their order.
enum Row {
    RowShape,
    RowMode,
    RowEquatorialDiameter,
    RowBaseThickness,
    RowMaxThickness,
    RowPatternThickness,
    RowTopSolidThickness,
    RowBottomSolidThickness,
    RowWidth,
    RowDepth,
    RowHeight,
    RowTopDiameter,
    RowBottomDiameter,
    RowEnableEllipsoid,
    RowCount
};

// Millimetres per picture pixel when the picture fits the machine as it is.
constexpr float kDefaultScale = 0.2f;
// The plane's height (a seal's too) before the user changes it.
constexpr float kPlaneHeight = 50.0f;
// The base never exceeds this share of the maximum thickness.
constexpr double kBaseShare = 0.75;

struct Picture {
    int width = 0; // pixels, positive
    int height = 0;
};

struct BuildSize {
    float x = 0.0f; // millimetres
    float y = 0.0f;
    float z = 0.0f;
};

// Whether `row` is shown for `shape`.
bool rowShown(int row, int shape);
// The task's number for a shape of the list; an unknown value is a plane.
int anaglyphType(int shape);

struct PlaneSize {
    float width = 0.0f;
    float depth = 0.0f;
    float height = 0.0f;
};
// Plane and seal: 0.2 mm a pixel with the shorter side at least 32 mm, or
// smaller to fit; never larger than the plate.
PlaneSize planeDefaults(Picture picture, BuildSize build);

// The width's and depth's ranges: from 10 mm on the longer side up to the
// largest plane the plate holds, at most 300 mm on the longer side, the
// other side in proportion. So the coupled pair can always keep the
// picture's shape, and a relief of any size the fields take fits the plate
// (`build`'s x and y): where the picture's shape makes the depth reach the
// plate first, the width stops short of the plate's width. The ends are
// whole hundredths, as the fields keep them, never beyond the plate.
struct Range {
    double min = 0.0;
    double max = 0.0;
};
Range widthRange(Picture picture, BuildSize build);
Range depthRange(Picture picture, BuildSize build);

// The coupled side when the other one changes.
double depthForWidth(Picture picture, double width);
double widthForDepth(Picture picture, double depth);

struct CylinderSize {
    float height = 0.0f;
    float topDiameter = 0.0f;
    float bottomDiameter = 0.0f;
};
// Tube, canister and lamp: the picture wraps around the cylinder at 0.2 mm a
// pixel, at least 10 mm high, or smaller to fit; the height stays within Z
// and the wider diameter with the relief on both sides (`reliefRange`, the
// maximum less the base thickness) within the smaller of X and Y.
CylinderSize cylinderDefaults(Picture picture, BuildSize build, double reliefRange, bool lamp);
// The diameters that follow a height the user typed.
CylinderSize cylinderForHeight(Picture picture, double height, bool lamp);

// The sphere's equatorial diameter: the picture wraps its equator at 0.2 mm
// a pixel, at least 50 mm round, or smaller so the sphere with its relief
// fits the smallest side of the machine.
float sphereDiameter(Picture picture, BuildSize build, double maxThickness);

// The round shapes' fields that set their footprint end where the plate
// does, as the plane's: the picture pushes a cylinder's wall outwards by up
// to the relief range (the maximum less the base thickness) and a sphere's
// skin by up to the maximum thickness, so a diameter reaches the smaller of
// `build`'s x and y less that on both sides. The fields that set a shape's
// height end at `build`'s z as well: a cylinder stands as tall as its height
// field, a seal that and its pattern on top; a sphere stands its diameter and
// its skin below and above tall, an ellipsoid (`ellipsoid`, the picture's
// rows spread over its meridian) twice its diameter times the picture's
// H / W and its skin. A cylinder's height sets its diameters
// (cylinderForHeight): it ends where the wider one reaches that end, or at
// the build height, whichever comes first. The ranges start at 1 mm (a
// cylinder's diameter) or 10 mm (the sphere's diameter, the heights) and
// reach 300 mm at most; their ends are whole hundredths, never beyond the
// machine. A machine smaller than the start closes the range there.
Range cylinderDiameterRange(BuildSize build, double reliefRange);
Range cylinderHeightRange(Picture picture, BuildSize build, double reliefRange, bool lamp);
Range sphereDiameterRange(Picture picture, BuildSize build, double maxThickness, bool ellipsoid);
Range sealHeightRange(BuildSize build, double patternThickness);

// The thickness coupling: the other value, unchanged unless the base would
// exceed three quarters of the maximum.
double baseForMaximum(double base, double maximum);
double maximumForBase(double base, double maximum);

// Every value the dialog holds, whether its row is shown or not.
struct Values {
    int shape = Plane;
    bool darkerIsThicker = true;
    double equatorialDiameter = 0.0;
    double baseThickness = 0.0;
    double maxThickness = 0.0;
    double patternThickness = 0.0;
    double topSolidThickness = 0.0;
    double bottomSolidThickness = 0.0;
    double width = 0.0;
    double depth = 0.0;
    double height = 0.0;
    double topDiameter = 0.0;
    double bottomDiameter = 0.0;
    bool enableEllipsoid = false;
};
graph::AnaglyphParam anaglyphParam(const Values& values);

} // namespace Img2StlRules
