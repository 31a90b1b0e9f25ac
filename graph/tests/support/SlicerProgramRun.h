#pragma once

#include <string>

namespace graph::test {

// One run of this build's slicer program on one binary mesh file, in `dir`,
// with its base settings (whose plate is centred on the origin) or the
// settings file `config`.
struct SlicerProgramRun {
    int exitCode = -1;
    std::string err;   // the program's reason when it fails
    std::string gcode; // the G-code it wrote
    int layers = 0;    // ";layer:" lines
    double top = 0;    // the sum of their thicknesses
};

SlicerProgramRun sliceWithProgram(const std::string& modelFile, const std::string& dir,
                                  const std::string& config = std::string());

} // namespace graph::test
