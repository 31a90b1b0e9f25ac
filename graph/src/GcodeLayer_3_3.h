#pragma once

#include "graph/src/GcodeLayer.h"

#include <QPointer>

#include <cstddef>
#include <cstdint>

class QOpenGLContext;

namespace graph {

// One path as the "Gcode 3.3" program reads it: 40 bytes.
struct GcodeVertex_3_3 {
    float begin[3];
    float end[3];
    float width;
    float height;
    int32_t colorIndex; // into the program's 13 colours
    int32_t lineType;   // the path's GcodeStructure
};
static_assert(sizeof(GcodeVertex_3_3) == 40, "the program reads 40-byte vertices");

// The renderer for OpenGL 3.3: one vertex per path in a vertex buffer; the
// "Gcode 3.3" program's geometry stage makes the boxes. Short opaque
// extrusions can instead be drawn by the "Gcode 3.3 points" program, one
// point each, with the same picture. The buffer holds those paths first, each
// part in the order of the layer; a layer is a draw call for each part.
// Showing fewer steps draws the paths of the steps shown from each part, and
// the buffer is rebuilt only when the colouring changes. The duplicate
// print's second copy has a buffer of its own for the extruder colouring.
class GcodeLayer_3_3 : public GcodeLayer {
public:
    // The paths a draw takes: all with "Gcode 3.3", or the points part with
    // "Gcode 3.3 points" and the rest with "Gcode 3.3".
    enum Part { PART_ALL, PART_POINTS, PART_BOXES };

    // The largest box (diagonal, mm) and the longest box for its width that
    // are drawn as points: a point covers a square, so a long box would
    // leave most of it to rays that miss.
    static constexpr float kMaxPointExtent = 4.0f;
    static constexpr float kMaxPointAspect = 4.0f;

    ~GcodeLayer_3_3() override;

    // Draws every part with the "Gcode 3.3" program bound.
    void render(GcodeRenderMode mode, bool showRetraction, bool showTravel, int itemLimit,
                bool secondCopy) override;
    void render(Part part, GcodeRenderMode mode, int itemLimit, bool secondCopy);
    void update(GcodeRenderMode mode, bool secondCopy) override;
    Renderer renderer() const override { return R_BUFFER_3_3; }

    // Whether "Gcode 3.3 points" can draw the path: an opaque extrusion with
    // a length, not vertical, its box within the limits above.
    static bool drawnAsPoint(const GcodePath& path);
    // Whether every point of the layer fits the points "Gcode 3.3 points"
    // can draw in this view: `toClip` the projection times the view
    // (column-major), the viewport's size in pixels, and the largest point
    // size the driver draws. Each point covers its box on the screen; a box
    // reaching behind the eye cannot be covered.
    bool pointsFit(const float toClip[16], int viewportWidth, int viewportHeight,
                   float maxPointSize) const;
    // The number of paths drawn as points.
    int pointCount() const;

    // The vertices of the paths for a colouring: those drawn as points
    // first, then the rest, each in the order of the layer.
    std::vector<GcodeVertex_3_3> vertices(GcodeRenderMode mode, bool secondCopy) const;
    // Describes the vertex of `buffer` in a new vertex array; nothing when
    // `array` exists.
    static void initVAO(unsigned& array, unsigned& buffer);
    // Deletes the objects of layers dropped while their context was not
    // current, those of the current context; the scene calls it once a
    // frame.
    static void deletePending();
    static size_t pendingCount();

private:
    // Which of `all` are drawn as points.
    static std::vector<bool> pointFlags(const std::vector<GcodePath>& all);
    // The vertices of `all`, those with their `asPoint` flag first.
    static std::vector<GcodeVertex_3_3> verticesOf(const std::vector<GcodePath>& all,
                                                   const std::vector<bool>& asPoint,
                                                   GcodeRenderMode mode, bool secondCopy);

    // The context the objects were made in.
    QPointer<QOpenGLContext> m_context;
    unsigned m_vao = 0;
    unsigned m_vbo = 0;
    unsigned m_secondVao = 0;
    unsigned m_secondVbo = 0;
    // The paths drawn as points, at the start of both buffers, and which
    // paths those are, in the layer's order (made with the buffers).
    int m_pointCount = 0;
    std::vector<bool> m_drawnAsPoint;
};

} // namespace graph
