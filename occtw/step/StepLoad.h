#pragma once

#include "occtw/src/OCCTWrapper.h"

#include <functional>
#include <string>
#include <vector>

// Reading and meshing a STEP file inside the calling process. OpenCASCADE can
// crash on a damaged file, so the library runs this in the import program and
// never in the program that holds the user's document; benchmarks call it
// directly to measure OpenCASCADE's own share.
namespace occtw {

// Stage reports as occtw_step_stage_callback_t gives them.
using StageSink = std::function<void(int stage, float fraction)>;
// One meshed solid, handed on before the next is meshed; `corners` as in
// occtw_step_solid_t.
using SolidSink =
    std::function<void(const std::string& name, const std::vector<occtw_coord3f_t>& corners)>;

// Sets up what every load needs and OpenCASCADE makes on first use (the STEP
// reader's settings and protocol, the document application), so that the
// first load costs no more than the others.
void prepareStep();

// Reads the file and meshes every solid in it (see occtwLoadStep). Solids
// without area are skipped; a solid without a name is called "Solid<n>".
// False when the file cannot be read or holds no shapes. Throws on
// OpenCASCADE's failures and when memory runs out.
bool loadStep(const char* path, const char* codePage, float deflection, float angle,
              const StageSink& stage, const SolidSink& solid);

} // namespace occtw
