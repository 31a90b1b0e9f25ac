#pragma once

// Support settings: the built-in defaults and the user's current values.
struct CfgSupport {
    int type = 0; // 0 tree supports, 1 line supports
    double overhagThresh = 0;
    double treePostSize = 0;
    double treeBaseSize = 0;
    double treeBaseHeight = 0;
    double linePillarSize = 0;
    double lineSpacing = 0; // never stored: always the built-in value
    bool touchPlatOnly = false;
};
