/*
 * Reads an x3g binary file into layers of runs of G1 records kept in one shared store. loadX3g
 * reads the whole file, then takes one command byte at a time. parseCmd consumes each payload,
 * either by a length from the tables or with a dedicated parser. Queued points become records that
 * extend the last run of the last layer. "layer:" messages open a new layer, "e_ratio:" messages
 * open a new run, and support markers switch the structure of extruding moves. An unknown command
 * or a truncated file drops every layer this load added. Otherwise postProcX3gCmds removes
 * repeated points and relabels the extruder of the first moves.
 */
#include "gcode/src/X3gParser.h"

#include "qxmesh/src/Log.h"

#include "gcode/src/GcodeReadHelpers.h"
#include "gcode/src/GcodeStructure.h"

#include "qxmesh/src/MeshFileHelpers.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace graph {

const float X3gParser::STEP_PER_MM_X = 94.1397f;
const float X3gParser::STEP_PER_MM_Y = 94.1397f;
const float X3gParser::STEP_PER_MM_Z = 400.0f;
const float X3gParser::STEP_PER_MM_A = 96.2752f;
const float X3gParser::STEP_PER_MM_B = 96.2752f;

namespace {

// No table entry has length 255, so it marks commands and tool commands that have no entry.
const unsigned char kUnknown = 255;

// Payload lengths of the commands this reader knows: (command, bytes).
const unsigned char kCommandLengths[][2] = {
    {0, 2},   {1, 0},   {4, 0},   {7, 0},   {8, 0},    {11, 0},   {12, 3},  {15, 0},   {17, 0},
    {18, 1},  {20, 2},  {22, 1},  {25, 0},  {129, 16}, {130, 12}, {131, 7}, {132, 7},  {133, 4},
    {134, 1}, {135, 5}, {136, 2}, {137, 1}, {139, 24}, {140, 20}, {141, 5}, {142, 25}, {143, 1},
    {144, 1}, {145, 2}, {149, 4}, {150, 2}, {151, 1},  {153, 4},  {154, 1}, {155, 31}, {156, 1},
};

// Bytes after a tool command's byte (its length byte and payload).
const unsigned char kToolCommandLengths[][2] = {
    {3, 3},  {4, 2},  {5, 2},  {6, 5},  {7, 5},  {10, 2}, {11, 2},
    {12, 2}, {13, 2}, {14, 2}, {15, 2}, {27, 2}, {31, 3},
};

const unsigned char kSetTool = 134;
const unsigned char kToolCommand = 136;
const unsigned char kShowMessage = 149;
const unsigned char kStartNotification = 153;
const unsigned char kQueuePoint = 155;

// Display and notification texts end at a zero byte or after this many bytes.
const int kTextBytes = 64;

// Flags of a queued point whose A and B steps are relative.
const unsigned char kRelativeA = 1 << 3;
const unsigned char kRelativeB = 1 << 4;

// Moves closer than this, with the same filament, repeat a point.
const float kSamePoint = 0.001f;
const double kSameE = 0.000001;

// The little-endian word is reinterpreted as signed through memcpy, so 0xFFFFFFFF reads as −1.
int32_t readLe32s(const unsigned char* p) {
    const uint32_t u = readLe32(p);
    int32_t value;
    std::memcpy(&value, &u, sizeof value);
    return value;
}

// The low byte comes first: bytes 0x34 then 0x12 give 0x1234.
unsigned readLe16(const unsigned char* p) {
    return unsigned(p[0]) | unsigned(p[1]) << 8;
}

// Only x, y and z are compared; e is compared separately.
float distance(const G1Command& a, const G1Command& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

// Every command starts unknown, and only the commands in the two tables get a length; the tool
// table is indexed by the second payload byte of a tool command.
X3gParser::X3gParser() {
    std::memset(m_commandLength, kUnknown, sizeof m_commandLength);
    std::memset(m_toolCommandLength, kUnknown, sizeof m_toolCommandLength);
    for (const auto& entry : kCommandLengths)
        m_commandLength[entry[0]] = entry[1];
    for (const auto& entry : kToolCommandLengths)
        m_toolCommandLength[entry[0]] = entry[1];
    m_e[0] = m_e[1] = 0.0;
    m_layerValue = 0.2f;
    m_extrudeRatio = 1.0f;
    m_currentTool = 0;
    m_outsideSupport = true;
}

int X3gParser::loadX3g(const std::string& path, std::vector<LayerCommand>& layers,
                       qxmesh::ProgressCallback progress, void* user) {
    GcodeFile file;
    if (!file.open(path)) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Open x3g File(%s)!\n", path.c_str());
        return -1;
    }
    // m_size is the count of bytes actually read, which can be less than the file size.
    std::vector<unsigned char> bytes(static_cast<size_t>(file.size()));
    size_t got = 0;
    if (!file.read(0, bytes.data(), bytes.size(), got)) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Load x3g File(%s)!\n", path.c_str());
        return -1;
    }

    m_data = bytes.data();
    m_size = got;
    m_pos = 0;
    m_failure = XF_NONE;
    m_e[0] = m_e[1] = 0.0;
    m_layerValue = 0.2f;
    m_extrudeRatio = 1.0f;
    m_currentTool = 0;
    m_result = &layers;
    // Layers already in `layers` are left alone, because this load's layers start at m_firstLayer.
    // The first increaseLayerPath gives a layer with an empty run, which parseQueuePoint needs so
    // that back().back() exists.
    m_firstLayer = layers.size();
    m_store = std::make_shared<GcodeCommandStore>();
    increaseLayerPath(false);

    qxmesh::ProgressTicker ticker(progress, user);
    while (m_pos < m_size) {
        const size_t start = m_pos;
        const unsigned char command = m_data[m_pos++];
        if (!parseCmd(command)) {
            if (m_failure == XF_UNKNOWN)
                qxmesh::logAt(qxmesh::LogLevel::Error, "Unknown x3g Command %u At %zu(%s)!\n",
                              unsigned(command), start, path.c_str());
            else
                qxmesh::logAt(qxmesh::LogLevel::Error, "Truncated x3g File(%s)!\n", path.c_str());
            // Nothing of a file that is not understood is shown.
            layers.resize(m_firstLayer);
            m_store.reset();
            m_data = nullptr;
            return -1;
        }
        ticker.report(
            static_cast<int>(static_cast<float>(m_pos) * 100.0f / static_cast<float>(m_size)));
    }
    postProcX3gCmds();
    m_store.reset();
    m_data = nullptr;
    return 0;
}

bool X3gParser::parseCmd(unsigned char command) {
    switch (command) {
    case kSetTool:
        return parseSetExtruder();
    case kToolCommand:
        return parseToolCmd();
    case kShowMessage:
        return parseShowMsg();
    case kStartNotification:
        return parseStartNotification();
    case kQueuePoint:
        return parseQueuePoint();
    default:
        if (m_commandLength[command] == kUnknown)
            return unknown();
        return take(m_commandLength[command]) != nullptr;
    }
}

bool X3gParser::unknown() {
    m_failure = XF_UNKNOWN;
    return false;
}

const unsigned char* X3gParser::take(size_t count) {
    // The count is compared with the bytes left rather than m_pos + count, which cannot overflow.
    // On failure m_pos does not move.
    if (count > m_size - m_pos) {
        m_failure = XF_TRUNCATED;
        return nullptr;
    }
    const unsigned char* bytes = m_data + m_pos;
    m_pos += count;
    return bytes;
}

bool X3gParser::parseSetExtruder() {
    const unsigned char* payload = take(m_commandLength[kSetTool]);
    if (!payload)
        return false;
    m_currentTool = payload[0];
    return true;
}

bool X3gParser::parseToolCmd() {
    const unsigned char* payload = take(m_commandLength[kToolCommand]);
    if (!payload)
        return false;
    // The length comes from the tool table and counts the bytes after the payload read above.
    const unsigned char length = m_toolCommandLength[payload[1]];
    if (length == kUnknown)
        return unknown();
    return take(length) != nullptr;
}

bool X3gParser::parseString(char* buffer, int count) {
    int n = 0;
    // At most `count` bytes are read, and a zero byte ends the text and is consumed. The buffer
    // needs count + 1 bytes for the terminator. When `count` bytes pass with no zero, the next
    // byte is left for the next command.
    while (n < count) {
        const unsigned char* byte = take(1);
        if (!byte)
            return false;
        if (*byte == 0)
            break;
        buffer[n++] = static_cast<char>(*byte);
    }
    buffer[n] = '\0';
    return true;
}

bool X3gParser::parseShowMsg() {
    char text[kTextBytes + 1];
    if (!take(m_commandLength[kShowMessage]) || !parseString(text, kTextBytes))
        return false;
    // The number after "layer:" becomes the run height and opens a new layer. The number after
    // "e_ratio:" opens a new run in the same layer.
    if (std::strncmp(text, "layer:", 6) == 0) {
        m_layerValue = readGcodeNumber(text + 6);
        increaseLayerPath(true);
    } else if (std::strncmp(text, "e_ratio:", 8) == 0) {
        m_extrudeRatio = readGcodeNumber(text + 8);
        increaseLayerPath(false);
    } else if (std::strncmp(text, ";support-start", 14) == 0) {
        m_outsideSupport = false;
    } else if (std::strncmp(text, ";support-end", 12) == 0) {
        m_outsideSupport = true;
    }
    return true;
}

bool X3gParser::parseStartNotification() {
    char text[kTextBytes + 1];
    return take(m_commandLength[kStartNotification]) && parseString(text, kTextBytes);
}

bool X3gParser::parseQueuePoint() {
    const unsigned char* p = take(m_commandLength[kQueuePoint]);
    if (!p)
        return false;
    const int32_t stepA = readLe32s(p + 12);
    const int32_t stepB = readLe32s(p + 16);
    const unsigned char flags = p[24];

    G1Command move;
    move.x = static_cast<float>(readLe32s(p)) / STEP_PER_MM_X;
    move.y = static_cast<float>(readLe32s(p + 4)) / STEP_PER_MM_Y;
    move.z = static_cast<float>(readLe32s(p + 8)) / STEP_PER_MM_Z;
    // The extruder axes count negative steps for feeding filament.
    const double a = stepA / -static_cast<double>(STEP_PER_MM_A);
    const double b = stepB / -static_cast<double>(STEP_PER_MM_B);

    // With a relative flag, the axis with nonzero steps is chosen and its steps are added to that
    // extruder's stored e. Without one, the axis whose absolute value differs from the stored e is
    // chosen. If neither applies, the current tool picks it: tool 0 gives index 0 and any other
    // tool gives 1.
    int index;
    double e;
    const int toolIndex = m_currentTool == 0 ? 0 : 1;
    if (flags & (kRelativeA | kRelativeB)) {
        if (stepA != 0) {
            index = 0;
            e = m_e[0] + a;
        } else if (stepB != 0) {
            index = 1;
            e = m_e[1] + b;
        } else {
            index = toolIndex;
            e = m_e[index];
        }
    } else if (a != m_e[0]) {
        index = 0;
        e = a;
    } else if (b != m_e[1]) {
        index = 1;
        e = b;
    } else {
        index = toolIndex;
        e = m_e[index];
    }

    const int extruding = m_outsideSupport ? GS_OTHER : GS_SUPPORT;
    // A positive e equal to the stored one is a travel. A lower one is a retraction, and the
    // stored e is not lowered, so later moves compare against the highest e seen. A higher one
    // extrudes and becomes the stored e. For example, with 5.0 stored, 4.8 is a retraction, then
    // 5.0 is a travel and 5.2 extrudes. An e of 0 or less always counts as extruding and is not
    // stored.
    if (e > 0.0) {
        if (e == m_e[index]) {
            move.structure = GS_TRAVEL;
        } else if (e < m_e[index]) {
            move.structure = GS_RETRACTION;
        } else {
            move.structure = extruding;
            m_e[index] = e;
        }
    } else {
        move.structure = extruding;
    }
    move.e = e;
    move.feed = static_cast<float>(readLe16(p + 29)) * 0.9375f;
    move.extruder = extruderOfIndex(index);

    auto& commands = m_store->commands;
    commands.push_back(GcodeCommand(move));
    // Records are only appended, so the last run grows by moving its end to the store's size.
    m_result->back().back().commands.setLast(commands.size());
    return true;
}

// A layer is added only when this load has none yet, and another one when `newLayer` is set. The
// new run starts empty at the store's end, with a height from runHeight.
void X3gParser::increaseLayerPath(bool newLayer) {
    if (m_result->size() == m_firstLayer)
        m_result->emplace_back();
    if (newLayer)
        m_result->emplace_back();
    const size_t end = m_store->commands.size();
    m_result->back().push_back(
        PathCommand{runHeight(m_layerValue, m_extrudeRatio), GcodeCommandSpan(m_store, end, end)});
}

void X3gParser::postProcX3gCmds() {
    auto& commands = m_store->commands;

    // Repeated points. The runs of this load cover the records in order, so
    // the records are compacted in place and each run keeps its new range.
    size_t kept = 0;
    G1Command last;
    for (size_t l = m_firstLayer; l < m_result->size(); ++l) {
        for (PathCommand& run : (*m_result)[l]) {
            const size_t first = kept;
            for (size_t i = run.commands.first(); i < run.commands.last(); ++i) {
                const G1Command move = commands[i].g1();
                if (kept > 0 && distance(move, last) < kSamePoint &&
                    std::fabs(move.e - last.e) < kSameE)
                    continue;
                commands[kept++] = commands[i];
                last = move;
            }
            run.commands = GcodeCommandSpan(m_store, first, kept);
        }
    }
    commands.resize(kept);
    commands.shrink_to_fit();

    // Moves before the first change of filament belong to the extruder that
    // changes it, whatever tool was selected at the start.
    for (size_t i = 1; i < commands.size(); ++i) {
        if (std::fabs(commands[i].g1().e - commands[i - 1].g1().e) > kSameE) {
            for (size_t j = 0; j < i; ++j)
                commands[j].setExtruder(commands[i].extruder());
            break;
        }
    }
}

} // namespace graph
