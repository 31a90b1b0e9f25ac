/*
 * Test support for driving the slicer program end to end. It builds box meshes as QXM files,
 * writes configuration and parameter files, and runs the program either blocking through the shell
 * or as a forked child. It then checks the G-code the program writes, both through the project's
 * G-code parser (readBack) and through direct line scans. The scans share eachCommand, which
 * strips comments and line numbers and tracks which extruder is current. Their results feed layer
 * and geometry comparisons such as farthestFrom.
 */
#include "support/ProgramFixture.h"

#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "gcode/src/GTimeParam.h"
#include "gcode/src/GcodeConsume.h"
#include "gcode/src/GcodeParser.h"
#include "gcode/src/GcodeStructure.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/QXMParser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace qxtest {

// mkdtemp replaces the trailing XXXXXX in place, so the pattern must be writable; the filled-in
// name becomes the workspace path.
Workspace::Workspace() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qxprogram-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a test folder");
    }
    m_path = pattern;
}

Workspace::~Workspace() {
    // The error_code overload keeps remove_all from throwing inside the destructor; a folder that
    // cannot be removed is left behind silently.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

// Returns an empty string when the file cannot be opened, because both iterators are then at end;
// binary mode keeps line endings unchanged.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

bool exists(const std::string& path) {
    return std::filesystem::exists(path);
}

Box box(float x0, float y0, float z0, float x1, float y1, float z1) {
    return Box(qxmesh::Vector3(x0, y0, z0), qxmesh::Vector3(x1, y1, z1));
}

// xyz holds flat x,y,z triples. One or two trailing floats that do not make a whole triple are
// dropped by the i + 2 bound. The file holds one mesh with an identity transform, and a nonzero
// result from save throws.
void writeQxm(const std::string& path, const std::vector<float>& xyz,
              const std::vector<uint32_t>& indices) {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    for (std::size_t i = 0; i + 2 < xyz.size(); i += 3)
        mesh->vertices.emplace_back(xyz[i], xyz[i + 1], xyz[i + 2]);
    mesh->indices = indices;
    if (qxmesh::QXMParser().save(path, {{mesh, qxmesh::Matrix4::identity}}, nullptr, nullptr) != 0)
        throw std::runtime_error("cannot write " + path);
}

void writeBoxes(const std::string& path, const std::vector<Box>& boxes) {
    static const uint32_t faces[] = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                     2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    std::vector<float> xyz;
    std::vector<uint32_t> indices;
    for (const Box& b : boxes) {
        // base offsets this box's face indices past the corners of earlier boxes, so each box
        // yields its own 8 vertices and 36 indices (12 triangles).
        const uint32_t base = static_cast<uint32_t>(xyz.size() / 3);
        for (int i = 0; i < 8; ++i) {
            // Corner i takes max x when bit 0 is set, max y for bit 1 and max z for bit 2; for
            // example i = 5 gives (max.x, min.y, max.z).
            xyz.insert(xyz.end(), {i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                                   i & 4 ? b.max.z : b.min.z});
        }
        for (uint32_t f : faces) {
            indices.push_back(base + f);
        }
    }
    writeQxm(path, xyz, indices);
}

// Appends a box whose six sides are each split into n by n squares of two triangles. Vertices
// along shared edges are repeated per side, so n = 2 adds 6 * 9 = 54 vertices and 6 * 8 = 48
// triangles.
void gridBox(const Box& b, int n, std::vector<float>& xyz, std::vector<uint32_t>& indices) {
    const float x = b.max.x - b.min.x;
    const float y = b.max.y - b.min.y;
    const float z = b.max.z - b.min.z;
    // Per side: its corner and two edges, turned so that u x v points outwards.
    const struct {
        qxmesh::Vector3 origin, u, v;
    } sides[] = {
        {{0, 0, 0}, {0, y, 0}, {x, 0, 0}}, {{0, 0, z}, {x, 0, 0}, {0, y, 0}},
        {{0, 0, 0}, {x, 0, 0}, {0, 0, z}}, {{0, y, 0}, {0, 0, z}, {x, 0, 0}},
        {{0, 0, 0}, {0, 0, z}, {0, y, 0}}, {{x, 0, 0}, {0, y, 0}, {0, 0, z}},
    };
    for (const auto& side : sides) {
        const uint32_t base = static_cast<uint32_t>(xyz.size() / 3);
        for (int j = 0; j <= n; ++j) {
            for (int i = 0; i <= n; ++i) {
                const qxmesh::Vector3 p = b.min + side.origin + side.u * (float(i) / float(n)) +
                                          side.v * (float(j) / float(n));
                xyz.insert(xyz.end(), {p.x, p.y, p.z});
            }
        }
        // Row-major index into this side's (n + 1) by (n + 1) vertex grid; with n = 2, at(1, 1) is
        // base + 4.
        const auto at = [&](int i, int j) { return base + uint32_t(j * (n + 1) + i); };
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                indices.insert(indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1)});
                indices.insert(indices.end(), {at(i, j), at(i + 1, j + 1), at(i, j + 1)});
            }
        }
    }
}

// Starts from the parser's defaults and only sets a 220 mm build volume.
qxslicer::slicer_config_t machineConfig() {
    qxslicer::slicer_config_t cfg;
    qxslicer::ConfigParser().set_default(cfg);
    cfg.platform.sizeX = 220;
    cfg.platform.sizeY = 220;
    cfg.platform.sizeZ = 220;
    return cfg;
}

void writeConfig(const std::string& path, const qxslicer::slicer_config_t& cfg) {
    qxslicer::ConfigParser().save(std::make_shared<qxslicer::DiskFile>(path), cfg);
}

// Builds one '*'-separated key:value model option. Format is written before sequence whatever the
// argument order, and both pre-extrusion lengths are fixed at 120.
std::string modelOption(const std::string& file, int extruder, const std::string& type,
                        int sequence, const std::string& format) {
    return "file:" + file + "*extruder:" + std::to_string(extruder) + "*type:" + type +
           "*format:" + format + "*sequence:" + std::to_string(sequence) +
           "*preExtrudeLen0:120*preExtrudeLen1:120";
}

void writeParams(const std::string& path, const std::vector<std::string>& args) {
    const std::string program = QX_SLICER_PROGRAM;
    // The first line names the program twice, once quoted and once bare.
    std::string text = "\"" + program + "\"" + program + "\n";
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A flag starting with '-' shares its line with a following non-flag value. {"-o",
        // "x.gcode", "-v"} becomes "-o" "x.gcode" on one line and "-v" on the next, each quoted.
        const bool pairs = args[i][0] == '-' && i + 1 < args.size() && args[i + 1][0] != '-';
        text += "\"" + args[i] + "\"" + (pairs ? " " : "\n");
    }
    writeText(path, text);
}

ProgramRun runProgram(const std::string& paramFile, const std::string& workDir,
                      const std::string& env) {
    const std::string out = workDir + "/program.out";
    const std::string err = workDir + "/program.err";
    // The shell changes into workDir and points TMPDIR there. The extra env text goes to env
    // before the program path, so it can add further VAR=value settings. Output and errors are
    // captured in files and read back after the run.
    const std::string command = "cd '" + workDir + "' && env TMPDIR='" + workDir + "' " + env +
                                " '" + QX_SLICER_PROGRAM + "' '" + paramFile + "' > '" + out +
                                "' 2> '" + err + "'";
    const int status = std::system(command.c_str());
    ProgramRun run;
    // A run that did not end normally, for instance one killed by a signal, reports -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readText(out);
    run.err = readText(err);
    return run;
}

// Unlike runProgram, this does not wait or change directory. The caller owns the returned pid and
// must reap it; a failed fork returns -1.
pid_t startProgram(const std::string& paramFile, const std::string& workDir,
                   const std::string& tmpDir, const std::string& engine) {
    const std::string out = workDir + "/program.out";
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("TMPDIR", tmpDir.c_str(), 1);
        if (!engine.empty()) {
            setenv("QXSLICER_ENGINE", engine.c_str(), 1);
        }
        // The child's stdout and stderr are reopened onto files in workDir before exec, so the
        // program writes there.
        std::freopen(out.c_str(), "w", stdout);
        std::freopen((workDir + "/program.err").c_str(), "w", stderr);
        execl(QX_SLICER_PROGRAM, QX_SLICER_PROGRAM, paramFile.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails; _exit skips the parent's atexit handlers and stdio
        // flushing copied into the child.
        _exit(127);
    }
    return pid;
}

// Every line must start with "progress:". The first other line returns false, leaving the values
// parsed before it appended. Empty output returns true with nothing added.
bool progressValues(const std::string& out, std::vector<double>& values) {
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.compare(0, 9, "progress:") != 0) {
            return false;
        }
        values.push_back(std::atof(line.c_str() + 9));
    }
    return true;
}

// Height of the first run in the layer that holds a G1 with a structure ordered before GS_TRAVEL,
// or 0 if there is none; at() throws for a layer past the end.
float ReadBack::layerHeight(std::size_t layer) const {
    for (const graph::PathCommand& run : layers.at(layer)) {
        for (const graph::GcodeCommand& command : run.commands) {
            if (command.isG1() && command.g1().structure < graph::GS_TRAVEL) {
                return run.height;
            }
        }
    }
    return 0;
}

// Counts every G1 by structure, including travel, indexed 0..GS_OTHER. A negative layer counts all
// layers, and any other value counts only that layer.
std::vector<int> ReadBack::structures(int layer) const {
    std::vector<int> counts(graph::GS_OTHER + 1, 0);
    for (std::size_t l = 0; l < layers.size(); ++l) {
        if (layer >= 0 && static_cast<std::size_t>(layer) != l) {
            continue;
        }
        for (const graph::PathCommand& run : layers[l]) {
            for (const graph::GcodeCommand& command : run.commands) {
                if (command.isG1()) {
                    counts[static_cast<std::size_t>(command.g1().structure)] += 1;
                }
            }
        }
    }
    return counts;
}

// Extruders in order of first use, counting only G1 moves with a structure ordered before
// GS_TRAVEL.
std::vector<int> ReadBack::extruders(std::size_t layer) const {
    std::vector<int> found;
    for (const graph::PathCommand& run : layers.at(layer)) {
        for (const graph::GcodeCommand& command : run.commands) {
            if (command.isG1() && command.g1().structure < graph::GS_TRAVEL &&
                std::find(found.begin(), found.end(), command.extruder()) == found.end()) {
                found.push_back(command.extruder());
            }
        }
    }
    return found;
}

ReadBack readBack(const std::string& gcodePath) {
    ReadBack back;
    graph::GcodeParser parser;
    // The comment values, print range, extruder changes and frame mode are taken even when loading
    // failed; only the time estimate needs a successful load.
    back.loaded = parser.loadGcode(gcodePath, back.layers, nullptr, nullptr);
    back.values = parser.commentValue();
    back.hasRange = parser.getPrintRange(back.range);
    back.extruderChanges = parser.extruderChangeCount();
    back.frameMode = parser.frameMode();
    if (back.loaded) {
        back.minutes = graph::GcodeConsume(back.layers, graph::GTimeParam()).getTimeConsume();
    }
    return back;
}

namespace {

// Skips the command word and returns the first later token that starts with letter and has more
// characters. "G1 X10 E2.5" with 'E' gives 2.5. On no match value is left untouched, which callers
// use as a default.
bool word(const std::string& command, char letter, double& value) {
    std::istringstream words(command);
    std::string w;
    words >> w; // the command itself
    while (words >> w) {
        if (w.size() > 1 && w[0] == letter) {
            value = std::atof(w.c_str() + 1);
            return true;
        }
    }
    return false;
}

} // namespace

namespace {

// One line of a printer's G-code: as written, the command without its line
// number and comment, and the extruder that is current.
struct CommandLine {
    // Refers to eachCommand's line buffer, which the next getline overwrites, so a CommandLine is
    // valid only during its callback.
    const std::string& text;
    // Counted from 1.
    int number;
    std::string command;
    int tool;

    // Where the line stands, for a fault's text.
    std::string where() const { return "line " + std::to_string(number) + " (" + text + "): "; }
};

// Calls f(CommandLine) for every line of a printer's G-code.
template <typename F>
void eachCommand(const std::string& text, const qxslicer::slicer_config_t& cfg, F f) {
    // Flavour 0 changes tools with "M108 T"; any other flavour uses a command starting with T.
    // Only the digit '1' selects tool 1, anything else selects 0.
    const bool maker = cfg.gcodeFlavor == 0;
    int tool = 0;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::string command = line.substr(0, line.find(';'));
        if (!command.empty() && command[0] == 'N') {
            // When there is no space, find gives npos and npos + 1 wraps to 0, so the command is
            // kept whole.
            command = command.substr(command.find(' ') + 1);
        }
        if ((maker && command.compare(0, 6, "M108 T") == 0) || (!maker && command[0] == 'T')) {
            tool = command[maker ? 6 : 1] == '1' ? 1 : 0;
        }
        // The tool is updated before the callback, so a tool-change line is already reported with
        // its new tool.
        f(CommandLine{line, number, std::move(command), tool});
    }
}

} // namespace

std::vector<std::string> gcodeTraps(const std::string& text, const qxslicer::slicer_config_t& cfg) {
    std::vector<std::string> faults;
    const bool maker = cfg.gcodeFlavor == 0;
    // Allowed X and Y run half the plate size either side of its centre, plus 1e-3 for rounding.
    const double halfX = cfg.platform.sizeX / 2.0 + 1e-3;
    const double halfY = cfg.platform.sizeY / 2.0 + 1e-3;
    // Last absolute E seen per extruder; each extruder's own value is checked against its own
    // moves.
    double e[2] = {0, 0};
    eachCommand(text, cfg, [&](const CommandLine& line) {
        const std::string& command = line.command;
        const int tool = line.tool;
        if (command.compare(0, 4, "M109") == 0 && maker && command.find('T') != std::string::npos) {
            faults.push_back(line.where() + "M109 with T in the maker's flavour");
        }
        double v = 0;
        if (command.compare(0, 4, "G92 ") == 0 && word(command, 'E', v)) {
            // G92 may only restate the current E, within 1e-4, never shift it.
            if (std::fabs(v - e[tool]) > 1e-4) {
                faults.push_back(line.where() + "G92 moves E away from where the extruder stands");
            }
        }
        if (command.compare(0, 3, "G1 ") != 0 && command.compare(0, 3, "G0 ") != 0) {
            return;
        }
        double x = 0, y = 0, z = 0;
        // The non-short-circuit | runs both lookups, so planar is true when either X or Y is
        // present.
        const bool planar = word(command, 'X', x) | word(command, 'Y', y);
        if (word(command, 'X', x) && std::fabs(x - cfg.platform.centerX) > halfX) {
            faults.push_back(line.where() + "x off the plate");
        }
        if (word(command, 'Y', y) && std::fabs(y - cfg.platform.centerY) > halfY) {
            faults.push_back(line.where() + "y off the plate");
        }
        if (word(command, 'Z', z) && (z < 0 || z > cfg.platform.sizeZ + 1e-3)) {
            faults.push_back(line.where() + "z outside the machine");
        }
        if (word(command, 'E', v)) {
            // With E at 100, "G1 X1 E99" retracts during a move and is a fault. "G1 E95" is
            // allowed, while "G1 E79" drops more than 20 below and is a fault.
            if (v < e[tool] - 1e-6 && planar) {
                faults.push_back(line.where() + "E goes back during a move");
            }
            if (v < e[tool] - 20.0) {
                faults.push_back(line.where() + "E goes back further than any retraction");
            }
            e[tool] = v;
        }
    });
    return faults;
}

std::vector<std::string> extrusionBlobs(const std::string& text,
                                        const qxslicer::slicer_config_t& cfg) {
    std::vector<std::string> faults;
    const double pi = 3.14159265358979;
    // Filament cross-section per extruder; a 1.75 mm filament gives about 2.405 mm².
    const double area[2] = {pi * cfg.filamentDiameter0 * cfg.filamentDiameter0 / 4,
                            pi * cfg.filamentDiameter1 * cfg.filamentDiameter1 / 4};
    double e[2] = {0, 0};
    double at[2] = {0, 0};
    eachCommand(text, cfg, [&](const CommandLine& line) {
        const std::string& command = line.command;
        const int tool = line.tool;
        double v = 0;
        if (command.compare(0, 4, "G92 ") == 0 && word(command, 'E', v)) {
            e[tool] = v;
        }
        if (command.compare(0, 3, "G1 ") != 0 && command.compare(0, 3, "G0 ") != 0) {
            return;
        }
        // at holds the last X/Y of any G0/G1, shared across extruders and starting at the origin;
        // a missing coordinate keeps its old value.
        double x = at[0], y = at[1];
        const bool planar = word(command, 'X', x) | word(command, 'Y', y);
        const double length = std::hypot(x - at[0], y - at[1]);
        at[0] = x;
        at[1] = y;
        if (word(command, 'E', v)) {
            // No path is thicker than 2 mm² (a raft's base is 2 mm by 0.4 mm).
            if (planar && (v - e[tool]) * area[tool] > 2.0 * std::max(length, 0.05)) {
                faults.push_back(line.where() + "a move lays more filament than its path holds");
            }
            e[tool] = v;
        }
    });
    return faults;
}

std::vector<PrintedLayer> printedLayers(const std::string& text,
                                        const qxslicer::slicer_config_t& cfg) {
    std::vector<PrintedLayer> layers;
    double at[3] = {0, 0, 0};
    double e[2] = {0, 0};
    double temp[2] = {-1, -1};
    double fan = -1;
    eachCommand(text, cfg, [&](const CommandLine& line) {
        // A new layer starts only where a whole line begins with ";layer:". Extrusion before the
        // first such line is not recorded.
        if (line.text.compare(0, 7, ";layer:") == 0) {
            layers.emplace_back();
            return;
        }
        if (line.text.compare(0, 11, ";structure:") == 0 && !layers.empty()) {
            layers.back().structures.insert(line.text.substr(11));
            return;
        }
        const std::string& command = line.command;
        const int tool = line.tool;
        double v = 0;
        if (command.compare(0, 4, "M104") == 0 || command.compare(0, 4, "M109") == 0) {
            // A T word picks the heated extruder, defaulting to the current one; temperatures for
            // other extruder numbers are ignored.
            double t = tool;
            word(command, 'T', t);
            if (word(command, 'S', v) && (t == 0 || t == 1)) {
                temp[static_cast<int>(t)] = v;
            }
        } else if (command.compare(0, 4, "M106") == 0) {
            // M106 without S counts as full fan, 255.
            fan = word(command, 'S', v) ? v : 255;
        } else if (command.compare(0, 4, "M107") == 0) {
            fan = 0;
        } else if (command.compare(0, 4, "G92 ") == 0 && word(command, 'E', v)) {
            e[tool] = v;
        }
        if (command.compare(0, 3, "G1 ") != 0 && command.compare(0, 3, "G0 ") != 0) {
            return;
        }
        double to[3] = {at[0], at[1], at[2]};
        const bool planar = word(command, 'X', to[0]) | word(command, 'Y', to[1]);
        word(command, 'Z', to[2]);
        if (word(command, 'E', v)) {
            // Only planar moves that raise E count as printing; pure E moves and retractions are
            // not recorded as moves.
            if (planar && v > e[tool] && !layers.empty()) {
                PrintedLayer& layer = layers.back();
                // A tool below zero marks a layer with no extruding move yet. The first one
                // records its z, tool, temperatures and fan.
                if (layer.tool < 0) {
                    layer.z = to[2];
                    layer.tool = tool;
                    layer.temp[0] = temp[0];
                    layer.temp[1] = temp[1];
                    layer.fan = fan;
                }
                layer.moves.push_back({tool, at[0], at[1], to[0], to[1]});
                layer.filament[tool] += v - e[tool];
            }
            e[tool] = v;
        }
        // The position follows every G0/G1, including travel and moves outside any layer.
        std::copy(std::begin(to), std::end(to), std::begin(at));
    });
    return layers;
}

// Returns the largest distance from a sampled point on a's moves to the nearest move of b with the
// same tool, capped at kCell. An empty a gives 0, and a nonempty a against an empty b gives 1.0.
double farthestFrom(const PrintedLayer& a, const PrintedLayer& b) {
    constexpr double kCell = 1.0;
    constexpr double kStep = 0.1;
    const auto cellOf = [](double x, double y, int tool) {
        return std::make_tuple(static_cast<long>(std::floor(x / kCell)),
                               static_cast<long>(std::floor(y / kCell)), tool);
    };
    // Each of b's moves in every cell its box touches.
    std::map<std::tuple<long, long, int>, std::vector<std::size_t>> cells;
    // Each move of b is filed under every 1 mm cell of its bounding box, per tool. Any segment
    // within kCell of a point then lies in the point's cell or a neighbour, so the 3 by 3 search
    // misses nothing under the cap.
    for (std::size_t i = 0; i < b.moves.size(); ++i) {
        const PrintedLayer::Move& m = b.moves[i];
        const auto low = cellOf(std::min(m.x0, m.x1), std::min(m.y0, m.y1), m.tool);
        const auto high = cellOf(std::max(m.x0, m.x1), std::max(m.y0, m.y1), m.tool);
        for (long x = std::get<0>(low); x <= std::get<0>(high); ++x) {
            for (long y = std::get<1>(low); y <= std::get<1>(high); ++y) {
                cells[std::make_tuple(x, y, m.tool)].push_back(i);
            }
        }
    }
    const auto nearest = [&](double x, double y, int tool) {
        double best = kCell;
        const auto c = cellOf(x, y, tool);
        for (long dx = -1; dx <= 1; ++dx) {
            for (long dy = -1; dy <= 1; ++dy) {
                const auto found =
                    cells.find(std::make_tuple(std::get<0>(c) + dx, std::get<1>(c) + dy, tool));
                if (found == cells.end()) {
                    continue;
                }
                for (std::size_t i : found->second) {
                    const PrintedLayer::Move& m = b.moves[i];
                    const double ux = m.x1 - m.x0;
                    const double uy = m.y1 - m.y0;
                    const double length2 = ux * ux + uy * uy;
                    // Projects the point onto the segment and clamps it to the ends; a zero-length
                    // move is measured from its start.
                    const double t =
                        length2 > 0
                            ? std::clamp(((x - m.x0) * ux + (y - m.y0) * uy) / length2, 0.0, 1.0)
                            : 0.0;
                    best = std::min(best, std::hypot(x - m.x0 - t * ux, y - m.y0 - t * uy));
                }
            }
        }
        return best;
    };
    double farthest = 0;
    for (const PrintedLayer::Move& m : a.moves) {
        const double length = std::hypot(m.x1 - m.x0, m.y1 - m.y0);
        // Samples each move at most kStep apart, including both ends. A 0.25 mm move gives
        // ceil(2.5) = 3 steps and samples at t = 0, 1/3, 2/3 and 1.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
        for (int s = 0; s <= steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            farthest = std::max(
                farthest, nearest(m.x0 + t * (m.x1 - m.x0), m.y0 + t * (m.y1 - m.y0), m.tool));
        }
    }
    return farthest;
}

// Splits at every ";layer:" anywhere in the text. Text before the first one is dropped, and the
// last piece runs to the end, since substr treats npos as "to the end".
std::vector<std::string> layerTexts(const std::string& text) {
    std::vector<std::string> layers;
    std::size_t pos = text.find(";layer:");
    while (pos != std::string::npos) {
        // Searching from pos + 1 skips the match just found.
        const std::size_t next = text.find(";layer:", pos + 1);
        layers.push_back(text.substr(pos, next == std::string::npos ? next : next - pos));
        pos = next;
    }
    return layers;
}

std::vector<std::string> headerValues(const std::string& text, const std::string& key) {
    // Without ";start\n" the whole text is treated as header, because substr(0, npos) takes
    // everything.
    const std::string header = text.substr(0, text.find(";start\n"));
    std::vector<std::string> values;
    for (std::size_t at = header.find(key); at != std::string::npos;
         at = header.find(key, at + 1)) {
        // Keys count only at a line start. Header "a=1\nba=2\na=3\n" with key "a=" gives {"1",
        // "3"}; a last line without a newline yields the rest of the header.
        if (at == 0 || header[at - 1] == '\n') {
            const std::size_t from = at + key.size();
            values.push_back(header.substr(from, header.find('\n', at) - from));
        }
    }
    return values;
}

} // namespace qxtest
