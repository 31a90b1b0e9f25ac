#pragma once

// The picture-to-relief settings the user chose last.
struct CfgImg2Stl {
    int shape = 0;
    double baseThickness = 0;
    double maxThickness = 0;
    double patternThickness = 0;
    double topThickness = 0;
    double bottomThickness = 0;
    bool darkBulge = false; // darker picture areas become thicker
    bool enableEllipsoid = false;
};
