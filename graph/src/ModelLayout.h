#pragma once

#include "graph/src/LayoutType.h"
#include "qxmesh/src/base/AABB.h"
#include "qxmesh/src/base/Vector2.h"
#include "qxmesh/src/base/Vector3.h"

#include <memory>
#include <utility>
#include <vector>

namespace graph {

class Model;

// An axis-aligned rectangle on the plate, mm.
struct Rectangle {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;

    Rectangle() = default;
    Rectangle(float minX_, float minY_, float maxX_, float maxY_)
        : minX(minX_), minY(minY_), maxX(maxX_), maxY(maxY_) {}
    float width() const { return maxX - minX; }
    float depth() const { return maxY - minY; }
};

// Sort orders of the layouts: the larger box diagonal first; the taller model
// first, equal heights (within 0.001) by diagonal. Boxes include supports.
bool ModelSortSizeFunc(const std::shared_ptr<Model>& a, const std::shared_ptr<Model>& b);
bool ModelSortHighFunc(const std::shared_ptr<Model>& a, const std::shared_ptr<Model>& b);

// Arranges models on the plate without turning them. Each model is reduced to
// the x-y rectangle of its box with supports, and rectangles are packed with a
// spacing between them, keeping a list of free rectangles (the parts of an
// area not covered yet; they may overlap one another). The answers are
// translations; nothing is moved here. Comparisons use a tolerance of 0.001.
//
// Cost: every placement walks the list of free rectangles, which grows with
// the holes a layout leaves (F below). The default layout keeps one list for
// the whole run: O(n F). The high-centre layout rebuilds the free space from
// every placed model for each model it places: O(n^2 F). The group placement
// builds it once per call from the fixed models: O(n F).
class ModelLayout {
public:
    ModelLayout(float width, float depth, float centerX, float centerY);

    // The translation of every model (same order) when the whole list is
    // arranged anew; an unknown type or an empty list leaves `offsets` alone.
    void makeLayout(std::vector<qxmesh::Vector3>& offsets,
                    const std::vector<std::shared_ptr<Model>>& models, LayoutType type,
                    float spacing) const;
    void makeDefaultLayout(std::vector<qxmesh::Vector3>& offsets,
                           const std::vector<std::shared_ptr<Model>>& models, float spacing) const;
    void makeHighCenterLayout(std::vector<qxmesh::Vector3>& offsets,
                              const std::vector<std::shared_ptr<Model>>& models,
                              float spacing) const;
    // The translation that takes the group `moving` to a free place beside the
    // models `fixed` (their boxes with supports), or to the plate centre when
    // there are none. It lowers or raises the group onto the plate.
    void getOptimalPos(qxmesh::Vector3& offset, const std::vector<std::shared_ptr<Model>>& fixed,
                       const std::vector<std::shared_ptr<Model>>& moving, float spacing) const;
    // The group placement kept on the plate where the plate has room: when
    // getOptimalPos would take the group off the plate, it goes instead to
    // the free place of the plate nearest to where it stands, the spacing
    // away from every fixed model. False when the plate has no such place;
    // `offset` is then the group placement, beside the plate.
    bool getPlatePos(qxmesh::Vector3& offset, const std::vector<std::shared_ptr<Model>>& fixed,
                     const std::vector<std::shared_ptr<Model>>& moving, float spacing) const;
    // The translation that takes the group `moving` to the free place of the
    // plate nearest to where it stands, the spacing away from every model of
    // `fixed` (their boxes with supports), standing on the plate. False, with
    // `offset` untouched, when the plate has no room for the group.
    // Cost: O(n F) for n fixed models.
    bool getFreePlatePos(qxmesh::Vector3& offset, const std::vector<std::shared_ptr<Model>>& fixed,
                         const std::vector<std::shared_ptr<Model>>& moving, float spacing) const;
    // getFreePlatePos for each model of `moving` on its own, in their order,
    // each clear of `fixed` and of those placed before it: `offsets[i]` takes
    // the i-th model there, `placed[i]` false (offset zero) where the plate
    // has no room left for it. Cost: O((n + k) F) for n fixed and k moving
    // models, the free space being worked out once.
    void getFreePlatePositions(std::vector<qxmesh::Vector3>& offsets, std::vector<bool>& placed,
                               const std::vector<std::shared_ptr<Model>>& fixed,
                               const std::vector<std::shared_ptr<Model>>& moving,
                               float spacing) const;
    // The translation that takes the group `moving` beside the plate, clear
    // of it and of every model of `fixed` (their boxes with supports) by the
    // spacing, standing on the plate's level: where a group goes that the
    // plate has no room for. Cost: O(n F) for n fixed models.
    void getBesidePlatePos(qxmesh::Vector3& offset,
                           const std::vector<std::shared_ptr<Model>>& fixed,
                           const std::vector<std::shared_ptr<Model>>& moving, float spacing) const;
    // The usable plate the layout works on.
    Rectangle plate() const;

    // The steps, public for their tests.
    // Index of the free rectangle with the smallest min y that takes `r`, or -1.
    static int insertRemainingRectangle(const Rectangle& r, const std::vector<Rectangle>& free);
    // Takes `r` out of the free rectangles; the parts outside it go to `pieces`.
    static void splitRemainingRectangle(std::vector<Rectangle>& free,
                                        std::vector<Rectangle>& pieces, const Rectangle& r);
    // Merges the pieces into the free list, dropping those already covered.
    static void updateRemainingRectangle(std::vector<Rectangle>& free,
                                         const std::vector<Rectangle>& pieces, float);
    // Drops the free rectangles that cannot take the model, unless they lie on
    // a side of the box, beyond which the model may still reach.
    static void removeSmallRectangle(std::vector<Rectangle>& free, const Rectangle& model,
                                     const Rectangle& box, float spacing);
    // The free rectangles that take the model with spacing, and those of the
    // rest that touch a side of the box.
    static void getValidRectangle(std::vector<Rectangle>& valid, std::vector<Rectangle>& border,
                                  const std::vector<Rectangle>& free, const Rectangle& model,
                                  const Rectangle& box, float spacing);
    // The candidate centre nearest the origin and its squared distance.
    static std::pair<qxmesh::Vector2, float> getOptimalPosition(const std::vector<Rectangle>& rects,
                                                                const Rectangle& model,
                                                                const Rectangle& box,
                                                                float spacing);
    static Rectangle expendRectangle(const Rectangle& r, const qxmesh::Vector3& halfSize,
                                     const qxmesh::Vector2& center);

private:
    // getOptimalPos and getFreePlatePos for the group's box with supports,
    // worked out once by their callers.
    void optimalPos(qxmesh::Vector3& offset, const std::vector<std::shared_ptr<Model>>& fixed,
                    const qxmesh::AABB& group, float spacing) const;
    bool freePlatePos(qxmesh::Vector3& offset, const std::vector<std::shared_ptr<Model>>& fixed,
                      const qxmesh::AABB& group, float spacing) const;
    // The plate less every model of `fixed` grown by the spacing.
    std::vector<Rectangle> freeSpace(const std::vector<std::shared_ptr<Model>>& fixed,
                                     float spacing) const;
    // The offset to the point of `free` nearest to where `group` stands that
    // takes its footprint, standing on the plate; false where none does.
    static bool nearestFree(qxmesh::Vector3& offset, const std::vector<Rectangle>& free,
                            const qxmesh::AABB& group);
    // Where a model of rectangle `model` goes beside the `occupied` rectangles
    // inside the layout box; `squareness` compares how far from square the
    // grown box would be, not its plain width-to-depth ratio.
    qxmesh::Vector2 freeCentre(const std::vector<Rectangle>& occupied, const Rectangle& model,
                               const Rectangle& box, float spacing, bool squareness) const;
    qxmesh::Vector2 outsideCandidate(const Rectangle& box, const Rectangle& model,
                                     float spacing) const;

    float m_frameWidth;
    float m_frameDepth;
    float m_centerX;
    float m_centerY;
};

} // namespace graph
