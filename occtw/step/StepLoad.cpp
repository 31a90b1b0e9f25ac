#include "occtw/step/StepLoad.h"

#include "occtw/step/SolidMesh.h"
#include "occtw/step/StepSolids.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>

#include <cstring>

namespace occtw {

void prepareStep() {
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    prepareStepReader();
}

bool loadStep(const char* path, const char* codePage, float deflection, float angle,
              const StageSink& stage, const SolidSink& solid) {
    // OpenCASCADE reports through printers on standard output; the caller
    // reports failures in its own words.
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    const bool systemLocale = codePage && std::strcmp(codePage, "SystemLocale") == 0;
    std::vector<NamedSolid> solids;
    if (!readStepSolids(
            path, systemLocale ? "SystemLocale" : "UTF8",
            [&](int reached) { stage(reached, 1.0f); }, solids)) {
        return false;
    }
    std::vector<occtw_coord3f_t> corners;
    stage(OCCTW_STAGE_MESH, 0.0f);
    for (size_t i = 0; i < solids.size(); ++i) {
        corners.clear();
        meshSolid(solids[i].shape, deflection, angle, corners);
        // The shape is no longer needed; its triangulation would otherwise
        // stay in memory beside the corners of every later solid.
        solids[i].shape.Nullify();
        if (!corners.empty()) { // a body without area has nothing to print
            const std::string& name = solids[i].name;
            solid(name.empty() ? "Solid" + std::to_string(i + 1) : name, corners);
        }
        stage(OCCTW_STAGE_MESH, static_cast<float>(i + 1) / static_cast<float>(solids.size()));
    }
    return true;
}

} // namespace occtw
