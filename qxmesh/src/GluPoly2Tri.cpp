#include "qxmesh/src/GluPoly2Tri.h"

#include <GL/glu.h>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace qxmesh {

int GluPoly2Tri::s_type = 7;
int GluPoly2Tri::s_vexCnt = 0;
std::vector<double>* GluPoly2Tri::s_newVex = nullptr;
std::vector<p2t_vex_info_t>* GluPoly2Tri::s_newVexInfo = nullptr;
int GluPoly2Tri::s_cntIdx = 0;
std::vector<int>* GluPoly2Tri::s_trisIdx = nullptr;
std::vector<int>* GluPoly2Tri::s_fanIdx = nullptr;
std::vector<int>* GluPoly2Tri::s_stripIdx = nullptr;
bool GluPoly2Tri::s_isError = false;

namespace {

const int kNoPrimitive = 7; // s_type after an end callback

// An exception must not unwind through the tessellator's C code: the callbacks
// keep the first one here and the call rethrows it once the tessellator is done.
std::exception_ptr s_failure;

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

void fail() {
    if (!s_failure)
        s_failure = std::current_exception();
}

} // namespace

GluPoly2Tri::GluPoly2Tri(unsigned int windingRule) {
    m_tess = gluNewTess();
    if (!m_tess)
        throw std::runtime_error("gluNewTess");
    gluTessCallback(m_tess, GLU_TESS_BEGIN, callback(&GluPoly2Tri::begin));
    gluTessCallback(m_tess, GLU_TESS_VERTEX, callback(&GluPoly2Tri::vertex));
    gluTessCallback(m_tess, GLU_TESS_END, callback(&GluPoly2Tri::end));
    gluTessCallback(m_tess, GLU_TESS_ERROR, callback(&GluPoly2Tri::error));
    gluTessProperty(m_tess, GLU_TESS_WINDING_RULE, double(windingRule));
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
    std::vector<int> fans;
    std::vector<int> strips;
    const bool failed =
        tessellate(points, count, contourEnds, newVex, newVexInfo, triangles, fans, strips);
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
    // The lists are reachable through the class-wide pointers only while this call
    // runs, so a stray later tessellation cannot write into freed lists.
    struct Session {
        Session(std::vector<double>* vex, std::vector<p2t_vex_info_t>* info, std::vector<int>& tris,
                std::vector<int>& fan, std::vector<int>& strip) {
            s_isError = false;
            s_newVex = vex;
            s_newVexInfo = info;
            s_trisIdx = &tris;
            s_fanIdx = &fan;
            s_stripIdx = &strip;
            s_failure = nullptr;
        }
        ~Session() {
            s_newVex = nullptr;
            s_newVexInfo = nullptr;
            s_trisIdx = nullptr;
            s_fanIdx = nullptr;
            s_stripIdx = nullptr;
            s_failure = nullptr;
        }
    } session(newVex, newVexInfo, triangles, fans, strips);
    return getIndex(points, count, contourEnds, true);
}

bool GluPoly2Tri::getIndex(const double* points, unsigned long count,
                           const std::vector<int>& contourEnds, bool combine) {
    if (!s_trisIdx)
        return true;
    s_vexCnt = int(count);
    gluTessCallback(m_tess, GLU_TESS_COMBINE,
                    combine ? callback(&GluPoly2Tri::combine) : _GLUfuncptr(nullptr));
    gluTessBeginPolygon(m_tess, nullptr);
    gluTessBeginContour(m_tess);
    // A contour closes where the point number equals the end the cursor is on;
    // the cursor moves at most once per point and never past the list.
    size_t next = 0;
    for (unsigned long j = 0; j < count; ++j) {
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
    if (s_failure)
        std::rethrow_exception(s_failure);
    return s_isError;
}

void GluPoly2Tri::convertIndex(std::vector<int>& triangles, const std::vector<int>& fans,
                               const std::vector<int>& strips) {
    // Calls emit(run, n) for each run; stops at a count that overruns the list.
    auto forEachRun = [](const std::vector<int>& runs, auto emit) {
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
    auto count = [&added](const int*, size_t n) { added += n >= 3 ? n - 2 : 0; };
    forEachRun(fans, count);
    forEachRun(strips, count);
    triangles.reserve(triangles.size() + 3 * added);

    auto add = [&triangles](int a, int b, int c) {
        triangles.push_back(a);
        triangles.push_back(b);
        triangles.push_back(c);
    };
    forEachRun(fans, [&](const int* a, size_t n) {
        for (size_t k = 0; k + 2 < n; ++k)
            add(a[0], a[k + 1], a[k + 2]);
    });
    // Every other strip triangle swaps its first two corners to keep one winding.
    forEachRun(strips, [&](const int* a, size_t n) {
        for (size_t t = 0; t + 2 < n; ++t) {
            if (t % 2 == 0)
                add(a[t], a[t + 1], a[t + 2]);
            else
                add(a[t + 1], a[t], a[t + 2]);
        }
    });
}

void GluPoly2Tri::begin(unsigned int type) {
    s_type = int(type);
    try {
        if (type == GL_TRIANGLE_FAN && s_fanIdx) {
            s_cntIdx = int(s_fanIdx->size());
            s_fanIdx->push_back(0);
        } else if (type == GL_TRIANGLE_STRIP && s_stripIdx) {
            s_cntIdx = int(s_stripIdx->size());
            s_stripIdx->push_back(0);
        } else if (type == GL_TRIANGLES) {
            s_cntIdx = 0;
        } else {
            s_isError = true;
        }
    } catch (...) {
        s_isError = true;
        fail();
    }
}

void GluPoly2Tri::vertex(void* data) {
    const int index = dataToIndex(data);
    try {
        std::vector<int>* run = nullptr;
        if (s_type == GL_TRIANGLES && s_trisIdx) {
            s_trisIdx->push_back(index);
        } else if (s_type == GL_TRIANGLE_FAN && s_fanIdx) {
            run = s_fanIdx;
        } else if (s_type == GL_TRIANGLE_STRIP && s_stripIdx) {
            run = s_stripIdx;
        } else {
            s_isError = true;
        }
        if (run) {
            run->push_back(index);
            ++(*run)[size_t(s_cntIdx)];
        }
    } catch (...) {
        s_isError = true;
        fail();
    }
}

void GluPoly2Tri::end() {
    s_type = kNoPrimitive;
}

void GluPoly2Tri::error(unsigned int number) {
    std::printf("GLU_TESS_ERROR %x\n", number);
    s_isError = true;
}

void GluPoly2Tri::combine(double coords[3], void* data[4], float weight[4], void** out) {
    int created = 0;
    if (s_newVex) {
        created = int(s_newVex->size() / 3);
    } else if (s_newVexInfo) {
        created = int(s_newVexInfo->size());
    } else {
        s_isError = true;
        return;
    }
    *out = indexToData(static_cast<unsigned long>(s_vexCnt + created));
    try {
        if (s_newVex) {
            s_newVex->insert(s_newVex->end(), coords, coords + 3);
        } else {
            p2t_vex_info_t info;
            for (int i = 0; i < 3; ++i)
                info.vex[i] = coords[i];
            for (int i = 0; i < 4; ++i) {
                info.srcIdx[i] = dataToIndex(data[i]);
                info.weight[i] = double(weight[i]);
            }
            s_newVexInfo->push_back(info);
        }
    } catch (...) {
        s_isError = true;
        fail();
    }
}

} // namespace qxmesh
