#pragma once

#include <cstdio>
#include <string>

namespace qxslicer {

// One run of the slicer program: reads the parameter file, converts the
// models, runs the engine and rewrites its G-code into the output file, with
// "progress:" lines on `progress`. 0 when the output holds a G-code with
// layers; otherwise 1, a one-line reason on standard error and no output file.
int runSlicerProgram(const std::string& paramFile, std::FILE* progress);

} // namespace qxslicer
