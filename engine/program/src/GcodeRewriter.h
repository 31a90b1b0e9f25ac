#pragma once

#include "engine/program/src/GcodeDialect.h"
#include "engine/program/src/SliceJob.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace qxslicer {

class Progress;

// The G-code flavours of the printers: the maker's own and Marlin's. They
// differ in tool changes, the print range, fans, waiting for heat and pausing.
enum class GcodeFlavor { Kestrovane = 0, Marlin = 1 };

// Everything the rewriting needs to know of the job, in the program's terms.
struct RewriteSettings {
    RewriteSettings() {
        kindRatio.fill(1.0f);
        firstLayerRatio.fill(1.0f);
        firstLayerFactor.fill(1.0f);
    }

    GcodeFlavor flavor = GcodeFlavor::Kestrovane;
    std::vector<std::string> header; // comment lines ";key:value", in order
    std::vector<std::string> warnings;
    std::vector<std::string> notHonoured; // ";not_honoured:" lines, one per setting

    float offset[3] = {0, 0, 0}; // engine coordinates to the plate's
    bool travelAsG1 = true;      // the firmware wants G1 for travel too
    bool lineNumbers = false;    // "N<k> " before every command
    int lineNumberMod = 0;       // numbers wrap at this count when not 0

    // Start and end of the print.
    bool extruderUsed[2] = {true, false};
    int firstExtruder = 0;
    int extruderTemp[2] = {200, 200};
    int firstLayerTemp[2] = {200,
                             200}; // what the first layer prints at; the start code heats to it
    int platformTemp = 0;
    bool chamber = false;
    int chamberTemp = 0;
    int chamberPreheatSeconds = 0; // held at the chamber's temperature before printing
    int dittoMode = -1;            // -1 none, 0 duplicate, 1 mirror
    bool stopAtCenter = false;
    float center[2] = {0, 0};
    float size[3] = {100, 100, 100}; // the plate, and the machine's height
    bool linearAdvance = false;      // "M900" with each used extruder's factor
    float linearAdvanceK[2] = {0, 0};
    bool motorCurrents = false;                     // "M907" with the motors' currents in percent
    int motorCurrent[5] = {100, 100, 40, 100, 100}; // X, Y, Z, extruder 0, extruder 1
    int auxFanSpeed = -1;  // percent the auxiliary fan runs at from the start; -1 not there
    int backFanSpeed = -1; // percent of the fan on the backboard; -1 not there
    // A straight purge line at the plate's edge before the print; 0 long when none.
    struct WipeLine {
        float length = 0;
        float width = 1.6f;
        float height = 0.2f;
        float speed = 20; // mm/s
        bool atMinX = false;
        bool atMinY = false;
        float flow = 1; // the extrusion ratio it is printed with
    } wipe;
    float filamentArea[2] = {2.405f, 2.405f}; // mm² of each extruder's filament

    // The structure word and extrude ratio of each kind of move; raft layers
    // are "raft" whatever the engine calls their lines.
    std::array<std::string, static_cast<std::size_t>(MoveKind::Count)> kindWord;
    std::array<float, static_cast<std::size_t>(MoveKind::Count)> kindRatio{};
    // The engine prints the raft without any extrusion ratio: its bottom and
    // middle layers get raftRatio, its top layers raftTopRatio.
    float raftRatio = 1.0f;
    float raftTopRatio = 1.0f;
    // What the first model layer prints each kind at, against what the
    // engine printed it at (its own first-layer flow): the factor applied.
    std::array<float, static_cast<std::size_t>(MoveKind::Count)> firstLayerRatio{};
    std::array<float, static_cast<std::size_t>(MoveKind::Count)> firstLayerFactor{};
    // The raft's bottom and middle layer are printed this many times, each
    // copy this much higher than the one before; 0 copies leave it out.
    int raftCopies[2] = {1, 1};
    float raftCopyHeight[2] = {0.3f, 0.2f};
    // The engine's raft layers (bottom, middle, top); it may print supports
    // in layers of its own between the raft and the model, below its first
    // model layer too. The first layer of supports above the raft stands this
    // much higher, apart from the raft.
    int engineRaftLayers = 0;
    float supportRaftGap = 0;

    // Speeds, mm/s; 0 leaves a limit off.
    float pathWidth = 0.4f;
    float travelSpeed = 120;
    float zSpeed = 7;
    // Each extruder's retraction on travel: length (mm) and speeds (mm/s).
    float retractLength[2] = {0, 0};
    float retractSpeed[2] = {30, 30};
    float primeSpeed[2] = {30, 30};
    float hiddenShellFactor = 1; // interior shells' speed on layers without solid infill
    int firstFewLayers = 0; // model layers after the first printed at most at firstFewLayersSpeed
    float firstFewLayersSpeed = 0;
    float thinLineSpeed = 0; // the walls' and infills' moves, sped up on thin lines, at most
    // Walls start a loop at startRatio of their speed and reach it after
    // startDistance mm, when that speed is above startThreshold.
    float startDistance = 0;
    float startRatio = 1;
    float startThreshold = 0;
    // Layers that print less area than these (mm²) are slowed down, and
    // waited after, to cool.
    float slowArea = 0;
    float slowRate = 1; // the slow-down's exponent of the area's share
    float slowestSpeed = 1;
    float delayArea = 0;
    float longestDelay = 0;   // seconds
    float leastHopTravel = 0; // a shorter travel does not lift
    // Shells and infill that lie on supports (whose top is at most
    // supportGap below their layer, with no model line below them) are held
    // below these speeds; 0 leaves them as they are. A support line holds up
    // what lies within supportReach of it.
    float supportedShellSpeed = 0;
    float supportedInfillSpeed = 0;
    float supportReach = 1;
    float supportGap = 0.2f;
    // The engine's meshes (by path) that print the wall around the models.
    std::vector<std::string> wallMeshes;
    // The engine's meshes (by path) that print a prime tower: their lines
    // are the prime tower's, whatever kind the engine gives them.
    std::vector<std::string> towerMeshes;
    // The brim of the first layer is printed again on the layers above, up
    // to this many layers in all.
    int brimLayers = 1;

    // The tallest layer the job prints above its first, mm: a layer with
    // nothing under it within the supports' gap (`supportGap`) and one such
    // layer more stands over an empty stretch, and lays one strand of this
    // height. 0 looks for none.
    float tallestLayer = 0;
    float firstLayerHeight = 0; // likewise for a first layer far above the plate

    // Changes at given layers, counted as printed from 1.
    std::vector<int> pauseLayers;
    StepList extruderTemps[2];
    StepList platformTemps;
    StepList chamberTemps;
    StepList fans[2]; // fan speeds in percent of the fan of extruder 0 and 1
    StepList auxFans;
    int extruderFan[2] = {0, 0}; // the fan each extruder's cooling runs on
};

// Heights, mm above the plate, between which nothing is printed while more
// is printed above: of the whole job (the last layer printed below and the
// first above), or under a part of the models that starts on nothing (what
// lies under its area, the plate's 0 when nothing does, and the top of its
// first layer), with the part's box on the plate.
struct EmptyStretch {
    double below = 0;
    double above = 0;
    bool ofPart = false;
    float box[4] = {0, 0, 0, 0}; // the part's: min x, min y, max x, max y of its lines
    // Supports hold the part up: it stands on them rather than in the air.
    bool onSupports = false;
};

// What the rewriting found.
struct RewriteResult {
    int layers = 0;
    int raftLayers = 0;
    int toolChanges = 0;
    float range[6] = {0, 0, 0, 0, 0, 0}; // min x, y, z, max x, y, z of the extrusion
    // What extruded beside the plate, one bit per part of the print (models,
    // supports, prime tower, raft, skirt or brim), 0 while all lies on it.
    unsigned offPlate = 0;
    std::vector<EmptyStretch> emptyStretches;
    std::vector<int> pausesBeyond; // pause layers above the last printed layer
    // How high the models' base stands in the job, mm: the raft's height and
    // its gap, and the G-code's own shift.
    double modelBase = 0;
    // The purge line crosses what the first layer prints wherever it may
    // run; it is laid where the settings put it: from x, to x, at y.
    bool purgeUnderPrint = false;
    float purgeLine[3] = {0, 0, 0};
};

// What the rewriting found that the user must know of the print, one
// sentence each: every empty stretch, the pauses that never come and a purge
// line that finds no place clear of the first layer.
std::vector<std::string> rewriteWarnings(const RewriteResult& result);

// `value` to `decimals` places without trailing zeros, and never "-0": how
// the rewriter writes its numbers, and how reasons give millimetres.
std::string number(double value, int decimals);

// Turns an engine's G-code into the dialect the application and the printers
// read: the settings header, the flavour's start and end code, ";layer:"
// with the thickness of each layer (from the Z of its first extruding move,
// since an engine may move up before its layer marker; over an empty stretch
// the height of the one strand it lays), ";structure:" and
// ";extrude_ratio:" comments, the flavour's tool changes and print range,
// absolute E continuous per extruder, the per-layer changes and pauses, and
// coordinates on the plate. Streams: the engine's file is read once, layer by
// layer, and the print range is filled in at the top when the end is reached.
//
// Throws std::runtime_error with a reason when a file cannot be read or
// written, when the G-code holds no layer with extrusion, or when it extrudes
// off the plate or above the machine's height. The output file appears whole
// or not at all. What only the end shows (rewriteWarnings) joins the header:
// ";warning:" lines and, for the application, ";empty_stretch:<below>,<above>"
// per stretch (followed by ",<min x>,<min y>,<max x>,<max y>" of a part's box
// and ",supports" when supports hold the part up), ";models_base:<mm>" when
// the models stand above the plate (on a raft),
// ";pause_beyond:<layer>,..." with ";layer_count:<layers>", and
// ";purge_under_print:<from x>,<to x>,<y>" when the purge line crosses the
// first layer wherever it may run. The start code waits for the first
// printed layer, so that the purge line goes where that layer leaves room.
//
// Given `engineDone`, the engine's file is rewritten while the engine still
// writes it (see LineReader), until `engineDone` says it has exited.
RewriteResult rewriteGcode(const std::string& engineGcode, const GcodeDialect& dialect,
                           const RewriteSettings& settings, const std::string& output,
                           Progress* progress, std::function<bool()> engineDone = nullptr);

} // namespace qxslicer
