/*
 * Implements the library's C entry points on top of the import program. A load checks the path,
 * reduces the code page to one of two values, derives a time limit from the file's size and passes
 * the request to loadThroughServer. The outcome becomes the calling thread's error text. On
 * success the solids are copied into heap arrays that occtwFreeStep releases, and occtwLoadStep
 * catches every exception before it reaches C.
 */
#include "occtw/src/OCCTWrapper.h"

#include "occtw/src/ImportProcess.h"
#include "occtw/src/ImportStream.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The program that reads and meshes, beside this library.
constexpr const char* kImportProgram = "OCCTWrapperImport";
// How long an import may take before it counts as hung: a base for starting
// OpenCASCADE and for small files, and more for every megabyte read, generous
// beside what real files take (a few seconds for 2 MB) but still an end.
constexpr long long kBaseMilliseconds = 60 * 1000;
constexpr long long kMillisecondsPerMegabyte = 30 * 1000;

// Each thread keeps its own message, so occtwLastError's pointer stays valid until that thread's
// next load.
thread_local std::string lastError;

// dladdr on occtwLoadStep names the file this code came from, and the program is expected in the
// same directory. The bare name is used when dladdr fails or the name has no directory part.
std::string programPath() {
    Dl_info info{};
    if (!::dladdr(reinterpret_cast<void*>(&occtwLoadStep), &info) || !info.dli_fname) {
        return kImportProgram;
    }
    std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
           kImportProgram;
}

// Example: a 2.5 MB file gives 2621440 / 1048576 = 2, plus 1, so 3 MB and 60000 + 3 × 30000 =
// 150000 ms. A failed stat counts as 1 MB, which gives 90000 ms.
std::chrono::milliseconds timeLimit(const char* path) {
    struct stat st {};
    const long long megabytes =
        ::stat(path, &st) == 0 ? static_cast<long long>(st.st_size) / (1 << 20) + 1 : 1;
    return std::chrono::milliseconds(kBaseMilliseconds +
                                     std::min(megabytes, 100000LL) * kMillisecondsPerMegabyte);
}

std::string describe(const occtw::ImportOutcome& outcome, std::chrono::milliseconds limit) {
    switch (outcome.end) {
    case occtw::ImportEnd::Done:
        // This empty text is what leaves occtwLastError empty after a success.
        return {};
    case occtw::ImportEnd::Unreadable:
        return "the STEP file cannot be read or holds no shapes";
    case occtw::ImportEnd::NotStarted:
        return "the STEP import program " + programPath() + " cannot be started";
    case occtw::ImportEnd::Crashed:
        return "damaged STEP file: the import stopped on signal " + std::to_string(outcome.signal) +
               " (" + strsignal(outcome.signal) + ")";
    case occtw::ImportEnd::TimedOut:
        // The time is given in whole seconds, so 150000 ms reads as 150 s.
        return "damaged STEP file: the import took longer than " +
               std::to_string(limit.count() / 1000) + " s";
    case occtw::ImportEnd::OutOfMemory:
        return "damaged STEP file: the import ran out of memory";
    case occtw::ImportEnd::Failed:
        break;
    }
    return "damaged STEP file: the import failed (status " + std::to_string(outcome.exitCode) + ")";
}

char* copyName(const std::string& name) {
    char* copy = new char[name.size() + 1];
    std::memcpy(copy, name.c_str(), name.size() + 1);
    return copy;
}

struct ResultDeleter {
    void operator()(occtw_step_load_result_t* result) const { occtwFreeStep(result); }
};
using ResultPtr = std::unique_ptr<occtw_step_load_result_t, ResultDeleter>;

occtw_step_load_result_t* toResult(std::vector<occtw::ImportedSolid>& solids) {
    // Every pointer is null until filled, so a half-built result frees cleanly.
    ResultPtr result(new occtw_step_load_result_t{0, nullptr});
    result->solids = new occtw_step_solid_t[solids.size()]();
    for (occtw::ImportedSolid& solid : solids) {
        // solid_count grows before each entry is filled, so if an allocation throws, occtwFreeStep
        // frees exactly the entries that may hold memory.
        occtw_step_solid_t& out = result->solids[result->solid_count++];
        out.name = copyName(solid.name);
        out.corners = new occtw_coord3f_t[solid.corners.size()];
        std::copy(solid.corners.begin(), solid.corners.end(), out.corners);
        out.corner_count = static_cast<int>(solid.corners.size());
        // Each source vector is emptied once copied, so the corners are not held twice through the
        // whole loop.
        solid.corners = {};
    }
    return result.release();
}

occtw_step_load_result_t* load(const char* path, const char* codePage,
                               occtw_step_stage_callback_t callback, void* user, float deflection,
                               float angle) {
    const bool systemLocale = codePage && std::strcmp(codePage, "SystemLocale") == 0;
    occtw::ImportRequest request;
    request.path = path;
    // Null, or any text but SystemLocale, becomes UTF8.
    request.codePage = systemLocale ? "SystemLocale" : "UTF8";
    request.deflection = deflection;
    request.angle = angle;
    // The path is rejected rather than truncated, because encodeRequest would cut it and the
    // program would open a different file.
    if (request.path.size() > occtw::stream::kMaxRequestText) {
        lastError = "the STEP file's path is too long";
        return nullptr;
    }
    const std::chrono::milliseconds limit = timeLimit(path);
    occtw::ImportOutcome outcome =
        occtw::loadThroughServer(programPath(), request, limit, callback, user);
    // This is set before the checks below, so a success leaves it empty.
    lastError = describe(outcome, limit);
    if (outcome.end != occtw::ImportEnd::Done) {
        return nullptr;
    }
    // The result's solid_count is an int.
    if (outcome.solids.size() > static_cast<size_t>(INT_MAX)) {
        lastError = "damaged STEP file: too many solids";
        return nullptr;
    }
    return toResult(outcome.solids);
}

} // namespace

extern "C" {

occtw_step_load_result_t* occtwLoadStep(const char* path, const char* code_page,
                                        occtw_step_stage_callback_t callback, void* user,
                                        float deflection, float angle) {
    // This check comes first because a std::string cannot be built from null.
    if (!path) {
        lastError = "no STEP file named";
        return nullptr;
    }
    try {
        return load(path, code_page, callback, user, deflection, angle);
    } catch (const std::bad_alloc&) {
        lastError = "out of memory while taking over the STEP import's meshes";
    } catch (...) {
        lastError = "the STEP import failed";
    }
    return nullptr;
}

void occtwEndImport(void) {
    occtw::endServers();
}

const char* occtwLastError(void) {
    return lastError.c_str();
}

void occtwFreeStep(occtw_step_load_result_t* result) {
    if (!result) {
        return;
    }
    if (result->solids) {
        for (int i = 0; i < result->solid_count; ++i) {
            delete[] result->solids[i].name;
            delete[] result->solids[i].corners;
        }
        delete[] result->solids;
    }
    delete result;
}

} // extern "C"
