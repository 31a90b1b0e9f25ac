/*
 * Registers the test machines of the slicing dialogs' tests and builds their facade once. The
 * application is made first, then the machines are added, then the slicing tests' facade is built
 * over them. After that the program's style sheet is applied. Each record copies machine 34 and
 * replaces its id, names, extruders, nozzles and solutions.
 */
#include "tasks/SliceDlgMachines.h"

#include "tasks/SliceDocument.h"

#include "support/UiTestApp.h"

#include "src/back/DataMgr.h"
#include "src/ui/app/Application.h"

#include <QStringList>

namespace slicedlgtest {

namespace {

const int kPla = 1;
const int kAbs = 0;
const int kPetg = 7;
const int kPva = 8;
const int kHsPla = 22;

std::vector<DatNamedProfile> profiles(const QStringList& names) {
    std::vector<DatNamedProfile> out;
    for (int i = 0; i < names.size(); ++i) {
        SliceProfile p;
        // The layer height encodes the position: the first profile gets 0.1, the second 0.2 and
        // the fourth 0.4.
        p.layerHeight = 0.1f * float(i + 1);
        out.emplace_back(names[i], p);
    }
    return out;
}

DatSolutionMaterial material(int id) {
    return DatSolutionMaterial{id, {1.75f}};
}

DatProfile profile(int id, const QStringList& names) {
    DatProfile p;
    p.materialId = id;
    p.filamentSize = 1.75f;
    p.profiles = profiles(names);
    return p;
}

DatMachine machine(int id, bool dual, std::vector<float> nozzles) {
    // Every field not set here keeps machine 34's value; its solutions are cleared so that only
    // those added below exist.
    DatMachine m = DataMgr::machine(34);
    m.id = id;
    m.name = m.machineType = QStringLiteral("Test%1").arg(id);
    m.dualExtruder = dual;
    m.nozzleDiameters = std::move(nozzles);
    m.solutions.clear();
    return m;
}

void addMachines() {
    DatMachine hs = machine(21, false, {0.4f, 0.6f});
    for (float nozzle : hs.nozzleDiameters) {
        // operator[] creates an empty solution for each nozzle before it is filled.
        DatSolution& s = hs.solutions[nozzle];
        s.materials = {material(kPla), material(kHsPla)};
        s.profiles = {profile(kPla, {"Standard"}), profile(kHsPla, {"Standard"})};
    }
    DataMgr::addTestMachine(hs);

    DatMachine dual = machine(950, true, {0.4f});
    DatSolution& d = dual.solutions[0.4f];
    d.materials = {material(kPla), material(kPva), material(kAbs)};
    d.profiles = {profile(kPla, {"Standard"}), profile(kAbs, {"Standard"})};
    // One two-material record pairs PLA on the first extruder with PVA on the second, and gives it
    // two tabs.
    DatProfile2 mixed;
    mixed.materialIds[0] = kPla;
    mixed.materialIds[1] = kPva;
    mixed.filamentSizes[0] = mixed.filamentSizes[1] = 1.75f;
    mixed.profiles = profiles({"Standard", "Fine"});
    d.profile2s = {mixed};
    DataMgr::addTestMachine(dual);

    DatMachine counts = machine(951, false, {0.4f, 0.6f});
    DatSolution& c = counts.solutions[0.4f];
    c.materials = {material(kPla), material(kAbs), material(kPetg)};
    c.profiles = {profile(kPla, {"Standard", "Fine", "Fast", "Draft"}),
                  profile(kAbs, {"Standard"})};
    // The 0.6 mm nozzle gets only this id, with no profiles at all.
    counts.solutions[0.6f].materials = {material(777)};
    DataMgr::addTestMachine(counts);
}

} // namespace

GraphMgr* facade() {
    static GraphMgr* g = [] {
        // The program's application object must be the first one made, so it comes before anything
        // else touches Qt.
        Application* app = ensureProgramApp();
        // The machines are added before slicetest::facade builds the facade, so they are in the
        // data before any record is read.
        addMachines();
        GraphMgr* graph = slicetest::facade();
        // The dialogs look as in the program: its style sheet beneath theirs.
        app->setupStyleSheet();
        return graph;
    }();
    return g;
}

} // namespace slicedlgtest
