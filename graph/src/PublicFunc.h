#pragma once

#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Plane.h"
#include "qxmesh/src/base/Ray.h"
#include "qxmesh/src/base/Vector2.h"
#include "qxmesh/src/base/Vector3.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace qxmesh {
class Mesh;
}

namespace graph {

class BindModel;
class GcodeModel;
struct GcodeId;
class MeshModel;
class Model;
class SlcModel;

// The graph library's toolbox of static helpers: names and paths, the names
// of derived models, boxes of model lists, matrices for OpenGL, pick rays and
// window projections, polygon tests and the usable plate.
class PublicFunc {
public:
    PublicFunc() = delete;

    // Text and files. White space is ASCII only; bytes from 0x80 never count.
    static std::string trim(std::string& text); // in place, also returned
    static char* trim(char* text);
    static char* leftTrim(char* text);
    static char* rightTrim(char* text);
    static std::string toLower(const std::string& text);
    static std::string toUpper(const std::string& text);
    // The lower-cased text after the last "."; empty without a ".".
    static std::string getFileExt(const std::string& path);
    // Around the last backslash only.
    static std::string getFileName(const std::string& path);
    static std::string getFilePath(const std::string& path);
    static std::string getTimeString(); // "%Y%m%d %I:%M:%S", local time

    // Boxes of model lists; an empty list gives AABB::invalid.
    static qxmesh::AABB getModelAABB(const std::vector<std::shared_ptr<Model>>& models,
                                     bool withSupports);
    static qxmesh::AABB getModelAABB(const std::vector<std::shared_ptr<MeshModel>>& models);
    static qxmesh::AABB getSupportAABB(const std::vector<std::shared_ptr<Model>>& models);
    // Which extruders the models print with, by their own extruder or a
    // support; groups by their members.
    static void getNestExtruerFlags(const std::vector<std::shared_ptr<Model>>& models, bool& left,
                                    bool& right);

    // Names of derived models: "part.stl" gives "part-2.stl", "part-cut.stl", ...
    static std::string makeSequenceName(const std::string& name, int sequence);
    static void extractSequenceName(const std::string& fullName, std::string& name, int& sequence);
    static std::string makeCutName(const std::string& name);
    static std::string makeBindName(const std::string& name);
    static std::string makeSplitName(const std::string& name);

    // OpenGL arrays are column-major: element (r, c) is glmat[c * 4 + r].
    static void toGLMatrix(const qxmesh::Matrix4& matrix, double* glmat);
    static void toGLMatrix(const qxmesh::Matrix4& matrix, float* glmat);
    static qxmesh::Matrix4 toMatrix(const double* glmat);
    static qxmesh::Matrix4 toMatrix(const float* glmat);
    static qxmesh::AABB transformBox(const qxmesh::Matrix4& matrix, const qxmesh::AABB& box);
    // The box of the vertices transformed as points; no vertex gives the invalid box.
    static qxmesh::AABB calcAABB(const std::vector<qxmesh::Vector3>& vertices,
                                 const qxmesh::Matrix4& matrix);
    // Window rectangle (in x and y of the result) of the part of the mesh at or
    // above the plate. Each vertex is transformed once.
    static qxmesh::AABB calcProjectionAABB(const std::shared_ptr<qxmesh::Mesh>& mesh,
                                           const qxmesh::Matrix4& model,
                                           const qxmesh::Matrix4& view, const double* projection,
                                           const int* viewport);
    static void calcProjectionAABB(const qxmesh::Vector3& point, const double* view,
                                   const double* projection, const int* viewport,
                                   qxmesh::Vector3& min, qxmesh::Vector3& max);
    static void sortVertexByZ(qxmesh::Vector3& a, qxmesh::Vector3& b, qxmesh::Vector3& c);
    static qxmesh::Ray getRay(const qxmesh::Vector2& point, const qxmesh::Matrix4& view,
                              const int* viewport, const double* projection);
    static qxmesh::Ray transformRay(const qxmesh::Ray& ray, const qxmesh::Matrix4& matrix);
    // The plane carried by the inverse of the matrix, into the matrix's own space.
    static qxmesh::Plane transformPlane(const qxmesh::Plane& plane, const qxmesh::Matrix4& matrix);
    static qxmesh::Matrix3 getNormalMatrix(const qxmesh::Matrix4& matrix);
    static qxmesh::Vector3 sceneToViewport(const qxmesh::Vector3& point,
                                           const qxmesh::Matrix4& view, const double* projection,
                                           const int* viewport);
    static void projectAABB(const qxmesh::AABB& box, const qxmesh::Matrix4& view,
                            const double* projection, const int* viewport, qxmesh::Vector2& min,
                            qxmesh::Vector2& max);
    // Winding-number test over the edges between consecutive points (no closing edge).
    static bool isPointInPolygon(const qxmesh::Vector2& point,
                                 const std::vector<qxmesh::Vector2>& polygon);
    static bool isPolygonClockwise(const std::vector<qxmesh::Vector2>& polygon);

    // The usable width and depth of the plate and its centre, from the scene.
    static qxmesh::Vector2 frameSize();
    static qxmesh::Vector3 frameCenter();
    // The support kind in force (a support::SupportType value). While
    // supports are being edited they were made with the previous parameters;
    // the current ones only apply once the editing is accepted.
    static int currentSupportType();

    // The G-code preview model held in the id.
    static GcodeModel* getGcodeFromGcodeId(const GcodeId& id);
    // Model kinds by exact class; the pointer must not be empty.
    static bool isMeshModel(const std::shared_ptr<Model>& model);
    static bool isSlcModel(const std::shared_ptr<Model>& model);
    static bool isBindModel(const std::shared_ptr<Model>& model);
    // Shared casts; empty for another kind or an empty argument.
    static std::shared_ptr<MeshModel> modelToMeshModel(const std::shared_ptr<Model>& model);
    static std::shared_ptr<SlcModel> modelToSlcModel(const std::shared_ptr<Model>& model);
    static std::shared_ptr<BindModel> modelToBindModel(const std::shared_ptr<Model>& model);
    // Every element must be a mesh model.
    static std::vector<std::shared_ptr<MeshModel>>
    modelToMeshModel(const std::vector<std::shared_ptr<Model>>& models);
    // Groups replaced by their members, one level deep, in order.
    static std::vector<std::shared_ptr<Model>>
    allModels(const std::vector<std::shared_ptr<Model>>& models);
    // A new group over the models, groups among them flattened.
    static std::shared_ptr<BindModel> bindModels(const std::vector<std::shared_ptr<Model>>& models);
};

} // namespace graph
