// The import program: reads and meshes STEP files for libOCCTWrapper, one
// request after another, and sends each result down the socket it is given
// (see ImportStream.h). Argument: the socket's descriptor number.
//
// It sets OpenCASCADE's STEP reader up once, says so, and then serves until
// the library closes the socket. It ends with _exit: OpenCASCADE's teardown
// of a large file only costs time.

#include "occtw/src/ImportProcess.h"
#include "occtw/src/ImportStream.h"
#include "occtw/step/StepLoad.h"

#include <Standard_OutOfMemory.hxx>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <string>
#include <unistd.h>

namespace {

// Exit statuses besides 0 and the library's kOutOfMemoryExit.
constexpr int kUsageExit = 1;
constexpr int kFailedExit = 2;
// How much memory the waiting program may keep from its last file.
constexpr long long kKeptBytes = 1LL << 30;

long long residentBytes() {
    long long pages = 0;
    long long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lld %lld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(f);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
}

// Serves one request; false when the library can no longer be told the result.
bool serve(const occtw::stream::LoadRequest& request, occtw::stream::Writer& out) {
    uint32_t bodies = 0;
    bool sent = true;
    const bool read = occtw::loadStep(
        request.path.c_str(), request.codePage.c_str(), request.deflection, request.angle,
        [&](int stage, float fraction) { sent = out.stage(stage, fraction) && sent; },
        [&](const std::string& name, const std::vector<occtw_coord3f_t>& corners) {
            sent = out.body(name, corners) && sent;
            ++bodies;
        });
    if (!read) {
        return out.unreadable();
    }
    return sent && out.end(bodies);
}

int run(int fd) {
    occtw::stream::Writer out(fd);
    occtw::prepareStep();
    if (!out.ready()) {
        return kFailedExit;
    }
    occtw::stream::LoadRequest request;
    while (occtw::stream::readRequest(fd, request)) {
        if (!serve(request, out)) {
            return kFailedExit;
        }
        // The memory a file took stays with the program for the next one,
        // which would otherwise fault every page of it in again; only a
        // heap grown beyond kKeptBytes goes back to the system.
        if (residentBytes() > kKeptBytes) {
            ::malloc_trim(0);
        }
    }
    return 0; // the library closed the socket
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s descriptor\n", argv[0]);
        return kUsageExit;
    }
    // A reader that has gone away shows as a failed write, not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
    int status = kFailedExit;
    try {
        status = run(std::atoi(argv[1]));
    } catch (const std::bad_alloc&) {
        status = occtw::kOutOfMemoryExit;
    } catch (const Standard_OutOfMemory&) {
        status = occtw::kOutOfMemoryExit;
    } catch (...) {
        status = kFailedExit;
    }
    _exit(status);
}
