#pragma once

// Small job files made in code for the G-code, gx and X3G reader tests: a
// temporary folder, byte builders for gx headers and X3G commands, and a
// flat view of parsed layers, and random paths for the time estimates.

#include "gcode/src/GcodeCommand.h"
#include "gcode/src/GcodeParser.h"

#include "qxmesh/tests/MeshFileFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace gcodetest {

using qxtest::TempDir;

// Writes `bytes` under `name` in the folder and gives the path.
inline std::string writeIn(const TempDir& dir, const std::string& name, const std::string& bytes) {
    const std::string path = dir.file(name);
    qxtest::writeFile(path, bytes);
    return path;
}

inline void appendLe32(std::string& bytes, uint32_t value) {
    qxtest::appendRaw(bytes, value);
}

// A gx file as the slicing bridge writes it: header, `thumbnails` bytes of
// images, then the G-code. `offset` overrides the G-code offset when not 0.
inline std::string gxBytes(uint32_t seconds, uint32_t filamentR, uint32_t filamentL,
                           const std::string& gcode, uint32_t thumbnails = 10,
                           uint32_t offset = 0) {
    std::string bytes("xgcode 1.0\n\0\0\0\0\0", 16);
    appendLe32(bytes, 58);
    appendLe32(bytes, 58 + thumbnails / 2);
    appendLe32(bytes, offset ? offset : 58 + thumbnails);
    appendLe32(bytes, seconds);
    appendLe32(bytes, filamentR);
    appendLe32(bytes, filamentL);
    bytes.append(18, '\0'); // flags, settings, material ids
    bytes.append(thumbnails, 'P');
    return bytes + gcode;
}

// X3G commands.
inline std::string x3gMove(int32_t x, int32_t y, int32_t z, int32_t a, int32_t b,
                           uint32_t feed = 3200, uint8_t relativeFlags = 0) {
    std::string bytes(1, static_cast<char>(155));
    for (int32_t steps : {x, y, z, a, b})
        appendLe32(bytes, static_cast<uint32_t>(steps));
    appendLe32(bytes, 1000); // dda, not read
    bytes.push_back(static_cast<char>(relativeFlags));
    appendLe32(bytes, 0); // distance, not read
    qxtest::appendRaw(bytes, static_cast<uint16_t>(feed));
    return bytes;
}

// A move to (x, y, z) mm with filament positions a and b mm.
inline std::string x3gMoveMm(float x, float y, float z, double a = 0.0, double b = 0.0) {
    return x3gMove(static_cast<int32_t>(std::lround(x * 94.1397f)),
                   static_cast<int32_t>(std::lround(y * 94.1397f)),
                   static_cast<int32_t>(std::lround(z * 400.0f)),
                   static_cast<int32_t>(std::lround(a * -96.2752)),
                   static_cast<int32_t>(std::lround(b * -96.2752)));
}

// A display message; the text is written with its zero byte unless it is
// 64 bytes or more.
inline std::string x3gMessage(const std::string& text, uint8_t command = 149) {
    std::string bytes(1, static_cast<char>(command));
    bytes.append("\x00\x01\x02\x03", 4);
    bytes += text;
    if (text.size() < 64)
        bytes.push_back('\0');
    return bytes;
}

inline std::string x3gSetTool(uint8_t tool) {
    return std::string{static_cast<char>(134), static_cast<char>(tool)};
}

// Every record of the layers in order, with the run it is in.
struct FlatRecord {
    size_t layer;
    size_t run;
    graph::GcodeCommandSpan span;
    size_t item;
    const graph::GcodeCommand& command() const { return span[item]; }
};

inline std::vector<FlatRecord> flatten(const std::vector<graph::LayerCommand>& layers) {
    std::vector<FlatRecord> records;
    for (size_t l = 0; l < layers.size(); ++l) {
        for (size_t r = 0; r < layers[l].size(); ++r) {
            const graph::GcodeCommandSpan& span = layers[l][r].commands;
            for (size_t i = 0; i < span.size(); ++i)
                records.push_back(FlatRecord{l, r, span, i});
        }
    }
    return records;
}

// The moves of the layers in order.
inline std::vector<graph::G1Command> moves(const std::vector<graph::LayerCommand>& layers) {
    std::vector<graph::G1Command> out;
    for (const FlatRecord& record : flatten(layers)) {
        if (record.command().isG1())
            out.push_back(record.command().g1());
    }
    return out;
}

// The layers of a G-code text read as a ".gcode" file.
inline std::vector<graph::LayerCommand> parseGcode(const std::string& text) {
    TempDir dir;
    graph::GcodeParser parser;
    std::vector<graph::LayerCommand> layers;
    EXPECT_TRUE(parser.loadGcode(writeIn(dir, "job.gcode", text), layers, nullptr, nullptr));
    return layers;
}

// Another slicer's job as it comes out of that slicer: its start code, two
// square layers of 20 mm round (cx, 0), 0.2 mm each, and a lift of 10 mm at
// the end. Jobs like it are joined into one file by users who collect them.
inline std::string otherSlicersJob(float cx, const char* start) {
    char text[768];
    std::snprintf(text, sizeof text,
                  ";FLAVOR:Marlin\nM82\n%s"
                  ";LAYER:0\nG0 F6000 X%.1f Y-10 Z0.2\n"
                  "G1 F1800 X%.1f Y-10 E0.665\nG1 X%.1f Y10 E1.33\n"
                  "G1 X%.1f Y10 E1.995\nG1 X%.1f Y-10 E2.66\n"
                  ";LAYER:1\nG0 F6000 Z0.4\n"
                  "G1 F1800 X%.1f Y-10 E3.325\nG1 X%.1f Y10 E3.99\n"
                  "M104 S0\nG91\nG1 Z10\nG90\n",
                  start, cx - 10, cx + 10, cx + 10, cx - 10, cx - 10, cx + 10, cx + 10);
    return text;
}

// Start codes: home, lift, reset the filament; home across the plate only,
// above a print that stands there; carry on where the nozzle is, as if it
// stood on the plate.
const char* const kHomeAll = "G28 ;home\nG1 Z5 F3000\nG92 E0\n";
const char* const kHomeAcross = "G28 X Y\nG92 E0\n";
const char* const kStartHere = "G92 Z0 E0\n";

// Records the percentages a reader reports.
struct ProgressLog {
    std::vector<int> values;
    static void record(int percent, void* user) {
        static_cast<ProgressLog*>(user)->values.push_back(percent);
    }
};

// Moves the position of a random path one step, as slicers' paths go and
// worse: `kind` 0 to 3 a short step along the plate, 4 to 7 a long one, 8 a
// layer up; any other kind stays where it is.
inline void randomStep(std::mt19937& rng, int kind, graph::G1Command& at) {
    std::uniform_real_distribution<float> step(-20.0f, 20.0f);
    std::uniform_real_distribution<float> tiny(-0.3f, 0.3f);
    if (kind < 4) {
        at.x += tiny(rng);
        at.y += tiny(rng);
    } else if (kind < 8) {
        at.x += step(rng);
        at.y += step(rng);
    } else if (kind == 8) {
        at.z += 0.2f;
    }
}

} // namespace gcodetest
