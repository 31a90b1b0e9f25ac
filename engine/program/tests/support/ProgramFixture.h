#pragma once

#include "engine/qxslicer/src/SlicerConfig.h"
#include "gcode/src/GcodeCommand.h"
#include "gcode/src/GcodeCommentValue.h"
#include "qxmesh/src/base/AABB.h"

#include <set>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace qxtest {

// A fresh folder of its own for one test, removed with its content.
class Workspace {
public:
    Workspace();
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    std::string file(const std::string& name) const { return m_path + "/" + name; }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::string readText(const std::string& path);
void writeText(const std::string& path, const std::string& text);
bool exists(const std::string& path);

// Models: closed boxes (min x, y, z, max x, y, z), written as one ".qxm" file.
using Box = qxmesh::AABB;
Box box(float x0, float y0, float z0, float x1, float y1, float z1);
void writeQxm(const std::string& path, const std::vector<float>& xyz,
              const std::vector<uint32_t>& indices);
void writeBoxes(const std::string& path, const std::vector<Box>& boxes);
// A closed box whose six sides are n by n grids of square pairs of faces,
// every side with vertices of its own. Face 2k and 2k + 1 make one square.
void gridBox(const Box& b, int n, std::vector<float>& xyz, std::vector<uint32_t>& indices);

// The settings of a machine of 220 mm each way with its plate centred on the
// origin; everything else at its default.
qxslicer::slicer_config_t machineConfig();
void writeConfig(const std::string& path, const qxslicer::slicer_config_t& cfg);

// The value of a "--model" option.
std::string modelOption(const std::string& file, int extruder = 0,
                        const std::string& type = "model", int sequence = 0,
                        const std::string& format = "qxm");
// A parameter file as the application writes it: the program line, then
// every option with its value on one line, both quoted.
void writeParams(const std::string& path, const std::vector<std::string>& args);

// A run of the built program on a parameter file, to its end.
struct ProgramRun {
    int exitCode = -1;
    std::string out; // the progress lines
    std::string err;
};
// `env` holds "NAME=value" words put before the program.
ProgramRun runProgram(const std::string& paramFile, const std::string& workDir,
                      const std::string& env = "");
// Starts the program and returns at once; its output goes to files in workDir.
// A non-empty `engine` is run in place of the slicing engine.
pid_t startProgram(const std::string& paramFile, const std::string& workDir,
                   const std::string& tmpDir, const std::string& engine = "");
// The progress fractions printed; false when a line is not a progress line.
bool progressValues(const std::string& out, std::vector<double>& values);

// What the application's G-code reader makes of a file.
struct ReadBack {
    bool loaded = false;
    std::vector<graph::LayerCommand> layers;
    graph::GcodeCommentValue values;
    float minutes = 0; // the print-time estimate
    bool hasRange = false;
    qxmesh::AABB range;
    int extruderChanges = 0;
    int frameMode = 0;

    // The path height of the first run of a layer that extrudes.
    float layerHeight(std::size_t layer) const;
    // Moves of each structure (a graph::GcodeStructure) in one layer, or in all.
    std::vector<int> structures(int layer = -1) const;
    // Extruders (1 left, 2 right) whose moves extrude, per layer.
    std::vector<int> extruders(std::size_t layer) const;
};
ReadBack readBack(const std::string& gcodePath);

// What the printers must never be sent: an "M109 ... T" in the maker's
// flavour (a duplicate or mirror switch), E of an extruder going back other
// than by a retraction, and a move off the plate. One line per fault.
std::vector<std::string> gcodeTraps(const std::string& text, const qxslicer::slicer_config_t& cfg);

// Moves of an engine's print that lay more filament than a path can hold:
// the blob a jump of E leaves. One line per fault.
std::vector<std::string> extrusionBlobs(const std::string& text,
                                        const qxslicer::slicer_config_t& cfg);

// The text after each ";layer:" line up to the next, by layer from 0.
std::vector<std::string> layerTexts(const std::string& text);

// The values of the header's lines that start with `key` (";empty_stretch:"),
// in order: what follows the key, up to the line's end. The header ends at ";start".
std::vector<std::string> headerValues(const std::string& text, const std::string& key);

// What a printer's G-code does in each printed layer (from each ";layer:"
// line on): the moves that extrude in the plane and the filament they lay,
// per extruder, what they print, and the nozzle as the layer's first
// extrusion finds it.
struct PrintedLayer {
    struct Move {
        int tool;
        double x0, y0, x1, y1;
    };
    std::vector<Move> moves;
    double filament[2] = {0, 0}; // mm of filament
    double z = -1;               // of the first extrusion
    int tool = -1;
    double temp[2] = {-1, -1}; // the last set before it; -1 when none was
    double fan = -1;
    std::set<std::string> structures; // the words of its ";structure:" lines
};
std::vector<PrintedLayer> printedLayers(const std::string& text,
                                        const qxslicer::slicer_config_t& cfg);

// How far the farthest point of `a`'s moves lies from the moves of `b` of the
// same extruder, in mm; 1 for all beyond a millimetre.
double farthestFrom(const PrintedLayer& a, const PrintedLayer& b);

} // namespace qxtest
