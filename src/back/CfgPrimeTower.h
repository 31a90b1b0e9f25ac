#pragma once

// Prime-tower settings: the built-in defaults and the user's current values.
struct CfgPrimeTower {
    int number = 0; // 1, or 2 for one tower per extruder
    double size = 0;
    double baseSize = 0;
    double thickness = 0;
};
