#pragma once

#include "engine/src/SliceProfile.h"
#include "src/back/SliceRangeCfg.h"

#include <QString>

struct CustomSliceProfile;
struct DatMachine;
struct SliceMaterialChoice;
struct SliceProfile;
struct SliceSceneFacts;

// Turns the application's slicing profile, the machine record and the scene
// into the slicer's job record: its settings block (starting from the base
// settings file "default-fdm.cfg" of the engine folder), paths, materials,
// prime towers and per-layer step lists. Settings that no step touches keep
// the base file's value.
//
// The steps run in the order getBaseProfile, getPlatformProfile,
// getMaterialProfile, getPrimeTowerProfile, convertProfile. Everything here is
// stateless and reads no widget, so each rule can be called on made-up input.
class EngineProfileBuilder {
public:
    EngineProfileBuilder() = delete;

    // A fresh job record: no paths or names, material ids 255, no lists.
    static engine::SliceProfile emptyProfile();

    // Loads the base settings file of `engineDir` into the settings block and
    // sets the machine's values, the paths and the duplicate or mirror print.
    // False, with nothing changed, when the file cannot be opened or read; the
    // log and `reason`, when given, then say why.
    static bool getBaseProfile(engine::SliceProfile& engine, const DatMachine& machine,
                               int frameMode, const QString& engineDir, const QString& tempDir,
                               QString* reason = nullptr);
    // The build plate, narrowed by the side space that only one extruder
    // reaches.
    static void getPlatformProfile(engine::SliceProfile& engine, const SliceProfile& profile,
                                   const DatMachine& machine, const SliceSceneFacts& scene);
    // Material ids, filament diameters, names and densities of both sides.
    // A side with id -2 and no custom profile is a programming error
    // (std::out_of_range); an unknown material id throws as DataMgr does.
    static void getMaterialProfile(engine::SliceProfile& engine, const SliceMaterialChoice& choice);
    static void getPrimeTowerProfile(engine::SliceProfile& engine, const SliceSceneFacts& scene);

    // Every setting of the profile. False when a per-layer list that reaches
    // the slicer has ranges sharing a layer; `badKey`, when given, then names
    // the list's profile key. The settings are converted either way.
    static bool convertProfile(const SliceProfile& profile, engine::SliceProfile& engine,
                               const DatMachine& machine, const SliceSceneFacts& scene,
                               QString* badKey = nullptr);

    // Steps from ranges: each range's value from its first layer, and `base`
    // again after its last layer unless the next range starts there. The
    // ranges are taken in the order of their first layers; false when two of
    // them share a layer (the steps are then made from that order anyway).
    static bool convertSliceRangeCfgs(const SliceRangeCfgs& ranges, float base,
                                      engine::StepList& steps);
    static bool convertCoolingFanProfile(const SliceProfile& profile, engine::SliceProfile& engine,
                                         const DatMachine& machine, QString* badKey = nullptr);
    static void convertZHopProfile(const SliceProfile& profile, engine::SliceProfile& engine,
                                   const DatMachine& machine, const SliceSceneFacts& scene);

    // The profile keys whose value a setting of the slicer's settings block
    // takes by the conversion table; empty for a setting that comes from the
    // machine, the scene or the base settings file.
    static QStringList profileKeysOf(const QString& engineKey);

    // The settings keys of the conversion table that the slicer's settings
    // block lacks, or whose profile key is unknown; empty when the table is
    // sound.
    static QString checkTable();
};
