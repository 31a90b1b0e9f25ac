/*
 * Computes where models go on the build plate, as offsets that move each model's box (with
 * supports) to a target in the XY plane and drop its bottom to z = 0. Free room is kept as a list
 * of overlapping rectangles: placing something splits every rectangle it meets into the parts
 * outside it, merges those parts back into the list, and prunes rectangles no model can use. The
 * default layout packs models largest first into a box that grows to the right or behind, and the
 * high-centre layout packs the tallest first around the plate centre. The group calls look for
 * room next to fixed models, on the free plate, or beside the plate. Most comparisons go through
 * the kEps helpers.
 */
#include "graph/src/ModelLayout.h"

#include "graph/src/Model.h"
#include "graph/src/PublicFunc.h"
#include "qxmesh/src/base/AABB.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numeric>

namespace graph {

namespace {

// The tolerance of every comparison of the layout, mm.
constexpr float kEps = 0.001f;

// True when a is at most b, or above it by no more than kEps; lessEq(1.0005f, 1.0f) holds.
bool lessEq(float a, float b) {
    return a - b <= kEps;
}
bool greaterEq(float a, float b) {
    return a - b >= -kEps;
}
// Strictly less by more than kEps, so values within the tolerance count as equal for less, greater
// and equal alike.
bool less(float a, float b) {
    return a - b < -kEps;
}
bool greater(float a, float b) {
    return a - b > kEps;
}
bool equal(float a, float b) {
    return std::fabs(a - b) <= kEps;
}

// Rectangles that only touch along an edge meet.
bool meets(const Rectangle& f, const Rectangle& r) {
    // A gap narrower than kEps also counts, so a free rectangle ending within 0.001 mm of r is
    // still split by splitRemainingRectangle.
    return !(greater(f.minX, r.maxX) || less(f.maxX, r.minX) || greater(f.minY, r.maxY) ||
             less(f.maxY, r.minY));
}

bool contains(const Rectangle& f, const Rectangle& n) {
    // n lies within f on all four sides, each with the kEps tolerance; used to drop a piece
    // already covered or to widen a free rectangle to a covering piece.
    return greaterEq(f.width(), n.width()) && greaterEq(f.maxY, n.maxY) &&
           greaterEq(f.maxX, n.maxX) && lessEq(f.minY, n.minY) && lessEq(f.minX, n.minX) &&
           greaterEq(f.depth(), n.depth());
}

// At least one side of f lies on the matching side of box, where a model placed in f could stick
// out and grow the box.
bool touchesSide(const Rectangle& f, const Rectangle& box) {
    return equal(f.minX, box.minX) || equal(f.minY, box.minY) || equal(f.maxX, box.maxX) ||
           equal(f.maxY, box.maxY);
}

// Drops z: the layout works on the plate's XY plane only.
Rectangle footprint(const qxmesh::AABB& box) {
    return Rectangle(box.min.x, box.min.y, box.max.x, box.max.y);
}

// No emptiness check: uniting with a zero rectangle at the origin always pulls the origin in.
Rectangle unite(const Rectangle& a, const Rectangle& b) {
    return Rectangle(std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX),
                     std::max(a.maxY, b.maxY));
}

Rectangle shifted(const Rectangle& r, float dx, float dy) {
    return Rectangle(r.minX + dx, r.minY + dy, r.maxX + dx, r.maxY + dy);
}

// r grown by `by` on every side.
Rectangle grown(const Rectangle& r, float by) {
    return Rectangle(r.minX - by, r.minY - by, r.maxX + by, r.maxY + by);
}

// Whether r lies within `area`, with the tolerance.
bool inside(const Rectangle& r, const Rectangle& area) {
    return greaterEq(r.minX, area.minX) && greaterEq(r.minY, area.minY) &&
           lessEq(r.maxX, area.maxX) && lessEq(r.maxY, area.maxY);
}

// A box with min above max on any axis counts as empty and is never placed; a flat box, with min
// equal to max, still passes.
bool isValidBox(const qxmesh::AABB& box) {
    return box.min.x <= box.max.x && box.min.y <= box.max.y && box.min.z <= box.max.z;
}

// A ratio whose divisor may be zero (no frame, a model without depth): a
// zero divisor counts as 1, so the comparisons still see the extents.
float ratio(float a, float b) {
    // ratio(6, 0) is 6.
    return b > 0.0f ? a / b : a;
}

// Larger diagonal first: size (10,10,10), squared 300, goes before (5,5,5), squared 75; diagonals
// within kEps compare as equal both ways.
bool sizeFirst(const qxmesh::Vector3& a, const qxmesh::Vector3& b) {
    return a.squaredLength() - b.squaredLength() > kEps;
}

bool highFirst(const qxmesh::Vector3& a, const qxmesh::Vector3& b) {
    if (a.z - b.z > kEps) {
        return true;
    }
    // Reached when a is not taller by more than kEps; if b is taller by more, a does not come
    // first; heights within kEps fall back to size.
    if (std::fabs(b.z - a.z) > kEps) {
        return false;
    }
    return sizeFirst(a, b);
}

// The boxes with supports, taken once: a model's box is asked for again and
// again by the sorts and the placement.
std::vector<qxmesh::AABB> boxesOf(const std::vector<std::shared_ptr<Model>>& models) {
    std::vector<qxmesh::AABB> boxes;
    boxes.reserve(models.size());
    for (const auto& model : models) {
        boxes.push_back(model->allAABB());
    }
    return boxes;
}

// The models to place, in the order `first` gives. A model without geometry
// has no box to place and keeps a zero translation. The sort is stable, so
// equal models keep their list order and the result does not depend on the
// library's sort.
template <class First>
std::vector<size_t> placingOrder(const std::vector<qxmesh::AABB>& boxes, First first) {
    std::vector<size_t> order;
    order.reserve(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (isValidBox(boxes[i])) {
            order.push_back(i);
        }
    }
    // Compares sizes only; where the boxes stand plays no part in the order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return first(boxes[a].getSize(), boxes[b].getSize());
    });
    return order;
}

} // namespace

// Largest first by sizeFirst; each comparison recomputes both models' boxes with supports.
bool ModelSortSizeFunc(const std::shared_ptr<Model>& a, const std::shared_ptr<Model>& b) {
    return sizeFirst(a->allAABB().getSize(), b->allAABB().getSize());
}

// Tallest first, with heights within kEps ordered by size.
bool ModelSortHighFunc(const std::shared_ptr<Model>& a, const std::shared_ptr<Model>& b) {
    return highFirst(a->allAABB().getSize(), b->allAABB().getSize());
}

// width and depth are the plate extents and the centre its middle; plate() and every final offset
// use them.
ModelLayout::ModelLayout(float width, float depth, float centerX, float centerY)
    : m_frameWidth(width), m_frameDepth(depth), m_centerX(centerX), m_centerY(centerY) {}

// Any other layout type leaves offsets as passed in.
void ModelLayout::makeLayout(std::vector<qxmesh::Vector3>& offsets,
                             const std::vector<std::shared_ptr<Model>>& models, LayoutType type,
                             float spacing) const {
    if (type == LT_HIGH_CENTER) {
        makeHighCenterLayout(offsets, models, spacing);
    } else if (type == LT_DEFAULT) {
        makeDefaultLayout(offsets, models, spacing);
    }
}

void ModelLayout::makeDefaultLayout(std::vector<qxmesh::Vector3>& offsets,
                                    const std::vector<std::shared_ptr<Model>>& models,
                                    float spacing) const {
    // Without models the offsets are not touched, not even resized.
    if (models.empty()) {
        return;
    }
    const std::vector<qxmesh::AABB> boxes = boxesOf(models);
    const std::vector<size_t> order = placingOrder(boxes, sizeFirst);
    // One offset per model in list order; models left out of the order (no valid box) keep zero.
    offsets.assign(models.size(), qxmesh::Vector3::zero);
    if (order.empty()) {
        return;
    }

    // The layout frame starts at the first model's minimum corner; the layout
    // box always has its minimum there.
    std::vector<Rectangle> placed(models.size());
    const qxmesh::Vector3 first = boxes[order.front()].getSize();
    placed[order.front()] = Rectangle(0.0f, 0.0f, first.x, first.y);
    Rectangle box = placed[order.front()];
    // The last model in size order gives the size below which free rectangles are pruned after
    // each growth of the box.
    const qxmesh::Vector3 last = boxes[order.back()].getSize();
    const Rectangle smallest(0.0f, 0.0f, last.x, last.y);
    std::vector<Rectangle> free;
    std::vector<Rectangle> pieces;

    // The first model is already placed; each further one goes into a hole or grows the box.
    for (size_t k = 1; k < order.size(); ++k) {
        const size_t i = order[k];
        const qxmesh::Vector3 s = boxes[i].getSize();

        // Into a hole: the spacing is kept on the right and back of the model.
        const int hole = insertRemainingRectangle(Rectangle(0.0f, 0.0f, s.x, s.y), free);
        // The hole chosen has to fit the bare size only, without spacing; the model sits at its
        // min corner.
        if (hole >= 0) {
            const Rectangle& f = free[static_cast<size_t>(hole)];
            placed[i] = Rectangle(f.minX, f.minY, f.minX + s.x, f.minY + s.y);
            // Carving the model plus spacing out of the free list and merging the leftovers keeps
            // later holes clear of it.
            const Rectangle taken(placed[i].minX, placed[i].minY, placed[i].maxX + spacing,
                                  placed[i].maxY + spacing);
            pieces.clear();
            splitRemainingRectangle(free, pieces, taken);
            updateRemainingRectangle(free, pieces, spacing);
            continue;
        }

        // Growing the box to the right or behind, whichever keeps it squarer,
        // unless only the other direction stays on the plate.
        const float grownWidth = box.maxX + spacing + s.x;
        const float grownDepth = box.maxY + spacing + s.y;
        // Example: box 100 x 60, model 30 x 20, spacing 5: grownWidth 135, grownDepth 85, so the
        // model goes behind, as 135 > 85.
        bool right = lessEq(grownWidth, grownDepth);
        // When the preferred way leaves the plate but the other fits, the other wins; when both
        // leave it, the preferred way stays.
        if (right && greater(grownWidth, m_frameWidth) && lessEq(grownDepth, m_frameDepth)) {
            right = false;
        } else if (!right && greater(grownDepth, m_frameDepth) &&
                   lessEq(grownWidth, m_frameWidth)) {
            right = true;
        }
        Rectangle gap;
        if (right) {
            placed[i] = Rectangle(box.maxX + spacing, 0.0f, grownWidth, s.y);
            // Free rectangles ending at the old right edge are stretched over the spacing strip to
            // reach the new model's left side.
            for (auto& f : free) {
                if (equal(f.maxX, box.maxX)) {
                    f.maxX += spacing;
                }
            }
            // Example: box 100 x 60, model 30 x 40, spacing 5: the model takes x 105..135, y
            // 0..40, the gap behind it is (105, 45, 135, 60) and the box becomes 135 x 60. A model
            // at least as deep as the box leaves instead a gap above the old box up to its own
            // depth.
            if (greaterEq(s.y, box.maxY)) {
                gap = Rectangle(0.0f, box.maxY + spacing, box.maxX, s.y);
                box = Rectangle(0.0f, 0.0f, grownWidth, s.y);
            } else {
                gap = Rectangle(box.maxX + spacing, s.y + spacing, grownWidth, box.maxY);
                box = Rectangle(0.0f, 0.0f, grownWidth, box.maxY);
            }
        } else {
            placed[i] = Rectangle(0.0f, box.maxY + spacing, s.x, grownDepth);
            // Mirrored for a model added behind: free rectangles ending at the old back edge reach
            // over the spacing strip.
            for (auto& f : free) {
                if (equal(f.maxY, box.maxY)) {
                    f.maxY += spacing;
                }
            }
            // A narrower model leaves a gap to its right up to the old box width; a wider one
            // leaves the strip right of the old box, from the spacing up to the model's width.
            if (less(s.x, box.maxX)) {
                gap = Rectangle(s.x + spacing, box.maxY + spacing, box.maxX, grownDepth);
                box = Rectangle(0.0f, 0.0f, box.maxX, grownDepth);
            } else {
                gap = Rectangle(box.maxX + spacing, 0.0f, s.x, box.maxY);
                box = Rectangle(0.0f, 0.0f, s.x, grownDepth);
            }
        }
        // A gap with no extent, as when the model's depth is within the spacing of the box's, is
        // not added.
        if (gap.minX < gap.maxX && gap.minY < gap.maxY) {
            updateRemainingRectangle(free, {gap}, spacing);
        }
        // Drops rectangles that cannot hold the last model in size order with spacing, unless they
        // touch a side of the box.
        removeSmallRectangle(free, smallest, box, spacing);
    }

    // Centred on the plate; a layout larger than the plate starts at its
    // left (front) edge and sticks out at the right (back).
    const float w = std::min(box.maxX, m_frameWidth);
    const float d = std::min(box.maxY, m_frameDepth);
    for (size_t i : order) {
        const Rectangle& p = placed[i];
        const qxmesh::Vector3 c = boxes[i].getCenter();
        // Example: plate centre 0, layout width 100, a model placed at 0..40 whose box centre x is
        // 70: offset x = 20 - 50 - 70 = -100, so its box spans -50..-10. The z part puts the box
        // bottom on z = 0.
        offsets[i] =
            qxmesh::Vector3((p.minX + p.maxX) * 0.5f - w * 0.5f - c.x + m_centerX,
                            (p.minY + p.maxY) * 0.5f - d * 0.5f - c.y + m_centerY, -boxes[i].min.z);
    }
}

// Tallest first, each at the free place nearest the plate centre among the models placed before;
// squareness is off, so a tie-break on layout shape favours the lower width-to-depth ratio.
void ModelLayout::makeHighCenterLayout(std::vector<qxmesh::Vector3>& offsets,
                                       const std::vector<std::shared_ptr<Model>>& models,
                                       float spacing) const {
    if (models.empty()) {
        return;
    }
    const std::vector<qxmesh::AABB> boxes = boxesOf(models);
    const std::vector<size_t> order = placingOrder(boxes, highFirst);
    offsets.assign(models.size(), qxmesh::Vector3::zero);

    // The layout frame is centred on the origin, which becomes the plate centre.
    Rectangle box(0.0f, 0.0f, 0.0f, 0.0f);
    std::vector<Rectangle> occupied;
    occupied.reserve(order.size());
    for (size_t i : order) {
        const qxmesh::AABB& a = boxes[i];
        const Rectangle r = footprint(a);
        const qxmesh::Vector3 c = a.getCenter();
        const qxmesh::Vector2 centre =
            occupied.empty() ? qxmesh::Vector2::zero : freeCentre(occupied, r, box, spacing, false);
        // Moves the box centre to the chosen point and its bottom to z = 0; the plate centre goes
        // only into the offset, so occupied stays in origin-centred coordinates.
        const qxmesh::Vector3 t(centre.x - c.x, centre.y - c.y, -a.min.z);
        offsets[i] = t + qxmesh::Vector3(m_centerX, m_centerY, 0.0f);
        occupied.push_back(shifted(r, t.x, t.y));
        box = unite(box, occupied.back());
    }
}

// Treats all moving models as one group, boxed by PublicFunc::getModelAABB, and places it by
// optimalPos.
void ModelLayout::getOptimalPos(qxmesh::Vector3& offset,
                                const std::vector<std::shared_ptr<Model>>& fixed,
                                const std::vector<std::shared_ptr<Model>>& moving,
                                float spacing) const {
    optimalPos(offset, fixed, PublicFunc::getModelAABB(moving, true), spacing);
}

void ModelLayout::optimalPos(qxmesh::Vector3& offset,
                             const std::vector<std::shared_ptr<Model>>& fixed,
                             const qxmesh::AABB& group, float spacing) const {
    if (!isValidBox(group)) {
        offset = qxmesh::Vector3::zero; // nothing with a place to move
        return;
    }
    const Rectangle r = footprint(group);
    const qxmesh::Vector3 c = group.getCenter();

    // The occupied places are the fixed models with their supports, so that a
    // group never lands on another model's supports.
    std::vector<Rectangle> occupied;
    occupied.reserve(fixed.size());
    bool any = false;
    Rectangle box;
    for (const auto& model : fixed) {
        const qxmesh::AABB a = model->allAABB();
        if (!isValidBox(a)) {
            continue;
        }
        occupied.push_back(footprint(a));
        box = any ? unite(box, occupied.back()) : occupied.back();
        any = true;
    }
    if (!any) {
        // With no fixed model that has a box, the group is centred on the plate.
        offset = qxmesh::Vector3(m_centerX - c.x, m_centerY - c.y, -group.min.z);
        return;
    }
    // Squareness on: among places next to the fixed models a squarer overall box is preferred; the
    // result is not checked against the plate here.
    const qxmesh::Vector2 centre = freeCentre(occupied, r, box, spacing, true);
    offset = qxmesh::Vector3(centre.x - c.x, centre.y - c.y, -group.min.z);
}

Rectangle ModelLayout::plate() const {
    // The plate as a rectangle around its centre: width 200 at centre 0 gives -100..100.
    return Rectangle(m_centerX - 0.5f * m_frameWidth, m_centerY - 0.5f * m_frameDepth,
                     m_centerX + 0.5f * m_frameWidth, m_centerY + 0.5f * m_frameDepth);
}

// Returns true with the optimalPos offset when that place lies on the plate; otherwise the nearest
// free spot on the plate, or false with the optimalPos offset still set when none fits.
bool ModelLayout::getPlatePos(qxmesh::Vector3& offset,
                              const std::vector<std::shared_ptr<Model>>& fixed,
                              const std::vector<std::shared_ptr<Model>>& moving,
                              float spacing) const {
    const qxmesh::AABB group = PublicFunc::getModelAABB(moving, true);
    optimalPos(offset, fixed, group, spacing);
    // A group without a box gets a zero offset and succeeds.
    if (!isValidBox(group)) {
        return true; // nothing that needs room
    }
    const Rectangle r = footprint(group);
    return inside(shifted(r, offset.x, offset.y), plate()) ||
           freePlatePos(offset, fixed, group, spacing);
}

void ModelLayout::getBesidePlatePos(qxmesh::Vector3& offset,
                                    const std::vector<std::shared_ptr<Model>>& fixed,
                                    const std::vector<std::shared_ptr<Model>>& moving,
                                    float spacing) const {
    const qxmesh::AABB group = PublicFunc::getModelAABB(moving, true);
    if (!isValidBox(group)) {
        offset = qxmesh::Vector3::zero; // nothing with a place to move
        return;
    }
    // The plate counts as taken: what has no room on it must not cover the
    // room that is left there for the next models.
    std::vector<Rectangle> occupied{plate()};
    occupied.reserve(fixed.size() + 1);
    // The search box includes the plate, so the group is placed around it as around any fixed
    // model.
    Rectangle box = occupied.front();
    for (const auto& model : fixed) {
        const qxmesh::AABB a = model->allAABB();
        if (isValidBox(a)) {
            occupied.push_back(footprint(a));
            box = unite(box, occupied.back());
        }
    }
    const qxmesh::Vector2 centre = freeCentre(occupied, footprint(group), box, spacing, true);
    const qxmesh::Vector3 c = group.getCenter();
    offset = qxmesh::Vector3(centre.x - c.x, centre.y - c.y, -group.min.z);
}

// The nearest free spot on the plate only; offset is left as it was when this returns false.
bool ModelLayout::getFreePlatePos(qxmesh::Vector3& offset,
                                  const std::vector<std::shared_ptr<Model>>& fixed,
                                  const std::vector<std::shared_ptr<Model>>& moving,
                                  float spacing) const {
    return freePlatePos(offset, fixed, PublicFunc::getModelAABB(moving, true), spacing);
}

void ModelLayout::getFreePlatePositions(std::vector<qxmesh::Vector3>& offsets,
                                        std::vector<bool>& placed,
                                        const std::vector<std::shared_ptr<Model>>& fixed,
                                        const std::vector<std::shared_ptr<Model>>& moving,
                                        float spacing) const {
    offsets.assign(moving.size(), qxmesh::Vector3::zero);
    placed.assign(moving.size(), false);
    // One free list for the whole run: each model placed is taken out of it,
    // as the next one would find it among the fixed models.
    std::vector<Rectangle> free = freeSpace(fixed, spacing);
    std::vector<Rectangle> pieces;
    // Models are placed in list order, so earlier ones get first pick of the room.
    for (size_t i = 0; i < moving.size(); ++i) {
        const qxmesh::AABB box = moving[i]->allAABB();
        // Each model goes to the free spot nearest where it stands now; one that fits nowhere
        // keeps the zero offset with placed false.
        placed[i] = nearestFree(offsets[i], free, box);
        // A model without a box succeeds with a zero offset and takes no room.
        if (placed[i] && isValidBox(box)) {
            pieces.clear();
            splitRemainingRectangle(
                free, pieces, grown(shifted(footprint(box), offsets[i].x, offsets[i].y), spacing));
            updateRemainingRectangle(free, pieces, spacing);
        }
    }
}

std::vector<Rectangle> ModelLayout::freeSpace(const std::vector<std::shared_ptr<Model>>& fixed,
                                              float spacing) const {
    // The plate less every fixed model grown by the spacing: a model may
    // stand anywhere in what is left.
    std::vector<Rectangle> free{plate()};
    std::vector<Rectangle> pieces;
    for (const auto& model : fixed) {
        const qxmesh::AABB a = model->allAABB();
        if (!isValidBox(a)) {
            continue;
        }
        pieces.clear();
        // Rectangles are only ever carved from the plate, so the parts of fixed models off the
        // plate remove nothing.
        splitRemainingRectangle(free, pieces, grown(footprint(a), spacing));
        updateRemainingRectangle(free, pieces, spacing);
    }
    return free;
}

bool ModelLayout::freePlatePos(qxmesh::Vector3& offset,
                               const std::vector<std::shared_ptr<Model>>& fixed,
                               const qxmesh::AABB& group, float spacing) const {
    // The free space is rebuilt on each call.
    return nearestFree(offset, freeSpace(fixed, spacing), group);
}

bool ModelLayout::nearestFree(qxmesh::Vector3& offset, const std::vector<Rectangle>& free,
                              const qxmesh::AABB& group) {
    if (!isValidBox(group)) {
        offset = qxmesh::Vector3::zero; // nothing with a place to move
        return true;
    }
    const Rectangle r = footprint(group);
    const qxmesh::Vector3 c = group.getCenter();
    // hw and hd are half extents; the group's centre may range over f shrunk by them on each side.
    const float hw = 0.5f * r.width();
    const float hd = 0.5f * r.depth();
    bool found = false;
    float best = FLT_MAX;
    qxmesh::Vector2 centre;
    for (const Rectangle& f : free) {
        if (!greaterEq(f.width(), r.width()) || !greaterEq(f.depth(), r.depth())) {
            continue;
        }
        // The point of f's room nearest to where the group stands.
        const float x = std::min(std::max(c.x, f.minX + hw), f.maxX - hw);
        const float y = std::min(std::max(c.y, f.minY + hd), f.maxY - hd);
        // Example: free room (0,0,100,50), group 20 x 10 centred at (120, 25): x = min(max(120,
        // 10), 90) = 90, y = 25, distance 900, so the group moves by -30 in x. A group already
        // inside a room gets distance 0.
        const float distance = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
        // Strictly smaller wins, so of equal distances the earliest rectangle in the list is kept.
        if (distance < best) {
            best = distance;
            centre = qxmesh::Vector2(x, y);
            found = true;
        }
    }
    // When nothing fits, offset is left as it was.
    if (found) {
        offset = qxmesh::Vector3(centre.x - c.x, centre.y - c.y, -group.min.z);
    }
    return found;
}

qxmesh::Vector2 ModelLayout::freeCentre(const std::vector<Rectangle>& occupied,
                                        const Rectangle& model, const Rectangle& box, float spacing,
                                        bool squareness) const {
    // Free room starts as the box of what is occupied, so only holes among the occupied rectangles
    // count as room inside.
    std::vector<Rectangle> free{box};
    std::vector<Rectangle> pieces;
    for (const Rectangle& o : occupied) {
        pieces.clear();
        // Occupied rectangles are not grown here; the spacing is kept by getValidRectangle and
        // getOptimalPosition.
        splitRemainingRectangle(free, pieces, o);
        updateRemainingRectangle(free, pieces, spacing);
        // Pruning after each cut, by this model's size, keeps the list short.
        removeSmallRectangle(free, model, box, spacing);
    }
    std::vector<Rectangle> valid;
    std::vector<Rectangle> border;
    getValidRectangle(valid, border, free, model, box, spacing);
    // Room that holds the model with spacing wins; of several, the candidate nearest the origin.
    if (!valid.empty()) {
        return getOptimalPosition(valid, model, box, spacing).first;
    }
    // Otherwise the model goes outside the box, unless a border room, where the model would stick
    // out over a side, gives a better shape of box.
    const qxmesh::Vector2 outside = outsideCandidate(box, model, spacing);
    if (border.empty()) {
        return outside;
    }
    const qxmesh::Vector2 edge = getOptimalPosition(border, model, box, spacing).first;
    const qxmesh::Vector3 half(model.width() * 0.5f, model.depth() * 0.5f, 0.0f);
    // The box after placing the model at each candidate.
    const Rectangle grownOutside = expendRectangle(box, half, outside);
    const Rectangle grownEdge = expendRectangle(box, half, edge);
    float outsideRatio = ratio(grownOutside.width(), grownOutside.depth());
    float edgeRatio = ratio(grownEdge.width(), grownEdge.depth());
    if (squareness) {
        // Folded to at least 1: 50 by 100 gives 0.5, folded to 2, the same as 100 by 50, so the
        // squarer box wins.
        outsideRatio = outsideRatio < 1.0f ? ratio(1.0f, outsideRatio) : outsideRatio;
        edgeRatio = edgeRatio < 1.0f ? ratio(1.0f, edgeRatio) : edgeRatio;
    }
    // The lower ratio wins; on equal ratios the outside place.
    return greater(outsideRatio, edgeRatio) ? edge : outside;
}

qxmesh::Vector2 ModelLayout::outsideCandidate(const Rectangle& box, const Rectangle& model,
                                              float spacing) const {
    const float cx = (box.minX + box.maxX) * 0.5f;
    const float cy = (box.minY + box.maxY) * 0.5f;
    const float hw = model.width() * 0.5f;
    const float hd = model.depth() * 0.5f;
    // The box grows on the side on which it reaches less far from the origin.
    const float xOut = lessEq(cx, 0.0f) ? box.maxX + spacing + hw : box.minX - spacing - hw;
    const float yOut = lessEq(cy, 0.0f) ? box.maxY + spacing + hd : box.minY - spacing - hd;
    // How much of the plate's width and depth the box would fill with the model added that way;
    // box 100 x 40, model 20 x 20, plate 200 x 200 give rx 0.6 and ry 0.3.
    const float rx = ratio(box.width() + model.width(), m_frameWidth);
    const float ry = ratio(box.depth() + model.depth(), m_frameDepth);
    // The fuller way is not grown: rx >= ry puts the model in front of or behind the box at its x
    // centre, otherwise beside it at its y centre.
    return greaterEq(rx, ry) ? qxmesh::Vector2(cx, yOut) : qxmesh::Vector2(xOut, cy);
}

// Of the free rectangles r fits into, the one starting frontmost (lowest minY); ties within kEps
// keep the earlier one; -1 when none fits.
int ModelLayout::insertRemainingRectangle(const Rectangle& r, const std::vector<Rectangle>& free) {
    int best = -1;
    for (size_t k = 0; k < free.size(); ++k) {
        const Rectangle& f = free[k];
        if (greaterEq(f.width(), r.width()) && greaterEq(f.depth(), r.depth()) &&
            (best < 0 || less(f.minY, free[static_cast<size_t>(best)].minY))) {
            best = static_cast<int>(k);
        }
    }
    return best;
}

void ModelLayout::splitRemainingRectangle(std::vector<Rectangle>& free,
                                          std::vector<Rectangle>& pieces, const Rectangle& r) {
    // Rectangles r misses are compacted in place, keeping their order; every other one is dropped
    // and its parts go to pieces for updateRemainingRectangle to merge back.
    size_t kept = 0;
    for (size_t k = 0; k < free.size(); ++k) {
        const Rectangle f = free[k];
        if (!meets(f, r)) {
            free[kept++] = f;
            continue;
        }
        // The parts of f outside r; each spans the whole of f the other way.
        if (greater(r.minX, f.minX)) {
            pieces.emplace_back(f.minX, f.minY, r.minX, f.maxY);
        }
        if (less(r.maxX, f.maxX)) {
            pieces.emplace_back(r.maxX, f.minY, f.maxX, f.maxY);
        }
        if (greater(r.minY, f.minY)) {
            pieces.emplace_back(f.minX, f.minY, f.maxX, r.minY);
        }
        if (less(r.maxY, f.maxY)) {
            pieces.emplace_back(f.minX, r.maxY, f.maxX, f.maxY);
        }
    }
    free.resize(kept);
}

void ModelLayout::updateRemainingRectangle(std::vector<Rectangle>& free,
                                           const std::vector<Rectangle>& pieces, float) {
    // Each piece is checked against the free rectangles in order and handled by the first that
    // absorbs it; a piece none absorbs is appended.
    for (const Rectangle& n : pieces) {
        bool taken = false;
        for (Rectangle& f : free) {
            if (!meets(f, n)) {
                continue;
            }
            if (contains(f, n)) {
                taken = true; // already free
                break;
            }
            if (contains(n, f)) {
                f = n;
                taken = true;
                break;
            }
            // With equal spans on one axis and meeting, the union of both is itself a rectangle,
            // so f can be stretched to it: f (0,0,10,20) and n (0,15,10,40) give f (0,0,10,40).
            bool merged = false;
            if (equal(f.maxX, n.maxX) && equal(f.minX, n.minX)) {
                if (less(n.minY, f.minY)) {
                    f.minY = n.minY;
                    merged = true;
                }
                if (greater(n.maxY, f.maxY)) {
                    f.maxY = n.maxY;
                    taken = true;
                    break;
                }
            } else if (equal(f.maxY, n.maxY) && equal(f.minY, n.minY)) {
                if (less(n.minX, f.minX)) {
                    f.minX = n.minX;
                    merged = true;
                }
                if (greater(n.maxX, f.maxX)) {
                    f.maxX = n.maxX;
                    taken = true;
                    break;
                }
            }
            if (merged) {
                taken = true;
                break;
            }
        }
        if (!taken) {
            free.push_back(n);
        }
    }
}

void ModelLayout::removeSmallRectangle(std::vector<Rectangle>& free, const Rectangle& model,
                                       const Rectangle& box, float spacing) {
    // Example: a model 20 wide with spacing 5 needs width 25: a 22-wide rectangle inside the box
    // is dropped, one at box.minX stays, as a model there can stick out over the edge.
    const float w = model.width() + spacing;
    const float d = model.depth() + spacing;
    free.erase(std::remove_if(free.begin(), free.end(),
                              [&](const Rectangle& f) {
                                  const bool wideEnough = greaterEq(f.width(), w) ||
                                                          equal(f.minX, box.minX) ||
                                                          equal(f.maxX, box.maxX);
                                  const bool deepEnough = greaterEq(f.depth(), d) ||
                                                          equal(f.minY, box.minY) ||
                                                          equal(f.maxY, box.maxY);
                                  return !(wideEnough && deepEnough);
                              }),
               free.end());
}

void ModelLayout::getValidRectangle(std::vector<Rectangle>& valid, std::vector<Rectangle>& border,
                                    const std::vector<Rectangle>& free, const Rectangle& model,
                                    const Rectangle& box, float spacing) {
    // valid holds the model with spacing both ways; border is too small but lies on a side of box;
    // every other rectangle is left out.
    valid.clear();
    border.clear();
    for (const Rectangle& f : free) {
        if (greaterEq(f.width(), model.width() + spacing) &&
            greaterEq(f.depth(), model.depth() + spacing)) {
            valid.push_back(f);
        } else if (touchesSide(f, box)) {
            border.push_back(f);
        }
    }
}

std::pair<qxmesh::Vector2, float>
ModelLayout::getOptimalPosition(const std::vector<Rectangle>& rects, const Rectangle& model,
                                const Rectangle& box, float spacing) {
    const float hw = model.width() * 0.5f;
    const float hd = model.depth() * 0.5f;
    qxmesh::Vector2 best = qxmesh::Vector2::zero;
    float bestDistance = FLT_MAX;
    for (const Rectangle& f : rects) {
        // Spacing inside one end of f: the end away from the box's side that f
        // starts at, so that the model stays next to what is already placed.
        const float x = equal(f.minX, box.minX) ? f.maxX - spacing - hw : f.minX + spacing + hw;
        const float y = equal(f.minY, box.minY) ? f.maxY - spacing - hd : f.minY + spacing + hd;
        // Squared distance from the origin of the rectangles' coordinates.
        const float distance = x * x + y * y;
        // Strictly nearer wins; with no rectangles the result is the origin with FLT_MAX.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = qxmesh::Vector2(x, y);
        }
    }
    return {best, bestDistance};
}

// r united with a rectangle of halfSize around center; the z of halfSize is not used.
Rectangle ModelLayout::expendRectangle(const Rectangle& r, const qxmesh::Vector3& halfSize,
                                       const qxmesh::Vector2& center) {
    return unite(r, Rectangle(center.x - halfSize.x, center.y - halfSize.y, center.x + halfSize.x,
                              center.y + halfSize.y));
}

} // namespace graph
