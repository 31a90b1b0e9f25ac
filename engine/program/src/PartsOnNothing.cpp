/*
 * Turns each layer's printed lines into a grid of cells and, layer by layer, finds the connected
 * regions of model cells with nothing printed under them. It reports those that start wide and do
 * not widen like a tip, and follows all such regions upwards as union-find bodies whose starts are
 * reported if they never come to rest. add marks the cells a line crosses and keeps the model
 * lines. closeLayer first decides the parts left waiting by the previous layer against this
 * layer's cells, then judges this layer, then records its tops and bodies for the layers above and
 * clears the layer's marks. m_top, m_supportTop and m_body carry state from layer to layer, while
 * m_label and the ever-rising m_floods keep the floods of the layer now apart from older ones;
 * restart and finish flush the waiting parts and the floating bodies into found().
 */
#include "engine/program/src/PartsOnNothing.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <new>

namespace qxslicer {

namespace {

// Heights closer than this are one height.
constexpr double kEpsilonZ = 1e-4;
// The grid's cells are at least this wide, and the grid holds at most this
// many cells along a side: a finer path is drawn into coarser cells.
constexpr double kLeastCell = 0.1;
constexpr int kMostCells = 2000;
// A part grows like a tip when its next layer is wider than it by more than
// this share of its width, or than kTipCells cells, whichever is more: the
// cells cost a line or so of either edge.
constexpr double kTipGrowth = 1.0 / 3.0;
constexpr int kTipCells = 3;

// Gives each PrintedBy its own bit of a cell's m_now byte (Model 1, Support 2, Other 4), so one
// cell can hold all three kinds in a layer.
uint8_t bit(PrintedBy by) {
    return static_cast<uint8_t>(1u << static_cast<unsigned>(by));
}

} // namespace

// calloc makes every array start at zero, which the grid reads as meaning something: m_top 0 is
// the plate and m_body 0 is kNone. A failed allocation throws bad_alloc instead of leaving a null
// array.
template <typename T>
PartsOnNothing::Cells<T>::Cells(std::size_t n)
    : m_data(static_cast<T*>(std::calloc(n, sizeof(T)))) {
    if (!m_data) {
        throw std::bad_alloc();
    }
}

namespace {

// The cell is the largest of the path width, 0.1 mm and the area's larger side over kMostCells.
// For the default 220 mm area and a 0.4 mm path, 220 / 2000 = 0.11, so the path width 0.4 wins;
// the cell is therefore never narrower than a path.
double cellSize(const PartsOnNothing::Settings& s) {
    const double span = std::max({1.0, s.area[2] - s.area[0], s.area[3] - s.area[1]});
    return std::max({s.pathWidth, kLeastCell, span / kMostCells});
}

// The extra cell holds the far edge: 220 mm at 0.4 mm gives 550 + 1 = 551 cells, so floor(220 /
// 0.4) = 550 is still a valid index. Spans under 1 mm count as 1 mm.
int cellsAlong(double from, double to, double cell) {
    return static_cast<int>(std::ceil(std::max(1.0, to - from) / cell)) + 1;
}

} // namespace

// The initialiser list reads m_settings, then m_cell, then m_width and m_height, then m_cells, so
// it depends on the members being declared in that order. With 551 × 551 cells, each of the five
// arrays has 303,601 entries.
PartsOnNothing::PartsOnNothing(const Settings& settings)
    : m_settings(settings), m_cell(cellSize(settings)),
      m_width(cellsAlong(settings.area[0], settings.area[2], m_cell)),
      m_height(cellsAlong(settings.area[1], settings.area[3], m_cell)),
      m_cells(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height)),
      m_top(m_cells), m_supportTop(m_cells), m_now(m_cells), m_label(m_cells), m_body(m_cells) {}

// Row-major index with m_width cells to a row; points outside the area are clamped onto its border
// cells instead of being rejected.
uint32_t PartsOnNothing::cellAt(double x, double y) const {
    const int cx =
        std::clamp(static_cast<int>(std::floor((x - m_settings.area[0]) / m_cell)), 0, m_width - 1);
    const int cy = std::clamp(static_cast<int>(std::floor((y - m_settings.area[1]) / m_cell)), 0,
                              m_height - 1);
    return static_cast<uint32_t>(cy) * static_cast<uint32_t>(m_width) + static_cast<uint32_t>(cx);
}

// Calls f for each of the up to eight surrounding cells, leaving out the cell itself and anything
// past the grid's edges, so a corner cell has three.
template <typename F>
void PartsOnNothing::forNeighbours(uint32_t cell, F f) const {
    const int cx = static_cast<int>(cell % static_cast<uint32_t>(m_width));
    const int cy = static_cast<int>(cell / static_cast<uint32_t>(m_width));
    for (int y = std::max(0, cy - 1); y <= std::min(m_height - 1, cy + 1); ++y) {
        for (int x = std::max(0, cx - 1); x <= std::min(m_width - 1, cx + 1); ++x) {
            if (x != cx || y != cy) {
                f(static_cast<uint32_t>(y) * static_cast<uint32_t>(m_width) +
                  static_cast<uint32_t>(x));
            }
        }
    }
}

// Each kind lists a cell at most once per layer, because the bit is set on the first mark. A cell
// printed by both a model line and something else lands in both lists, which closeLayer relies on.
void PartsOnNothing::mark(uint32_t cell, PrintedBy by) {
    const uint8_t b = bit(by);
    if (m_now[cell] & b) {
        return;
    }
    m_now[cell] |= b;
    (by == PrintedBy::Model     ? m_modelCells
     : by == PrintedBy::Support ? m_supportCells
                                : m_otherCells)
        .push_back(cell);
}

bool PartsOnNothing::modelNow(uint32_t cell) const {
    return (m_now[cell] & bit(PrintedBy::Model)) != 0;
}

void PartsOnNothing::add(double x0, double y0, double x1, double y1, PrintedBy by) {
    // In cells: samples half a cell apart along the longer axis cross every
    // cell the line runs through, but where it cuts a cell's corner.
    const double gx0 = (x0 - m_settings.area[0]) / m_cell;
    const double gy0 = (y0 - m_settings.area[1]) / m_cell;
    const double dx = (x1 - x0) / m_cell;
    const double dy = (y1 - y0) / m_cell;
    // A 1 mm line along x with 0.4 mm cells spans dx = 2.5 cells, so steps = ceil(5) = 5, sampled
    // at 0, 0.5, …, 2.5 cells. A line shorter than half a cell still takes one step, so both of
    // its ends are sampled.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(2.0 * std::max(std::fabs(dx), std::fabs(dy)))));
    const double stepX = dx / steps;
    const double stepY = dy / steps;
    // No cell index reaches this value, so the first sample is always marked; a later sample in
    // the same cell as the one before it is skipped.
    uint32_t last = std::numeric_limits<uint32_t>::max();
    for (int i = 0; i <= steps; ++i) {
        const int cx = std::clamp(static_cast<int>(std::floor(gx0 + i * stepX)), 0, m_width - 1);
        const int cy = std::clamp(static_cast<int>(std::floor(gy0 + i * stepY)), 0, m_height - 1);
        const uint32_t cell =
            static_cast<uint32_t>(cy) * static_cast<uint32_t>(m_width) + static_cast<uint32_t>(cx);
        if (cell != last) {
            mark(cell, by);
            last = cell;
        }
    }
    // Only model lines are kept, four doubles each, so that boxesOfLines can read their ends; they
    // are dropped when the layer closes.
    if (by == PrintedBy::Model) {
        m_modelLines.insert(m_modelLines.end(), {x0, y0, x1, y1});
    }
}

void PartsOnNothing::closeLayer(double top, double thickness, bool raft) {
    // Under the layer's bottom, within the supports' gap and one layer more;
    // the first model layer on a raft stands on it across the raft's gap.
    double from = top - 2.0 * thickness - m_settings.supportGap - kEpsilonZ;
    // While a raft waits for the models, from drops to the raft's top, so the first model layer
    // stands on the raft however far above it that layer is.
    if (m_raftTop >= 0) {
        from = std::min(from, m_raftTop - kEpsilonZ);
    }
    // decidePending must run before judge. It reads this layer's model bits in m_now, and its
    // flood labels are taken before judge sets m_layerBase, so they can never pass for regions of
    // this layer.
    if (!raft) {
        decidePending(true);
        judge(top, from);
    }
    // A layer that prints no model lines, such as supports only, keeps the raft top for the model
    // layer to come.
    if (raft) {
        m_raftTop = top;
    } else if (!m_modelCells.empty()) {
        m_raftTop = -1;
    }
    // Model lines belong to the body of their region; where something else
    // printed in the cell too, the cell holds up what comes above.
    for (uint32_t c : m_modelCells) {
        // m_body of these cells already holds what judge gave them; in a raft layer they become
        // ground for whatever stands on them.
        m_top[c] = static_cast<float>(top);
        // Zeroing m_now only in the listed cells resets the layer's marks without sweeping the
        // whole grid.
        m_now[c] = 0;
        if (raft) {
            m_body[c] = kGround;
        }
    }
    // Runs after the model loop, so a cell that something else also printed ends up kGround,
    // overriding the body a model line gave it.
    for (uint32_t c : m_otherCells) {
        m_top[c] = static_cast<float>(top);
        m_now[c] = 0;
        m_body[c] = kGround;
    }
    // Supports raise only m_supportTop and leave m_top and m_body as they are, so flood sees a
    // part above supports as on supports, not as resting.
    for (uint32_t c : m_supportCells) {
        m_supportTop[c] = static_cast<float>(top);
        m_now[c] = 0;
    }
    m_modelCells.clear();
    m_otherCells.clear();
    m_supportCells.clear();
    m_modelLines.clear();
}

// There is no next layer on this plate, so every waiting part is reported as it stands, then the
// floating bodies. Fresh zeroed arrays turn the whole grid back into plate; old m_label values
// stay at or below any later m_layerBase.
void PartsOnNothing::restart() {
    decidePending(false);
    tellFloatingBodies();
    m_top = Cells<float>(m_cells);
    m_supportTop = Cells<float>(m_cells);
    m_body = Cells<int32_t>(m_cells);
    m_raftTop = -1;
}

// Reports in the same way as restart but leaves the grid as it is.
void PartsOnNothing::finish() {
    decidePending(false);
    tellFloatingBodies();
}

void PartsOnNothing::judge(double top, double from) {
    // Labels above this base are this layer's floods; the labels widens took for the previous
    // layer's parts were taken just before, so they lie at or below it.
    m_layerBase = m_floods;
    // What lies right under each model cell.
    for (uint32_t c : m_modelCells) {
        int32_t& under = m_body[c];
        // For a first layer 0.2 mm thick at 0.2 mm, from is about −0.4, so the plate's m_top 0
        // counts and its kNone becomes kGround here. A body is stored as its current root + 1.
        under = m_top[c] < from ? kNone : under > 0 ? rootOf(under - 1) + 1 : kGround;
    }
    // Cells that meet on something join what they stand on: looking ahead
    // and up finds every pair of the eight neighbours once.
    const uint32_t w = static_cast<uint32_t>(m_width);
    for (uint32_t c : m_modelCells) {
        const int32_t d = m_body[c];
        if (d == kNone) {
            continue;
        }
        const int cx = static_cast<int>(c % w);
        const int cy = static_cast<int>(c / w);
        const auto look = [&](uint32_t n) {
            const int32_t e = m_body[n];
            // This relies on the loop before having filled every model cell; modelNow keeps out
            // stale m_body values of cells this layer does not print.
            if (e != kNone && e != d && modelNow(n)) {
                meet(d, e);
            }
        };
        if (cx + 1 < m_width) {
            look(c + 1);
        }
        if (cy + 1 < m_height) {
            look(c + w);
            if (cx > 0) {
                look(c + w - 1);
            }
            if (cx + 1 < m_width) {
                look(c + w + 1);
            }
        }
    }
    // The regions with nothing right under them. Those told wait for the
    // boxes of their lines, found for all of them in one pass over the
    // layer's lines.
    std::vector<uint32_t> cells;
    Region region;
    m_told.clear();
    for (std::size_t i = 0; i < m_modelCells.size(); ++i) {
        const uint32_t seed = m_modelCells[i];
        // Skips cells with something under them and cells an earlier flood of this layer already
        // took.
        if (m_body[seed] != kNone || m_label[seed] > m_layerBase) {
            continue;
        }
        region.clear();
        flood(seed, from, cells, region);
        const int32_t label = m_floods;
        const int32_t body = bodyOf(region);
        // These cells now hold kGround or a body, never kNone, so measureBodies and the layers
        // above treat them as standing on something.
        for (uint32_t c : cells) {
            m_body[c] = body;
        }
        // A region that touches anything but supports is never told, whatever its size.
        if (region.rests) {
            continue;
        }
        Pending pending;
        pending.box[0] = pending.box[1] = std::numeric_limits<int>::max();
        pending.box[2] = pending.box[3] = std::numeric_limits<int>::min();
        double below = 0;
        for (uint32_t c : cells) {
            const int cx = static_cast<int>(c % w);
            const int cy = static_cast<int>(c / w);
            pending.box[0] = std::min(pending.box[0], cx);
            pending.box[1] = std::min(pending.box[1], cy);
            pending.box[2] = std::max(pending.box[2], cx);
            pending.box[3] = std::max(pending.box[3], cy);
            // Every cell's top lies below from here, so below is the highest of them, and 0 where
            // only the plate lies under the part.
            below = std::max(below, static_cast<double>(m_top[c]));
        }
        pending.part.below = below;
        pending.part.above = top;
        pending.part.onSupports = region.onSupports;
        const bool wide = wideEnough(cells, pending.box);
        // A region that does not rest touched no body, so bodyOf gave it kGround when supports lie
        // under it and a fresh, ungrounded body otherwise. starts is therefore true for each told
        // region that is not on supports.
        const bool starts = body > 0 && !m_bodies[static_cast<std::size_t>(body - 1)].grounded;
        if (!wide && !starts) {
            continue;
        }
        // Cells are copied only for wide parts, because widens floods from them in the next layer.
        if (wide) {
            pending.cells = cells;
        }
        m_told.push_back({std::move(pending), label, starts ? body - 1 : -1, wide});
    }
    // The line boxes must be filled before the parts are copied into the bodies' starts and into
    // m_pending.
    boxesOfLines();
    measureBodies();
    for (Told& t : m_told) {
        if (t.body >= 0) {
            Body& b = m_bodies[static_cast<std::size_t>(t.body)];
            b.hasStart = true;
            b.start = t.pending.part;
        }
        if (t.wide) {
            m_pending.push_back(std::move(t.pending));
        }
    }
    m_told.clear();
}

// A root's count restarts at its first cell in a new layer, so most becomes the largest number of
// cells any one layer gave it. A body printing 3, then 7, then 4 cells ends with most = 7.
// Grounded bodies are no longer counted.
void PartsOnNothing::measureBodies() {
    ++m_layers;
    for (uint32_t c : m_modelCells) {
        const int32_t b = m_body[c];
        if (b <= 0) {
            continue;
        }
        Body& body = m_bodies[static_cast<std::size_t>(rootOf(b - 1))];
        if (body.grounded) {
            continue;
        }
        if (body.layer != m_layers) {
            body.layer = m_layers;
            body.counted = 0;
        }
        body.most = std::max(body.most, ++body.counted);
    }
}

// The caller passes a != b, so at most one side is kGround. A body that meets ground is grounded
// at its root; two bodies are merged.
void PartsOnNothing::meet(int32_t a, int32_t b) {
    if (a == kGround || b == kGround) {
        const int32_t body = a == kGround ? b : a;
        m_bodies[static_cast<std::size_t>(rootOf(body - 1))].grounded = true;
    } else {
        join(a - 1, b - 1);
    }
}

// A breadth-first walk over m_queue through this layer's model cells that have nothing under them.
// A model neighbour with something under it makes the region rest and is recorded in bodies or
// ground. Any other neighbour counts only through what earlier layers left there, recorded in
// nearBodies or nearGround.
void PartsOnNothing::flood(uint32_t seed, double from, std::vector<uint32_t>& cells,
                           Region& region) {
    const int32_t label = ++m_floods;
    cells.clear();
    m_queue.clear();
    m_queue.push_back(seed);
    m_label[seed] = label;
    // body ≤ 0 covers both kGround and kNone (the plate). Bodies are kept as indices and
    // deduplicated by index, not by root; join resolves the roots later.
    const auto add = [](int32_t body, std::vector<int32_t>& bodies, bool& ground) {
        if (body <= 0) {
            ground = true;
        } else if (std::find(bodies.begin(), bodies.end(), body - 1) == bodies.end()) {
            bodies.push_back(body - 1);
        }
    };
    for (std::size_t head = 0; head < m_queue.size(); ++head) {
        const uint32_t c = m_queue[head];
        cells.push_back(c);
        // Each cell's own top is below from, so only its support top is checked, once the cell is
        // dequeued.
        region.onSupports = region.onSupports || m_supportTop[c] >= from;
        forNeighbours(c, [&](uint32_t n) {
            if (modelNow(n)) {
                const int32_t under = m_body[n];
                if (under != kNone) {
                    // A cell of the layer on something.
                    region.rests = true;
                    add(under, region.bodies, region.ground);
                } else if (m_label[n] != label) {
                    m_label[n] = label;
                    m_queue.push_back(n);
                }
                return;
            }
            region.onSupports = region.onSupports || m_supportTop[n] >= from;
            if (m_top[n] >= from) {
                region.rests = true;
                add(m_body[n], region.nearBodies, region.nearGround);
            }
        });
    }
}

// Path halving: each step points the visited body at its grandparent. For example, with 4→3→2→2
// the call points 4 at 2 and returns 2.
int32_t PartsOnNothing::rootOf(int32_t body) {
    while (m_bodies[static_cast<std::size_t>(body)].parent != body) {
        Body& b = m_bodies[static_cast<std::size_t>(body)];
        b.parent = m_bodies[static_cast<std::size_t>(b.parent)].parent;
        body = b.parent;
    }
    return body;
}

// The root of b is hung under the root of a, which keeps its index; grounded and most carry over
// to it.
int32_t PartsOnNothing::join(int32_t a, int32_t b) {
    a = rootOf(a);
    b = rootOf(b);
    if (a == b) {
        return a;
    }
    Body& into = m_bodies[static_cast<std::size_t>(a)];
    Body& from = m_bodies[static_cast<std::size_t>(b)];
    from.parent = a;
    into.grounded = into.grounded || from.grounded;
    into.most = std::max(into.most, from.most);
    // The joined body starts where the lower of the two did; two that start
    // in one layer start together.
    if (from.hasStart) {
        PartOnNothing& s = into.start;
        const PartOnNothing& t = from.start;
        // Example: if into starts at 1.0 mm and from at 0.8 mm, then 0.8 < 1.0 − 0.0001, so from's
        // start replaces it. If both start at 1.0 mm, below takes the higher value and the boxes
        // merge. If from starts at 1.2 mm, into keeps its own.
        if (!into.hasStart || t.above < s.above - kEpsilonZ) {
            s = t;
        } else if (t.above < s.above + kEpsilonZ) {
            s.below = std::max(s.below, t.below);
            s.box[0] = std::min(s.box[0], t.box[0]);
            s.box[1] = std::min(s.box[1], t.box[1]);
            s.box[2] = std::max(s.box[2], t.box[2]);
            s.box[3] = std::max(s.box[3], t.box[3]);
        }
        into.hasStart = true;
    }
    return a;
}

// Example: a region that touches body 3 directly and the plate only beside it has direct true, so
// it joins body 3 ungrounded and the contact beside it is ignored.
int32_t PartsOnNothing::bodyOf(const Region& region) {
    // What lies beside the region holds it only where nothing of the layer
    // on something touches it.
    const bool direct = region.ground || !region.bodies.empty();
    const std::vector<int32_t>& bodies = direct ? region.bodies : region.nearBodies;
    const bool ground = (direct ? region.ground : region.nearGround) || region.onSupports;
    if (bodies.empty() && ground) {
        return kGround;
    }
    int32_t body = -1;
    for (int32_t b : bodies) {
        body = body < 0 ? rootOf(b) : join(body, b);
    }
    if (body < 0) {
        // A region that touches no body starts a new body that is its own root.
        body = static_cast<int32_t>(m_bodies.size());
        m_bodies.emplace_back();
        m_bodies.back().parent = body;
    }
    if (ground) {
        m_bodies[static_cast<std::size_t>(body)].grounded = true;
    }
    return body + 1;
}

void PartsOnNothing::tellFloatingBodies() {
    std::vector<PartOnNothing> starts;
    // Only roots are looked at; join has already merged the starts and counts of the bodies hung
    // under them.
    for (std::size_t i = 0; i < m_bodies.size(); ++i) {
        const Body& b = m_bodies[i];
        if (rootOf(static_cast<int32_t>(i)) != static_cast<int32_t>(i) || b.grounded ||
            !b.hasStart || b.most < kLeastBodyCells) {
            continue;
        }
        const PartOnNothing& s = b.start;
        // A start counts as already told when a found part lies within kEpsilonZ of its height and
        // the two boxes overlap, edges included.
        const bool told = std::any_of(m_found.begin(), m_found.end(), [&s](const PartOnNothing& f) {
            return std::fabs(f.above - s.above) < kEpsilonZ && f.box[0] <= s.box[2] &&
                   f.box[1] <= s.box[3] && f.box[2] >= s.box[0] && f.box[3] >= s.box[1];
        });
        if (!told) {
            starts.push_back(s);
        }
    }
    // Sorting by height puts the starts in rising order; the sort is stable, so ties keep their
    // body order.
    std::stable_sort(
        starts.begin(), starts.end(),
        [](const PartOnNothing& a, const PartOnNothing& b) { return a.above < b.above; });
    m_found.insert(m_found.end(), starts.begin(), starts.end());
    // restart replaces m_body with zeros right after this, so no stale index is read there.
    m_bodies.clear();
}

bool PartsOnNothing::wideEnough(const std::vector<uint32_t>& cells, const int box[4]) {
    // The part's cells in a mask of its box with a margin, its gaps of a
    // cell closed (lines a path apart may leave one between them), then the
    // distance of each cell from the nearest cell outside, counted in steps
    // to any of the eight neighbours: a part w cells across holds a distance
    // of (w + 1) / 2.
    constexpr int kPad = 2;
    // The two-cell pad keeps the closing inside the mask: the dilation fits in the inner padded
    // ring, and the outer ring stays empty for the erosion to read.
    const int w = box[2] - box[0] + 1 + 2 * kPad;
    const int h = box[3] - box[1] + 1 + 2 * kPad;
    const double least = kLeastWidthLines * m_settings.pathWidth - 1e-6;
    if (std::max(w, h) * m_cell < least) {
        return false;
    }
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::vector<uint8_t>& mask = m_scratch;
    // One buffer is reused across calls for three planes: the part, its dilation, and its erosion,
    // which seeds the distances.
    mask.assign(3 * size, 0);
    uint8_t* in = mask.data();
    uint8_t* grown = in + size;
    uint8_t* dist = grown + size;
    const auto at = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    for (uint32_t c : cells) {
        const int x = static_cast<int>(c % static_cast<uint32_t>(m_width)) - box[0] + kPad;
        const int y = static_cast<int>(c / static_cast<uint32_t>(m_width)) - box[1] + kPad;
        in[at(x, y)] = 1;
    }
    // With all false this is true when any cell of the 3×3 block is set (dilation); with all true
    // it is true only when every cell is set (erosion).
    const auto any3 = [&](const uint8_t* from, int x, int y, bool all) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const bool set = from[at(x + dx, y + dy)] != 0;
                if (set != all) {
                    return !all;
                }
            }
        }
        return all;
    };
    for (int y = 1; y + 1 < h; ++y) {
        for (int x = 1; x + 1 < w; ++x) {
            grown[at(x, y)] = any3(in, x, y, false) ? 1 : 0;
        }
    }
    for (int y = 1; y + 1 < h; ++y) {
        for (int x = 1; x + 1 < w; ++x) {
            dist[at(x, y)] = any3(grown, x, y, true) ? 1 : 0;
        }
    }
    // Two passes of the chessboard distance, capped where it no longer matters.
    const int enough = static_cast<int>(std::ceil((least / m_cell + 1.0) / 2.0));
    // The cell is never narrower than the path, so least / m_cell is under 5 and enough is at most
    // 3, which keeps the distances within a byte.
    int most = 0;
    // The forward pass reads the row above and the cell to the left; the backward pass reads the
    // row below and the cell to the right and keeps the smaller value. Cells outside the part stay
    // 0.
    for (int pass = 0; pass < 2; ++pass) {
        const int step = pass == 0 ? 1 : -1;
        const int y0 = pass == 0 ? 1 : h - 2;
        const int x0 = pass == 0 ? 1 : w - 2;
        for (int y = y0; y >= 1 && y + 1 < h; y += step) {
            for (int x = x0; x >= 1 && x + 1 < w; x += step) {
                uint8_t& d = dist[at(x, y)];
                if (d == 0) {
                    continue;
                }
                const uint8_t* row = &dist[at(x, y - step)];
                int least3 =
                    std::min({static_cast<int>(row[-1]), static_cast<int>(row[0]),
                              static_cast<int>(row[1]), static_cast<int>(dist[at(x - step, y)])});
                least3 = std::min(least3 + 1, enough);
                d = static_cast<uint8_t>(pass == 0 ? least3 : std::min<int>(d, least3));
                if (pass == 1) {
                    most = std::max(most, static_cast<int>(d));
                }
            }
        }
    }
    // Example with a 0.4 mm path and 0.4 mm cells: least ≈ 2.0 and enough = 3. A part 5 cells
    // across reaches 3, and (2·3 − 1)·0.4 = 2.0, so it is wide. A part 4 cells across reaches 2,
    // giving 1.2 mm, so it is not.
    return (2 * most - 1) * m_cell >= least;
}

void PartsOnNothing::boxesOfLines() {
    if (m_told.empty()) {
        return;
    }
    // The regions flooded in the layer now have the labels above
    // m_layerBase: each points to its place among those told, or -1.
    m_toldAt.assign(static_cast<std::size_t>(m_floods - m_layerBase), -1);
    for (std::size_t i = 0; i < m_told.size(); ++i) {
        m_toldAt[static_cast<std::size_t>(m_told[i].label - m_layerBase - 1)] =
            static_cast<int32_t>(i);
    }
    // Steps of two over the flat x0, y0, x1, y1 list visit each end of each model line as a point,
    // so a box is built from line ends.
    for (std::size_t i = 0; i < m_modelLines.size(); i += 2) {
        const double x = m_modelLines[i];
        const double y = m_modelLines[i + 1];
        const int32_t label = m_label[cellAt(x, y)];
        // Labels at or below m_layerBase belong to earlier layers or to widens; cells with
        // something under them keep such older labels.
        if (label <= m_layerBase || label > m_floods) {
            continue;
        }
        const int32_t at = m_toldAt[static_cast<std::size_t>(label - m_layerBase - 1)];
        if (at < 0) {
            continue;
        }
        Told& t = m_told[static_cast<std::size_t>(at)];
        float* b = t.pending.part.box;
        const float fx = static_cast<float>(x);
        const float fy = static_cast<float>(y);
        // The first end found sets the box outright, and later ends widen it.
        b[0] = t.lined ? std::min(b[0], fx) : fx;
        b[1] = t.lined ? std::min(b[1], fy) : fy;
        b[2] = t.lined ? std::max(b[2], fx) : fx;
        b[3] = t.lined ? std::max(b[3], fy) : fy;
        t.lined = true;
    }
    for (Told& t : m_told) {
        if (t.lined) {
            continue;
        }
        // Not reached: every cell of the part was marked by a line of it.
        const int* p = t.pending.box;
        float* b = t.pending.part.box;
        // This is the part's cell box, from the near edge of its lowest cell to the far edge of
        // its highest.
        b[0] = static_cast<float>(m_settings.area[0] + p[0] * m_cell);
        b[1] = static_cast<float>(m_settings.area[1] + p[1] * m_cell);
        b[2] = static_cast<float>(m_settings.area[0] + (p[2] + 1) * m_cell);
        b[3] = static_cast<float>(m_settings.area[1] + (p[3] + 1) * m_cell);
    }
}

// A part waiting from the last layer is reported unless the layer now widens it like a tip; with
// next false it is reported as it stands.
void PartsOnNothing::decidePending(bool next) {
    for (const Pending& pending : m_pending) {
        if (!next || !widens(pending)) {
            m_found.push_back(pending.part);
        }
    }
    m_pending.clear();
}

bool PartsOnNothing::widens(const Pending& pending) {
    const int* p = pending.box;
    const int width = p[2] - p[0] + 1;
    const int depth = p[3] - p[1] + 1;
    // Example: a part 12 cells wide may grow by max(3, ceil(4)) = 4. If the linked cells now span
    // 17, then 17 − 12 = 5 > 4, so it is a tip. A part 6 cells wide gets the floor of 3.
    const int allowX = std::max(kTipCells, static_cast<int>(std::ceil(kTipGrowth * width)));
    const int allowY = std::max(kTipCells, static_cast<int>(std::ceil(kTipGrowth * depth)));
    // Only so far around the part is looked at: beyond that it has widened
    // too much already.
    const int margin = std::max(allowX, allowY) + 1;
    // Reaching one cell past the larger allowance lets even a clipped span exceed that allowance,
    // so widening is still seen.
    const int area[4] = {std::max(0, p[0] - margin), std::max(0, p[1] - margin),
                         std::min(m_width - 1, p[2] + margin),
                         std::min(m_height - 1, p[3] + margin)};
    const auto inside = [&](uint32_t c) {
        const int x = static_cast<int>(c % static_cast<uint32_t>(m_width));
        const int y = static_cast<int>(c / static_cast<uint32_t>(m_width));
        return x >= area[0] && x <= area[2] && y >= area[1] && y <= area[3];
    };
    // The new label keeps this flood apart from the part's own; since it is taken before judge
    // sets m_layerBase, boxesOfLines never takes it for a region.
    const int32_t label = ++m_floods;
    m_queue.clear();
    const auto reach = [&](uint32_t n) {
        if (modelNow(n) && m_label[n] != label && inside(n)) {
            m_label[n] = label;
            m_queue.push_back(n);
        }
    };
    // What the next layer prints on the part, and all that joins it.
    for (uint32_t c : pending.cells) {
        reach(c);
        forNeighbours(c, reach);
    }
    int q[4] = {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (std::size_t head = 0; head < m_queue.size(); ++head) {
        const uint32_t c = m_queue[head];
        const int x = static_cast<int>(c % static_cast<uint32_t>(m_width));
        const int y = static_cast<int>(c / static_cast<uint32_t>(m_width));
        q[0] = std::min(q[0], x);
        q[1] = std::min(q[1], y);
        q[2] = std::max(q[2], x);
        q[3] = std::max(q[3], y);
        forNeighbours(c, reach);
    }
    // If nothing prints on or beside the part in this layer, it does not grow, so it is reported.
    if (m_queue.empty()) {
        return false;
    }
    return (q[2] - q[0] + 1) - width > allowX || (q[3] - q[1] + 1) - depth > allowY;
}

} // namespace qxslicer
