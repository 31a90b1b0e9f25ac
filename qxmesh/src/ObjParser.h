#pragma once

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoadReport.h"
#include "qxmesh/src/base/Progress.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace qxmesh {

// Reads the geometry of a Wavefront OBJ file (vertex positions and faces)
// into one mesh and writes a mesh list as one OBJ file.
//
// Files from the world are read as far as they can be: a vertex or face line
// that cannot be read is skipped and counted, and so is a face that names a
// vertex the file does not have; faces on a vertex that is no usable point
// are left out and counted. The load succeeds while any face remains.
class ObjParser {
public:
    explicit ObjParser(void* userData = nullptr) : m_userData(userData) {}
    ~ObjParser() = default;

    int loadMesh(const std::string& path, Mesh& mesh, ProgressCallback progress);
    int saveMesh(const std::string& path, const MeshList& meshes, ProgressCallback progress);
    // What the last load skipped and left out.
    const MeshLoadReport& report() const { return m_report; }

    bool checkFileType(const std::string& path);
    bool openStream(std::fstream& stream, const std::string& path, bool write);
    // First pass: lines, vertex lines and the triangles the face lines make.
    void getStatCount(std::fstream& stream, uint64_t& lines, uint64_t& vertices, uint64_t& faces);
    // Parses the numbers of a vertex line (the text after its "v"), separated
    // by any white space; numbers after the third (a weight, a colour) are
    // passed over. False, adding nothing, when the line holds fewer than
    // three numbers or a word that starts no number.
    static bool insertVertex(std::vector<Vector3>& vertices, const char* text);
    // Parses the corners of a face line (the text after its "f") and fans them
    // into triangles (a, b, c), (a, c, d), ... A positive corner k names
    // vertex k of the file, a negative one counts back from the `readSoFar`
    // vertices before the line. False, adding nothing, when the line has
    // fewer than three corners or a corner that is no vertex number, is 0 or
    // names none of the file's `vertexTotal` vertices.
    static bool insertIndex(std::vector<uint32_t>& indices, const char* text, uint64_t readSoFar,
                            uint64_t vertexTotal);
    static void generateNormals(std::vector<Vector3>& normals, const std::vector<Vector3>& vertices,
                                const std::vector<uint32_t>& indices);
    // A face of four or more corners as insertIndex fanned it: where its
    // triangles start in the indices, and how many corners it has.
    struct Polygon {
        size_t start;
        uint32_t corners;
    };
    // Triangulates again, in place, the polygons that are not convex: the fan
    // of a concave outline covers ground outside it (an L-shaped cap fanned
    // from the wrong corner covers its notch). Polygons whose outline crosses
    // itself, or that the tessellator cannot cut into corners - 2 triangles on
    // their own corners, keep their fan.
    static void triangulateConcave(const std::vector<Vector3>& vertices,
                                   std::vector<uint32_t>& indices,
                                   const std::vector<Polygon>& polygons);

    uint64_t getInsertLines(const MeshList& meshes);

private:
    // A polygon's corners, their points and Newell's normal, about which the
    // outline runs counter-clockwise.
    struct Outline {
        std::vector<uint32_t> corners;
        std::vector<Vector3> points;
        Vector3 normal;
        // False when a corner names no vertex read so far or no usable point.
        bool take(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices,
                  const Polygon& polygon);
    };
    // Whether the polygon's fan covers its outline and nothing else: every
    // corner read and usable, and the outline convex.
    static bool fanFits(const std::vector<Vector3>& vertices, const std::vector<uint32_t>& indices,
                        const Polygon& polygon, Outline& outline);

    void* m_userData;
    MeshLoadReport m_report;
};

} // namespace qxmesh
