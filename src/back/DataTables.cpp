/*
 * Holds the fixed rows that DataMgr's constructor turns into records: the language list, the
 * material list with densities and up to three aliases each, and a function writing the one
 * machine's values over a defaulted record. DataMgr keeps row order, so the order here decides the
 * order of its lists and which row wins a shared name or alias.
 */
#include "src/back/DataTables.h"

#include "src/back/DatMachine.h"

#include <algorithm>
#include <iterator>

namespace DataTables {

// Display names are UTF-8 literals, read with QString::fromUtf8.
const LanguageRow kLanguages[] = {
    {"de_DE", "Deutsch"},   {"en_US", "English"}, {"es_CL", "Español"},  {"fr_FR", "Français"},
    {"it_IT", "Italiano"},  {"ja_JP", "日本語"},  {"ko_KR", "한국어"},   {"pl_PL", "Polski"},
    {"pt_BR", "Português"}, {"ru_RU", "Русский"}, {"zh_CN", "简体中文"}, {"zh_TW", "繁體中文"},
};
// std::size counts the rows at compile time, so adding a row needs no other change.
const std::size_t kLanguageCount = std::size(kLanguages);

// Ids below 25 are the generic materials; the others are makers' products,
// numbered maker × 10000 + running number.
const MaterialRow kMaterials[] = {
    {0, "ABS", {}, 1.04f},
    {9, "ASA", {}, 1.09f},
    {19, "ASA-CF", {}, 1.11f},
    {3, "Conductive PLA", {}, 1.25f},
    {2, "HIPS", {}, 1.05f},
    {21, "HS PETG", {}, 1.27f},
    {22, "HS PLA", {}, 1.24f},
    {6, "PA6/66", {"PA"}, 1.01f},
    {11, "PA12-CF (9891BK)", {"PA12-CF(9891)", "PACF", "PACF-9891"}, 1.25f},
    {13, "PAHT (9875NT)", {"PAHT", "PAHT 9825NT"}, 1.14f},
    {5, "PC", {}, 1.2f},
    {20, "PC-ABS", {}, 1.15f},
    {12, "PET-CF (9780BK)", {"PET-CF 9780BK"}, 1.4f},
    {7, "PETG", {}, 1.27f},
    {14, "PETG-CF10", {"PETG-CF"}, 1.27f},
    {1, "PLA", {}, 1.24f},
    {15, "PLA-CF10", {"PLA-CF"}, 1.28f},
    {23, "PLA-Matte", {}, 1.24f},
    {24, "PLA-Multicolor", {}, 1.24f},
    {8, "PVA", {}, 1.25f},
    {4, "TPU 95A", {"Flexible Filament"}, 1.12f},
    {10, "Wood", {}, 1.2f},
    {110001, "BASF-PET-CF15", {}, 1.366f},
    {110002, "BASF-PP-GF30", {}, 1.066f},
    {80001, "eSUN-eASA", {}, 1.06f},
    {80003, "eSUN-ePA12", {}, 1.012f},
    {80004, "eSUN-PETG", {}, 1.27f},
    {80002, "eSUN-PLA+", {}, 1.23f},
    {90001, "FusFree-PA12-CF", {}, 1.06f},
    {90002, "FusFree-PAHT-CF", {}, 1.15f},
    {90003, "FusFree-PAHT-GF", {}, 1.26f},
    {90004, "FusFree-PET-CF", {}, 1.3f},
    {60001, "FR-PA12-CF", {}, 1.06f},
    {60002, "FR-PAHT-CF", {}, 1.15f},
    {60003, "FR-PET-CF", {}, 1.3f},
    {60004, "FR-ABS-GF", {}, 1.1f},
    {60005, "FR-PAHT-GF", {}, 1.26f},
    {60006, "FR-S-PET", {}, 1.05f},
    {60007, "FR-S-PAHT", {}, 1.15f},
    {60008, "FR-NexPA-CF25", {}, 1.24f},
    {60009, "FR-S-Multi", {}, 1.2f},
    {30001, "Kexcelled-TPU(90A)", {}, 1.15f},
    {30002, "Kexcelled-TPU(85A)", {}, 1.18f},
    {10001, "PILE-HIPS", {}, 1.05f},
    {10002, "PILE-PBT", {}, 1.349f},
    {10003, "PILE-PC", {}, 1.22f},
    {10004, "PILE-PP", {}, 1.126f},
    {50001, "Polydissolve-S1", {}, 1.37f},
    {100001, "PolyLite-ABS", {}, 1.12f},
    {40001, "Polymax-PC", {}, 1.18f},
    {40002, "Polymax-PLA", {}, 1.23f},
    // Two rows share this name: the name finds 20003, the alias finds 20001.
    {20003, "Polymide-CoPA", {}, 1.12f},
    {20001, "Polymide-CoPA", {"Polymide-PA (COPA)"}, 1.2f},
    {20004, "Polymide-PA6-CF", {}, 1.2f},
    {20002, "Polymide-PA12-CF", {}, 1.06f},
    {70001, "Wanhua-TPU(65A)", {}, 1.18f},
};
// A row written with fewer than three aliases, as {"PA"}, gets null in the remaining places, which
// initMaterials skips.
const std::size_t kMaterialCount = std::size(kMaterials);

// Only differences from initMachineBase are written; fields not set here, such as dualExtruder,
// maxChamberTemp and filamentDiameters, keep their defaults.
void applyVK240(DatMachine& m) {
    // The key that DataMgr::machine(id) searches for.
    m.id = 34;
    // The name also forms this machine's profile folders, one per nozzle below, as "<name>-0.6".
    m.name = QStringLiteral("VK240");
    m.machineType = QStringLiteral("VK240");
    m.pid = 189;
    m.bigThumbnail = true;
    m.heatedPlatform = true;
    m.filamentDetect = true;
    m.coolingFanCtrl = true;
    m.fanSpeedCtrl = true;
    m.auxFan = true;
    m.limitSwitches = true;
    m.netConnect0 = true;
    m.netConnect1 = true;
    // cameraSnapshot, layerPause and ledType are set to the values the base already holds.
    m.cameraSnapshot = true;
    m.linearAdvance = true;
    m.accelerationCtrl = true;
    m.layerPause = true;
    m.wipeExtrude = true;
    // The only default flag this machine turns off.
    m.seqPrint = false;
    m.ledType = 2;
    m.maxPlatformTemp = 110;
    m.maxExtruderTemp = 280;
    m.nozzleTempLimit = 280;
    m.maxSpeed = 300;
    m.maxTravelSpeed = 600;
    // Raises the shell speed limits above the base's 80 and 200.
    m.maxOuterShellSpeed = 200;
    m.maxInnerShellSpeed = 300;
    m.travelZSpeed = 50;
    m.sizeX = 220;
    m.sizeY = 220;
    m.sizeZ = 220;
    // All fourteen limits are replaced, in the order given at DatMachine::timeParams.
    const float timeParams[14] = {0.05f, 600,   600, 15,    30, 0.05f, 10000,
                                  20000, 20000, 150, 20000, 10, 10,    5};
    std::copy(std::begin(timeParams), std::end(timeParams), m.timeParams);
    m.gcodeFlavor = 1;
    // Assignment replaces the base's single 0.4 entry, giving four nozzles, each of which gets its
    // own solution when profiles load.
    m.nozzleDiameters = {0.25f, 0.4f, 0.6f, 0.8f};
}

} // namespace DataTables
