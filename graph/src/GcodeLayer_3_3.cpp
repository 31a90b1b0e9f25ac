#include "graph/src/GcodeLayer_3_3.h"

#include "gcode/src/GcodeStructure.h"
#include "graph/src/OpenGLFunctions.h"

#include <QOpenGLContext>
#include <QPointer>

#include <GL/gl.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <vector>

namespace graph {

namespace {

// Attribute locations of the "Gcode 3.3" program.
enum Attribute { A_BEGIN, A_END, A_WIDTH, A_HEIGHT, A_COLOR_INDEX, A_LINE_TYPE, A_COUNT };

const void* offsetOf(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// The OpenGL objects of a layer: vertex arrays are not shared between
// contexts, so they can only go in the context that made them.
struct LayerObjects {
    QPointer<QOpenGLContext> context;
    unsigned arrays[2];
    unsigned buffers[2];
};

void deleteObjects(LayerObjects& objects) {
    for (unsigned& array : objects.arrays) {
        if (array != 0)
            glDeleteVertexArrays(1, &array);
        array = 0;
    }
    for (unsigned& buffer : objects.buffers) {
        if (buffer != 0)
            glDeleteBuffers(1, &buffer);
        buffer = 0;
    }
}

// Objects of layers dropped while their context was not current.
std::mutex& pendingMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<LayerObjects>& pendingObjects() {
    static std::vector<LayerObjects> objects;
    return objects;
}

} // namespace

GcodeLayer_3_3::~GcodeLayer_3_3() {
    LayerObjects objects{m_context, {m_vao, m_secondVao}, {m_vbo, m_secondVbo}};
    if (!objects.arrays[0] && !objects.arrays[1] && !objects.buffers[0] && !objects.buffers[1])
        return;
    // The scene may drop a preview while the view's context is not current;
    // its buffers then wait for the view's next drawing instead of leaking.
    if (objects.context && QOpenGLContext::currentContext() == objects.context) {
        deleteObjects(objects);
        return;
    }
    std::lock_guard<std::mutex> lock(pendingMutex());
    pendingObjects().push_back(objects);
}

void GcodeLayer_3_3::deletePending() {
    QOpenGLContext* current = QOpenGLContext::currentContext();
    std::lock_guard<std::mutex> lock(pendingMutex());
    std::vector<LayerObjects>& pending = pendingObjects();
    auto keep = pending.begin();
    for (LayerObjects& objects : pending) {
        if (!objects.context)
            continue; // the context went, and its objects with it
        if (objects.context == current)
            deleteObjects(objects);
        else
            *keep++ = objects;
    }
    pending.erase(keep, pending.end());
}

size_t GcodeLayer_3_3::pendingCount() {
    std::lock_guard<std::mutex> lock(pendingMutex());
    return pendingObjects().size();
}

bool GcodeLayer_3_3::drawnAsPoint(const GcodePath& path) {
    if (path.structure == GS_TRAVEL || path.structure == GS_RETRACTION)
        return false;
    const float dx = path.end.x - path.start.x;
    const float dy = path.end.y - path.start.y;
    const float dz = path.end.z - path.start.z;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    const float w = path.width;
    const float h = path.height;
    if (!(length > 0.0f) || !(w > 0.0f) || !(h > 0.0f))
        return false;
    // The geometry stage turns a move with no run across the plate into a
    // bar of its own; leave those, and the nearly vertical, to it.
    if (std::sqrt(dx * dx + dy * dy) < 1e-3f * length)
        return false;
    const float along = length + w;
    return along <= kMaxPointAspect * w &&
           along * along + w * w + h * h <= kMaxPointExtent * kMaxPointExtent;
}

int GcodeLayer_3_3::pointCount() const {
    const std::vector<GcodePath> all = paths();
    return static_cast<int>(std::count_if(all.begin(), all.end(), drawnAsPoint));
}

bool GcodeLayer_3_3::pointsFit(const float toClip[16], int viewportWidth, int viewportHeight,
                               float maxPointSize) const {
    if (m_paths.empty())
        return true;
    const float bounds[6] = {m_box.min.x, m_box.min.y, m_box.min.z,
                             m_box.max.x, m_box.max.y, m_box.max.z};
    // A box that is not finite tells nothing of where the points lie.
    if (!std::all_of(bounds, bounds + 6, [](float v) { return std::isfinite(v); }))
        return false;
    // Every box drawn as a point lies within the layer's box grown by the
    // largest box.
    const float grow = kMaxPointExtent;
    const qxmesh::Vector3 low = m_box.min - qxmesh::Vector3(grow, grow, grow);
    const qxmesh::Vector3 high = m_box.max + qxmesh::Vector3(grow, grow, grow);
    auto row = [&](int r, int c) { return toClip[c * 4 + r]; };
    float nearestW = FLT_MAX;
    for (int k = 0; k < 8; ++k) {
        const float p[3] = {k & 1 ? high.x : low.x, k & 2 ? high.y : low.y, k & 4 ? high.z : low.z};
        const float w = row(3, 0) * p[0] + row(3, 1) * p[1] + row(3, 2) * p[2] + row(3, 3);
        nearestW = std::min(nearestW, w);
    }
    // Clip w is linear, so the corners hold its least value over the box.
    if (!(nearestW > 1e-6f))
        return false;
    // How fast a point on the screen moves as its box's point moves: at
    // most |row x| + |x/w| |row w| over w, with |x/w| <= 1 on the screen.
    auto length = [&](int r) {
        return std::sqrt(row(r, 0) * row(r, 0) + row(r, 1) * row(r, 1) + row(r, 2) * row(r, 2));
    };
    const float rate = std::max(0.5f * float(viewportWidth) * (length(0) + length(3)),
                                0.5f * float(viewportHeight) * (length(1) + length(3))) /
                       nearestW;
    const float largest = rate * kMaxPointExtent + 2.0f;
    return std::isfinite(largest) && largest <= maxPointSize;
}

std::vector<GcodeVertex_3_3> GcodeLayer_3_3::vertices(GcodeRenderMode mode, bool secondCopy) const {
    const std::vector<GcodePath> all = paths();
    return verticesOf(all, pointFlags(all), mode, secondCopy);
}

std::vector<bool> GcodeLayer_3_3::pointFlags(const std::vector<GcodePath>& all) {
    std::vector<bool> asPoint(all.size());
    for (size_t i = 0; i < all.size(); ++i)
        asPoint[i] = drawnAsPoint(all[i]);
    return asPoint;
}

std::vector<GcodeVertex_3_3> GcodeLayer_3_3::verticesOf(const std::vector<GcodePath>& all,
                                                        const std::vector<bool>& asPoint,
                                                        GcodeRenderMode mode, bool secondCopy) {
    std::vector<GcodeVertex_3_3> out(all.size());
    size_t nextPoint = 0;
    size_t nextBox = static_cast<size_t>(std::count(asPoint.begin(), asPoint.end(), true));
    for (size_t i = 0; i < all.size(); ++i) {
        const GcodePath& path = all[i];
        GcodeVertex_3_3& v = out[asPoint[i] ? nextPoint++ : nextBox++];
        v.begin[0] = path.start.x;
        v.begin[1] = path.start.y;
        v.begin[2] = path.start.z;
        v.end[0] = path.end.x;
        v.end[1] = path.end.y;
        v.end[2] = path.end.z;
        v.width = path.width;
        v.height = path.height;
        v.colorIndex = colorIndex(path, mode, secondCopy);
        v.lineType = path.structure;
    }
    return out;
}

void GcodeLayer_3_3::update(GcodeRenderMode mode, bool secondCopy) {
    // The paths are made from the records once, for the flags and the vertices.
    const std::vector<GcodePath> all = paths();
    m_drawnAsPoint = pointFlags(all);
    const std::vector<GcodeVertex_3_3> data = verticesOf(all, m_drawnAsPoint, mode, secondCopy);
    m_pointCount = static_cast<int>(std::count(m_drawnAsPoint.begin(), m_drawnAsPoint.end(), true));
    unsigned& buffer = secondCopy ? m_secondVbo : m_vbo;
    if (!m_context)
        m_context = QOpenGLContext::currentContext();
    if (buffer == 0)
        glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<long>(data.size() * sizeof(GcodeVertex_3_3)),
                 data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GcodeLayer_3_3::initVAO(unsigned& array, unsigned& buffer) {
    if (array != 0)
        return;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const int stride = sizeof(GcodeVertex_3_3);
    glVertexAttribPointer(A_BEGIN, 3, GL_FLOAT, GL_FALSE, stride,
                          offsetOf(offsetof(GcodeVertex_3_3, begin)));
    glVertexAttribPointer(A_END, 3, GL_FLOAT, GL_FALSE, stride,
                          offsetOf(offsetof(GcodeVertex_3_3, end)));
    glVertexAttribPointer(A_WIDTH, 1, GL_FLOAT, GL_FALSE, stride,
                          offsetOf(offsetof(GcodeVertex_3_3, width)));
    glVertexAttribPointer(A_HEIGHT, 1, GL_FLOAT, GL_FALSE, stride,
                          offsetOf(offsetof(GcodeVertex_3_3, height)));
    glVertexAttribIPointer(A_COLOR_INDEX, 1, GL_INT, stride,
                           offsetOf(offsetof(GcodeVertex_3_3, colorIndex)));
    glVertexAttribIPointer(A_LINE_TYPE, 1, GL_INT, stride,
                           offsetOf(offsetof(GcodeVertex_3_3, lineType)));
    for (unsigned location = 0; location < A_COUNT; ++location)
        glEnableVertexAttribArray(location);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
}

void GcodeLayer_3_3::render(GcodeRenderMode mode, bool, bool, int itemLimit, bool secondCopy) {
    // Hiding travel and retractions is the program's work, from the uniforms
    // the model set.
    render(PART_ALL, mode, itemLimit, secondCopy);
}

void GcodeLayer_3_3::render(Part part, GcodeRenderMode mode, int itemLimit, bool secondCopy) {
    if (itemLimit == 0 || itemCount() == 0)
        return;
    const int n = itemLimit < 0 ? itemCount() : std::min(itemLimit, itemCount());
    const int shown = pathCount(n - 1);
    if (shown == 0)
        return;
    const bool second = mode == GRM_EXTRUDER && secondCopy;
    unsigned& array = second ? m_secondVao : m_vao;
    unsigned& buffer = second ? m_secondVbo : m_vbo;
    if (buffer == 0)
        update(mode, second);
    initVAO(array, buffer);
    // The paths shown are the first `shown` of the layer: of each part, the
    // first of its own.
    const int points = m_pointCount;
    const int shownPoints =
        shown == static_cast<int>(m_drawnAsPoint.size())
            ? points
            : static_cast<int>(
                  std::count(m_drawnAsPoint.begin(), m_drawnAsPoint.begin() + shown, true));
    glBindVertexArray(array);
    if (part != PART_BOXES && shownPoints > 0)
        glDrawArrays(GL_POINTS, 0, shownPoints);
    if (part != PART_POINTS && shown > shownPoints)
        glDrawArrays(GL_POINTS, points, shown - shownPoints);
    glBindVertexArray(0);
}

} // namespace graph
