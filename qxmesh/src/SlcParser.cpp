/*
 * Reads and writes SLC 2.0 contour files. loadSlc opens the file and notes its size, then calls
 * readHeader, skips 256 reserved bytes, calls readSampleTable, and calls readLayer until the end
 * mark; inch values become millimetres as they are read. saveSlc writes the same sequence in
 * millimetres through an AtomicFile, placing each point and level with the given matrix. Numbers
 * move between memory and stream as raw bytes, so both directions rely on a little-endian host and
 * on points being two packed floats. Both functions enable stream exceptions, so a short read or a
 * failed write throws instead of returning a code.
 */
#include "qxmesh/src/SlcParser.h"

#include "qxmesh/src/Log.h"
#include "qxmesh/src/MeshFileHelpers.h"
#include "qxmesh/src/MeshUtils.h"
#include "qxmesh/src/base/Matrix4.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ios>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "SLC numbers are little-endian and are copied as they are");
static_assert(sizeof(qxmesh::Vector2) == 8, "a contour point is two packed floats on disk");

namespace qxmesh {

namespace {

// The header is read one byte at a time; a header without its terminator within this many bytes is
// rejected.
const size_t kMaxHeader = 2048;
// A contour count of all ones ends the layer stack instead of starting a layer.
const uint32_t kEndMark = 0xFFFFFFFF;
const float kInch = 25.4f;

template <typename T>
void readValue(std::istream& stream, T& value) {
    // The bytes are copied as they are, with no byte swapping; on a stream with exceptions enabled
    // a short read throws.
    stream.read(reinterpret_cast<char*>(&value), sizeof(T));
}

template <typename T>
void writeValue(std::ostream& stream, const T& value) {
    stream.write(reinterpret_cast<const char*>(&value), sizeof(T));
}

// A count read from the file may not promise more bytes than are left.
void checkRemaining(uint64_t needed, uint64_t position, uint64_t fileSize) {
    // The position is tested first so that the subtraction cannot wrap. `needed` is compared with
    // what is left, not added to the position, so it cannot overflow: with fileSize 100, position
    // 92 and needed 16, 16 > 8 throws.
    if (position > fileSize || needed > fileSize - position)
        throw std::ios_base::failure("slc file ends before the contours its counts announce");
}

} // namespace

bool SlcParser::readHeader(std::istream& stream, bool& millimetres) {
    std::string text;
    bool ended = false;
    // The header ends at CR LF Ctrl-Z; reaching kMaxHeader bytes first means no header.
    while (!ended && text.size() < kMaxHeader) {
        char c = 0;
        stream.get(c);
        text.push_back(c);
        ended = text.size() >= 3 && text.compare(text.size() - 3, 3, "\r\n\x1a") == 0;
    }
    if (!ended)
        return false;
    const std::vector<std::string> words = MeshUtils::split(text);
    if (words.size() < 2)
        return false;
    // Each word is tried as a key, with the following word as its value. Unknown keys are skipped,
    // and an absent key passes, leaving `millimetres` as the caller set it.
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        const std::string& key = words[i];
        const std::string& value = words[i + 1];
        if (key == "-SLCVER") {
            if (value != "2.0")
                return false;
        } else if (key == "-UNIT") {
            if (value == "MM")
                millimetres = true;
            else if (value == "INCH")
                millimetres = false;
            else
                return false;
        } else if (key == "-TYPE") {
            if (value != "PART" && value != "SUPPORT")
                return false;
        }
    }
    return true;
}

bool SlcParser::readSampleTable(std::istream& stream, float& minZ, float& thickness) {
    uint8_t entries = 0;
    readValue(stream, entries);
    // Only a one-entry table is accepted. Of its four floats, only the first two, the level and
    // the thickness, are used.
    if (entries != 1)
        return false;
    float entry[4];
    readValue(stream, entry);
    minZ = entry[0];
    thickness = entry[1];
    return true;
}

bool SlcParser::readLayer(std::istream& stream, slc_data_t::layer_t& layer, bool millimetres,
                          bool& end, uint64_t fileSize) {
    float z = 0.0f;
    uint32_t contours = 0;
    // The level is read to move past it and is not kept.
    readValue(stream, z);
    readValue(stream, contours);
    if (contours == kEndMark) {
        end = true;
        return true;
    }
    uint64_t position = static_cast<uint64_t>(stream.tellg());
    // Each contour holds at least its two counts.
    checkRemaining(uint64_t(contours) * 8, position, fileSize);
    layer.reserve(contours);
    for (uint32_t k = 0; k < contours; ++k) {
        uint32_t points = 0;
        uint32_t gaps = 0;
        readValue(stream, points);
        readValue(stream, gaps);
        // The position is kept by hand rather than by calling tellg for each contour.
        position += 8;
        if (gaps != 0)
            return false;
        checkRemaining(uint64_t(points) * sizeof(Vector2), position, fileSize);
        slc_data_t::contour_t contour(points);
        stream.read(reinterpret_cast<char*>(contour.data()),
                    static_cast<std::streamsize>(points * sizeof(Vector2)));
        position += uint64_t(points) * sizeof(Vector2);
        for (Vector2& p : contour) {
            // Scales in place: 1.5 in becomes 38.1 mm.
            if (!millimetres)
                p *= kInch;
            // A point that is no number would give the model a box of NaN.
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return false;
        }
        layer.push_back(std::move(contour));
    }
    return true;
}

int SlcParser::loadSlc(slc_data_t& model, const std::string& path, ProgressCallback progress,
                       void* userData) {
    std::fstream stream;
    if (!MeshUtils::openFileStream(stream, path, true, false)) {
        logAt(LogLevel::Error, "Fail To Open slc File(%s)!\n", path.c_str());
        return -1;
    }
    stream.exceptions(std::ios::failbit | std::ios::badbit);
    // The size bounds every count read later and is the base of the progress percentage.
    stream.seekg(0, std::ios::end);
    const uint64_t fileSize = static_cast<uint64_t>(stream.tellg());
    stream.seekg(0, std::ios::beg);

    bool millimetres = false; // a file without "-UNIT" is in inches
    if (!readHeader(stream, millimetres))
        return -2;
    // The reserved block is skipped unread.
    char reserved[256];
    stream.read(reserved, sizeof(reserved));
    float minZ = 0.0f;
    float thickness = 0.0f;
    if (!readSampleTable(stream, minZ, thickness))
        return -3;
    // Scaling comes before the finite test, so an inch value that overflows to infinity is
    // rejected too.
    if (!millimetres) {
        minZ *= kInch;
        thickness *= kInch;
    }
    if (!std::isfinite(minZ) || !std::isfinite(thickness))
        return -3;
    // These fields are set before the layers are read. After a -4 or a throw, `model` still holds
    // them and the layers read so far.
    model.minZ = minZ;
    model.layerThickness = thickness;

    ProgressTicker ticker(progress, userData);
    for (;;) {
        slc_data_t::layer_t layer;
        bool end = false;
        if (!readLayer(stream, layer, millimetres, end, fileSize))
            return -4;
        if (!end)
            model.layers.push_back(std::move(layer));
        // Progress is the share of bytes consumed: 5000 of 10000 reports 50.
        ticker.report(static_cast<int>(static_cast<float>(stream.tellg()) * 100.0f /
                                       static_cast<float>(fileSize)));
        if (end)
            return 0;
    }
}

void SlcParser::writeHeader(std::ostream& stream, bool millimetres) {
    // The trailing space, CR, LF and Ctrl-Z form the terminator that readHeader looks for.
    stream << "-SLCVER 2.0 " << (millimetres ? "-UNIT MM " : "-UNIT INCH ") << "-TYPE PART";
    stream.write(" \r\n\x1a", 4);
}

void SlcParser::writeSampleTable(std::ostream& stream, float minZ, float thickness) {
    const uint8_t entries = 1;
    const float entry[4] = {minZ, thickness, 0.0f, 0.0f};
    writeValue(stream, entries);
    writeValue(stream, entry);
}

void SlcParser::writeLayer(std::ostream& stream, const slc_data_t::layer_t& layer, float z,
                           const Matrix4& matrix) {
    writeValue(stream, z);
    writeValue(stream, static_cast<uint32_t>(layer.size()));
    // Only the x and y rows' first, second and fourth columns are used, so points stay in their
    // plane: a translation by (10, 5) moves (1, 2) to (11, 7).
    const float(*m)[4] = matrix.m;
    std::vector<Vector2> placed;
    for (const slc_data_t::contour_t& contour : layer) {
        writeValue(stream, static_cast<uint32_t>(contour.size()));
        writeValue(stream, uint32_t(0));
        placed.resize(contour.size());
        for (size_t i = 0; i < contour.size(); ++i) {
            const Vector2& p = contour[i];
            placed[i] = Vector2(m[0][0] * p.x + m[0][1] * p.y + m[0][3],
                                m[1][0] * p.x + m[1][1] * p.y + m[1][3]);
        }
        stream.write(reinterpret_cast<const char*>(placed.data()),
                     static_cast<std::streamsize>(placed.size() * sizeof(Vector2)));
    }
}

int SlcParser::saveSlc(const std::string& path, const slc_data_t& model, const Matrix4& matrix,
                       ProgressCallback progress, void* userData) {
    AtomicFile file(path);
    std::fstream stream;
    if (!file.open() || !MeshUtils::openFileStream(stream, file.writePath(), true, true)) {
        logAt(LogLevel::Error, "Fail To Open slc File(%s)!\n", path.c_str());
        return -1;
    }
    stream.exceptions(std::ios::failbit | std::ios::badbit);

    // Each level is placed as s * z + o.
    const float s = matrix.m[2][2];
    const float o = matrix.m[2][3];
    const size_t n = model.layers.size();
    const float bottom = s * model.minZ + o;
    // `top` is the level just above the last layer. With minZ 0.2, thickness 0.1, 10 layers, s = 2
    // and o = 1, bottom is 1.4, top is 3.4 and the written thickness is 0.2.
    const float top = s * (static_cast<float>(n) * model.layerThickness + model.minZ) + o;
    const float minZ = std::min(bottom, top);
    // The absolute value keeps the thickness positive under a mirroring matrix.
    const float thickness = std::fabs(s * model.layerThickness);

    writeHeader(stream, true);
    const char reserved[256] = {};
    stream.write(reserved, sizeof(reserved));
    writeSampleTable(stream, minZ, thickness);

    // A matrix that turns the model upside down reverses the stack, so that
    // the levels in the file still rise.
    const bool reverse = bottom > top;
    ProgressTicker ticker(progress, userData);
    // Levels are rebuilt from minZ and thickness, so the file's levels are evenly spaced.
    float z = minZ;
    for (size_t k = 0; k < n; ++k) {
        writeLayer(stream, model.layers[reverse ? n - 1 - k : k], z, matrix);
        z += thickness;
        // With no layers the loop does not run, so there is no division by zero.
        ticker.report(static_cast<int>(static_cast<float>(k + 1) * 100.0f / static_cast<float>(n)));
    }
    // The end mark follows a level, as readLayer reads a level before each count.
    writeValue(stream, z);
    writeValue(stream, kEndMark);
    stream.close(); // raises when the last bytes cannot be written
    // The target is replaced only after every byte is written; if the commit fails, this throws.
    if (!file.commit())
        throw std::ios_base::failure("slc file could not replace " + path);
    return 0;
}

} // namespace qxmesh
