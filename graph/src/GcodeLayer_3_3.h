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
// program's geometry stage makes the boxes. A layer is one draw call of
// points; showing fewer steps draws fewer points from the same buffer, and
// the buffer is rebuilt only when the colouring changes. The duplicate print's
// second copy has a buffer of its own for the extruder colouring.
class GcodeLayer_3_3 : public GcodeLayer {
public:
    ~GcodeLayer_3_3() override;

    void render(GcodeRenderMode mode, bool showRetraction, bool showTravel, int itemLimit,
                bool secondCopy) override;
    void update(GcodeRenderMode mode, bool secondCopy) override;
    Renderer renderer() const override { return R_BUFFER_3_3; }

    // The vertices of the paths for a colouring.
    std::vector<GcodeVertex_3_3> vertices(GcodeRenderMode mode, bool secondCopy) const;
    // Describes the vertex of `buffer` in a new vertex array; nothing when
    // `array` exists.
    static void initVAO(unsigned& array, unsigned& buffer);
    // Deletes the objects of layers dropped while their context was not
    // current, those of the current context; before each drawing.
    static void deletePending();
    static size_t pendingCount();

private:
    // The context the objects were made in.
    QPointer<QOpenGLContext> m_context;
    unsigned m_vao = 0;
    unsigned m_vbo = 0;
    unsigned m_secondVao = 0;
    unsigned m_secondVbo = 0;
};

} // namespace graph
