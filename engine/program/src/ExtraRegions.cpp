/*
 * Builds outline regions layer by layer from sliced model loops with Clipper: the union of a
 * layer, its small or narrow islands, outlines grown outward, and a band at a distance around
 * them. Each function turns a layer's float loops into micrometre integer paths, runs a union,
 * offset or difference, and turns the result back, dropping paths of fewer than three points.
 * Layers keep their index throughout, and an empty layer in gives an empty layer out. Results of
 * separate calls therefore line up layer by layer and can be shifted with moveLoops and combined
 * with addLoops.
 */
#include "engine/program/src/ExtraRegions.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>

namespace qxslicer {

namespace {

// Clipper works in whole micrometres.
constexpr double kScale = 1000.0;

// Each coordinate is rounded to the nearest micrometre, so 12.3456 mm becomes 12346.
ClipperLib::Paths toPaths(const std::vector<Loop>& loops) {
    ClipperLib::Paths paths;
    paths.reserve(loops.size());
    for (const Loop& loop : loops) {
        ClipperLib::Path path;
        path.reserve(loop.size());
        for (const qxmesh::Vector2& p : loop) {
            path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * kScale)),
                              static_cast<ClipperLib::cInt>(std::llround(p.y * kScale)));
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<Loop> toLoops(const ClipperLib::Paths& paths) {
    std::vector<Loop> loops;
    loops.reserve(paths.size());
    for (const ClipperLib::Path& path : paths) {
        // Clipping can leave slivers of one or two points that enclose nothing, and these are
        // dropped.
        if (path.size() < 3) {
            continue;
        }
        Loop loop;
        loop.reserve(path.size());
        for (const ClipperLib::IntPoint& p : path) {
            loop.emplace_back(static_cast<float>(p.X / kScale), static_cast<float>(p.Y / kScale));
        }
        loops.push_back(std::move(loop));
    }
    return loops;
}

// The union of one layer's loops, the mesh's holes kept as holes.
ClipperLib::Paths merged(const std::vector<Loop>& loops) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(toPaths(loops), ClipperLib::ptSubject, true);
    ClipperLib::Paths out;
    clipper.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return out;
}

ClipperLib::Paths offset(const ClipperLib::Paths& paths, double distance) {
    // Under jtMiter a corner whose miter would reach past twice the offset distance is squared off
    // instead of drawn as a long spike. A negative distance shrinks the outlines.
    ClipperLib::ClipperOffset grow(2.0, 0.25 * kScale);
    grow.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    grow.Execute(out, distance * kScale);
    return out;
}

// One island's outline with its holes, and its measures.
void addIsland(const ClipperLib::PolyNode& outer, double area, double width,
               ClipperLib::Paths& small) {
    // Clipper's areas are in square micrometres and its lengths in micrometres. Both are scaled
    // back to mm below, after the holes are taken out.
    double covered = std::fabs(ClipperLib::Area(outer.Contour));
    double length = 0;
    const auto perimeter = [](const ClipperLib::Path& path) {
        double sum = 0;
        // The path is closed: j starts at the last point, so the first edge runs from the last
        // point back to the first.
        for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
            sum += std::hypot(static_cast<double>(path[i].X - path[j].X),
                              static_cast<double>(path[i].Y - path[j].Y));
        }
        return sum;
    };
    length += perimeter(outer.Contour);
    for (const ClipperLib::PolyNode* hole : outer.Childs) {
        covered -= std::fabs(ClipperLib::Area(hole->Contour));
        length += perimeter(hole->Contour);
    }
    covered /= kScale * kScale;
    length /= kScale;
    // The width of the rectangle with the island's area and outline length.
    const double half = length / 2.0;
    // The rectangle's sides a and b satisfy a + b = half and ab = covered, and `across` is the
    // smaller root. For a 10 × 2 island, half = 12 and covered = 20, so the width is (12 − 8) / 2
    // = 2. A round island has too short an outline for any rectangle of its area. The root is then
    // clamped to 0, and the width is a quarter of the outline: about 1.57 mm for a 1 mm radius.
    const double across = (half - std::sqrt(std::max(0.0, half * half - 4.0 * covered))) / 2.0;
    const bool smallArea = area > 0 && covered < area;
    const bool narrow = width > 0 && length > 0 && across < width;
    if (smallArea || narrow) {
        small.push_back(outer.Contour);
        for (const ClipperLib::PolyNode* hole : outer.Childs) {
            small.push_back(hole->Contour);
        }
    }
}

} // namespace

LayerLoops smallIslands(const LayerLoops& models, double area, double width) {
    LayerLoops found(models.size());
    for (std::size_t k = 0; k < models.size(); ++k) {
        if (models[k].empty()) {
            continue;
        }
        ClipperLib::Clipper clipper;
        clipper.AddPaths(toPaths(models[k]), ClipperLib::ptSubject, true);
        ClipperLib::PolyTree tree;
        clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        ClipperLib::Paths small;
        // Outer outlines at the top and inside every hole: islands in holes count too.
        std::vector<const ClipperLib::PolyNode*> outers(tree.Childs.begin(), tree.Childs.end());
        // In the PolyTree, an outer outline's children are its holes, and a hole's children are
        // islands lying inside that hole. The stack visits each outer outline once, at any depth.
        while (!outers.empty()) {
            const ClipperLib::PolyNode* outer = outers.back();
            outers.pop_back();
            addIsland(*outer, area, width, small);
            for (const ClipperLib::PolyNode* hole : outer->Childs) {
                outers.insert(outers.end(), hole->Childs.begin(), hole->Childs.end());
            }
        }
        found[k] = toLoops(small);
    }
    return found;
}

LayerLoops grown(const LayerLoops& loops, double distance) {
    LayerLoops out(loops.size());
    for (std::size_t k = 0; k < loops.size(); ++k) {
        if (!loops[k].empty()) {
            out[k] = toLoops(offset(merged(loops[k]), distance));
        }
    }
    return out;
}

LayerLoops ringAround(const LayerLoops& models, double distance, double width, bool holes) {
    LayerLoops out(models.size());
    for (std::size_t k = 0; k < models.size(); ++k) {
        if (models[k].empty()) {
            continue;
        }
        ClipperLib::Paths solid = merged(models[k]);
        // Clipper's result gives outer outlines a positive orientation and holes a negative one.
        // Dropping the negative ones fills every hole.
        if (!holes) {
            solid.erase(std::remove_if(
                            solid.begin(), solid.end(),
                            [](const ClipperLib::Path& p) { return !ClipperLib::Orientation(p); }),
                        solid.end());
        }
        ClipperLib::Clipper clipper;
        // The outer offset minus the inner offset leaves the band: with distance 1 and width 2,
        // from 1 mm to 3 mm outside the outlines.
        clipper.AddPaths(offset(solid, distance + width), ClipperLib::ptSubject, true);
        clipper.AddPaths(offset(solid, distance), ClipperLib::ptClip, true);
        ClipperLib::Paths ring;
        clipper.Execute(ClipperLib::ctDifference, ring, ClipperLib::pftNonZero,
                        ClipperLib::pftNonZero);
        out[k] = toLoops(ring);
    }
    return out;
}

void moveLoops(LayerLoops& loops, float dx, float dy) {
    for (auto& layer : loops) {
        for (Loop& loop : layer) {
            for (qxmesh::Vector2& p : loop) {
                p.x += dx;
                p.y += dy;
            }
        }
    }
}

void addLoops(LayerLoops& into, const LayerLoops& more) {
    // The loops are only appended per layer, with `into` lengthened to the longer list.
    // Overlapping loops count once only when a later nonzero union, as in merged or smallIslands,
    // reads them.
    into.resize(std::max(into.size(), more.size()));
    for (std::size_t k = 0; k < more.size(); ++k) {
        into[k].insert(into[k].end(), more[k].begin(), more[k].end());
    }
}

} // namespace qxslicer
