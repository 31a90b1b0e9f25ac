/*
 * Text, path, geometry and stream helpers for the mesh readers and writers, with no state shared
 * between calls. Case mapping works byte by byte on ASCII letters only, so UTF-8 file names pass
 * through unchanged. The trims change the caller's buffer or string in place. The geometry helpers
 * carry boxes, rays, planes and normals through a Matrix4. openFileStream lets one fstream be
 * reused for one file after another.
 */
#include "qxmesh/src/MeshUtils.h"

#include "qxmesh/src/MeshLog.h"

#include "qxmesh/src/MeshFileHelpers.h"
#include "qxmesh/src/base/Matrix4.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace qxmesh {

namespace {

// Case mapping of the plain ASCII locale, whatever locale the application set:
// UTF-8 bytes of file names must pass unchanged.
char upperByte(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char lowerByte(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// Shifts the text down rather than returning a pointer past the spaces, so the caller's pointer
// stays the start of the buffer; memmove because the ranges overlap, and strlen+1 carries the
// terminator along ("  ab" moves 3 bytes).
char* MeshUtils::leftTrim(char* text) {
    if (!text)
        return nullptr;
    const char* start = text;
    while (meshfile::isSpace(*start))
        ++start;
    if (start != text)
        std::memmove(text, start, std::strlen(start) + 1);
    return text;
}

char* MeshUtils::rightTrim(char* text) {
    if (!text)
        return nullptr;
    char* end = text + std::strlen(text);
    // Stops at text, so an all-space string ends up as "".
    while (end > text && meshfile::isSpace(end[-1]))
        --end;
    *end = '\0';
    return text;
}

char* MeshUtils::trim(char* text) {
    // Left first, so rightTrim's strlen sees the shifted text; a null pointer passes through both
    // as null.
    return rightTrim(leftTrim(text));
}

// The leading run is erased before the end is measured, so an all-space string is emptied by the
// first erase and the second loop never runs.
std::string& MeshUtils::trim(std::string& text) {
    size_t lead = 0;
    while (lead < text.size() && meshfile::isSpace(text[lead]))
        ++lead;
    text.erase(0, lead);
    size_t end = text.size();
    while (end > 0 && meshfile::isSpace(text[end - 1]))
        --end;
    text.erase(end);
    return text;
}

// Runs of white space of any length separate words, and leading, trailing or empty input gives no
// empty word: " v 1  2 " gives "v", "1", "2".
std::vector<std::string> MeshUtils::split(const std::string& text) {
    // The words that stream extraction would give in the plain locale, without
    // building a stream for every line of a large text file.
    std::vector<std::string> words;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        while (i < n && meshfile::isSpace(text[i]))
            ++i;
        const size_t start = i;
        while (i < n && !meshfile::isSpace(text[i]))
            ++i;
        if (i > start)
            words.emplace_back(text, start, i - start);
    }
    return words;
}

std::string MeshUtils::toUpper(const std::string& text) {
    std::string out(text);
    for (char& c : out)
        c = upperByte(c);
    return out;
}

std::string MeshUtils::toLower(const std::string& text) {
    std::string out(text);
    for (char& c : out)
        c = lowerByte(c);
    return out;
}

// The lower-cased text after the last dot anywhere in the path: "a.b/c" gives "b/c", "x." gives
// "", and no dot gives "".
std::string MeshUtils::getFileExt(const std::string& path) {
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    return toLower(path.substr(dot + 1));
}

// Only '/' counts as a separator; a path without one comes back whole, lower-cased like the rest.
std::string MeshUtils::getFilePath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return toLower(path);
    return toLower(path.substr(0, slash));
}

std::string MeshUtils::getTimeString() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char buffer[80] = {};
    // A failed localtime_r leaves the zeroed buffer, so the result is then an empty string.
    if (localtime_r(&now, &local))
        std::strftime(buffer, sizeof(buffer), "%Y%m%d %I:%M:%S", &local);
    return buffer;
}

void MeshUtils::printLog(const char* file, int line, const char* format, ...) {
    va_list args;
    va_start(args, format);
    logPrintAt(file, line, format, args);
    va_end(args);
}

AABB MeshUtils::calcAABB(const std::vector<Vector3>& points, const Matrix4& matrix) {
    // Starting from AABB::invalid lets the first merged point set the box; an empty list returns
    // AABB::invalid unchanged.
    AABB box = AABB::invalid;
    for (const Vector3& p : points)
        box.merge(matrix * p);
    return box;
}

Ray MeshUtils::transformRay(const Ray& ray, const Matrix4& matrix) {
    // The direction travels as the difference of two transformed points, so
    // that a projective matrix bends it the way it bends the points.
    const Vector3 origin = matrix * ray.origin;
    const Vector3 far = matrix * (ray.origin + ray.direction * 100.0f);
    return Ray(origin, (far - origin).normalisedCopy());
}

Plane MeshUtils::transformPlane(const Plane& plane, const Matrix4& matrix) {
    // Orthonormalising drops the scale and shear of the 3x3 part, so only its transposed rotation
    // acts on the normal, while the point on the plane is carried by the full inverse.
    Matrix3 rotation = matrix.extract3x3Matrix();
    rotation.orthonormalize();
    const Vector3 normal = (rotation.transpose() * plane.normal).normalisedCopy();
    const Vector3 point = matrix.inverse() * plane.getPointOnPlane();
    return Plane(normal, point);
}

Matrix3 MeshUtils::getNormalMatrix(const Matrix4& matrix) {
    Matrix3 rotation = matrix.extract3x3Matrix();
    rotation.orthonormalize();
    return rotation.inverse(0.001f).transpose();
}

std::wstring MeshUtils::utf8ToWStr(const std::string& text) {
    // Malformed input (stray continuation bytes, truncated or overlong
    // sequences, surrogates, values beyond U+10FFFF) becomes U+FFFD.
    const char32_t replacement = 0xFFFD;
    std::wstring out;
    out.reserve(text.size());
    auto append = [&out](char32_t cp) {
        // A 4-byte wchar_t takes the code point whole; a 2-byte one gets a surrogate pair above
        // U+FFFF: U+1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
        if (sizeof(wchar_t) >= 4 || cp < 0x10000) {
            out.push_back(static_cast<wchar_t>(cp));
        } else {
            cp -= 0x10000;
            out.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
        }
    };

    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t cp;
        char32_t minimum;
        if (lead < 0x80) {
            append(lead);
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            cp = lead & 0x1F;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            cp = lead & 0x0F;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            cp = lead & 0x07;
            minimum = 0x10000;
        } else {
            append(replacement);
            ++i;
            continue;
        }

        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= n || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
        }
        if (!ok) {
            // Resume at the byte that broke the sequence.
            append(replacement);
            // The byte that broke the sequence is read again as a lead, so "C3 41" gives U+FFFD
            // and then 'A'.
            i = j;
            continue;
        }
        // The minimum catches overlong forms that the lead ranges let through: E0 80 80 decodes to
        // 0, below 0x800.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            append(replacement);
        else
            append(cp);
        i = j;
    }
    return out;
}

bool MeshUtils::openFileStream(std::fstream& stream, const std::string& path, bool binary,
                               bool write) {
    if (stream.is_open()) {
        stream.flush();
        const bool flushed = !stream.fail();
        stream.close();
        if (!flushed)
            stream.setstate(std::ios::failbit);
    }

    std::ios::openmode mode = write ? (std::ios::out | std::ios::trunc) : std::ios::in;
    if (binary)
        mode |= std::ios::binary;
    stream.open(path, mode);
    // A successful open clears every flag left from the previous file, a failed flush included;
    // only a failed open keeps failbit set.
    if (stream.is_open())
        stream.clear();
    else
        stream.setstate(std::ios::failbit);
    return stream.is_open();
}

} // namespace qxmesh
