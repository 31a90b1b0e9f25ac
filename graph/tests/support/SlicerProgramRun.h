#pragma once

#include <string>

namespace graph::test {

// One run of this build's slicer program (with its base settings, whose plate
// is centred on the origin) on one binary mesh file, in `dir`.
struct SlicerProgramRun {
    int exitCode = -1;
    std::string err;   // the program's reason when it fails
    std::string gcode; // the G-code it wrote
    int layers = 0;    // ";layer:" lines
    double top = 0;    // the sum of their thicknesses
};

SlicerProgramRun sliceWithProgram(const std::string& modelFile, const std::string& dir);

} // namespace graph::test
