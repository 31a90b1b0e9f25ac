#pragma once

#include "graph/src/GcodeLayer.h"

#include <vector>

namespace graph {

// One path of the display-list renderer: the matrix, in OpenGL's column
// order, that maps the shared unit box onto the path.
class GcodeDrawUnit_1_4 {
public:
    explicit GcodeDrawUnit_1_4(const GcodePath& path);

    // Draws the shared box, or the retraction cross.
    void render(bool retraction) const;
    const float* matrix() const { return m_matrix; }

    // Compiles the two shared lists when the current context has none.
    static void initialize();
    // Deletes them. Only the drawing thread (the application's, with a
    // context current) does so: a preview dropped on the task thread leaves
    // them to the window, which may be drawing with them at that moment.
    static void destory();

    // The unit box: x 0..1, y and z -0.5..0.5, its four long sides.
    static unsigned s_displayListId;
    // Two thin bars crossing at the origin.
    static unsigned s_retractionID;

private:
    float m_matrix[16];
};

// The renderer for OpenGL 2.1: each path is the shared unit box drawn under
// its own matrix with the fixed-function pipeline, one material and one list
// call per path.
class GcodeLayer_1_4 : public GcodeLayer {
public:
    void render(GcodeRenderMode mode, bool showRetraction, bool showTravel, int itemLimit,
                bool secondCopy) override;
    // Colours are chosen while drawing: nothing to rebuild.
    void update(GcodeRenderMode mode, bool secondCopy) override;
    Renderer renderer() const override { return R_DISPLAY_LIST; }

    void updateDrawUnits();
    const std::vector<GcodeDrawUnit_1_4>& drawUnits() const { return m_drawUnits; }

private:
    std::vector<GcodeDrawUnit_1_4> m_drawUnits;
    // The paths the units draw, made once with them: a frame reads their
    // colours and kinds.
    std::vector<GcodePath> m_drawnPaths;
};

} // namespace graph
