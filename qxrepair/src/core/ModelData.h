#pragma once

#include "qxrepair/src/core/AABB.h"
#include "qxrepair/src/core/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qxrepair {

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
