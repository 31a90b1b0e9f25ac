#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace qxslicer {

// What a line of the print is, as far as what stands on it goes.
enum class PrintedBy { Model, Support, Other };

// A part of the models that starts with nothing printed under it: the
// height where it starts (the top of its first layer), the top of what lies
// under its area (0: the plate), its box on the plate and whether supports
// hold it up.
struct PartOnNothing {
    double below = 0;
    double above = 0;
    float box[4] = {0, 0, 0, 0}; // min x, min y, max x, max y of its lines
    bool onSupports = false;
};

// Finds, layer by layer, the parts of the models that stand on nothing. A
// part is a connected region of one layer's model lines; it stands on
// nothing when no line of the models, supports, raft, tower or anything else
// lies under any of it within the supports' top gap and one layer more below
// its layer, and it is told when it starts wide: at least `kLeastWidthLines`
// lines across. A part that lies only on supports is told as standing on
// them. A tip that starts as a point and widens layer by layer (a chin, the
// bottom of a ball) is an overhang for the supports, not a part on nothing:
// a rounded bottom's first layer is already several lines wide (2·sqrt(r·h)
// for a radius r and layers h: 3.5 mm for r = 15 mm, h = 0.2 mm), but its
// next layer is wider by about three quarters of that, whatever r and h
// are, while a slab's next layer is as wide as its first. A part whose next
// layer grows by more than a third of its width is such a tip.
//
// The parts are also followed upwards as bodies: a body is what prints
// linked layer to layer, the parts of a layer joined with the bodies whose
// lines lie under them (right under them; only where none do, a line
// beside them), and bodies that meet in a layer become one. A body that
// never comes to rest on the plate, a raft, supports or anything else
// printed hangs in the air whatever the shape of its lowest layer (a point,
// a sliver, a thin wall): its start is told when the job ends or the plate
// is bare again, unless its start was told already as a wide part or it
// never prints more than crumbs in a layer. A tip that later joins a body
// that stands is an overhang, as above.
//
// The lines are drawn into a grid of cells about a path wide over the plate,
// each cell keeping the top of the last layer that printed in it and the
// body it belongs to. Cost: the cells the lines cross, then the cells of the
// layer's model lines three times (what lies under each, then its neighbours
// ahead, then the size of the bodies in the air), and the cells with nothing
// right under them once more (each looks at the cells around it); a part's
// width is measured on its own box, and a layer that tells parts reads its
// model lines once more for the boxes of all of them.
// Memory: under five words a cell, of the cells the print reaches.
class PartsOnNothing {
public:
    struct Settings {
        double area[4] = {-110, -110, 110, 110}; // what the grid covers: min x, min y, max x, max y
        double pathWidth = 0.4;
        double supportGap = 0.2; // supports stop this far under what they hold
    };

    // A part narrower than this many lines is an edge, a thin wall or a tip.
    static constexpr int kLeastWidthLines = 5;
    // A body that prints fewer cells than this in every layer of it is
    // crumbs the engine leaves of a rough surface (dots a few hundredths of a
    // millimetre long that hop from layer to layer), not a part.
    static constexpr int kLeastBodyCells = 5;

    explicit PartsOnNothing(const Settings& settings);

    // A line printed in the layer now, on the plate.
    void add(double x0, double y0, double x1, double y1, PrintedBy by);
    // The layer's lines are all added: its top is `top` and its lines are
    // `thickness` high. Its parts are judged (not in a raft layer), then it
    // is laid down under the layers to come.
    void closeLayer(double top, double thickness, bool raft);
    // The plate is bare again: the next model printed one at a time starts.
    void restart();
    // The job has ended.
    void finish();

    // What was told so far, in the order found.
    const std::vector<PartOnNothing>& found() const { return m_found; }

private:
    // Arrays of cells that start as zeros the system hands out untouched:
    // only the cells the print reaches cost memory.
    template <typename T>
    class Cells {
    public:
        explicit Cells(std::size_t n);
        T& operator[](std::size_t i) { return m_data.get()[i]; }
        const T& operator[](std::size_t i) const { return m_data.get()[i]; }

    private:
        struct Free {
            void operator()(T* p) const { std::free(p); }
        };
        std::unique_ptr<T, Free> m_data;
    };

    // What prints linked layer to layer: joined bodies point to the one
    // they became.
    struct Body {
        int32_t parent = 0;
        bool grounded = false; // comes to rest on something
        bool hasStart = false; // it started on nothing: `start` is where
        PartOnNothing start;
        int32_t most = 0;    // the most cells it printed in one layer
        int32_t counted = 0; // of the layer m_layers counts: its cells there
        int32_t layer = -1;
    };
    // What a region of a layer's model cells with nothing right under them
    // touches.
    struct Region {
        bool rests = false;          // anything but supports lies under it or beside it
        bool onSupports = false;     // supports do
        bool ground = false;         // cells of the layer on something not of the bodies do
        std::vector<int32_t> bodies; // of the layer's cells it touches
        bool nearGround = false;     // what lies beside it only
        std::vector<int32_t> nearBodies;

        void clear() {
            rests = onSupports = ground = nearGround = false;
            bodies.clear();
            nearBodies.clear();
        }
    };

    // A part found on nothing, waiting for the next layer to show whether it
    // widens as a tip does.
    struct Pending {
        PartOnNothing part;
        std::vector<uint32_t> cells;
        int box[4]; // in cells: min x, min y, max x, max y
    };
    // A region of the layer now that is told: as a wide part (waiting), as
    // the start of a body, or both.
    struct Told {
        Pending pending;
        int32_t label = 0; // of its flood
        int32_t body = -1; // the body it starts, or -1
        bool wide = false;
        bool lined = false; // a line of it was found for its box
    };

    uint32_t cellAt(double x, double y) const;
    void mark(uint32_t cell, PrintedBy by);
    bool modelNow(uint32_t cell) const;
    void judge(double top, double from);
    // Joins the bodies of two of the layer's cells that meet.
    void meet(int32_t a, int32_t b);
    // Floods the layer's model cells with nothing right under them from
    // `seed`: the region, and what it touches.
    void flood(uint32_t seed, double from, std::vector<uint32_t>& cells, Region& region);
    // What the cells of a region hold for the layers above: the body it
    // joins, a new one where it touches nothing, or kGround.
    int32_t bodyOf(const Region& region);
    int32_t rootOf(int32_t body);
    int32_t join(int32_t a, int32_t b);
    // Tells the starts of the bodies that never came to rest and printed
    // more than crumbs, and forgets the bodies.
    void tellFloatingBodies();
    // Counts the cells of the layer now of each body still in the air.
    void measureBodies();
    bool wideEnough(const std::vector<uint32_t>& cells, const int box[4]);
    // The boxes of the lines of the regions told in the layer now, in one
    // pass over its lines.
    void boxesOfLines();
    // Decides the parts waiting for the layer now; `next` false when there is
    // no next layer.
    void decidePending(bool next);
    bool widens(const Pending& pending);

    template <typename F>
    void forNeighbours(uint32_t cell, F f) const;

    Settings m_settings;
    double m_cell = 0.4;
    int m_width = 0;
    int m_height = 0;

    std::size_t m_cells = 0;
    Cells<float> m_top;        // of the last layer of anything but supports; 0 the plate
    Cells<float> m_supportTop; // of the last layer of supports; 0 none
    Cells<uint8_t> m_now;      // what the layer now prints in the cell: bits of PrintedBy
    Cells<int32_t> m_label;    // the flood that last reached the cell
    // What the last layer of anything but supports printed in the cell:
    // kNone nothing yet (the plate), kGround what stands on something not
    // of the bodies, else a body (its index + 1). While a layer is judged,
    // its model cells hold what lies right under them: kNone for nothing.
    Cells<int32_t> m_body;
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kGround = -1;
    std::vector<Body> m_bodies;
    int32_t m_floods = 0;
    int32_t m_layers = 0;               // judged so far
    int32_t m_layerBase = 0;            // labels above it were given in the layer now
    std::vector<uint32_t> m_modelCells; // of the layer now
    std::vector<uint32_t> m_otherCells;
    std::vector<uint32_t> m_supportCells;
    std::vector<double> m_modelLines; // x0, y0, x1, y1 of the layer now
    std::vector<uint32_t> m_queue;
    std::vector<uint8_t> m_scratch;
    std::vector<Pending> m_pending;
    std::vector<Told> m_told;      // of the layer now
    std::vector<int32_t> m_toldAt; // of the layer's labels: the place in m_told, or -1
    std::vector<PartOnNothing> m_found;
    // The top of the raft, while no model layer has been laid on it: the
    // models' first layer stands on it across the raft's own gap.
    double m_raftTop = -1;
};

} // namespace qxslicer
