#include "engine/program/src/GcodeRewriter.h"

#include "engine/program/src/Progress.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>

namespace qxslicer {

namespace {

[[noreturn]] void fail(const std::string& reason) {
    throw std::runtime_error(reason);
}

constexpr std::size_t kBlock = 1 << 20;
// Extrusion below this is no extrusion, and layers closer than this share a height.
constexpr double kEpsilonE = 1e-6;
constexpr double kEpsilonZ = 1e-4;
constexpr int kAuxFan = 2;
constexpr const char* kRaftWord = "raft";

void appendNumber(std::string& out, double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    char* end = result.ptr;
    if (decimals > 0) {
        while (end[-1] == '0') {
            --end;
        }
        if (end[-1] == '.') {
            --end;
        }
    }
    if (end - buffer == 2 && buffer[0] == '-' && buffer[1] == '0') {
        out += '0';
        return;
    }
    out.append(buffer, end);
}

std::string number(double value, int decimals) {
    std::string text;
    appendNumber(text, value, decimals);
    return text;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// A command's words after the command itself ("X10.5", "S200"), its comment
// dropped. Held in place: a move line costs no allocation.
struct Words {
    static constexpr std::size_t kMost = 16; // more words than any command has
    std::string_view command;
    std::array<std::string_view, kMost> word;
    std::size_t count = 0;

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
        for (std::string_view w : *this) {
            if (w.size() > 1 && w[0] == letter) {
                const char* first = w.data() + 1;
                const char* last = w.data() + w.size();
                if (*first == '+') {
                    ++first;
                }
                return std::from_chars(first, last, out).ec == std::errc();
            }
        }
        return false;
    }
};

// The engine's extruder and extrusion state, in its own terms.
struct EngineState {
    int tool = 0;
    double e[2] = {0, 0};
    double z = 0;
    bool zKnown = false;

    // Follows one line; true when it is a move that extrudes in the XY plane.
    bool follow(std::string_view line) {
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
        const Words words(line);
        double value = 0;
        if (!move) {
            if (words.value('E', value)) {
                e[tool] = value;
            }
            return false;
        }
        if (words.value('Z', value)) {
            z = value;
            zKnown = true;
        }
        bool extrudes = false;
        if (words.value('E', value)) {
            double x = 0;
            const bool planar = words.value('X', x) || words.value('Y', x);
            extrudes = planar && value > e[tool] + kEpsilonE;
            e[tool] = value;
        }
        return extrudes;
    }
};

// The engine's file, line by line, read in large blocks.
class LineReader {
public:
    explicit LineReader(const std::string& path) : m_file(std::fopen(path.c_str(), "rb")) {
        if (!m_file) {
            fail("cannot read the engine's G-code: " + std::string(std::strerror(errno)));
        }
        struct stat info;
        m_size = fstat(fileno(m_file), &info) == 0 ? info.st_size : 0;
    }
    ~LineReader() { std::fclose(m_file); }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its line end; valid until the next call. False
    // at the end of the file.
    bool next(std::string_view& line) {
        for (;;) {
            const char* begin = m_data.get() + m_pos;
            const char* end = static_cast<const char*>(std::memchr(begin, '\n', m_filled - m_pos));
            if (end) {
                line = std::string_view(begin, static_cast<std::size_t>(end - begin));
                m_pos = static_cast<std::size_t>(end - m_data.get()) + 1;
                if (!line.empty() && line.back() == '\r') {
                    line.remove_suffix(1);
                }
                return true;
            }
            // Keep the unfinished line, then read behind it.
            const std::size_t rest = m_filled - m_pos;
            std::memmove(m_data.get(), m_data.get() + m_pos, rest);
            m_filled = rest;
            m_pos = 0;
            if (m_eof) {
                if (rest == 0) {
                    return false;
                }
                m_data[m_filled++] = '\n'; // the last line had no line end
                continue;
            }
            if (m_capacity - m_filled < kBlock + 1) { // a line longer than a block
                m_capacity *= 2;
                std::unique_ptr<char[]> larger(new char[m_capacity]);
                std::memcpy(larger.get(), m_data.get(), m_filled);
                m_data = std::move(larger);
            }
            const std::size_t got = std::fread(m_data.get() + m_filled, 1, kBlock, m_file);
            m_filled += got;
            m_read += static_cast<long long>(got);
            if (got < kBlock) {
                if (std::ferror(m_file)) {
                    fail("cannot read the engine's G-code");
                }
                m_eof = true;
            }
        }
    }

    double fraction() const {
        return m_size > 0 ? static_cast<double>(m_read) / static_cast<double>(m_size) : 1.0;
    }

private:
    std::FILE* m_file;
    long long m_size = 0;
    long long m_read = 0;
    // Room for a block and the unfinished line before it, plus a line end.
    std::size_t m_capacity = 2 * kBlock + 1;
    std::unique_ptr<char[]> m_data{new char[2 * kBlock + 1]};
    std::size_t m_filled = 0;
    std::size_t m_pos = 0;
    bool m_eof = false;
};

// A file written through a large buffer; every failure is an exception.
class OutputFile {
public:
    OutputFile(const std::string& path, const char* what)
        : m_path(path), m_what(what), m_file(std::fopen(path.c_str(), "wb")) {
        if (!m_file) {
            fail(std::string("cannot write ") + what + ": " + std::strerror(errno));
        }
        m_buffer.reserve(kBlock + 4096);
    }
    ~OutputFile() {
        if (m_file) {
            std::fclose(m_file);
        }
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    std::string& buffer() { return m_buffer; }
    // Bytes written so far, the buffer's included.
    long long position() const { return m_flushed + static_cast<long long>(m_buffer.size()); }
    // Writes `text` over what lies at `offset`.
    void patch(long long offset, const std::string& text) {
        flush();
        if (std::fseek(m_file, offset, SEEK_SET) != 0 ||
            std::fwrite(text.data(), 1, text.size(), m_file) != text.size() ||
            std::fseek(m_file, 0, SEEK_END) != 0) {
            fail(std::string("cannot write ") + m_what + ": " + std::strerror(errno));
        }
    }
    void spill() {
        if (m_buffer.size() >= kBlock) {
            flush();
        }
    }
    void close() {
        flush();
        const int result = std::fclose(m_file);
        m_file = nullptr;
        if (result != 0) {
            fail(std::string("cannot write ") + m_what + ": " + std::strerror(errno));
        }
    }

private:
    void flush() {
        if (!m_buffer.empty() &&
            std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size()) {
            fail(std::string("cannot write ") + m_what + ": " + std::strerror(errno));
        }
        m_flushed += static_cast<long long>(m_buffer.size());
        m_buffer.clear();
    }

    std::string m_path;
    const char* m_what;
    std::FILE* m_file;
    std::string m_buffer;
    long long m_flushed = 0;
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

class Rewriter {
public:
    Rewriter(const GcodeDialect& dialect, const RewriteSettings& settings, Assembler& out)
        : m_dialect(dialect), m_settings(settings), m_out(out) {
        m_pauses = settings.pauseLayers;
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
        if (m_result.layers == 0) {
            fail("the engine's G-code has no layers");
        }
    }

    const RewriteResult& result() const { return m_result; }

private:
    // Writes the lines gathered since the last layer marker: with a marker of
    // its own when they extrude, else as part of what came before.
    void flushLayer() {
        double firstZ = 0;
        bool extrudes = false;
        EngineState scan = m_engine;
        forEachLine([&](std::string_view text) {
            if (!extrudes && scan.follow(text)) {
                extrudes = scan.zKnown;
                firstZ = scan.z;
            }
        });
        if (m_inLayer && extrudes) {
            beginLayer(firstZ);
        }
        forEachLine([&](std::string_view text) { emit(text); });
        m_out.lines(m_text);
        m_text.clear();
        m_layerText.clear();
        m_inLayer = false;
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

    void beginLayer(double z) {
        double thickness = z;
        if (m_result.layers > 0) {
            if (z > m_lastLayerZ + kEpsilonZ) {
                thickness = z - m_lastLayerZ;
            } else if (z > m_lastLayerZ - kEpsilonZ) {
                thickness = m_lastThickness;
            } // else a new group starts from the plate
        }
        m_lastLayerZ = z;
        m_lastThickness = thickness;
        m_raftLayer = m_layerNumber < 0;
        m_firstModelLayer = m_layerNumber == 0;
        m_result.layers += 1;
        m_result.raftLayers += m_raftLayer ? 1 : 0;
        const int layer = m_result.layers;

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
        const int s = static_cast<int>(std::lround(std::clamp(speed, 0.0, 255.0)));
        const bool marlin = m_settings.flavor == GcodeFlavor::Marlin;
        std::string line = s > 0 ? "M106" : "M107";
        if (marlin) {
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

    void emit(std::string_view line) {
        if (line.empty()) {
            return;
        }
        if (line[0] == ';') {
            if (startsWith(line, m_dialect.kindMarker)) {
                const std::string_view word = line.substr(m_dialect.kindMarker.size());
                m_kind = MoveKind::Other;
                for (const auto& kind : m_dialect.kinds) {
                    if (word == kind.first) {
                        m_kind = kind.second;
                    }
                }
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

    void markStructure() {
        const std::size_t k = static_cast<std::size_t>(m_kind);
        static const std::string raft = kRaftWord;
        const std::string& word = m_raftLayer ? raft : m_settings.kindWord[k];
        float ratio = m_settings.kindRatio[k];
        if (m_raftLayer) {
            ratio = m_settings.raftRatio;
        } else if (m_firstModelLayer &&
                   (m_kind == MoveKind::OuterWall || m_kind == MoveKind::InnerWall ||
                    m_kind == MoveKind::Skin || m_kind == MoveKind::Infill)) {
            ratio = m_settings.firstLayerRatio;
        }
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

    void emitMove(std::string_view line) {
        const Words words(line);
        const int tool = m_engine.tool;
        double e = 0;
        const bool hasE = words.value('E', e);
        double xyz[3];
        bool has[3];
        const char axes[3] = {'X', 'Y', 'Z'};
        for (int a = 0; a < 3; ++a) {
            has[a] = words.value(axes[a], xyz[a]);
        }
        // What EngineState::follow does, on the words read once.
        if (has[2]) {
            m_engine.z = xyz[2];
            m_engine.zKnown = true;
        }
        bool extrudes = false;
        if (hasE) {
            extrudes = (has[0] || has[1]) && e > m_engine.e[tool] + kEpsilonE && m_engine.zKnown;
            m_engine.e[tool] = e;
        }
        if (has[0] || has[1]) {
            markStructure();
        }

        std::string& out = m_text;
        const bool travel = words.command == "G0";
        out += travel && !m_settings.travelAsG1 ? "G0" : "G1";
        for (std::string_view word : words) {
            out += ' ';
            const char letter = word.empty() ? '\0' : word[0];
            const int axis = letter == 'X' ? 0 : letter == 'Y' ? 1 : letter == 'Z' ? 2 : -1;
            if (axis >= 0 && has[axis]) {
                out += letter;
                appendNumber(out, xyz[axis] + m_settings.offset[axis], 3);
            } else if (letter == 'E' && hasE) {
                const double written = m_eOffset[tool] + e;
                m_outE[tool] = written;
                out += 'E';
                appendNumber(out, written, 5);
            } else {
                out.append(word.data(), word.size());
            }
        }
        out += '\n';

        for (int a = 0; a < 3; ++a) {
            if (has[a]) {
                m_position[a] = xyz[a] + m_settings.offset[a];
                m_known[a] = true;
            }
        }
        if (extrudes && m_known[0] && m_known[1] && m_known[2]) {
            for (int a = 0; a < 3; ++a) {
                if (m_extruded) {
                    m_result.range[a] = std::min(m_result.range[a], m_position[a]);
                    m_result.range[a + 3] = std::max(m_result.range[a + 3], m_position[a]);
                } else {
                    m_result.range[a] = m_result.range[a + 3] = m_position[a];
                }
            }
            m_extruded = true;
        }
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
        double e = 0;
        const int tool = m_engine.tool;
        if (words.value('E', e)) {
            // The same filament position goes on under a new engine value.
            m_eOffset[tool] = m_outE[tool] - e;
        }
        m_engine.follow(line);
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

    std::string m_layerText;
    bool m_inLayer = false;
    int m_layerNumber = 0;
    bool m_raftLayer = false;
    bool m_firstModelLayer = false;
    double m_lastLayerZ = 0;
    double m_lastThickness = 0;

    EngineState m_engine;
    double m_eOffset[2] = {0, 0};
    double m_outE[2] = {0, 0};
    float m_position[3] = {0, 0, 0};
    bool m_known[3] = {false, false, false};
    bool m_extruded = false;

    MoveKind m_kind = MoveKind::Other;
    std::string m_markedWord;
    float m_markedRatio = -1.0f;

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

namespace {

// The temperature an extruder heats to before the print: a change at the
// first layer counts from the start.
int initialTemp(const RewriteSettings& s, int e) {
    int temp = s.extruderTemp[e];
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

// What follows the print range at the start.
std::string startCode(const RewriteSettings& s) {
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
    code += (marlin ? "T" : "M108 T") + std::to_string(s.firstExtruder) + '\n';
    code += "M82\nG92 E0\n";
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
    // Clear of the print, within the machine.
    const double lift = std::min<double>(r.range[5] + 10.0, s.sizeZ);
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

} // namespace

RewriteResult rewriteGcode(const std::string& engineGcode, const GcodeDialect& dialect,
                           const RewriteSettings& settings, const std::string& output,
                           Progress* progress) {
    const std::string part = output + ".part";
    RewriteResult result;
    try {
        LineReader reader(engineGcode);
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
        out.line(";start");
        std::string blank = settings.flavor == GcodeFlavor::Marlin ? "Q603" : "M118";
        blank.resize(kRangeWidth, ' ');
        const long long rangeAt = out.line(blank);
        out.lines(startCode(settings));

        Rewriter rewriter(dialect, settings, out);
        rewriter.run(reader, progress);
        result = rewriter.result();

        out.lines(endCode(settings, result));
        file.patch(rangeAt, rangeLine(settings, result));
        file.close();
        if (std::rename(part.c_str(), output.c_str()) != 0) {
            fail("cannot put the G-code in place: " + std::string(std::strerror(errno)));
        }
    } catch (...) {
        removeFile(part);
        throw;
    }
    if (progress) {
        progress->report(1.0);
    }
    return result;
}

} // namespace qxslicer
