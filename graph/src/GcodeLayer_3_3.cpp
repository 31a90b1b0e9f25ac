#include "graph/src/GcodeLayer_3_3.h"

#include "graph/src/ColorManager.h"
#include "graph/src/OpenGLFunctions.h"

#include <QOpenGLContext>
#include <QPointer>

#include <GL/gl.h>

#include <algorithm>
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

std::vector<GcodeVertex_3_3> GcodeLayer_3_3::vertices(GcodeRenderMode mode, bool secondCopy) const {
    const ColorManager* colors = ColorManager::instance();
    std::vector<GcodeVertex_3_3> out;
    out.reserve(m_paths.size());
    for (const GcodePath& path : m_paths) {
        GcodeVertex_3_3 v;
        v.begin[0] = path.start.x;
        v.begin[1] = path.start.y;
        v.begin[2] = path.start.z;
        v.end[0] = path.end.x;
        v.end[1] = path.end.y;
        v.end[2] = path.end.z;
        v.width = path.width;
        v.height = path.height;
        switch (mode) {
        case GRM_EXTRUDER:
            v.colorIndex = secondCopy || path.extruder == 1 ? 1 : 0;
            break;
        case GRM_HEIGHT:
            v.colorIndex = colors->gcodeHeightColorIndex(path.height);
            break;
        case GRM_SPEED:
            v.colorIndex = colors->gcodeSpeedColorIndex(path.speed());
            break;
        default:
            v.colorIndex = path.structure;
            break;
        }
        v.lineType = path.structure;
        out.push_back(v);
    }
    return out;
}

void GcodeLayer_3_3::update(GcodeRenderMode mode, bool secondCopy) {
    const std::vector<GcodeVertex_3_3> data = vertices(mode, secondCopy);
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
    if (itemLimit == 0 || itemCount() == 0)
        return;
    const int n = itemLimit < 0 ? itemCount() : std::min(itemLimit, itemCount());
    const int points = m_pathCount[n - 1];
    if (points == 0)
        return;
    const bool second = mode == GRM_EXTRUDER && secondCopy;
    unsigned& array = second ? m_secondVao : m_vao;
    unsigned& buffer = second ? m_secondVbo : m_vbo;
    if (buffer == 0)
        update(mode, second);
    initVAO(array, buffer);
    glBindVertexArray(array);
    glDrawArrays(GL_POINTS, 0, points);
    glBindVertexArray(0);
}

} // namespace graph
