#include "engine/program/src/GcodeRewriter.h"

#include "engine/program/src/GcodeFiles.h"
#include "engine/program/src/PartsOnNothing.h"
#include "engine/program/src/Progress.h"
#include "engine/program/src/PurgeLine.h"
#include "engine/program/src/SegmentGrid.h"
#include "engine/qxslicer/src/FitReason.h"
#include "engine/qxslicer/src/NumberText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace qxslicer {

namespace {

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

// Extrusion below this is no extrusion, and layers closer than this share a height.
constexpr double kEpsilonE = 1e-6;
constexpr double kEpsilonZ = 1e-4;
// The parts of the models are looked for on a grid over the plate and this
// much around it.
constexpr double kPartsMargin = 10.0;
constexpr int kAuxFan = 2;  // the auxiliary model-cooling fan
constexpr int kBackFan = 3; // the fan on the printer's backboard
constexpr const char* kRaftWord = "raft";
constexpr const char* kWallWord = "wall";

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// A command's words after the command itself ("X10.5", "S200"), its comment
// dropped. Held in place: a move line costs no allocation. The axes, E and F
// are read once however often they are asked for.
struct Words {
    static constexpr std::size_t kMost = 16; // more words than any command has
    static constexpr char kRead[] = "XYZEF";
    static constexpr std::size_t kReadCount = sizeof(kRead) - 1;
    std::string_view command;
    std::array<std::string_view, kMost> word;
    std::size_t count = 0;
    // Per letter of kRead: not asked for yet, absent or no number, or read.
    enum class Value : unsigned char { Unknown, None, Read };
    mutable std::array<Value, kReadCount> state{};
    mutable std::array<double, kReadCount> number{};

    explicit Words(std::string_view line) {
        const std::size_t comment = line.find(';');
        if (comment != std::string_view::npos) {
            line = line.substr(0, comment);
        }
        std::size_t pos = 0;
        bool first = true;
        while (pos < line.size()) {
            while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
                ++pos;
            }
            std::size_t end = pos;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') {
                ++end;
            }
            if (end > pos) {
                if (first) {
                    command = line.substr(pos, end - pos);
                } else if (count < kMost) {
                    word[count++] = line.substr(pos, end - pos);
                }
                first = false;
            }
            pos = end;
        }
    }

    const std::string_view* begin() const { return word.data(); }
    const std::string_view* end() const { return word.data() + count; }

    // The value of the word with this letter; false when it is absent or no number.
    bool value(char letter, double& out) const {
        const char* read = std::strchr(kRead, letter);
        if (!read || letter == '\0') {
            return parse(letter, out);
        }
        const std::size_t k = static_cast<std::size_t>(read - kRead);
        if (state[k] == Value::Unknown) {
            state[k] = parse(letter, number[k]) ? Value::Read : Value::None;
        }
        if (state[k] == Value::None) {
            return false;
        }
        out = number[k];
        return true;
    }

    bool parse(char letter, double& out) const {
        for (std::string_view w : *this) {
            if (w.size() > 1 && w[0] == letter) {
                const char* first = w.data() + 1;
                const char* last = w.data() + w.size();
                if (*first == '+') {
                    ++first;
                }
                return readNumber(first, last, out);
            }
        }
        return false;
    }
};

// The engine's extruder, extrusion, position and speed, in its own terms.
struct EngineState {
    int tool = 0;
    double e[2] = {0, 0};
    double x = 0;
    double y = 0;
    double z = 0;
    double f = 0; // mm/min, modal
    bool zKnown = false;
    bool retracted[2] = {false, false};

    // Follows one line; true when it is a move that extrudes in the XY plane.
    // `length` is the move's length in the plane.
    bool follow(std::string_view line, double* length = nullptr) {
        if (line.empty() || line[0] == ';') {
            return false;
        }
        if (line[0] == 'T') {
            int tool = 0;
            if (std::from_chars(line.data() + 1, line.data() + line.size(), tool).ec ==
                    std::errc() &&
                (tool == 0 || tool == 1)) {
                this->tool = tool;
            }
            return false;
        }
        const bool move = startsWith(line, "G0 ") || startsWith(line, "G1 ");
        if (!move && !startsWith(line, "G92 ")) {
            return false;
        }
        return followWords(Words(line), move, length);
    }

    bool followWords(const Words& words, bool move, double* length = nullptr) {
        double value = 0;
        if (!move) {
            if (words.value('E', value)) {
                e[tool] = value;
            }
            return false;
        }
        if (words.value('F', value)) {
            f = value;
        }
        if (words.value('Z', value)) {
            z = value;
            zKnown = true;
        }
        double nx = x;
        double ny = y;
        const bool planar = words.value('X', nx) | words.value('Y', ny);
        bool extrudes = false;
        if (words.value('E', value)) {
            extrudes = planar && value > e[tool] + kEpsilonE;
            if (!planar && value < e[tool] - kEpsilonE) {
                retracted[tool] = true;
            } else if (value > e[tool] + kEpsilonE) {
                retracted[tool] = false;
            }
            e[tool] = value;
        }
        if (length) {
            *length = std::hypot(nx - x, ny - y);
        }
        x = nx;
        y = ny;
        return extrudes;
    }
};

// Writes whole lines into the final file, numbering the commands when the
// machine wants line numbers.
class Assembler {
public:
    Assembler(OutputFile& file, const RewriteSettings& settings)
        : m_file(file), m_numbers(settings.lineNumbers), m_mod(settings.lineNumberMod) {}

    // Where the line's text begins in the file, past its number.
    long long line(std::string_view text) {
        std::string& out = m_file.buffer();
        if (m_numbers && !text.empty() && text[0] != ';') {
            out += 'N';
            out += std::to_string(m_next);
            out += ' ';
            m_next = m_mod > 0 ? (m_next + 1) % m_mod : m_next + 1;
        }
        const long long at = m_file.position();
        out.append(text.data(), text.size());
        out += '\n';
        m_file.spill();
        return at;
    }

    // The lines of a text that ends each of them with a line feed.
    void lines(std::string_view text) {
        if (!m_numbers) {
            m_file.buffer().append(text.data(), text.size());
            m_file.spill();
            return;
        }
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find('\n', start);
            line(text.substr(start, end - start));
            start = end + 1;
        }
    }

private:
    OutputFile& m_file;
    bool m_numbers;
    int m_mod;
    int m_next = 1;
};

// A fan's command: the maker's flavour names the fan with T, Marlin with P.
std::string fanLine(GcodeFlavor flavor, int fan, double speed) {
    const int s = static_cast<int>(std::lround(std::clamp(speed, 0.0, 255.0)));
    std::string line = s > 0 ? "M106" : "M107";
    if (flavor == GcodeFlavor::Marlin) {
        if (fan != 0) {
            line += " P" + std::to_string(fan);
        }
    } else {
        line += " T" + std::to_string(fan);
    }
    if (s > 0) {
        line += " S" + std::to_string(s);
    }
    return line + '\n';
}

constexpr std::size_t kKinds = static_cast<std::size_t>(MoveKind::Count);

std::size_t index(MoveKind kind) {
    return static_cast<std::size_t>(kind);
}

bool isWall(MoveKind kind) {
    return kind == MoveKind::OuterWall || kind == MoveKind::InnerWall;
}

bool isModelKind(MoveKind kind) {
    return isWall(kind) || kind == MoveKind::Skin || kind == MoveKind::Infill;
}

// Coordinates are written to 0.001 mm: the plate's edges hold this much more.
constexpr double kPlateSlack = 0.01;
// The print's top may stand this much over the machine's height, as much as
// the window's check before a print allows: a job ends at the height.
constexpr double kHeightSlack = 0.005;

bool isSupportKind(MoveKind kind) {
    return kind == MoveKind::Support || kind == MoveKind::SupportInterface;
}

// One extruding path of the first layer's brim, in the engine's coordinates.
struct BrimPath {
    std::vector<double> xy;    // the start, then the end of every move
    std::vector<double> e;     // the engine's extrusion of each move
    std::vector<double> speed; // mm/min of each move
};

// The start code, with the purge line where it was placed, and the
// filament that line lays wherever it goes (further down).
std::string startCode(const RewriteSettings& s, const PurgePlacement& purge);
double wipeExtrusion(const RewriteSettings& s);

class Rewriter {
public:
    Rewriter(const GcodeDialect& dialect, const RewriteSettings& settings, Assembler& out)
        : m_dialect(dialect), m_settings(settings), m_out(out),
          m_supported(settings.supportedShellSpeed > 0 || settings.supportedInfillSpeed > 0),
          m_supportNow(settings.supportReach), m_supportBelow(settings.supportReach),
          m_modelNow(settings.pathWidth), m_modelBelow(settings.pathWidth) {
        m_pauses = settings.pauseLayers;
        if (settings.tallestLayer > 0 && settings.pathWidth > 0) {
            PartsOnNothing::Settings parts;
            for (int a = 0; a < 2; ++a) {
                const double half = settings.size[a] / 2.0 + kPartsMargin;
                parts.area[a] = settings.center[a] - half;
                parts.area[a + 2] = settings.center[a] + half;
            }
            parts.pathWidth = settings.pathWidth;
            parts.supportGap = settings.supportGap;
            m_parts = std::make_unique<PartsOnNothing>(parts);
        }
        // E goes on from the purge line's strand, also through what the
        // engine writes before the first layer: that waits for the line's
        // place and is written after it.
        m_outE[settings.firstExtruder] = std::round(wipeExtrusion(settings) * 1e5) / 1e5;
    }

    void run(LineReader& reader, Progress* progress) {
        std::string_view line;
        long long lines = 0;
        while (reader.next(line)) {
            if (startsWith(line, m_dialect.layerMarker)) {
                flushLayer();
                int number = 0;
                const std::string_view rest = line.substr(m_dialect.layerMarker.size());
                std::from_chars(rest.data(), rest.data() + rest.size(), number);
                m_layerNumber = number;
                m_inLayer = true;
            } else {
                m_layerText.append(line.data(), line.size());
                m_layerText += '\n';
            }
            if (progress && (++lines & 0xFFFF) == 0) {
                progress->report(reader.fraction());
            }
        }
        flushLayer();
        if (!m_started) {
            writeStart();
        }
        if (m_result.layers == 0) {
            fail("the engine's G-code has no layers");
        }
        if (m_parts) {
            m_parts->finish();
        }
        keepStretchesOnce();
        m_result.pausesBeyond = m_pauses;
    }

    const RewriteResult& result() const { return m_result; }

private:
    // What one pass over a layer's lines found before they are written.
    struct LayerScan {
        bool extrudes = false;
        double firstZ = 0;  // of the first move that extrudes
        double area = 0;    // mm² its extrusion covers
        bool solid = false; // it prints solid infill
    };

    LayerScan scanLayer() const {
        LayerScan found;
        EngineState scan = m_engine;
        double length = 0;
        MoveKind kind = m_kind;
        forEachLine([&](std::string_view text) {
            if (startsWith(text, m_dialect.kindMarker)) {
                kind = kindOf(text.substr(m_dialect.kindMarker.size()));
            }
            if (scan.follow(text, &length) && scan.zKnown) {
                found.solid = found.solid || kind == MoveKind::Skin;
                if (!found.extrudes) {
                    found.extrudes = true;
                    found.firstZ = scan.z;
                }
                found.area += length * m_settings.pathWidth;
            }
        });
        return found;
    }

    // Writes the lines gathered since the last layer marker: with a marker of
    // its own when they extrude, else as part of what came before.
    void flushLayer() {
        flushHop();
        const LayerScan scan = scanLayer();
        const bool layer = m_inLayer && scan.extrudes;
        // The engine's raft layers come first below its model layers; more
        // layers below those hold supports between the raft and the model.
        const bool raft = m_layerNumber < 0 && (m_settings.engineRaftLayers == 0 ||
                                                m_raftSeen < m_settings.engineRaftLayers);
        int copies = 1;
        double copyHeight = 0;
        if (layer && raft && m_raftSeen < 2) {
            copies = m_settings.raftCopies[m_raftSeen];
            copyHeight = m_settings.raftCopyHeight[m_raftSeen];
        }
        if (layer && raft) {
            ++m_raftSeen;
        }
        const EngineState start = m_engine;
        if (layer && copies > 0 && !m_started) {
            // The first printed layer is known whole: the start code and
            // what came before it wait for it, so that the purge line is
            // laid clear of it.
            writeStart(&start);
        }
        if (layer && copies == 0) {
            // Left out: everything above comes down by its thickness.
            const double below = m_result.layers > 0 ? m_lastEngineZ : 0.0;
            forEachLine([&](std::string_view text) { m_engine.follow(text); });
            m_zShift -= scan.firstZ - below;
            m_lastEngineZ = scan.firstZ;
        } else {
            if (layer) {
                m_raftLayer = raft;
                m_raftTop = raft && m_raftSeen > 2;
                m_hiddenShells = !scan.solid;
                beginLayer(scan.firstZ, scan.area);
            }
            forEachLine([&](std::string_view text) { emit(text); });
            flushHop();
            for (int copy = 1; copy < copies; ++copy) {
                const EngineState end = m_engine;
                m_engine = start;
                m_zShift += copyHeight;
                m_markedWord.clear();
                m_raftLayer = raft;
                beginLayer(scan.firstZ, scan.area);
                forEachLine([&](std::string_view text) { emit(text); });
                flushHop();
                m_engine.tool = end.tool; // the same lines end with the same tool
            }
            if (layer) {
                delayAfterLayer(scan.area);
                if (m_parts) {
                    m_parts->closeLayer(m_lastLayerZ, m_lastThickness, m_raftLayer);
                }
            }
        }
        if (m_started) {
            m_out.lines(m_text);
        } else {
            m_waiting += m_text;
        }
        m_text.clear();
        m_layerText.clear();
        m_inLayer = false;
    }

    // The extruding moves of the gathered layer on the plate, from `from`.
    std::vector<double> layerMoves(const EngineState& from) const {
        std::vector<double> moves;
        EngineState scan = from;
        const double dx = m_settings.offset[0];
        const double dy = m_settings.offset[1];
        forEachLine([&](std::string_view text) {
            const double x = scan.x;
            const double y = scan.y;
            if (scan.follow(text) && scan.zKnown) {
                moves.insert(moves.end(), {x + dx, y + dy, scan.x + dx, scan.y + dy});
            }
        });
        return moves;
    }

    // Writes the start code, its purge line placed clear of the first
    // layer gathered from `layerStart` (none: nothing printed), then what
    // waited for it.
    void writeStart(const EngineState* layerStart = nullptr) {
        std::vector<double> moves;
        if (layerStart) {
            moves = layerMoves(*layerStart);
        }
        const PurgePlacement purge = placePurgeLine(m_settings, moves);
        if (m_settings.wipe.length > 0 && purge.line.laid() && !purge.clear) {
            m_result.purgeUnderPrint = true;
            m_result.purgeLine[0] = static_cast<float>(purge.line.x0);
            m_result.purgeLine[1] = static_cast<float>(purge.line.x1);
            m_result.purgeLine[2] = static_cast<float>(purge.line.y);
        }
        m_out.lines(startCode(m_settings, purge));
        m_out.lines(m_waiting);
        m_waiting.clear();
        m_waiting.shrink_to_fit();
        m_started = true;
    }

    template <typename F>
    void forEachLine(F f) const {
        std::size_t start = 0;
        while (start < m_layerText.size()) {
            const std::size_t end = m_layerText.find('\n', start);
            f(std::string_view(m_layerText).substr(start, end - start));
            start = end + 1;
        }
    }

    void beginLayer(double engineZ, double area) {
        const double z = engineZ + m_zShift;
        double thickness = z;
        bool fromPlate = true;
        if (m_result.layers > 0) {
            if (z > m_lastLayerZ + kEpsilonZ) {
                thickness = z - m_lastLayerZ;
                fromPlate = false;
                noteEmptyStretch(m_lastLayerZ, thickness, m_settings.tallestLayer);
            } else if (z > m_lastLayerZ - kEpsilonZ) {
                thickness = m_lastThickness;
                fromPlate = false;
            } else if (m_parts) {
                // A new model printed one at a time starts from the bare plate.
                m_parts->restart();
            }
        }
        if (fromPlate) {
            noteEmptyStretch(0.0, z, firstLayerHeight());
        }
        thickness = strandHeight(thickness, fromPlate || m_layerNumber == 0);
        if (m_supported) {
            // What the layer below printed: the last supports, and the model.
            if (!m_supportNow.empty()) {
                std::swap(m_supportBelow, m_supportNow);
                m_supportBelowZ = m_lastLayerZ;
            }
            m_supportNow.clear();
            std::swap(m_modelBelow, m_modelNow);
            m_modelNow.clear();
        }
        m_lastLayerZ = z;
        m_lastEngineZ = engineZ;
        m_lastThickness = thickness;
        m_lastRaft = m_raftLayer;
        m_firstModelLayer = m_layerNumber == 0;
        if (m_firstModelLayer && !m_modelBaseKnown) {
            // The models' first layer is as thick as the settings say, over a raft too.
            m_modelBaseKnown = true;
            m_result.modelBase = m_settings.offset[2] +
                                 (m_result.raftLayers > 0 ? z - m_settings.firstLayerHeight : 0.0);
        }
        if (m_firstModelLayer) {
            m_firstLayerThickness = thickness;
            m_brim.clear();
        }
        m_result.layers += 1;
        m_result.raftLayers += m_raftLayer ? 1 : 0;
        const int layer = m_result.layers;

        // A layer of little area is slowed down so that it cools as one of
        // the threshold's area would.
        m_slowFactor = 1.0;
        if (m_settings.slowArea > 0 && area < m_settings.slowArea && !m_raftLayer) {
            m_slowFactor = std::pow(std::max(area, 0.0) / m_settings.slowArea,
                                    static_cast<double>(m_settings.slowRate));
        }

        std::string& out = m_text;
        out += ";layer:";
        appendNumber(out, thickness, 3);
        out += '\n';
        applySteps(layer);
        while (!m_pauses.empty() && m_pauses.front() <= layer) {
            if (m_pauses.front() == layer) {
                out += m_settings.flavor == GcodeFlavor::Marlin ? "M0 ;pause\n" : "M25 ;pause\n";
            }
            m_pauses.erase(m_pauses.begin());
        }
        if (m_layerNumber > 0 && m_layerNumber < m_settings.brimLayers && !m_brim.empty()) {
            printBrimAgain(engineZ, thickness);
        }
    }

    // A layer over heights where nothing was printed lays one strand of the
    // job's height, not one as thick as the stretch: what the G-code says the
    // layer is, and what a preview draws. Raft layers, and the models' first
    // layer over the raft's own gap, keep theirs.
    double strandHeight(double thickness, bool firstLayer) const {
        if (m_settings.tallestLayer <= 0 || m_raftLayer || m_lastRaft) {
            return thickness;
        }
        return std::min(thickness,
                        firstLayer ? firstLayerHeight() : double(m_settings.tallestLayer));
    }

    double firstLayerHeight() const {
        return std::max(m_settings.firstLayerHeight, m_settings.tallestLayer);
    }

    // A layer with nothing printed under it at all, within the supports' top
    // gap and one layer more below it, stands over an empty stretch of the
    // whole job: the engine found no outline there (a mesh with holes or
    // slits), and what comes above prints in the air. So does a first layer
    // far above the plate. Above the raft the model starts after a gap of its
    // own.
    void noteEmptyStretch(double below, double thickness, double layer) {
        const bool afterRaft = m_lastRaft && below > 0.0;
        if (m_settings.tallestLayer <= 0 || m_raftLayer || afterRaft ||
            thickness <= layer + m_settings.supportGap + m_settings.tallestLayer + kEpsilonZ) {
            return;
        }
        const double offset = m_settings.offset[2];
        EmptyStretch stretch;
        stretch.below = below + offset;
        stretch.above = below + thickness + offset;
        m_result.emptyStretches.push_back(stretch);
    }

    // The parts of the models found on nothing join the stretches.
    void takeParts() {
        if (!m_parts) {
            return;
        }
        const double offset = m_settings.offset[2];
        for (const PartOnNothing& part : m_parts->found()) {
            EmptyStretch stretch;
            stretch.below = part.below + offset;
            stretch.above = part.above + offset;
            stretch.ofPart = true;
            std::copy(std::begin(part.box), std::end(part.box), std::begin(stretch.box));
            stretch.onSupports = part.onSupports;
            m_result.emptyStretches.push_back(stretch);
        }
    }

    // Where nothing at all is printed, a part that starts above it stands
    // on nothing too: the whole job's stretch is told only when no part's
    // tells it. Told from the bottom up.
    void keepStretchesOnce() {
        takeParts();
        std::vector<EmptyStretch>& all = m_result.emptyStretches;
        const auto told = [&all](const EmptyStretch& s) {
            return !s.ofPart && std::any_of(all.begin(), all.end(), [&s](const EmptyStretch& b) {
                return b.ofPart && b.below <= s.below + kEpsilonZ && b.above >= s.above - kEpsilonZ;
            });
        };
        all.erase(std::remove_if(all.begin(), all.end(), told), all.end());
        std::stable_sort(all.begin(), all.end(), [](const EmptyStretch& a, const EmptyStretch& b) {
            return a.below < b.below;
        });
    }

    // A small layer's wait before the next one, off the print's top.
    void delayAfterLayer(double area) {
        if (m_settings.delayArea <= 0 || area >= m_settings.delayArea || m_raftLayer) {
            return;
        }
        const double seconds =
            m_settings.longestDelay * (1.0 - std::max(area, 0.0) / m_settings.delayArea);
        const long ms = std::lround(seconds * 1000.0);
        if (ms > 0) {
            m_text += "G4 P" + std::to_string(ms) + '\n';
        }
    }

    // The values of every step list that take effect at this layer. A step
    // of a layer that printed no marker of its own takes effect at the next.
    void applySteps(int layer) {
        std::string& out = m_text;
        for (int e = 0; e < 2; ++e) {
            float value;
            if (stepAt(m_settings.extruderTemps[e], m_tempIndex[e], layer, value) &&
                m_settings.extruderUsed[e]) {
                m_tempStep[e] = value;
                out += "M104 S" + number(value, 0) + " T" + std::to_string(e) + '\n';
            }
            if (stepAt(m_settings.fans[e], m_fanIndex[e], layer, value)) {
                m_fanStep[m_settings.extruderFan[e]] = value;
                if (value >= 0) {
                    out += fanCommand(m_settings.extruderFan[e], value / 100.0 * 255.0);
                }
            }
        }
        float value;
        if (stepAt(m_settings.auxFans, m_auxIndex, layer, value) && value >= 0) {
            out += fanCommand(kAuxFan, value / 100.0 * 255.0);
        }
        if (stepAt(m_settings.platformTemps, m_platIndex, layer, value)) {
            out += "M140 S" + number(value, 0) + '\n';
        }
        if (stepAt(m_settings.chamberTemps, m_chamberIndex, layer, value)) {
            out += "M141 S" + number(value, 0) + '\n';
        }
    }

    static bool stepAt(const StepList& steps, std::size_t& index, int layer, float& value) {
        bool any = false;
        while (index < steps.size() && steps[index].first <= layer) {
            value = steps[index].second;
            any = true;
            ++index;
        }
        return any;
    }

    std::string fanCommand(int fan, double speed) const {
        return fanLine(m_settings.flavor, fan, speed);
    }

    // Lines of one travel that lifts: held until it is known how far the
    // travel goes, since a short one does not lift.
    bool holdHop(std::string_view line) {
        if (m_settings.leastHopTravel <= 0) {
            return false;
        }
        const bool move = startsWith(line, "G0 ") || startsWith(line, "G1 ");
        if (!m_hopHeld) {
            if (!move) {
                return false;
            }
            const Words words(line);
            double z = 0;
            double ignored = 0;
            if (!words.value('Z', z) || words.value('X', ignored) || words.value('Y', ignored) ||
                words.value('E', ignored) || !m_engine.zKnown || z <= m_engine.z + kEpsilonZ) {
                return false;
            }
            m_hopHeld = true;
            m_hopBase = m_engine.z;
            m_hopTravel = 0;
            m_hopX = m_engine.x;
            m_hopY = m_engine.y;
            m_hopLines.emplace_back(line);
            return true;
        }
        m_hopLines.emplace_back(line);
        if (line.empty() || line[0] == ';') {
            return true;
        }
        const Words words(line);
        double x = m_hopX;
        double y = m_hopY;
        double z = 0;
        double e = 0;
        const bool planar = move && (words.value('X', x) | words.value('Y', y));
        if (!move || words.value('E', e)) {
            flushHop(); // anything but a travel ends the hold as it is
            return true;
        }
        if (planar) {
            m_hopTravel += std::hypot(x - m_hopX, y - m_hopY);
            m_hopX = x;
            m_hopY = y;
        }
        if (words.value('Z', z) && !planar && z <= m_hopBase + kEpsilonZ) {
            flushHop(m_hopTravel < m_settings.leastHopTravel && z >= m_hopBase - kEpsilonZ);
        }
        return true;
    }

    // Writes the held lines; without their lift and descent when `flat`.
    void flushHop(bool flat = false) {
        if (!m_hopHeld) {
            return;
        }
        m_hopHeld = false;
        std::vector<std::string> lines;
        lines.swap(m_hopLines);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (flat && (i == 0 || i + 1 == lines.size())) {
                m_engine.follow(lines[i]); // the speed it set still counts
                continue;
            }
            // The travel between stays at the height it would have left.
            m_flatZ = flat ? m_hopBase : -1.0;
            emitLine(lines[i]);
        }
        m_flatZ = -1.0;
    }

    void emit(std::string_view line) {
        if (holdHop(line)) {
            return;
        }
        emitLine(line);
    }

    void emitLine(std::string_view line) {
        if (line.empty()) {
            return;
        }
        if (line[0] == ';') {
            if (startsWith(line, m_dialect.kindMarker)) {
                m_engineKind = kindOf(line.substr(m_dialect.kindMarker.size()));
                m_kind = currentKind();
                m_runLength = 0;
                m_brimOpen = false;
            } else if (!m_dialect.meshMarker.empty() && startsWith(line, m_dialect.meshMarker)) {
                const std::string_view path = line.substr(m_dialect.meshMarker.size());
                const auto among = [path](const std::vector<std::string>& paths) {
                    return std::find(paths.begin(), paths.end(), path) != paths.end();
                };
                m_wallMesh = among(m_settings.wallMeshes);
                m_towerMesh = among(m_settings.towerMeshes);
                m_kind = currentKind();
            }
            return; // the engine's other remarks are not the printers' business
        }
        std::string& out = m_text;
        if (startsWith(line, "G0 ") || startsWith(line, "G1 ")) {
            emitMove(line);
        } else if (line[0] == 'T') {
            emitToolChange(line);
        } else if (startsWith(line, "G92 ")) {
            emitG92(line);
        } else if (startsWith(line, "M104") || startsWith(line, "M109")) {
            emitTemperature(line);
        } else if (startsWith(line, "M106") || startsWith(line, "M107")) {
            emitFan(line);
        } else if (startsWith(line, "M82") || startsWith(line, "M83")) {
            // Extrusion stays absolute; the start code says so once.
        } else {
            const std::size_t comment = line.find(';');
            std::string_view command = line.substr(0, comment);
            while (!command.empty() && command.back() == ' ') {
                command.remove_suffix(1);
            }
            if (!command.empty()) {
                out.append(command.data(), command.size());
                out += '\n';
            }
        }
    }

    // The extrude ratio the G-code states for the current kind of move.
    float currentRatio() const {
        const std::size_t k = index(m_kind);
        if (m_raftLayer) {
            return m_raftTop ? m_settings.raftTopRatio : m_settings.raftRatio;
        }
        return m_firstModelLayer ? m_settings.firstLayerRatio[k] : m_settings.kindRatio[k];
    }

    // What the engine's extrusion of the current kind of move is multiplied by.
    double extrusionFactor() const {
        if (m_raftLayer) {
            return m_raftTop ? m_settings.raftTopRatio : m_settings.raftRatio;
        }
        return m_firstModelLayer ? m_settings.firstLayerFactor[index(m_kind)] : 1.0;
    }

    void markStructure() {
        const std::size_t k = index(m_kind);
        static const std::string raft = kRaftWord;
        static const std::string wall = kWallWord;
        const std::string& word = m_raftLayer ? raft : m_wallMesh ? wall : m_settings.kindWord[k];
        const float ratio = currentRatio();
        std::string& out = m_text;
        if (!word.empty() && word != m_markedWord) {
            m_markedWord = word;
            out += ";structure:" + word + '\n';
        }
        if (ratio != m_markedRatio) {
            m_markedRatio = ratio;
            out += ";extrude_ratio:";
            appendNumber(out, ratio, 4);
            out += '\n';
        }
    }

    // The engine's kind of move, but the prime tower's for a tower mesh's
    // shells.
    MoveKind currentKind() const {
        return m_towerMesh && isModelKind(m_engineKind) ? MoveKind::PrimeTower : m_engineKind;
    }

    MoveKind kindOf(std::string_view word) const {
        for (const auto& kind : m_dialect.kinds) {
            if (word == kind.first) {
                return kind.second;
            }
        }
        return MoveKind::Other;
    }

    // The speed an extruding move of `length` mm is printed at, from the
    // engine's: the limits of the settings, the slow start of wall loops and
    // the slow-down of small layers.
    double printSpeed(double engineSpeed, double length, double x, double y) {
        double speed = engineSpeed;
        if (m_kind == MoveKind::InnerWall && m_hiddenShells && !m_raftLayer && !m_firstModelLayer) {
            speed *= m_settings.hiddenShellFactor;
        }
        const auto cap = [&](float limit) {
            if (limit > 0) {
                speed = std::min(speed, limit * 60.0);
            }
        };
        if (m_supported && isModelKind(m_kind) && onSupport(x, y)) {
            cap(isWall(m_kind) ? m_settings.supportedShellSpeed : m_settings.supportedInfillSpeed);
        }
        if (isModelKind(m_kind)) {
            cap(m_settings.thinLineSpeed);
        }
        if (m_layerNumber > 0 && m_layerNumber <= m_settings.firstFewLayers) {
            cap(m_settings.firstFewLayersSpeed);
        }
        if (isWall(m_kind) && m_settings.startDistance > 0 &&
            speed > m_settings.startThreshold * 60.0) {
            const double along = m_runLength + length / 2.0;
            const double share =
                m_settings.startRatio +
                (1.0 - m_settings.startRatio) * std::min(1.0, along / m_settings.startDistance);
            speed = std::max(speed * share, m_settings.startThreshold * 60.0);
        }
        m_runLength += length;
        if (m_slowFactor < 1.0) {
            speed = std::min(speed, std::max(speed * m_slowFactor, m_settings.slowestSpeed * 60.0));
        }
        return speed;
    }

    // A point of this layer that lies on the supports' top: near a support
    // line of a layer just below, and not on the model's lines below.
    bool onSupport(double x, double y) const {
        if (m_supportBelowZ < 0 || m_supportBelow.empty() ||
            m_lastLayerZ - m_supportBelowZ >
                m_settings.supportGap + 2.0 * m_lastThickness + kEpsilonZ) {
            return false;
        }
        return m_supportBelow.near(x, y, m_settings.supportReach) &&
               !m_modelBelow.near(x, y, 0.5 * m_settings.pathWidth);
    }

    // One move as written: the plate's coordinates, E continuous per
    // extruder, and F and Z stated whenever they differ from what the
    // printer holds.
    void emitMove(std::string_view line) {
        const Words words(line);
        const int tool = m_engine.tool;
        const double eBefore = m_engine.e[tool];
        const double xBefore = m_engine.x;
        const double yBefore = m_engine.y;
        double e = 0;
        const bool hasE = words.value('E', e);
        double xyz[3];
        bool has[3];
        const char axes[3] = {'X', 'Y', 'Z'};
        for (int a = 0; a < 3; ++a) {
            has[a] = words.value(axes[a], xyz[a]);
        }
        double length = 0;
        const bool extrudes = m_engine.followWords(words, true, &length) && m_engine.zKnown;
        const bool planar = has[0] || has[1];
        if (planar) {
            markStructure();
        }
        if (!planar && !extrudes) {
            m_runLength = 0;
        }

        double delta = hasE ? e - eBefore : 0.0;
        if (extrudes) {
            delta *= extrusionFactor();
            if (m_firstModelLayer && m_settings.brimLayers > 1 && m_kind == MoveKind::Adhesion) {
                recordBrim(delta, xBefore, yBefore);
            } else {
                m_brimOpen = false;
            }
        } else if (planar) {
            m_runLength = 0;
            m_brimOpen = false;
        }

        // Z of the plate: the engine's, moved by the layers left out or
        // printed twice, and raised for the first supports above the raft.
        double z = (m_flatZ >= 0 ? m_flatZ : m_engine.z) + m_zShift + m_settings.offset[2];
        if (extrudes && isSupportKind(m_kind) && !m_raftLayer && m_result.raftLayers > 0 &&
            m_supportOnRaft < 0) {
            m_supportOnRaft = m_result.layers;
        }
        if (isSupportKind(m_kind) && m_supportOnRaft == m_result.layers) {
            z += m_settings.supportRaftGap;
        }
        if (extrudes && !has[2] && m_zWritten && std::fabs(z - m_writtenZ) > 1e-4) {
            writeZ(z);
        }

        const double midX = (xBefore + m_engine.x) / 2.0 + m_settings.offset[0];
        const double midY = (yBefore + m_engine.y) / 2.0 + m_settings.offset[1];
        const double speed = extrudes ? printSpeed(m_engine.f, length, midX, midY) : m_engine.f;
        // The skirt or brim lies on the plate: what stands over it is
        // told over the plate.
        if (extrudes && m_parts && (m_kind != MoveKind::Adhesion || m_raftLayer)) {
            const PrintedBy by = m_raftLayer                          ? PrintedBy::Other
                                 : isModelKind(m_kind) && !m_wallMesh ? PrintedBy::Model
                                 : isSupportKind(m_kind)              ? PrintedBy::Support
                                                                      : PrintedBy::Other;
            m_parts->add(xBefore + m_settings.offset[0], yBefore + m_settings.offset[1],
                         m_engine.x + m_settings.offset[0], m_engine.y + m_settings.offset[1], by);
        }
        if (extrudes && m_supported) {
            SegmentGrid& grid = isSupportKind(m_kind) ? m_supportNow : m_modelNow;
            grid.add(xBefore + m_settings.offset[0], yBefore + m_settings.offset[1],
                     m_engine.x + m_settings.offset[0], m_engine.y + m_settings.offset[1]);
        }
        const bool travel = words.command == "G0";
        std::string& out = m_text;
        out += travel && !m_settings.travelAsG1 ? "G0" : "G1";
        bool speedWritten = false;
        for (std::string_view word : words) {
            const char letter = word.empty() ? '\0' : word[0];
            const int axis = letter == 'X' ? 0 : letter == 'Y' ? 1 : letter == 'Z' ? 2 : -1;
            if (axis >= 0 && has[axis]) {
                out += ' ';
                out += letter;
                const double value = axis == 2 ? z : xyz[axis] + m_settings.offset[axis];
                appendNumber(out, value, 3);
            } else if (letter == 'E' && hasE) {
                out += " E";
                m_outE[tool] += delta;
                appendNumber(out, m_outE[tool], 5);
            } else if (letter == 'F') {
                if (speed != m_writtenF || speed == m_engine.f) {
                    out += " F";
                    appendNumber(out, speed, 1);
                    m_writtenF = speed;
                }
                speedWritten = true;
            } else {
                out += ' ';
                out.append(word.data(), word.size());
            }
        }
        if (!speedWritten && speed != m_writtenF && m_writtenF >= 0) {
            out += " F";
            appendNumber(out, speed, 1);
            m_writtenF = speed;
        } else if (!speedWritten && m_writtenF < 0) {
            m_writtenF = speed;
        }
        out += '\n';
        if (has[2]) {
            m_writtenZ = z;
            m_zWritten = true;
        }

        for (int a = 0; a < 2; ++a) {
            if (has[a]) {
                m_position[a] = static_cast<float>(xyz[a] + m_settings.offset[a]);
                m_known[a] = true;
            }
        }
        if (m_zWritten) {
            m_position[2] = static_cast<float>(m_writtenZ);
            m_known[2] = true;
        }
        if (extrudes && m_known[0] && m_known[1] && m_known[2]) {
            extend();
        }
    }

    void writeZ(double z) {
        m_text += "G1 Z";
        appendNumber(m_text, z, 3);
        m_text += '\n';
        m_writtenZ = z;
        m_zWritten = true;
    }

    void extend() {
        for (int a = 0; a < 3; ++a) {
            if (m_extruded) {
                m_result.range[a] = std::min(m_result.range[a], m_position[a]);
                m_result.range[a + 3] = std::max(m_result.range[a + 3], m_position[a]);
            } else {
                m_result.range[a] = m_result.range[a + 3] = m_position[a];
            }
        }
        m_extruded = true;
        if (besidePlate()) {
            m_result.offPlate |= 1u << static_cast<unsigned>(partOf());
        }
    }

    PrintPart partOf() const {
        return m_raftLayer                      ? PrintPart::Raft
               : m_kind == MoveKind::Adhesion   ? PrintPart::SkirtOrBrim
               : isSupportKind(m_kind)          ? PrintPart::Supports
               : m_kind == MoveKind::PrimeTower ? PrintPart::PrimeTower
                                                : PrintPart::Models;
    }

    bool besidePlate() const {
        for (int a = 0; a < 2; ++a) {
            const double half = m_settings.size[a] / 2.0 + kPlateSlack;
            if (std::fabs(m_position[a] - static_cast<double>(m_settings.center[a])) > half) {
                return true;
            }
        }
        return false;
    }

    // The brim of the first layer, kept to be printed again above it: its
    // extruding moves, a new path after every break.
    void recordBrim(double delta, double fromX, double fromY) {
        if (!m_brimOpen) {
            m_brim.emplace_back();
            m_brim.back().xy = {fromX, fromY};
            m_brimOpen = true;
        }
        BrimPath& path = m_brim.back();
        path.xy.push_back(m_engine.x);
        path.xy.push_back(m_engine.y);
        path.e.push_back(delta);
        path.speed.push_back(m_engine.f);
    }

    // The first layer's brim once more at the start of this layer, its
    // extrusion in proportion to the layers' thickness; the engine's own
    // lines then go on as it left them, retracted or not.
    void printBrimAgain(double engineZ, double thickness) {
        const int tool = m_engine.tool;
        const double scale = m_firstLayerThickness > 0 ? thickness / m_firstLayerThickness : 1.0;
        const double retract = m_settings.retractLength[tool];
        std::string& out = m_text;
        const auto speedWord = [&](double speed) {
            if (speed != m_writtenF) {
                out += " F";
                appendNumber(out, speed, 1);
                m_writtenF = speed;
            }
        };
        const auto moveE = [&](double delta, double speed) {
            m_outE[tool] += delta;
            out += "G1";
            speedWord(speed);
            out += " E";
            appendNumber(out, m_outE[tool], 5);
            out += '\n';
        };
        const bool wasRetracted = m_engine.retracted[tool];
        bool retracted = wasRetracted;
        const double z = engineZ + m_zShift + m_settings.offset[2];
        for (const BrimPath& path : m_brim) {
            if (!retracted && retract > 0) {
                moveE(-retract, m_settings.retractSpeed[tool] * 60.0);
                retracted = true;
            }
            if (!m_zWritten || std::fabs(z - m_writtenZ) > 1e-4) {
                out += m_settings.travelAsG1 ? "G1" : "G0";
                speedWord(m_settings.zSpeed * 60.0);
                out += " Z";
                appendNumber(out, z, 3);
                out += '\n';
                m_writtenZ = z;
                m_zWritten = true;
            }
            out += m_settings.travelAsG1 ? "G1" : "G0";
            speedWord(m_settings.travelSpeed * 60.0);
            out += " X";
            appendNumber(out, path.xy[0] + m_settings.offset[0], 3);
            out += " Y";
            appendNumber(out, path.xy[1] + m_settings.offset[1], 3);
            out += '\n';
            if (retracted && retract > 0) {
                moveE(retract, m_settings.primeSpeed[tool] * 60.0);
            }
            retracted = false;
            m_markedWord.clear();
            const MoveKind kind = m_kind;
            m_kind = MoveKind::Adhesion;
            markStructure();
            m_kind = kind;
            for (std::size_t i = 0; i < path.e.size(); ++i) {
                const double x = path.xy[2 * i + 2];
                const double y = path.xy[2 * i + 3];
                m_outE[tool] += path.e[i] * scale;
                out += "G1";
                speedWord(path.speed[i]);
                out += " X";
                appendNumber(out, x + m_settings.offset[0], 3);
                out += " Y";
                appendNumber(out, y + m_settings.offset[1], 3);
                out += " E";
                appendNumber(out, m_outE[tool], 5);
                out += '\n';
                m_position[0] = static_cast<float>(x + m_settings.offset[0]);
                m_position[1] = static_cast<float>(y + m_settings.offset[1]);
                m_position[2] = static_cast<float>(z);
                m_known[0] = m_known[1] = m_known[2] = true;
                extend();
            }
        }
        if (wasRetracted && !retracted && retract > 0) {
            moveE(-retract, m_settings.retractSpeed[tool] * 60.0);
        }
        m_markedWord.clear();
        m_markedRatio = -1.0f;
    }

    void emitToolChange(std::string_view line) {
        const int before = m_engine.tool;
        m_engine.follow(line);
        const int tool = m_engine.tool;
        if (tool != before) {
            m_result.toolChanges += 1;
        }
        std::string& out = m_text;
        out += m_settings.flavor == GcodeFlavor::Marlin ? "T" : "M108 T";
        out += std::to_string(tool);
        out += "\nG92 E";
        appendNumber(out, m_outE[tool], 5);
        out += '\n';
    }

    void emitG92(std::string_view line) {
        const Words words(line);
        m_engine.follow(line); // the same filament position goes on under a new engine value
        double ignored;
        if (words.value('X', ignored) || words.value('Y', ignored) || words.value('Z', ignored)) {
            fail("the engine's G-code moves its origin (G92 with a coordinate)");
        }
    }

    void emitTemperature(std::string_view line) {
        const Words words(line);
        const bool wait = words.command == "M109";
        double tool = m_engine.tool;
        words.value('T', tool);
        double temp = 0;
        if (!words.value('S', temp)) {
            return; // nothing to set
        }
        const int t = tool == 1 ? 1 : 0;
        if (m_tempStep[t] >= 0 && temp > 0 && isPrintTemp(t, temp)) {
            temp = m_tempStep[t];
        }
        std::string& out = m_text;
        const std::string s = number(temp, 0);
        const std::string name = std::to_string(t);
        if (m_settings.flavor == GcodeFlavor::Marlin) {
            out += (wait ? "M109 S" : "M104 S") + s + " T" + name + '\n';
        } else {
            // The maker's firmware reads "M109 ... T" as a duplicate or mirror
            // switch: heat, then wait for the tool by itself.
            out += "M104 S" + s + " T" + name + '\n';
            if (wait) {
                out += "M6 T" + name + '\n';
            }
        }
    }

    bool isPrintTemp(int tool, double temp) const {
        return std::fabs(temp - m_settings.extruderTemp[tool]) < 0.5 ||
               std::fabs(temp - m_settings.firstLayerTemp[tool]) < 0.5;
    }

    void emitFan(std::string_view line) {
        const Words words(line);
        double fan = 0;
        words.value('P', fan);
        double speed = 0;
        if (words.command == "M106" && !words.value('S', speed)) {
            speed = 255;
        }
        const int f = std::clamp(static_cast<int>(fan), 0, kAuxFan);
        if (m_fanStep[f] >= 0) {
            speed = m_fanStep[f] / 100.0 * 255.0;
        }
        m_text += fanCommand(f, speed);
    }

    const GcodeDialect& m_dialect;
    const RewriteSettings& m_settings;
    Assembler& m_out;
    std::string m_text; // what the layer becomes
    RewriteResult m_result;
    // Until the first printed layer the start code is not written, and what
    // the engine writes before that layer waits here.
    bool m_started = false;
    std::string m_waiting;

    std::string m_layerText;
    bool m_inLayer = false;
    int m_layerNumber = 0;
    bool m_raftLayer = false;
    bool m_modelBaseKnown = false;
    bool m_lastRaft = false; // the layer before was a raft layer
    bool m_raftTop = false;
    bool m_hiddenShells = false; // the layer prints no solid infill
    int m_raftSeen = 0;          // raft layers of the engine met so far
    bool m_firstModelLayer = false;
    double m_lastLayerZ = 0;
    double m_lastEngineZ = 0;
    double m_lastThickness = 0;
    double m_firstLayerThickness = 0;
    double m_zShift = 0;      // added to the engine's Z from the raft's copies on
    int m_supportOnRaft = -1; // the printed layer of the first supports above the raft
    double m_slowFactor = 1.0;

    EngineState m_engine;
    double m_outE[2] = {0, 0};
    double m_writtenF = -1; // what the printer holds; -1 not yet known
    double m_writtenZ = 0;
    bool m_zWritten = false;
    float m_position[3] = {0, 0, 0};
    bool m_known[3] = {false, false, false};
    bool m_extruded = false;

    MoveKind m_kind = MoveKind::Other;       // of the lines now, as written
    MoveKind m_engineKind = MoveKind::Other; // as the engine marked them
    bool m_wallMesh = false;                 // the lines print the wall around the models
    bool m_towerMesh = false;                // the lines print a prime tower
    double m_runLength = 0;                  // extruded since the last travel, for the slow start
    std::string m_markedWord;
    float m_markedRatio = -1.0f;

    bool m_hopHeld = false;
    std::vector<std::string> m_hopLines;
    double m_hopBase = 0;
    double m_hopTravel = 0;
    double m_hopX = 0;
    double m_hopY = 0;
    double m_flatZ = -1.0; // the engine's height a travel stays at when its lift is dropped

    bool m_supported; // shells and infill on supports have speeds of their own
    SegmentGrid m_supportNow;
    SegmentGrid m_supportBelow;
    double m_supportBelowZ = -1;
    SegmentGrid m_modelNow;
    SegmentGrid m_modelBelow;

    std::vector<BrimPath> m_brim;
    bool m_brimOpen = false;

    // The parts of the models that stand on nothing; none without a layer height.
    std::unique_ptr<PartsOnNothing> m_parts;

    std::vector<int> m_pauses;
    std::size_t m_tempIndex[2] = {0, 0};
    std::size_t m_fanIndex[2] = {0, 0};
    std::size_t m_auxIndex = 0;
    std::size_t m_platIndex = 0;
    std::size_t m_chamberIndex = 0;
    float m_tempStep[2] = {-1, -1};
    float m_fanStep[3] = {-1, -1, -1};
};

} // namespace

std::string number(double value, int decimals) {
    std::string text;
    appendNumber(text, value, decimals);
    return text;
}

namespace {

// The temperature an extruder heats to before the print: its first layer's
// (a raft's bottom is printed hotter), or a change at the first layer.
int initialTemp(const RewriteSettings& s, int e) {
    int temp = s.firstLayerTemp[e];
    for (const auto& step : s.extruderTemps[e]) {
        if (step.first <= 1) {
            temp = static_cast<int>(std::lround(step.second));
        }
    }
    return temp;
}

// The print range stands at the top of the file but is known only at its
// end: its line is written as blanks of this width and filled in then.
constexpr std::size_t kRangeWidth = 96;

std::string rangeLine(const RewriteSettings& s, const RewriteResult& r) {
    std::string line;
    if (s.flavor == GcodeFlavor::Marlin) {
        line = "Q603 MINX" + number(r.range[0], 3) + " MAXX" + number(r.range[3], 3) + " MINY" +
               number(r.range[1], 3) + " MAXY" + number(r.range[4], 3) + " Z" +
               number(r.range[5], 3);
    } else {
        // The maker's range is symmetric about the plate's centre.
        const double x = std::max(std::fabs(r.range[0]), std::fabs(r.range[3]));
        const double y = std::max(std::fabs(r.range[1]), std::fabs(r.range[4]));
        line = "M118 X" + number(x, 3) + " Y" + number(y, 3) + " Z" + number(r.range[5], 3);
    }
    if (line.size() + 2 > kRangeWidth) {
        fail("the print range does not fit its line: " + line);
    }
    line += " ;";
    line.resize(kRangeWidth, ' ');
    return line;
}

// A printer cannot lay filament beyond its axes: it would stop at their ends
// and print the rest of the layer there. Such a job is refused, saying where
// the print reaches.
void checkInsideMachine(const RewriteSettings& s, const RewriteResult& r) {
    // Said in the words the window reads back (FitReason).
    ModelsFit fit;
    ModelsFit::Print& print = fit.print;
    for (int a = 0; a < 2; ++a) {
        const double low = static_cast<double>(s.center[a]) - s.size[a] / 2.0;
        const double high = static_cast<double>(s.center[a]) + s.size[a] / 2.0;
        if (r.range[a] < low - kPlateSlack || r.range[a + 3] > high + kPlateSlack) {
            print.parts = r.offPlate;
            print.side[a] = {true, static_cast<float>(r.range[a]),
                             static_cast<float>(r.range[a + 3]), static_cast<float>(low),
                             static_cast<float>(high)};
            fail(fitReason(fit));
        }
    }
    if (r.range[5] > static_cast<double>(s.size[2]) + kHeightSlack) {
        print.tooHigh = true;
        print.top = static_cast<float>(r.range[5]);
        print.height = s.size[2];
        fail(fitReason(fit));
    }
}

// The filament the purge line lays, mm of the first extruder's; 0 when
// none is laid. The line is as long at either end and edge.
double wipeExtrusion(const RewriteSettings& s) {
    const RewriteSettings::WipeLine& w = s.wipe;
    const PurgeLine line = purgeLineOf(s, w);
    if (!line.laid()) {
        return 0;
    }
    const double length = std::fabs(line.x1 - line.x0);
    return length * w.width * w.height * w.flow / s.filamentArea[s.firstExtruder];
}

// The purge line's moves: down to its height, to its start, along it. E
// goes on from there through the print, as everywhere in the job.
std::string wipeLine(const RewriteSettings& s, const PurgePlacement& purge) {
    const PurgeLine& line = purge.line;
    if (!line.laid()) {
        return {};
    }
    return "G1 Z" + number(purge.wipe.height, 3) + " F" + number(s.zSpeed * 60.0, 1) + "\nG1 X" +
           number(line.x0, 3) + " Y" + number(line.y, 3) + " F" + number(s.travelSpeed * 60.0, 1) +
           "\nG1 X" + number(line.x1, 3) + " Y" + number(line.y, 3) + " E" +
           number(wipeExtrusion(s), 5) + " F" + number(purge.wipe.speed * 60.0, 1) + '\n';
}

// What follows the print range at the start.
std::string startCode(const RewriteSettings& s, const PurgePlacement& purge) {
    const bool marlin = s.flavor == GcodeFlavor::Marlin;
    std::string code;
    if (s.platformTemp > 0) {
        code += "M140 S" + std::to_string(s.platformTemp) + '\n';
    }
    for (int e = 0; e < 2; ++e) {
        if (s.extruderUsed[e]) {
            code += "M104 S" + std::to_string(initialTemp(s, e)) + " T" + std::to_string(e) + '\n';
        }
    }
    if (s.chamber) {
        code += "M141 S" + std::to_string(s.chamberTemp) + '\n';
    }
    if (s.motorCurrents) {
        // The motors' currents in percent: X, Y, Z and each extruder's.
        const int* c = s.motorCurrent;
        code += "M907 X" + std::to_string(c[0]) + " Y" + std::to_string(c[1]) + " Z" +
                std::to_string(c[2]) + (marlin ? " E" : " A") + std::to_string(c[3]) + " B" +
                std::to_string(c[4]) + '\n';
    }
    code += "G28\n";
    if (!marlin && s.dittoMode >= 0) {
        // Duplicate (T0) or mirror (T1) printing with the second carriage.
        code += "M109 S" + std::to_string(initialTemp(s, 0)) + " T" + std::to_string(s.dittoMode) +
                '\n';
    }
    if (s.platformTemp > 0) {
        code += "M190 S" + std::to_string(s.platformTemp) + '\n';
    }
    for (int e = 0; e < 2; ++e) {
        if (s.extruderUsed[e]) {
            const std::string name = std::to_string(e);
            code += marlin ? "M109 S" + std::to_string(initialTemp(s, e)) + " T" + name + '\n'
                           : "M6 T" + name + '\n';
        }
    }
    if (s.chamber && s.chamberPreheatSeconds > 0) {
        // The chamber is held at its temperature a while, so that the
        // machine's parts are as warm as its air.
        code += "M191 S" + std::to_string(s.chamberTemp) + "\nG4 S" +
                std::to_string(s.chamberPreheatSeconds) + '\n';
    }
    code += (marlin ? "T" : "M108 T") + std::to_string(s.firstExtruder) + '\n';
    if (s.linearAdvance) {
        for (int e = 0; e < 2; ++e) {
            if (s.extruderUsed[e]) {
                code += "M900 K" + number(s.linearAdvanceK[e], 4) + " T" + std::to_string(e) + '\n';
            }
        }
    }
    if (s.backFanSpeed >= 0) {
        code += fanLine(s.flavor, kBackFan, s.backFanSpeed / 100.0 * 255.0);
    }
    if (s.auxFanSpeed >= 0) {
        code += fanLine(s.flavor, kAuxFan, s.auxFanSpeed / 100.0 * 255.0);
    }
    code += "M82\nG92 E0\n";
    if (s.wipe.length > 0) {
        code += wipeLine(s, purge);
    }
    return code;
}

std::string endCode(const RewriteSettings& s, const RewriteResult& r) {
    const bool marlin = s.flavor == GcodeFlavor::Marlin;
    std::string code = ";end\n";
    for (int e = 0; e < 2; ++e) {
        if (s.extruderUsed[e]) {
            code += "M104 S0 T" + std::to_string(e) + '\n';
        }
    }
    if (s.platformTemp > 0) {
        code += "M140 S0\n";
    }
    if (s.chamber) {
        code += "M141 S0\n";
    }
    for (int fan : {0, 1}) {
        if (fan == 0 || s.extruderFan[1] == 1) {
            code += marlin ? (fan ? "M107 P1\n" : "M107\n") : "M107 T" + std::to_string(fan) + '\n';
        }
    }
    if (s.auxFanSpeed >= 0 || !s.auxFans.empty()) {
        code += fanLine(s.flavor, kAuxFan, 0);
    }
    // Clear of the print, within the machine.
    const double lift = std::min<double>(r.range[5] + 10.0, s.size[2]);
    if (lift > r.range[5]) {
        code += "G1 Z" + number(lift, 3) + " F600\n";
    }
    if (s.stopAtCenter) {
        code += "G1 X" + number(s.center[0], 3) + " Y" + number(s.center[1], 3) + " F3000\n";
    } else {
        code += "G28 X Y\n";
    }
    code += "M84\n";
    return code;
}

void removeFile(const std::string& path) {
    std::remove(path.c_str());
}

// The header lines of what only the end of the rewriting shows.
std::string lateHeader(const RewriteResult& r) {
    std::string text;
    for (const std::string& warning : rewriteWarnings(r)) {
        text += ";warning: " + warning + '\n';
    }
    for (const EmptyStretch& stretch : r.emptyStretches) {
        text += ";empty_stretch:" + number(stretch.below, 3) + ',' + number(stretch.above, 3);
        if (stretch.ofPart) {
            for (float edge : stretch.box) {
                text += ',' + number(edge, 3);
            }
            text += stretch.onSupports ? ",supports" : "";
        }
        text += '\n';
    }
    if (!r.emptyStretches.empty() && std::fabs(r.modelBase) > 1e-4) {
        text += ";models_base:" + number(r.modelBase, 3) + '\n';
    }
    if (!r.pausesBeyond.empty()) {
        text += ";pause_beyond:";
        for (std::size_t i = 0; i < r.pausesBeyond.size(); ++i) {
            text += (i > 0 ? "," : "") + std::to_string(r.pausesBeyond[i]);
        }
        text += "\n;layer_count:" + std::to_string(r.layers) + '\n';
    }
    if (r.purgeUnderPrint) {
        text += ";purge_under_print:" + number(r.purgeLine[0], 3) + ',' +
                number(r.purgeLine[1], 3) + ',' + number(r.purgeLine[2], 3) + '\n';
    }
    return text;
}

// Copies `from` to `to` with `text` put in at byte `offset`.
void copyInserting(const std::string& from, const std::string& to, long long offset,
                   const std::string& text) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(from.c_str(), "rb"), std::fclose);
    if (!in) {
        fail("cannot read the G-code: " + std::string(std::strerror(errno)));
    }
    OutputFile out(to, "the G-code");
    std::vector<char> block(1 << 20);
    long long copied = 0;
    bool inserted = false;
    for (;;) {
        std::size_t want = block.size();
        if (!inserted) {
            want = static_cast<std::size_t>(std::min<long long>(want, offset - copied));
        }
        const std::size_t got = want > 0 ? std::fread(block.data(), 1, want, in.get()) : 0;
        out.write(std::string_view(block.data(), got));
        copied += static_cast<long long>(got);
        if (!inserted && copied == offset) {
            out.write(text);
            inserted = true;
        } else if (got < want) {
            break;
        }
    }
    if (std::ferror(in.get()) || !inserted) {
        fail("cannot read the G-code: " + std::string(std::strerror(errno)));
    }
    out.close();
}

} // namespace

std::vector<std::string> rewriteWarnings(const RewriteResult& result) {
    std::vector<std::string> said;
    for (const EmptyStretch& stretch : result.emptyStretches) {
        const std::string below = number(stretch.below, 3);
        const std::string above = number(stretch.above, 3);
        if (!stretch.ofPart) {
            said.push_back("nothing is printed between " + below + " and " + above +
                           " mm: the model has no outline there, and what lies above prints in "
                           "the air");
            continue;
        }
        const float* b = stretch.box;
        said.push_back(
            "the part of the models at X " + number(b[0], 1) + " to " + number(b[2], 1) + ", Y " +
            number(b[1], 1) + " to " + number(b[3], 1) + " mm starts at " + above +
            " mm with nothing of the models under it above " + below + " mm: " +
            (stretch.onSupports ? "it stands on supports alone" : "it prints in the air"));
    }
    if (!result.pausesBeyond.empty()) {
        std::string layers;
        for (std::size_t i = 0; i < result.pausesBeyond.size(); ++i) {
            layers += (i > 0 ? ", " : "") + std::to_string(result.pausesBeyond[i]);
        }
        said.push_back("pause layers " + layers + " lie beyond the job's " +
                       std::to_string(result.layers) + " layers: the print does not pause there");
    }
    if (result.purgeUnderPrint) {
        const float* l = result.purgeLine;
        said.push_back("the purge line at Y " + number(l[2], 1) + " mm from X " + number(l[0], 1) +
                       " to " + number(l[1], 1) +
                       " mm runs under the first layer's print, and so would it along either "
                       "edge of the plate: the first layer prints over it");
    }
    return said;
}

RewriteResult rewriteGcode(const std::string& engineGcode, const GcodeDialect& dialect,
                           const RewriteSettings& settings, const std::string& output,
                           Progress* progress, std::function<bool()> engineDone) {
    const std::string part = output + ".part";
    RewriteResult result;
    try {
        LineReader reader(engineGcode, "the engine's G-code", std::move(engineDone));
        OutputFile file(part, "the G-code");
        Assembler out(file, settings);
        out.line(settings.flavor == GcodeFlavor::Marlin ? ";gcode_flavor:marlin"
                                                        : ";gcode_flavor:kestrovane");
        for (const std::string& line : settings.header) {
            out.line(line);
        }
        for (const std::string& warning : settings.warnings) {
            out.line(";warning: " + warning);
        }
        for (const std::string& setting : settings.notHonoured) {
            out.line(";not_honoured:" + setting);
        }
        const long long startAt = out.line(";start");
        std::string blank = settings.flavor == GcodeFlavor::Marlin ? "Q603" : "M118";
        blank.resize(kRangeWidth, ' ');
        const long long rangeAt = out.line(blank);

        Rewriter rewriter(dialect, settings, out);
        rewriter.run(reader, progress);
        result = rewriter.result();
        checkInsideMachine(settings, result);

        out.lines(endCode(settings, result));
        file.patch(rangeAt, rangeLine(settings, result));
        file.close();
        std::string from = part;
        const std::string late = lateHeader(result);
        if (!late.empty()) {
            // Rare: the whole file is copied once to put them in the header.
            from = part + "2";
            copyInserting(part, from, startAt, late);
            removeFile(part);
        }
        if (std::rename(from.c_str(), output.c_str()) != 0) {
            fail("cannot put the G-code in place: " + std::string(std::strerror(errno)));
        }
    } catch (...) {
        removeFile(part);
        removeFile(part + "2");
        throw;
    }
    if (progress) {
        progress->report(1.0);
    }
    return result;
}

} // namespace qxslicer
