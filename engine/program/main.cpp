// qxslicer.exe: the slicer program the application starts with one argument,
// the path of its parameter file.

#include "engine/program/src/ChildProcess.h"
#include "engine/program/src/SlicerProgram.h"

#include <cstdio>

int main(int argc, char** argv) {
    qxslicer::ChildProcess::installTerminationHandlers();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <parameter file>\n", argc > 0 ? argv[0] : "qxslicer.exe");
        return 2;
    }
    return qxslicer::runSlicerProgram(argv[1], stdout);
}
