#include "qxrepair/src/core/ApexGeometry.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/LargePages.h"
#include "qxrepair/src/core/ModelRepairData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace qxrepair {

namespace {

// One shell: the faces connected across edges of exactly two live faces,
// listed in `order` from `begin` to `end`.
struct Shell {
    uint32_t begin = 0;   // while listed by shell, its faces are order[begin, end)
    uint32_t end = 0;     // otherwise its face count
    bool closed = true;   // every side of every face has exactly one other face
    double volume = 0.0;  // signed, six times, in the winding of the seed face
    bool outward = false; // closed and not inside another shell: its volume decides
    Vector3 lo, hi;       // box of its vertices
    uint32_t turned = 0;  // faces that must turn to agree with the seed face
};

// The face's winding once `turn` is applied: vertex slots 0, 1, 2 or 0, 2, 1.
struct Corners {
    int v[3];
    Corners(const Face& f, bool turn) : v{f.v[0], turn ? f.v[2] : f.v[1], turn ? f.v[1] : f.v[2]} {}
};

// Sign of point p against the side a -> b, projected along x: +1 left, -1
// right. The side is always evaluated from its smaller vertex id, and a point
// on it counts as left of that direction, so the two faces of a side split
// the plane between them without gap or overlap and a ray through a side or
// its line is counted once.
int sideSign(const std::vector<Vector3>& coords, int a, int b, double py, double pz,
             double& value) {
    const bool forward = a < b;
    const Vector3& u = coords[static_cast<size_t>(forward ? a : b)];
    const Vector3& w = coords[static_cast<size_t>(forward ? b : a)];
    const double e = (double(w.y) - double(u.y)) * (pz - double(u.z)) -
                     (double(w.z) - double(u.z)) * (py - double(u.y));
    const int canonical = e >= 0.0 ? 1 : -1;
    value = forward ? e : -e;
    return forward ? canonical : -canonical;
}

// Winding number of the shell's surface around p, counted along a ray in +x:
// +-1 inside a consistently wound closed shell, 0 outside.
int windingAround(const RecordArray<Face>& faces, const uint32_t* order, const uint8_t* turn,
                  const Shell& shell, const std::vector<Vector3>& coords, const Vector3& p) {
    const double py = p.y, pz = p.z;
    int winding = 0;
    for (uint32_t i = shell.begin; i < shell.end; ++i) {
        const Face& f = *faces[order[i]];
        const Corners c(f, turn[order[i]] != 0);
        double e[3];
        const int s0 = sideSign(coords, c.v[1], c.v[2], py, pz, e[0]);
        const int s1 = sideSign(coords, c.v[2], c.v[0], py, pz, e[1]);
        const int s2 = sideSign(coords, c.v[0], c.v[1], py, pz, e[2]);
        if (s0 != s1 || s1 != s2)
            continue;
        const double sum = e[0] + e[1] + e[2];
        if (sum == 0.0)
            continue;
        // Where the ray meets the face's plane, from the barycentric weights.
        const double x = (e[0] * coords[size_t(c.v[0])].x + e[1] * coords[size_t(c.v[1])].x +
                          e[2] * coords[size_t(c.v[2])].x) /
                         sum;
        if (x > double(p.x))
            winding += s0;
    }
    return winding;
}

// Six times the signed volume of the tetrahedron of the face and `origin`.
double tripleProduct(const std::vector<Vector3>& coords, const Corners& c, const Vector3& origin) {
    double p[3][3];
    for (int k = 0; k < 3; ++k) {
        const Vector3& v = coords[static_cast<size_t>(c.v[k])];
        p[k][0] = double(v.x) - origin.x;
        p[k][1] = double(v.y) - origin.y;
        p[k][2] = double(v.z) - origin.z;
    }
    return p[0][0] * (p[1][1] * p[2][2] - p[1][2] * p[2][1]) -
           p[0][1] * (p[1][0] * p[2][2] - p[1][2] * p[2][0]) +
           p[0][2] * (p[1][0] * p[2][1] - p[1][1] * p[2][0]);
}

void boxOf(const RecordArray<Face>& faces, const uint32_t* order,
           const std::vector<Vector3>& coords, Shell& shell) {
    shell.lo = shell.hi = coords[static_cast<size_t>(faces[order[shell.begin]]->v[0])];
    for (uint32_t i = shell.begin; i < shell.end; ++i) {
        for (const int v : faces[order[i]]->v) {
            const Vector3& p = coords[static_cast<size_t>(v)];
            shell.lo = Vector3(std::min(shell.lo.x, p.x), std::min(shell.lo.y, p.y),
                               std::min(shell.lo.z, p.z));
            shell.hi = Vector3(std::max(shell.hi.x, p.x), std::max(shell.hi.y, p.y),
                               std::max(shell.hi.z, p.z));
        }
    }
}

bool boxInside(const Shell& inner, const Shell& outer) {
    return outer.lo.x <= inner.lo.x && outer.lo.y <= inner.lo.y && outer.lo.z <= inner.lo.z &&
           inner.hi.x <= outer.hi.x && inner.hi.y <= outer.hi.y && inner.hi.z <= outer.hi.z;
}

} // namespace

// Makes every shell consistently wound: each face is turned, if need be, to
// run every side it shares with one other face against that face. A closed
// shell that lies inside no other one is then wound outward (positive
// volume). A shell inside another could be a cavity or a body within a body,
// and an open shell has no inside: those keep the winding most of their faces
// came with. A shell whose sides cannot all agree (a twisted surface) gets
// as close as its seed face allows.
//
// Cost: linear in the faces, plus, only for closed shells whose box lies
// inside another closed shell's box, a pass over the outer shell's faces.
void ModelRepairData::checkFaceNormal() {
    orientShells();
}

size_t ModelRepairData::orientShells() {
    const size_t count = faces.size();
    // Shells are found by joining the two faces of every edge of two live
    // faces, walking the edge array in order: a union-find whose links also
    // say whether a face must turn to agree with the face it hangs from.
    // Unlike a search from face to face this reads the records nearly in
    // the order they lie in memory.
    uint32_t* parent = m_scratch.words(0, count);
    uint8_t* flip = m_scratch.bytes(0, count); // relative to the parent
    for (size_t f = 0; f < count; ++f) {
        parent[f] = static_cast<uint32_t>(f);
        flip[f] = 0;
    }
    auto find = [&](uint32_t f, uint8_t& turned) {
        uint32_t root = f;
        uint8_t along = 0;
        while (parent[root] != root) {
            along ^= flip[root];
            root = parent[root];
        }
        turned = along;
        // Hang every face of the path straight from the root.
        while (parent[f] != root) {
            const uint32_t next = parent[f];
            const uint8_t rest = along ^ flip[f];
            flip[f] = along;
            parent[f] = root;
            along = rest;
            f = next;
        }
        return root;
    };
    std::vector<uint32_t> openFaces; // live faces on a side without exactly one other
    for (const Edge* e : edges) {
        const uint32_t n = e->adjFaces.size();
        if (n == 0)
            continue;
        if (n == 2) {
            const uint32_t a = e->adjFaces[0], b = e->adjFaces[1];
            const Face& fa = *faces[a];
            const Face& fb = *faces[b];
            if (!fa.isDeleted() && !fb.isDeleted()) {
                // The two agree when they run the edge in opposite directions.
                const uint8_t differ =
                    runsFromTo(fa, e->v[0], e->v[1]) == runsFromTo(fb, e->v[0], e->v[1]) ? 1 : 0;
                uint8_t ta, tb;
                const uint32_t ra = find(a, ta), rb = find(b, tb);
                if (ra != rb) {
                    // The later root hangs from the earlier one.
                    const uint32_t hi = std::max(ra, rb), lo = std::min(ra, rb);
                    parent[hi] = lo;
                    flip[hi] = ta ^ tb ^ differ;
                }
                continue;
            }
        }
        for (const uint32_t g : e->adjFaces)
            if (!faces[g]->isDeleted())
                openFaces.push_back(g);
    }

    // Shells in the order of their first face; a face turns as its shell's
    // first face does. Since roots hang from the lower id, that face is the
    // root itself. Only a closed shell needs its volume; when some side is
    // open it is summed in a pass of its own over the faces of closed shells,
    // in the same order.
    const uint32_t kNoShell = UINT32_MAX;
    const bool allClosed = openFaces.empty();
    std::vector<Shell> shells;
    uint32_t* shellOf = m_scratch.words(1, count);
    uint8_t* turn = m_scratch.bytes(1, count);
    std::vector<Vector3> origins;
    std::vector<double> volumes;
    for (size_t f = 0; f < count; ++f) {
        const Face& face = *faces[f];
        if (face.isDeleted()) {
            shellOf[f] = kNoShell;
            continue;
        }
        uint8_t turned;
        const uint32_t root = find(static_cast<uint32_t>(f), turned);
        if (root == f) {
            shellOf[f] = static_cast<uint32_t>(shells.size());
            shells.emplace_back();
            origins.push_back(pos(face.v[0]));
            volumes.push_back(0.0);
        }
        const uint32_t s = shellOf[root];
        shellOf[f] = s;
        turn[f] = turned;
        Shell& shell = shells[s];
        ++shell.end; // a count for now
        shell.turned += turned;
        if (allClosed)
            volumes[s] += tripleProduct(coordinates, Corners(face, turned != 0), origins[s]);
    }
    for (const uint32_t g : openFaces)
        shells[shellOf[g]].closed = false;
    if (!allClosed && std::any_of(shells.begin(), shells.end(),
                                  [](const Shell& shell) { return shell.closed; })) {
        for (size_t f = 0; f < count; ++f) {
            const uint32_t s = shellOf[f];
            if (s != kNoShell && shells[s].closed)
                volumes[s] +=
                    tripleProduct(coordinates, Corners(*faces[f], turn[f] != 0), origins[s]);
        }
    }
    std::vector<size_t> closedShells;
    for (size_t s = 0; s < shells.size(); ++s) {
        Shell& shell = shells[s];
        shell.volume = volumes[s];
        shell.outward = shell.closed && std::isfinite(shell.volume) && shell.volume != 0.0;
        if (shell.outward)
            closedShells.push_back(s);
    }

    // A closed shell inside another one (most of three of its vertices
    // enclosed) keeps the winding its faces chose. The test walks the faces
    // of each shell, so only then are they listed by shell.
    if (closedShells.size() > 1) {
        // Each shell's faces in a run of `order`, in id order.
        uint32_t next = 0;
        for (Shell& shell : shells) {
            const uint32_t size = shell.end;
            shell.begin = next;
            shell.end = next;
            next += size;
        }
        uint32_t* order = m_scratch.words(2, next);
        for (size_t f = 0; f < count; ++f)
            if (shellOf[f] != kNoShell)
                order[shells[shellOf[f]].end++] = static_cast<uint32_t>(f);
        for (const size_t s : closedShells)
            boxOf(faces, order, coordinates, shells[s]);
        for (const size_t s : closedShells) {
            Shell& inner = shells[s];
            const uint32_t samples[3] = {inner.begin, inner.begin + (inner.end - inner.begin) / 2,
                                         inner.end - 1};
            for (const size_t t : closedShells) {
                const Shell& outer = shells[t];
                if (t == s || !boxInside(inner, outer))
                    continue;
                int enclosed = 0;
                for (const uint32_t i : samples) {
                    const Vector3& p = pos(faces[order[i]]->v[0]);
                    if (windingAround(faces, order, turn, outer, coordinates, p) % 2 != 0)
                        ++enclosed;
                }
                if (enclosed >= 2) {
                    inner.outward = false;
                    break;
                }
            }
        }
        for (Shell& shell : shells)
            shell.end -= shell.begin; // a count again
    }

    std::vector<uint8_t> invert(shells.size());
    for (size_t s = 0; s < shells.size(); ++s) {
        const Shell& shell = shells[s];
        invert[s] = shell.outward ? shell.volume < 0.0 : 2 * shell.turned > shell.end;
    }
    size_t flips = 0;
    for (size_t f = 0; f < count; ++f) {
        const uint32_t s = shellOf[f];
        if (s != kNoShell && (turn[f] != 0) != (invert[s] != 0)) {
            flipFace(coordinates, *faces[f]);
            ++flips;
        }
    }
    m_windingsStale = false;
    m_orientedFaces = faces.size();
    return flips;
}

bool ModelRepairData::orientIfChanged() {
    if (m_windingsStale || faces.size() != m_orientedFaces)
        return orientShells() > 0;
    return false;
}

} // namespace qxrepair
