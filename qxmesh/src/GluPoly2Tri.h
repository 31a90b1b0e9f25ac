#pragma once

#include <cstdint>
#include <vector>

class GLUtesselator;

namespace qxmesh {

// A point that the tessellator created where contours cross or meet.
struct p2t_vex_info_t {
    double vex[3];     // x, y, z
    int32_t srcIdx[4]; // the points it was combined from; 0 where unused
    double weight[4];  // their weights; 0 where unused
};

// Triangulates closed planar contours through the GLU tessellator. Points are x, y, z
// doubles; contourEnds holds, per contour, the index one past its last point. A
// triangle index below the point count names an input point; count + k names the
// k-th point of the new-point list (points already in it shift the numbering).
// The working state of a triangulation belongs to that call and reaches the
// callbacks through the tessellator's polygon-data pointer, so triangulators
// on different threads do not meet.
class GluPoly2Tri {
public:
    // Throws std::runtime_error("gluNewTess") when no tessellator can be made.
    explicit GluPoly2Tri(unsigned int windingRule);
    ~GluPoly2Tri();
    GluPoly2Tri(const GluPoly2Tri&) = delete;
    GluPoly2Tri& operator=(const GluPoly2Tri&) = delete;

    // The normal of the contours' plane. Without one the tessellator guesses
    // it from the points, and may guess the opposite one or drop an axis on
    // which distinct points differ; with one, triangles run counter-clockwise
    // about it. (0, 0, 0), the start, means guess.
    void setNormal(double x, double y, double z);

    // Appends the new points' coordinates and all triangles; true when the
    // tessellator reported an error (what it delivered stays in the lists).
    bool getIndex(const double* points, unsigned long count, const std::vector<int>& contourEnds,
                  std::vector<double>& newVex, std::vector<int>& triangles);
    bool getIndex(const double* points, unsigned long count, const std::vector<int>& contourEnds,
                  std::vector<p2t_vex_info_t>& newVex, std::vector<int>& triangles);
    // As above, but fans and strips stay as runs (count, then the indices).
    bool getIndex(const double* points, unsigned long count, const std::vector<int>& contourEnds,
                  std::vector<double>& newVex, std::vector<int>& triangles, std::vector<int>& fans,
                  std::vector<int>& strips);
    // One tessellation into the lists that the overloads above set for the length
    // of their call on this object; outside such a call there are none: nothing
    // runs, true.
    bool getIndex(const double* points, unsigned long count, const std::vector<int>& contourEnds,
                  bool combine);

    // Appends the triangles of every fan run, then of every strip run.
    static void convertIndex(std::vector<int>& triangles, const std::vector<int>& fans,
                             const std::vector<int>& strips);

    // The state of one triangulation, handed to every callback.
    struct Session;

    // Tessellator callbacks; `session` is the Session of the call.
    static void begin(unsigned int type, void* session);
    static void vertex(void* data, void* session);
    static void end(void* session);
    static void error(unsigned int number, void* session);
    static void combine(double coords[3], void* data[4], float weight[4], void** out,
                        void* session);

private:
    bool triangulate(const double* points, unsigned long count, const std::vector<int>& contourEnds,
                     std::vector<double>* newVex, std::vector<p2t_vex_info_t>* newVexInfo,
                     std::vector<int>& triangles);
    bool tessellate(const double* points, unsigned long count, const std::vector<int>& contourEnds,
                    std::vector<double>* newVex, std::vector<p2t_vex_info_t>* newVexInfo,
                    std::vector<int>& triangles, std::vector<int>& fans, std::vector<int>& strips);

    GLUtesselator* m_tess = nullptr;
    Session* m_session = nullptr; // while a triangulation of this object runs
};

} // namespace qxmesh
