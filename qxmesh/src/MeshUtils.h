#pragma once

#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Plane.h"
#include "qxmesh/src/base/Ray.h"

#include <fstream>
#include <string>
#include <vector>

namespace qxmesh {

class Matrix4;

// Helpers shared by the mesh readers and writers.
class MeshUtils {
public:
    // In-place trims of zero-terminated text; the result is the start of the buffer.
    static char* leftTrim(char* text);
    static char* rightTrim(char* text);
    static char* trim(char* text);
    static std::string& trim(std::string& text);
    static std::vector<std::string> split(const std::string& text);
    static std::string toUpper(const std::string& text);
    static std::string toLower(const std::string& text);
    static std::string getFileExt(const std::string& path);
    static std::string getFilePath(const std::string& path);
    // Local time as "%Y%m%d %I:%M:%S".
    static std::string getTimeString();
    // Writes "[file, line]: " and the formatted message to standard output.
    static void printLog(const char* file, int line, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static AABB calcAABB(const std::vector<Vector3>& points, const Matrix4& matrix);
    static Ray transformRay(const Ray& ray, const Matrix4& matrix);
    static Plane transformPlane(const Plane& plane, const Matrix4& matrix);
    static Matrix3 getNormalMatrix(const Matrix4& matrix);
    static std::wstring utf8ToWStr(const std::string& text);
    static bool openFileStream(std::fstream& stream, const std::string& path, bool binary,
                               bool write);
};

} // namespace qxmesh
