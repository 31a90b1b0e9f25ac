#pragma once

#include "qxrepair/src/core/AABB.h"
#include "qxrepair/src/core/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qxrepair {

struct ModelDataInfo;
struct Ray;

// Mesh arrays of the repair library with their box and OpenGL display lists.
// The display-list operations need a current OpenGL context.
class ModelData {
public:
    ModelData();
    virtual ~ModelData();

    // Compile the faces into display lists of at most 10000 faces (triangles) or
    // one list of lines; false (lists cleared) when OpenGL fails.
    virtual bool formNormalDisplayLists();
    virtual bool formNormalOutlineDisplayLists();

    void clearNormalDisplayList();
    void clearNormalOutlineDisplayList();
    // The list ids, built first when there are none.
    const std::vector<unsigned int>& getNormalDisplayIndex();
    const std::vector<unsigned int>& getNormalOutlineDisplayIndex();
    // Reads glGetError and sets `text` for the codes it knows.
    static unsigned int getGLError(std::string& text);

    // Appends the other model's faces, its positions transformed by its
    // matrix (with the perspective divide), and their unit normals; the box,
    // display lists and any topology are not updated. Returns the faces added.
    int merge(const ModelDataInfo& dataInfo);
    // The nearest face the ray meets from in front (faces seen edge-on or from
    // behind are passed over): its distance along the ray and its normal, and
    // the point at that distance (at FLT_MAX when nothing is hit, unless the
    // ray misses the box, which leaves point and normal as they were).
    bool pickFace(const Ray& ray, float& distance, Vector3& point, Vector3& normal) const;

    void clear();
    void updateBoundingBox();
    void centerModel();

    AABB boundingBox = AABB::invalidAABB;
    std::vector<unsigned int> normalDisplayIds;
    std::vector<unsigned int> outlineDisplayIds;
    std::vector<Vector3> coordinates;
    std::vector<Vector3> faceNormals;
    std::vector<uint32_t> faceIndices;
    std::string report;

private:
    bool failDisplayLists(unsigned int code, const std::string& text, bool outline);
};

} // namespace qxrepair
