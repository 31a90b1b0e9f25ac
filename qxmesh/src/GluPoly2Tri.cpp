/*
 * Drives the GLU tessellator over one polygon of contours and collects what it emits into caller
 * lists. Every public overload goes through tessellate, which builds a Session on the stack,
 * publishes it in m_session for the length of the call and runs the bool getIndex. That overload
 * passes the Session as polygon data, so the static callbacks begin, vertex, end, error and
 * combine write into it. triangulate also flattens fan and strip runs into plain triangles with
 * convertIndex. An exception thrown inside a callback is stored and rethrown only after the
 * tessellator returns.
 */
#include "qxmesh/src/GluPoly2Tri.h"

#include "qxmesh/src/Log.h"

#include <GL/glu.h>

#include <exception>
#include <stdexcept>

namespace qxmesh {

// The lists of one call: the primitive being received, the run whose count
// grows, and an exception to rethrow once the tessellator is done (it must
// not unwind through the tessellator's C code).
struct GluPoly2Tri::Session {
    // Holds the primitive type of the last begin callback; vertex picks its target list by it.
    int type = 7; // 7 after an end callback
    int vexCnt = 0;
    std::vector<double>* newVex = nullptr;
    std::vector<p2t_vex_info_t>* newVexInfo = nullptr;
    // Position in the fan or strip list of the count slot of the run being received; vertex
    // increments that slot.
    int cntIdx = 0;
    std::vector<int>* trisIdx = nullptr;
    std::vector<int>* fanIdx = nullptr;
    std::vector<int>* stripIdx = nullptr;
    // Set by the error callback, by an unsupported primitive or missing list, or by a failed
    // append; getIndex returns it.
    bool isError = false;
    std::exception_ptr failure;

    // Called only from catch blocks, so current_exception is the one in flight; only the first one
    // is kept.
    void fail() {
        isError = true;
        if (!failure)
            failure = std::current_exception();
    }
};

namespace {

const int kNoPrimitive = 7; // the type after an end callback

// A point's number rides in the tessellator's per-vertex pointer, so no table of vertex records is
// needed; dataToIndex reads it back as 32 bits.
void* indexToData(unsigned long index) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(index));
}

int32_t dataToIndex(void* data) {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(data));
}

// The tessellator takes every callback as a plain void function.
template <typename Fn>
_GLUfuncptr callback(Fn* fn) {
    return reinterpret_cast<_GLUfuncptr>(fn);
}

GluPoly2Tri::Session& sessionOf(void* session) {
    return *static_cast<GluPoly2Tri::Session*>(session);
}

} // namespace

GluPoly2Tri::GluPoly2Tri(unsigned int windingRule) {
    m_tess = gluNewTess();
    if (!m_tess)
        throw std::runtime_error("gluNewTess");
    // The *_DATA callback kinds each receive the polygon-data pointer, which is the Session.
    gluTessCallback(m_tess, GLU_TESS_BEGIN_DATA, callback(&GluPoly2Tri::begin));
    gluTessCallback(m_tess, GLU_TESS_VERTEX_DATA, callback(&GluPoly2Tri::vertex));
    gluTessCallback(m_tess, GLU_TESS_END_DATA, callback(&GluPoly2Tri::end));
    gluTessCallback(m_tess, GLU_TESS_ERROR_DATA, callback(&GluPoly2Tri::error));
    // The property takes a double, so the rule is passed converted.
    gluTessProperty(m_tess, GLU_TESS_WINDING_RULE, double(windingRule));
}

void GluPoly2Tri::setNormal(double x, double y, double z) {
    gluTessNormal(m_tess, x, y, z);
}

GluPoly2Tri::~GluPoly2Tri() {
    gluDeleteTess(m_tess);
}

bool GluPoly2Tri::getIndex(const double* points, unsigned long count,
                           const std::vector<int>& contourEnds, std::vector<double>& newVex,
                           std::vector<int>& triangles) {
    return triangulate(points, count, contourEnds, &newVex, nullptr, triangles);
}

bool GluPoly2Tri::getIndex(const double* points, unsigned long count,
                           const std::vector<int>& contourEnds, std::vector<p2t_vex_info_t>& newVex,
                           std::vector<int>& triangles) {
    return triangulate(points, count, contourEnds, nullptr, &newVex, triangles);
}

bool GluPoly2Tri::triangulate(const double* points, unsigned long count,
                              const std::vector<int>& contourEnds, std::vector<double>* newVex,
                              std::vector<p2t_vex_info_t>* newVexInfo,
                              std::vector<int>& triangles) {
    // Runs are gathered separately and then flattened, so the caller sees only triangles.
    std::vector<int> fans;
    std::vector<int> strips;
    const bool failed =
        tessellate(points, count, contourEnds, newVex, newVexInfo, triangles, fans, strips);
    // Runs even when tessellation reported an error, so partial output still lands in triangles.
    convertIndex(triangles, fans, strips);
    return failed;
}

bool GluPoly2Tri::getIndex(const double* points, unsigned long count,
                           const std::vector<int>& contourEnds, std::vector<double>& newVex,
                           std::vector<int>& triangles, std::vector<int>& fans,
                           std::vector<int>& strips) {
    return tessellate(points, count, contourEnds, &newVex, nullptr, triangles, fans, strips);
}

bool GluPoly2Tri::tessellate(const double* points, unsigned long count,
                             const std::vector<int>& contourEnds, std::vector<double>* newVex,
                             std::vector<p2t_vex_info_t>* newVexInfo, std::vector<int>& triangles,
                             std::vector<int>& fans, std::vector<int>& strips) {
    // The lists are reachable through this object only while this call runs,
    // so a stray later tessellation cannot write into freed lists.
    Session session;
    session.newVex = newVex;
    session.newVexInfo = newVexInfo;
    session.trisIdx = &triangles;
    session.fanIdx = &fans;
    session.stripIdx = &strips;
    // Clears m_session on every exit, a rethrown exception included, so a later direct call of the
    // bool overload finds no lists.
    struct Current {
        Session*& slot;
        ~Current() { slot = nullptr; }
    } current{m_session};
    m_session = &session;
    return getIndex(points, count, contourEnds, true);
}

bool GluPoly2Tri::getIndex(const double* points, unsigned long count,
                           const std::vector<int>& contourEnds, bool combine) {
    // Without a running tessellate there are no lists to write into.
    if (!m_session)
        return true;
    Session& session = *m_session;
    // Combined points are numbered after this count; see combine.
    session.vexCnt = int(count);
    // Without a combine callback the tessellator cannot create points where contours cross, and
    // reports an error through the error callback instead.
    gluTessCallback(m_tess, GLU_TESS_COMBINE_DATA,
                    combine ? callback(&GluPoly2Tri::combine) : _GLUfuncptr(nullptr));
    // The Session becomes the polygon data that every callback receives.
    gluTessBeginPolygon(m_tess, &session);
    gluTessBeginContour(m_tess);
    // A contour closes where the point number equals the end the cursor is on;
    // the cursor moves at most once per point and never past the list.
    size_t next = 0;
    for (unsigned long j = 0; j < count; ++j) {
        // Example: count 8, contourEnds {4, 8}: points 0 to 3 form one contour, 4 to 7 the next;
        // the end at 8 is never matched and the closing gluTessEndContour ends that contour.
        if (next < contourEnds.size() && contourEnds[next] >= 0 &&
            static_cast<unsigned long>(contourEnds[next]) == j) {
            gluTessEndContour(m_tess);
            gluTessBeginContour(m_tess);
            ++next;
        }
        // The tessellator copies the coordinates and never writes through the pointer.
        gluTessVertex(m_tess, const_cast<double*>(points + 3 * j), indexToData(j));
    }
    gluTessEndContour(m_tess);
    gluTessEndPolygon(m_tess);
    // Rethrown only now that the tessellator's C frames have returned.
    if (session.failure)
        std::rethrow_exception(session.failure);
    return session.isError;
}

void GluPoly2Tri::convertIndex(std::vector<int>& triangles, const std::vector<int>& fans,
                               const std::vector<int>& strips) {
    // Calls emit(run, n) for each run; stops at a count that overruns the list.
    auto forEachRun = [](const std::vector<int>& runs, auto emit) {
        // runs.size() - p cannot underflow, because p is at most the size after the increment.
        size_t p = 0;
        while (p < runs.size()) {
            const int n = runs[p++];
            if (n < 0 || size_t(n) > runs.size() - p)
                return;
            emit(runs.data() + p, size_t(n));
            p += size_t(n);
        }
    };
    size_t added = 0;
    // A run of n indices yields n - 2 triangles; e.g. a fan of 5 gives 3, so 9 indices are
    // reserved.
    auto count = [&added](const int*, size_t n) { added += n >= 3 ? n - 2 : 0; };
    forEachRun(fans, count);
    forEachRun(strips, count);
    triangles.reserve(triangles.size() + 3 * added);

    auto add = [&triangles](int a, int b, int c) {
        triangles.push_back(a);
        triangles.push_back(b);
        triangles.push_back(c);
    };
    // Fan [a, b, c, d] yields (a, b, c) and (a, c, d).
    forEachRun(fans, [&](const int* a, size_t n) {
        for (size_t k = 0; k + 2 < n; ++k)
            add(a[0], a[k + 1], a[k + 2]);
    });
    // Every other strip triangle swaps its first two corners to keep one winding.
    forEachRun(strips, [&](const int* a, size_t n) {
        // Strip [a, b, c, d] yields (a, b, c), then (c, b, d).
        for (size_t t = 0; t + 2 < n; ++t) {
            if (t % 2 == 0)
                add(a[t], a[t + 1], a[t + 2]);
            else
                add(a[t + 1], a[t], a[t + 2]);
        }
    });
}

void GluPoly2Tri::begin(unsigned int type, void* data) {
    Session& s = sessionOf(data);
    s.type = int(type);
    try {
        // The count slot is pushed as 0 and remembered by position, not by pointer, because later
        // pushes may move the vector.
        if (type == GL_TRIANGLE_FAN && s.fanIdx) {
            s.cntIdx = int(s.fanIdx->size());
            s.fanIdx->push_back(0);
        } else if (type == GL_TRIANGLE_STRIP && s.stripIdx) {
            s.cntIdx = int(s.stripIdx->size());
            s.stripIdx->push_back(0);
        } else if (type == GL_TRIANGLES) {
            s.cntIdx = 0;
        } else {
            // Vertices of such a primitive also find no list in vertex and keep the call marked
            // failed.
            s.isError = true;
        }
    } catch (...) {
        s.fail();
    }
}

void GluPoly2Tri::vertex(void* vertexData, void* data) {
    Session& s = sessionOf(data);
    const int index = dataToIndex(vertexData);
    try {
        std::vector<int>* run = nullptr;
        if (s.type == GL_TRIANGLES && s.trisIdx) {
            s.trisIdx->push_back(index);
        } else if (s.type == GL_TRIANGLE_FAN && s.fanIdx) {
            run = s.fanIdx;
        } else if (s.type == GL_TRIANGLE_STRIP && s.stripIdx) {
            run = s.stripIdx;
        } else {
            s.isError = true;
        }
        if (run) {
            run->push_back(index);
            // Bumps the leading count of the current run.
            ++(*run)[size_t(s.cntIdx)];
        }
    } catch (...) {
        s.fail();
    }
}

void GluPoly2Tri::end(void* data) {
    // Resets the type to the value a fresh Session starts with.
    sessionOf(data).type = kNoPrimitive;
}

void GluPoly2Tri::error(unsigned int number, void* data) {
    // The flag makes getIndex return true.
    logAt(LogLevel::Error, "GLU_TESS_ERROR %x\n", number);
    sessionOf(data).isError = true;
}

void GluPoly2Tri::combine(double coords[3], void* vertexData[4], float weight[4], void** out,
                          void* data) {
    Session& s = sessionOf(data);
    int created = 0;
    if (s.newVex) {
        // The new point's number is the input count plus the points already listed; e.g. vexCnt 10
        // with 6 doubles in newVex gives 12.
        created = int(s.newVex->size() / 3);
    } else if (s.newVexInfo) {
        created = int(s.newVexInfo->size());
    } else {
        // With no list to hold the point, no number is handed out and the call is marked failed.
        s.isError = true;
        return;
    }
    *out = indexToData(static_cast<unsigned long>(s.vexCnt + created));
    try {
        if (s.newVex) {
            s.newVex->insert(s.newVex->end(), coords, coords + 3);
        } else {
            p2t_vex_info_t info;
            for (int i = 0; i < 3; ++i)
                info.vex[i] = coords[i];
            for (int i = 0; i < 4; ++i) {
                // Sources are input numbers or earlier combined numbers; a null pointer reads back
                // as 0.
                info.srcIdx[i] = dataToIndex(vertexData[i]);
                info.weight[i] = double(weight[i]);
            }
            s.newVexInfo->push_back(info);
        }
    } catch (...) {
        s.fail();
    }
}

} // namespace qxmesh
