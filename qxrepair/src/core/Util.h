#pragma once

#include "qxrepair/src/core/AABB.h"
#include "qxrepair/src/core/Matrix3.h"
#include "qxrepair/src/core/Matrix4.h"
#include "qxrepair/src/core/Ray.h"
#include "qxrepair/src/core/Vector2.h"

#include <string>
#include <vector>

namespace qxrepair {

class FaceModel;
struct ModelDataInfo;

class Util {
public:
    // Remove leading, trailing or both blanks and tabs in place.
    static char* leftTrim(char* s);
    static char* rightTrim(char* s);
    static char* trim(char* s);
    static std::string toUpper(const std::string& s);
    static std::string toLower(const std::string& s);
    // Lower-cased text after the last "."; empty without a ".".
    static std::string getFileExt(const std::string& path);
    // Lower-cased text before the last "/"; the whole path without a "/".
    static std::string getFilePath(const std::string& path);
    static std::string getTimeString();
    // glmat receives 16 values in the column-major order of OpenGL.
    static void toGLMatrix(const Matrix4& matrix, double* glmat);
    static void printLog(const char* file, int line, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static AABB getTransformedAABB(const ModelDataInfo& dataInfo);
    static AABB getModelAABB(const std::vector<FaceModel*>& models);
    // Pick ray through a window point; needs a current OpenGL context.
    static Ray getRay(const Vector2& windowPoint, const Matrix4& modelView);
    static Ray transformRay(const Ray& ray, const Matrix4& matrix);
    static AABB transformBox(const Matrix4& matrix, const AABB& box);
    static Matrix3 getNormalMatrix(const Matrix4& matrix);
};

} // namespace qxrepair
