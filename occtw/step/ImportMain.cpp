// The import program: reads and meshes one STEP file for libOCCTWrapper and
// sends the result down the descriptor it is given (see ImportStream.h).
// Arguments: path, code page, deflection, angle, descriptor.
//
// It ends with _exit: once the result is sent nothing is left to do, and
// OpenCASCADE's teardown of a large file only costs time.

#include "occtw/src/ImportProcess.h"
#include "occtw/src/ImportStream.h"
#include "occtw/step/StepLoad.h"

#include <Standard_OutOfMemory.hxx>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <unistd.h>

namespace {

// Exit statuses besides 0 and the library's kOutOfMemoryExit.
constexpr int kUsageExit = 1;
constexpr int kFailedExit = 2;

int import(char** argv) {
    const char* path = argv[1];
    const char* codePage = argv[2];
    const float deflection = std::strtof(argv[3], nullptr);
    const float angle = std::strtof(argv[4], nullptr);
    occtw::stream::Writer out(std::atoi(argv[5]));
    uint32_t bodies = 0;
    bool sent = true;
    const bool read = occtw::loadStep(
        path, codePage, deflection, angle,
        [&](int stage, float fraction) { sent = out.stage(stage, fraction) && sent; },
        [&](const std::string& name, const std::vector<occtw_coord3f_t>& corners) {
            sent = out.body(name, corners) && sent;
            ++bodies;
        });
    if (!read) {
        return out.unreadable() ? 0 : kFailedExit;
    }
    return sent && out.end(bodies) ? 0 : kFailedExit;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s path code-page deflection angle descriptor\n", argv[0]);
        return kUsageExit;
    }
    // A reader that has gone away shows as a failed write, not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
    int status = kFailedExit;
    try {
        status = import(argv);
    } catch (const std::bad_alloc&) {
        status = occtw::kOutOfMemoryExit;
    } catch (const Standard_OutOfMemory&) {
        status = occtw::kOutOfMemoryExit;
    } catch (...) {
        status = kFailedExit;
    }
    _exit(status);
}
