#include "qxrepair/src/core/ApexGeometry.h"
#include "qxrepair/src/core/Edge.h"
#include "qxrepair/src/core/Face.h"
#include "qxrepair/src/core/IdList.h"
#include "qxrepair/src/core/ModelRepairData.h"
#include "qxrepair/src/core/Vertex.h"

#include <algorithm>
#include <vector>

namespace qxrepair {

namespace {

// A run of faces, walked like a vector.
struct FaceRange {
    Face* const* first;
    Face* const* last;
    Face* const* begin() const { return first; }
    Face* const* end() const { return last; }
};

} // namespace

int ModelRepairData::getExistEdge(const IdList<6>& edgeList, int a, int b) const {
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    for (const uint32_t eid : edgeList) {
        const Edge* e = edges[eid];
        if (e->faceCount() == 1 && e->v[0] == lo && e->v[1] == hi)
            return static_cast<int>(eid);
    }
    return -1;
}

int ModelRepairData::facesOnPair(int a, int b) const {
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    // Both ends list every record of the pair that has a face: the shorter
    // list is read, so the tip of a wide fan costs no more than its rim.
    const IdList<6>& atA = vertices[static_cast<size_t>(a)]->adjEdges;
    const IdList<6>& atB = vertices[static_cast<size_t>(b)]->adjEdges;
    int count = 0;
    for (const uint32_t eid : atA.size() <= atB.size() ? atA : atB) {
        const Edge* e = edges[eid];
        if (e->v[0] != lo || e->v[1] != hi)
            continue;
        for (const uint32_t fid : e->adjFaces)
            count += faces[fid]->isDeleted() ? 0 : 1;
    }
    return count;
}

int ModelRepairData::getExistFace(const IdList<6>& faceList, int a, int b, int c) const {
    const int orders[4][3] = {{a, b, c}, {a, c, b}, {c, b, a}, {b, a, c}};
    for (const uint32_t fid : faceList) {
        const Face* f = faces[fid];
        for (const auto& o : orders)
            if (f->v[0] == o[0] && f->v[1] == o[1] && f->v[2] == o[2])
                return static_cast<int>(fid);
    }
    return -1;
}

Face* ModelRepairData::addFilledFace(int a, int b, int c, std::vector<Face*>& added) {
    Face* face = appendFace(a, b, c);
    face->calNormal(coordinates);
    face->calPerimeter(coordinates);
    added.push_back(face);
    orientNewFace(*face);
    return face;
}

void ModelRepairData::orientNewFace(Face& face) {
    // The live faces already on the new face's sides decide its winding: a
    // consistently oriented surface runs each side one way in one face and
    // the other way in the other. Comparing normals instead leaves the
    // winding to chance wherever the surface bends by 60 to 120 degrees. A
    // split edge carries a fin cut loose from an over-shared edge, which says
    // nothing about the surface around the gap, unless that fin has the same
    // three corners as the new face.
    int keep = 0;
    int turn = 0;
    for (int k = 0; k < 3; ++k) {
        const int a = face.v[k];
        const int b = face.v[(k + 1) % 3];
        const int c = face.v[(k + 2) % 3];
        const int eid = getExistEdge(vertices[a]->adjEdges, a, b);
        if (eid < 0)
            continue;
        const Edge* edge = edges[eid];
        const Face* neighbour = faces[edge->adjFaces[0]];
        if (neighbour->isDeleted())
            continue;
        const int apex = apexSlotOf(*neighbour, static_cast<uint32_t>(eid));
        const bool sameCorners = apex >= 0 && neighbour->v[apex] == c;
        if (!sameCorners && (edge->flag & EDGE_SPLIT))
            continue;
        const int runs = runsFromTo(*neighbour, a, b);
        if (runs > 0)
            ++turn;
        else if (runs < 0)
            ++keep;
    }
    if (turn > keep)
        flipFace(coordinates, face);
}

void ModelRepairData::updateTopologyForAddFace(const std::vector<Face*>& added) {
    updateTopologyForAddFace(added.data(), added.size());
}

void ModelRepairData::updateTopologyForAddFace(Face* const* batch, size_t count) {
    const FaceRange added{batch, batch + count};
    // A new face is in no list yet, so only a corner repeated within the face
    // itself could add it twice.
    for (Face* f : added)
        for (int k = 0; k < 3; ++k)
            if ((k < 1 || f->v[k] != f->v[0]) && (k < 2 || f->v[k] != f->v[1]))
                vertices[f->v[k]]->adjFaces.push_back(static_cast<uint32_t>(f->id));

    for (Face* f : added) {
        const uint32_t fid = static_cast<uint32_t>(f->id);
        for (int k = 0; k < 3; ++k) {
            const int a = f->v[k];
            const int b = f->v[(k + 1) % 3];
            Vertex* va = vertices[a];
            // An edge that already has two faces is never given a third: a
            // parallel edge is made instead.
            const int found = getExistEdge(va->adjEdges, a, b);
            if (found >= 0) {
                Edge* e = edges[found];
                e->addAdjFace(fid);
                f->e[k] = found;
                if (e->faceCount() >= 2)
                    e->flag &= ~EDGE_BOUNDARY;
                continue;
            }
            Edge* e = appendEdge(a, b);
            const uint32_t eid = static_cast<uint32_t>(e->id);
            e->addAdjFace(fid);
            f->e[k] = static_cast<int>(eid);
            // A fresh id cannot be in the lists yet.
            va->adjEdges.push_back(eid);
            if (b != a)
                vertices[b]->adjEdges.push_back(eid);
        }
    }

    for (Face* f : added) {
        const uint32_t fid = static_cast<uint32_t>(f->id);
        for (int k = 0; k < 3; ++k) {
            for (const uint32_t g : edges[f->e[k]]->adjFaces) {
                if (g == fid)
                    continue;
                f->addAdjFace(g);
                faces[g]->addAdjFace(fid);
            }
        }
    }

    // Every vertex of the batch lists the edges of all its faces that end at
    // it. The edges are all in place by now, so each vertex is settled once; a
    // second visit would add nothing. Marks keep the lists free of repeats
    // without searching them, even around a wide fan; they live with the
    // repair data and are cleared again after use, so a batch costs what it
    // touches, not the size of the mesh.
    LargeVector<uint8_t>& settled = m_vertexMarks;
    LargeVector<uint8_t>& listed = m_edgeMarks;
    settled.resize(vertices.size(), 0);
    listed.resize(edges.size(), 0);
    std::vector<uint32_t> settledIds;
    std::vector<uint32_t> touched;
    for (Face* f : added) {
        const uint32_t vid = static_cast<uint32_t>(f->v[0]);
        Vertex* v = vertices[vid];
        if (settled[vid])
            continue;
        settled[vid] = 1;
        settledIds.push_back(vid);
        touched.clear();
        for (const uint32_t eid : v->adjEdges) {
            if (eid < listed.size() && !listed[eid]) {
                listed[eid] = 1;
                touched.push_back(eid);
            }
        }
        for (const uint32_t g : v->adjFaces) {
            const Face* gf = faces[g];
            for (int k = 0; k < 3; ++k) {
                const uint32_t eid = static_cast<uint32_t>(gf->e[k]);
                if (!edges[eid]->hasVertex(v->id) || listed[eid])
                    continue;
                listed[eid] = 1;
                touched.push_back(eid);
                v->adjEdges.push_back(eid);
            }
        }
        for (const uint32_t eid : touched)
            listed[eid] = 0;
    }
    for (const uint32_t vid : settledIds)
        settled[vid] = 0;
}

} // namespace qxrepair
