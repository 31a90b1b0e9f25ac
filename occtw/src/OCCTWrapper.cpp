#include "occtw/src/OCCTWrapper.h"

#include "occtw/src/SolidMesh.h"
#include "occtw/src/StepSolids.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// OpenCASCADE reports through printers on standard output, which is the
// program's log; the caller reports failures in its own words.
void silenceMessages() {
    static std::once_flag once;
    std::call_once(once, [] {
        Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    });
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

occtw_step_load_result_t* load(const char* path, const char* codePage,
                               occtw_step_stage_callback_t callback, void* user, float deflection,
                               float angle) {
    auto report = [&](int stage, float fraction) {
        if (callback) {
            callback(static_cast<occtw_step_load_stage_t>(stage), fraction, user);
        }
    };
    const bool systemLocale = codePage && std::strcmp(codePage, "SystemLocale") == 0;
    std::vector<occtw::NamedSolid> solids;
    if (!occtw::readStepSolids(
            path, systemLocale ? "SystemLocale" : "UTF8", [&](int stage) { report(stage, 1.0f); },
            solids)) {
        return nullptr;
    }
    if (solids.size() > static_cast<size_t>(INT_MAX)) {
        throw std::length_error("too many solids");
    }

    // Every pointer is null until filled, so a half-built result frees cleanly.
    ResultPtr result(new occtw_step_load_result_t{0, nullptr});
    result->solids = new occtw_step_solid_t[solids.size()]();
    std::vector<occtw_coord3f_t> corners;
    report(OCCTW_STAGE_MESH, 0.0f);
    for (size_t i = 0; i < solids.size(); ++i) {
        corners.clear();
        occtw::meshSolid(solids[i].shape, deflection, angle, corners);
        report(OCCTW_STAGE_MESH, static_cast<float>(i + 1) / static_cast<float>(solids.size()));
        if (corners.empty()) {
            continue; // a body without area has nothing to print
        }
        if (corners.size() > static_cast<size_t>(INT_MAX)) {
            throw std::length_error("solid too large");
        }
        occtw_step_solid_t& out = result->solids[result->solid_count++];
        const std::string& name = solids[i].name;
        out.name = copyName(name.empty() ? "Solid" + std::to_string(i + 1) : name);
        out.corners = new occtw_coord3f_t[corners.size()];
        std::copy(corners.begin(), corners.end(), out.corners);
        out.corner_count = static_cast<int>(corners.size());
    }
    return result.release();
}

} // namespace

extern "C" {

occtw_step_load_result_t* occtwLoadStep(const char* path, const char* code_page,
                                        occtw_step_stage_callback_t callback, void* user,
                                        float deflection, float angle) {
    if (!path) {
        return nullptr;
    }
    // OpenCASCADE keeps the reading settings (the code page among them) process-wide.
    static std::mutex loading;
    try {
        std::lock_guard<std::mutex> lock(loading);
        silenceMessages();
        return load(path, code_page, callback, user, deflection, angle);
    } catch (...) {
        // OpenCASCADE's failures and any other exception stop at the C interface.
        return nullptr;
    }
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
