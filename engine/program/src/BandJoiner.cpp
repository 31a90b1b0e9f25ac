#include "engine/program/src/BandJoiner.h"

#include "engine/program/src/GcodeFiles.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace qxslicer {

namespace {

// Retractions differing by less than this are the same.
constexpr double kSameLength = 1e-4;
constexpr double kSameTemp = 0.5;
constexpr double kFullFan = 255;
constexpr int kFans = 3;

bool begins(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The number after `letter` in a command's words ("X12.5"), the comment
// left out; false when the word is absent or holds no number.
bool word(std::string_view line, char letter, double& value) {
    line = line.substr(0, line.find(';'));
    std::size_t at = line.find(' ');
    while (at != std::string_view::npos) {
        ++at;
        if (at < line.size() && line[at] == letter) {
            const char* first = line.data() + at + 1;
            const char* last = line.data() + line.size();
            return std::from_chars(first, last, value).ec == std::errc();
        }
        at = line.find(' ', at);
    }
    return false;
}

std::string format(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    return text;
}

// What an engine's G-code has done to the printer so far, line by line: the
// extruder, each extruder's extrusion position and the furthest it reached
// since its last reset (the difference is what is retracted), temperatures,
// fans, the nozzle's place, the feed and the kind of move. -1 is "not set".
struct NozzleState {
    int tool = 0;
    double e[2] = {0, 0};
    double peak[2] = {0, 0};
    double temp[2] = {-1, -1};
    double bed = -1;
    double fan[kFans] = {-1, -1, -1};
    double pos[3] = {0, 0, 0};
    bool known[3] = {false, false, false};
    double feed = -1;
    int kind = -1; // into the dialect's kinds

    double retracted(int t) const { return std::max(0.0, peak[t] - e[t]); }

    // Follows one line; true when it is a move that extrudes in the plane.
    bool follow(std::string_view line, const GcodeDialect& dialect) {
        if (line.empty()) {
            return false;
        }
        if (line[0] == ';') {
            if (begins(line, dialect.kindMarker)) {
                const std::string_view name = line.substr(dialect.kindMarker.size());
                kind = -1;
                for (std::size_t k = 0; k < dialect.kinds.size(); ++k) {
                    if (name == dialect.kinds[k].first) {
                        kind = static_cast<int>(k);
                    }
                }
            }
            return false;
        }
        double value = 0;
        if (line[0] == 'T') {
            int t = 0;
            if (std::from_chars(line.data() + 1, line.data() + line.size(), t).ec == std::errc() &&
                (t == 0 || t == 1)) {
                tool = t;
            }
            return false;
        }
        if (begins(line, "G0 ") || begins(line, "G1 ")) {
            return move(line);
        }
        if (begins(line, "G92 ")) {
            if (word(line, 'E', value)) {
                // A new name for the same filament: what is retracted stays so.
                peak[tool] = value + retracted(tool);
                e[tool] = value;
            }
        } else if (begins(line, "M104") || begins(line, "M109")) {
            double t = tool;
            word(line, 'T', t);
            if (word(line, 'S', value) && (t == 0 || t == 1)) {
                temp[static_cast<int>(t)] = value;
            }
        } else if (begins(line, "M140") || begins(line, "M190")) {
            if (word(line, 'S', value)) {
                bed = value;
            }
        } else if (begins(line, "M106") || begins(line, "M107")) {
            double index = 0;
            word(line, 'P', index);
            double speed = kFullFan;
            if (begins(line, "M107")) {
                speed = 0;
            } else {
                word(line, 'S', speed);
            }
            if (index >= 0 && index < kFans) {
                fan[static_cast<int>(index)] = speed;
            }
        }
        return false;
    }

    bool move(std::string_view line) {
        const char axes[3] = {'X', 'Y', 'Z'};
        double value = 0;
        for (int a = 0; a < 3; ++a) {
            if (word(line, axes[a], value)) {
                pos[a] = value;
                known[a] = true;
            }
        }
        if (word(line, 'F', value)) {
            feed = value;
        }
        if (!word(line, 'E', value)) {
            return false;
        }
        const bool extrudes =
            value > peak[tool] + kSameLength &&
            (line.find('X') != std::string_view::npos || line.find('Y') != std::string_view::npos);
        e[tool] = value;
        peak[tool] = std::max(peak[tool], value);
        return extrudes;
    }
};

// Takes the nozzle from where one band left it (`from`) to where the band
// ahead expects it (`to`), and renames the extrusion positions to the band
// ahead's: after this its own lines follow as they are. What is retracted
// more than the band ahead expects is primed once the nozzle is in place; a
// nozzle the band ahead expects retracted further is retracted first.
void carryOver(const NozzleState& from, NozzleState& to, const GcodeDialect& dialect,
               const JoinFeeds& feeds, OutputFile& out) {
    double held[2] = {from.retracted(0), from.retracted(1)};
    const double wanted[2] = {to.retracted(0), to.retracted(1)};
    const int before = from.tool;
    const int after = to.tool;
    const auto takeOver = [&](int t, double position) {
        if (wanted[t] > held[t] + kSameLength) {
            position -= wanted[t] - held[t];
            out.line("G1 F" + format(feeds.retract[t], 0) + " E" + format(position, 5));
            held[t] = wanted[t];
        }
        to.e[t] = to.peak[t] - held[t];
        out.line("G92 E" + format(to.e[t], 5));
    };
    takeOver(before, from.e[before]);

    for (int t = 0; t < 2; ++t) {
        if (to.temp[t] < 0 || std::fabs(to.temp[t] - from.temp[t]) < kSameTemp) {
            continue;
        }
        const bool wait = t == after && to.temp[t] > from.temp[t];
        out.line((wait ? "M109 S" : "M104 S") + format(to.temp[t], 0) + " T" + std::to_string(t));
    }
    if (after != before) {
        out.line("T" + std::to_string(after));
        takeOver(after, from.e[after]);
    }
    if (to.bed >= 0 && std::fabs(to.bed - from.bed) >= kSameTemp) {
        out.line("M140 S" + format(to.bed, 0));
    }
    for (int f = 0; f < kFans; ++f) {
        if (to.fan[f] < 0 || to.fan[f] == from.fan[f]) {
            continue;
        }
        const std::string index = f > 0 ? " P" + std::to_string(f) : std::string();
        out.line(to.fan[f] > 0 ? "M106" + index + " S" + format(to.fan[f], 1) : "M107" + index);
    }

    // Up before the travel, down after it: the nozzle never sinks over the print.
    const bool up = to.known[2] && (!from.known[2] || to.pos[2] > from.pos[2] + kSameLength);
    const bool down = to.known[2] && from.known[2] && to.pos[2] < from.pos[2] - kSameLength;
    const std::string z = "G0 F" + format(feeds.z, 0) + " Z" + format(to.pos[2], 3);
    if (up) {
        out.line(z);
    }
    if (to.known[0] && to.known[1]) {
        out.line("G0 F" + format(feeds.travel, 0) + " X" + format(to.pos[0], 3) + " Y" +
                 format(to.pos[1], 3));
    }
    if (down) {
        out.line(z);
    }
    if (held[after] > wanted[after] + kSameLength) {
        to.e[after] = to.peak[after] - wanted[after];
        out.line("G1 F" + format(feeds.retract[after], 0) + " E" + format(to.e[after], 5));
    }
    if (to.kind >= 0) {
        out.line(dialect.kindMarker + dialect.kinds[static_cast<std::size_t>(to.kind)].first);
    }
    if (to.feed > 0) {
        out.line("G0 F" + format(to.feed, 0));
    }
}

// The layer number after a marker, or false for a line that is no marker.
bool markerLayer(std::string_view line, const GcodeDialect& dialect, int& layer) {
    if (!begins(line, dialect.layerMarker)) {
        return false;
    }
    const std::string_view rest = line.substr(dialect.layerMarker.size());
    return std::from_chars(rest.data(), rest.data() + rest.size(), layer).ec == std::errc();
}

// One band's part of the joined G-code. Holds back the lines of the layer in
// hand until the next marker shows that they belong to the band: a band that
// is not the last ends at its last extrusion, for what follows it leads to a
// layer of the run that the band does not take, or is the run's end of the
// print; the next band starts from there.
class PartCopy {
public:
    PartCopy(const BandPart& part, bool first, bool last, const GcodeDialect& dialect,
             OutputFile& out)
        : m_part(part), m_first(first), m_last(last), m_dialect(dialect), m_out(out) {
        m_keeping = first;
        m_end = part.layerCount > 0 ? part.firstEngineLayer + part.layerCount : INT_MAX;
    }

    // Copies the part; `state` is the nozzle as the part before left it, and
    // as this one leaves it afterwards. `empty` holds the markers of layers
    // below this part that printed nothing, written once a layer above them
    // prints.
    void run(NozzleState& state, const JoinFeeds& feeds, std::string& empty) {
        LineReader in(m_part.gcode, "the G-code of a layer band " + m_part.gcode);
        std::string_view line;
        bool ended = false;
        while (!ended && in.next(line)) {
            int layer = 0;
            if (!markerLayer(line, m_dialect, layer)) {
                const bool extrudes = m_own.follow(line, m_dialect);
                if (m_keeping) {
                    const std::string_view named = jobMesh(line);
                    m_held.append(named.data(), named.size());
                    m_held += '\n';
                    if (extrudes) {
                        m_cut = m_held.size();
                        m_atCut = m_own;
                    }
                }
            } else if (m_keeping) {
                if (layer >= m_end && !m_last) {
                    ended = true;
                } else {
                    release();
                    marker(layer);
                }
            } else if (layer >= m_part.firstEngineLayer) {
                m_out.write(empty);
                empty.clear();
                carryOver(state, m_own, m_dialect, feeds, m_out);
                m_atCut = m_own;
                m_keeping = true;
                marker(layer);
            }
        }
        if (!m_keeping) {
            // The run printed nothing at the band's heights: the job ends
            // below the band, or has nothing there.
            printsNothing(state, feeds, empty);
            return;
        }
        if (m_last) {
            release();
            state = m_own;
        } else {
            // What follows the band's last extrusion leads to a layer this
            // run does not print, or is the end of its print.
            m_out.write(std::string_view(m_held).substr(0, m_cut));
            state = m_atCut;
        }
    }

private:
    // A band with nothing to print keeps its layers' numbers for a band above
    // that prints, as a run over the whole job keeps empty layers under
    // printed ones. The last one ends the job where the band below left the
    // nozzle, retracted as its own run retracts at its end.
    void printsNothing(NozzleState& state, const JoinFeeds& feeds, std::string& empty) {
        if (!m_last) {
            for (int k = 0; k < m_part.layerCount; ++k) {
                empty += m_dialect.layerMarker + std::to_string(m_part.firstLayer + k) + '\n';
            }
            return;
        }
        const int t = state.tool;
        const double more = m_own.retracted(t) - state.retracted(t);
        if (more > kSameLength) {
            state.e[t] -= more;
            m_out.line("G1 F" + format(feeds.retract[t], 0) + " E" + format(state.e[t], 5));
        }
    }

    // A mesh marker names the job's mesh in place of the band's part of it.
    std::string_view jobMesh(std::string_view line) {
        if (m_part.meshNames.empty() || m_dialect.meshMarker.empty() ||
            !begins(line, m_dialect.meshMarker)) {
            return line;
        }
        const std::string_view path = line.substr(m_dialect.meshMarker.size());
        for (const auto& name : m_part.meshNames) {
            if (path == name.first) {
                m_named = m_dialect.meshMarker + name.second;
                return m_named;
            }
        }
        return line;
    }

    void release() {
        m_out.write(m_held);
        m_held.clear();
        m_cut = 0;
        m_atCut = m_own;
    }

    void marker(int layer) {
        const int number =
            m_first || layer < 0 ? layer : m_part.firstLayer + (layer - m_part.firstEngineLayer);
        m_out.line(m_dialect.layerMarker + std::to_string(number));
    }

    const BandPart& m_part;
    bool m_first;
    bool m_last;
    const GcodeDialect& m_dialect;
    OutputFile& m_out;
    bool m_keeping = false;
    int m_end = INT_MAX;
    NozzleState m_own;   // as this part's lines leave the nozzle
    std::string m_held;  // the lines of the layer in hand
    std::string m_named; // the last mesh marker renamed
    std::size_t m_cut = 0;
    NozzleState m_atCut; // after the last extrusion held, or where the layer began
};

} // namespace

void joinBands(const std::vector<BandPart>& parts, const GcodeDialect& dialect,
               const JoinFeeds& feeds, const std::string& output) {
    OutputFile out(output, "the joined G-code");
    NozzleState state;
    std::string empty;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        PartCopy(parts[k], k == 0, k + 1 == parts.size(), dialect, out).run(state, feeds, empty);
    }
    out.close();
}

} // namespace qxslicer
