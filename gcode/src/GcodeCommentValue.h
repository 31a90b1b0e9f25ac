#pragma once

#include <string>

namespace graph {

// Settings a G-code file declares in its key and value comments. A default
// value holds zeros, empty texts and the cross-section of a 1.75 mm filament,
// as a preview that never read any comment shows them; the reader starts
// from its own "not given" values instead.
struct GcodeCommentValue {
    int perimeterShells = 0;
    int topSolidLayers = 0;
    int bottomSolidLayers = 0;
    int basePrintSpeed = 0;
    int travelSpeed = 0;
    int rightExtruderTemperature = 0;
    int leftExtruderTemperature = 0;
    int platformTemperature = 0;
    float layerHeight = 0.0f;
    float fillDensity = 0.0f;        // a fraction; the file gives a percentage
    float filamentArea0 = 2.405282f; // mm², filament of the file's T0 (ExtruderType 2)
    float filamentArea1 = 2.405282f; // mm², filament of the file's T1 (ExtruderType 1)
    float rightMaterialDensity = 0.0f;
    float leftMaterialDensity = 0.0f;
    std::string fillPattern;
    std::string machineType;
    std::string rightExtruderMaterial;
    std::string leftExtruderMaterial;
};

} // namespace graph
