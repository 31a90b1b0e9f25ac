// What the user arranges on the plate is what the printer prints: models
// edited through the graph facade (moved, turned, scaled, mirrored, laid flat,
// arranged, cut, undone and redone), sliced by the build's slicer program over
// the document, and the G-code's extrusions compared layer by layer with the
// sections of the models as they stand on the plate.

#include "src/back/GraphMgr.h"
#include "src/back/SliceMgr.h"

#include "support/SliceJobs.h"
#include "support/WorkerModels.h"

#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/src/SliceProfile.h"
#include "gcode/src/GTimeParam.h"
#include "graph/src/AxisType.h"
#include "graph/src/CutPlaneType.h"
#include "graph/src/GcodeInfo.h"
#include "graph/src/MeshModel.h"
#include "graph/src/Model.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Models = GraphMgr::Models;
using qxmesh::Vector3;

// A block of 5 mm cells, 30 x 20 x 15 mm, that looks different from every
// side: a full slab, a step over its left third and a tower in the step's
// front half. A turn, a mirror or a swapped axis changes its sections.
const std::vector<std::array<int, 3>>& stepCells() {
    static const std::vector<std::array<int, 3>> cells = [] {
        std::vector<std::array<int, 3>> c;
        for (int x = 0; x < 6; ++x) {
            for (int y = 0; y < 4; ++y) {
                c.push_back({x, y, 0});
            }
        }
        for (int x = 0; x < 2; ++x) {
            for (int y = 0; y < 4; ++y) {
                c.push_back({x, y, 1});
            }
        }
        for (int x = 0; x < 2; ++x) {
            for (int y = 0; y < 2; ++y) {
                c.push_back({x, y, 2});
            }
        }
        return c;
    }();
    return cells;
}

// The closed surface of filled cells as binary STL: only the sides of filled
// cells that face an empty one, wound outward.
// `tilt` turns the block about the x axis, in degrees, as a file made
// elsewhere may hold it.
bool writeCells(const QString& path, const std::vector<std::array<int, 3>>& cells, float size,
                float tilt = 0.0f) {
    const float cs = std::cos(tilt * 3.14159265f / 180.0f);
    const float sn = std::sin(tilt * 3.14159265f / 180.0f);
    const std::set<std::array<int, 3>> filled(cells.begin(), cells.end());
    std::vector<std::array<Vector3, 3>> faces;
    const int dirs[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& c : cells) {
        for (const auto& d : dirs) {
            if (filled.count({c[0] + d[0], c[1] + d[1], c[2] + d[2]})) {
                continue;
            }
            const int axis = d[0] ? 0 : d[1] ? 1 : 2;
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const int sign = d[0] + d[1] + d[2];
            Vector3 q[4];
            for (int k = 0; k < 4; ++k) {
                float p[3] = {float(c[0]), float(c[1]), float(c[2])};
                p[axis] += sign > 0 ? 1.0f : 0.0f;
                p[u] += (k == 1 || k == 2) ? 1.0f : 0.0f;
                p[v] += k >= 2 ? 1.0f : 0.0f;
                const float y = p[1] * size, z = p[2] * size;
                q[k] = Vector3(p[0] * size, cs * y - sn * z, sn * y + cs * z);
            }
            // (u, v) is right-handed about +axis: counter-clockwise seen from
            // the positive side.
            if (sign > 0) {
                faces.push_back({q[0], q[1], q[2]});
                faces.push_back({q[0], q[2], q[3]});
            } else {
                faces.push_back({q[0], q[2], q[1]});
                faces.push_back({q[0], q[3], q[2]});
            }
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out.writeRawData(QByteArray(80, ' ').constData(), 80);
    out << quint32(faces.size());
    for (const auto& f : faces) {
        const Vector3 n = (f[1] - f[0]).crossProduct(f[2] - f[0]);
        const float length = n.length();
        out << n.x / length << n.y / length << n.z / length;
        for (const Vector3& p : f) {
            out << p.x << p.y << p.z;
        }
        out << quint16(0);
    }
    return out.status() == QDataStream::Ok && file.flush();
}

// An XY box, mm.
struct Box2 {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool empty() const { return x0 > x1; }
    void add(float x, float y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    void add(const Box2& o) {
        if (!o.empty()) {
            add(o.x0, o.y0);
            add(o.x1, o.y1);
        }
    }
    bool holds(float x, float y, float margin) const {
        return x >= x0 - margin && x <= x1 + margin && y >= y0 - margin && y <= y1 + margin;
    }
};

// A model's section at a height, as it stands on the plate: the box of all
// of it, and the box of its loops wide enough to print (a sliver where a
// tilted face ends is too thin for a wall and is left out by any slicer).
struct Section {
    Box2 all;
    Box2 printable;
};

// The placed vertices and faces of every mesh of a model (a group's members).
struct Placed {
    std::vector<Vector3> points;
    std::vector<uint32_t> indices;
};

Placed placed(const std::shared_ptr<graph::Model>& model) {
    Placed p;
    for (const auto& member : graph::PublicFunc::allModels({model})) {
        const auto mesh = std::dynamic_pointer_cast<graph::MeshModel>(member);
        if (!mesh || !mesh->mesh()) {
            continue;
        }
        const qxmesh::Matrix4 m = mesh->fullTransformedMatrix();
        const uint32_t base = static_cast<uint32_t>(p.points.size());
        for (const Vector3& v : mesh->mesh()->vertices) {
            p.points.push_back(m * v);
        }
        for (uint32_t i : mesh->mesh()->indices) {
            p.indices.push_back(base + i);
        }
    }
    return p;
}

Section sectionAt(const Placed& p, float z) {
    // Each face the plane crosses gives a segment; an edge shared by two faces
    // gives both the same point, bit for bit, when it is always computed from
    // its lower vertex index, so the segments join into loops by their ends.
    struct Segment {
        std::pair<float, float> a, b;
    };
    std::vector<Segment> segments;
    const auto cross = [&](uint32_t i, uint32_t j) {
        if (i > j) {
            std::swap(i, j);
        }
        const Vector3& a = p.points[i];
        const Vector3& b = p.points[j];
        const float t = (z - a.z) / (b.z - a.z);
        return std::make_pair(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
    };
    for (size_t f = 0; f + 2 < p.indices.size(); f += 3) {
        std::pair<float, float> ends[2];
        int found = 0;
        for (int e = 0; e < 3 && found < 2; ++e) {
            const uint32_t i = p.indices[f + e], j = p.indices[f + (e + 1) % 3];
            if ((p.points[i].z - z) * (p.points[j].z - z) < 0) {
                ends[found++] = cross(i, j);
            }
        }
        if (found < 2) {
            continue;
        }
        // Oriented with the face's outside on its right: an outer loop turns
        // counter-clockwise (for a mirrored placement all turn the other way).
        const Vector3& c0 = p.points[p.indices[f]];
        const Vector3 n =
            (p.points[p.indices[f + 1]] - c0).crossProduct(p.points[p.indices[f + 2]] - c0);
        const float dx = ends[1].first - ends[0].first, dy = ends[1].second - ends[0].second;
        if (dy * n.x - dx * n.y < 0) {
            std::swap(ends[0], ends[1]);
        }
        segments.push_back({ends[0], ends[1]});
    }
    // Loops: segments joined through their shared ends.
    std::vector<size_t> parent(segments.size());
    for (size_t i = 0; i < parent.size(); ++i) {
        parent[i] = i;
    }
    const std::function<size_t(size_t)> root = [&](size_t i) {
        return parent[i] == i ? i : parent[i] = root(parent[i]);
    };
    std::map<std::pair<float, float>, size_t> byStart;
    for (size_t i = 0; i < segments.size(); ++i) {
        byStart.emplace(segments[i].a, i);
    }
    for (size_t i = 0; i < segments.size(); ++i) {
        const auto next = byStart.find(segments[i].b);
        if (next != byStart.end()) {
            parent[root(i)] = root(next->second);
        }
    }
    struct Loop {
        Box2 box;
        double area = 0, perimeter = 0;
    };
    std::map<size_t, Loop> loops;
    Section s;
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& g = segments[i];
        Loop& loop = loops[root(i)];
        loop.box.add(g.a.first, g.a.second);
        loop.box.add(g.b.first, g.b.second);
        loop.area += 0.5 * (double(g.a.first) * g.b.second - double(g.b.first) * g.a.second);
        loop.perimeter += std::hypot(g.b.first - g.a.first, g.b.second - g.a.second);
        s.all.add(g.a.first, g.a.second);
        s.all.add(g.b.first, g.b.second);
    }
    for (const auto& entry : loops) {
        const Loop& loop = entry.second;
        // Twice the area over the perimeter: a strip's width, half a square's side.
        if (loop.perimeter > 0 && 2 * std::abs(loop.area) / loop.perimeter >= 1.0) {
            s.printable.add(loop.box);
        }
    }
    return s;
}

float lowest(const Placed& p) {
    float z = 1e30f;
    for (const Vector3& v : p.points) {
        z = std::min(z, v.z);
    }
    return z;
}

float highest(const Placed& p) {
    float z = -1e30f;
    for (const Vector3& v : p.points) {
        z = std::max(z, v.z);
    }
    return z;
}

// A printed layer of the models' own paths (walls and infill; the skirt,
// brim and supports are no model's).
struct Layer {
    double z = 0, thickness = 0;
    std::vector<std::pair<double, double>> points;
};

bool modelPath(const std::string& structure) {
    return structure.rfind("shell", 0) == 0 || structure.rfind("infill", 0) == 0;
}

// The extrusions of a line width and a little more on each side of a model's
// section belong to it: the outer wall runs half a width inside the surface.
constexpr float kLineWidth = 0.4f;
constexpr float kMargin = kLineWidth + 0.1f;
// A wall's inset reaches further into a sharp corner of a turned or cut
// model; a model in a wrong place or turned wrong is off by millimetres.
constexpr float kReach = 1.5f;

// Where every model stands and how it is turned and sized.
struct Placement {
    qxmesh::Matrix4 matrix;
    qxmesh::AABB box;
};

std::vector<Placement> placements(GraphMgr& g) {
    Models models;
    g.getModelList(models);
    std::vector<Placement> out;
    for (const auto& m : models) {
        out.push_back({m->fullTransformedMatrix(), m->allAABB()});
    }
    return out;
}

// How far two placements are apart: the largest difference of a matrix
// element or a box bound; infinite when the models differ in number.
float placementDistance(const std::vector<Placement>& a, const std::vector<Placement>& b) {
    if (a.size() != b.size()) {
        return INFINITY;
    }
    float d = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                d = std::max(d, std::abs(a[i].matrix[r][c] - b[i].matrix[r][c]));
            }
        }
        for (int k = 0; k < 3; ++k) {
            d = std::max(d, std::abs(a[i].box.min[k] - b[i].box.min[k]));
            d = std::max(d, std::abs(a[i].box.max[k] - b[i].box.max[k]));
        }
    }
    return d;
}

// Models closer than the spacing in x or y (their boxes with supports), and
// models off the plate.
std::string crowding(GraphMgr& g, float spacing) {
    Models models;
    g.getModelList(models);
    std::ostringstream why;
    for (size_t i = 0; i < models.size(); ++i) {
        const qxmesh::AABB a = models[i]->allAABB();
        if (!g.isModelListPosFitPlatform({models[i]})) {
            why << "model " << i << " is off the plate: (" << a.min.x << ", " << a.min.y << ", "
                << a.min.z << ")-(" << a.max.x << ", " << a.max.y << ", " << a.max.z << ")\n";
        }
        for (size_t j = i + 1; j < models.size(); ++j) {
            const qxmesh::AABB b = models[j]->allAABB();
            const float gapX = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
            const float gapY = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
            if (std::max(gapX, gapY) < spacing - 0.01f) {
                why << "models " << i << " and " << j << " are " << std::max(gapX, gapY)
                    << " mm apart\n";
            }
        }
    }
    return why.str();
}

class PlateToPrintTest : public testing::Test {
protected:
    void SetUp() override {
        f = qxtest::viewFacade();
        f->setRenderMode(graph::RM_MODEL_EDIT);
        f->setFrameMode(graph::FM_NORMAL);
        f->newProj();
        ASSERT_TRUE(m_tmp.isValid());
        m_step = m_tmp.filePath(QStringLiteral("step.stl"));
        ASSERT_TRUE(writeCells(m_step, stepCells(), 5.0f));
        m_tipped = m_tmp.filePath(QStringLiteral("tipped.stl"));
        ASSERT_TRUE(writeCells(m_tipped, stepCells(), 5.0f, 33.0f));
    }

    std::shared_ptr<graph::Model> load(const QString& path = QString()) {
        Models before;
        f->getModelList(before);
        EXPECT_EQ(f->loadModel(path.isEmpty() ? m_step : path, graph::ET_RIGHT, nullptr, nullptr),
                  0);
        QCoreApplication::processEvents();
        Models after;
        f->getModelList(after);
        for (const auto& m : after) {
            if (std::find(before.begin(), before.end(), m) == before.end()) {
                return m;
            }
        }
        ADD_FAILURE() << "no model loaded";
        return nullptr;
    }

    void pick(const std::shared_ptr<graph::Model>& model) { f->setModelSelected({model}); }

    // Slices the document's models and reads the model paths of each layer.
    std::vector<Layer> slice(const std::string& label) {
        engine::SliceProfile profile;
        qxslicer::ConfigParser().set_default(profile.config);
        // The machine's plate, as the slicing window hands it on.
        const Vector3 frame = graph::Singleton<graph::Scene>::instance()->frameSize();
        profile.config.platform.sizeX = frame.x;
        profile.config.platform.sizeY = frame.y;
        profile.config.platform.sizeZ = frame.z;
        profile.program = QStringLiteral(QX_APP_DIR "/engine/qxslicer.exe");
        const QString work = m_tmp.filePath(QString::fromStdString("work-" + label));
        QDir().mkpath(work);
        profile.tempDir = work;
        const QString out = m_tmp.filePath(QString::fromStdString(label + ".gcode"));
        QFile::remove(out); // the slicer does not replace a file
        Models models;
        f->getModelList(models);
        graph::GcodeInfo info;
        const int result = SliceMgr::instance()->slice(
            models, profile, graph::GTimeParam(), nullptr, nullptr, out, info, nullptr, nullptr);
        EXPECT_EQ(result, 0) << label << ": " << SliceMgr::instance()->errorString().toStdString()
                             << ": " << SliceMgr::instance()->errorReason().toStdString();
        const slicejobs::Gcode g = slicejobs::readGcode(QFile::encodeName(out).toStdString());
        std::vector<Layer> layers(g.thickness.size());
        for (size_t l = 0; l < layers.size(); ++l) {
            layers[l].thickness = g.thickness[l];
        }
        for (const auto& m : g.moves) {
            if (m.layer < 0 || !m.extrudes || !modelPath(m.structure)) {
                continue;
            }
            Layer& layer = layers[static_cast<size_t>(m.layer)];
            layer.z = std::max(layer.z, m.z);
            layer.points.emplace_back(m.x0, m.y0);
            layer.points.emplace_back(m.x, m.y);
        }
        layers.erase(std::remove_if(layers.begin(), layers.end(),
                                    [](const Layer& l) { return l.points.empty(); }),
                     layers.end());
        return layers;
    }

    // Slices the plate and says where the print differs from it: a path
    // outside every model, a model whose paths of a layer do not fill its
    // section, a first layer off the plate, a print lower or higher than the
    // models. Empty when the print is the plate.
    std::string printDiffers(const std::string& label) {
        Models models;
        f->getModelList(models);
        // Models whose boxes meet print as one body (halves kept in place
        // touch): they are compared as one shape.
        std::vector<int> body(models.size());
        for (size_t i = 0; i < models.size(); ++i) {
            body[i] = static_cast<int>(i);
        }
        for (size_t i = 0; i < models.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                const qxmesh::AABB a = models[i]->allAABB(), b = models[j]->allAABB();
                if (a.min.x <= b.max.x + kMargin && b.min.x <= a.max.x + kMargin &&
                    a.min.y <= b.max.y + kMargin && b.min.y <= a.max.y + kMargin) {
                    const int from = body[i], to = body[j];
                    std::replace(body.begin(), body.end(), from, to);
                }
            }
        }
        std::map<int, Placed> bodies;
        float top = 0;
        for (size_t i = 0; i < models.size(); ++i) {
            const Placed p = placed(models[i]);
            top = std::max(top, highest(p));
            Placed& into = bodies[body[i]];
            const uint32_t base = static_cast<uint32_t>(into.points.size());
            into.points.insert(into.points.end(), p.points.begin(), p.points.end());
            for (uint32_t k : p.indices) {
                into.indices.push_back(base + k);
            }
        }
        std::vector<Placed> shapes;
        for (auto& entry : bodies) {
            // A model may rest on another (a group turned as one), but
            // every body stands on the plate.
            EXPECT_NEAR(lowest(entry.second), 0.0f, 1e-3f) << label << ": a body off the plate";
            shapes.push_back(std::move(entry.second));
        }
        const std::vector<Layer> layers = slice(label);
        std::ostringstream why;
        int faults = 0;
        auto fault = [&](const std::string& text) {
            if (++faults <= 8) {
                why << label << ": " << text << "\n";
            }
        };
        if (layers.empty()) {
            return label + ": nothing printed\n";
        }
        // A model standing on an edge or a corner touches the plate with too
        // little to print: the first layer may then come later.
        Box2 foot;
        for (const Placed& p : shapes) {
            foot.add(sectionAt(p, 0.1f).printable);
        }
        if (layers.front().z < 0 ||
            (!foot.empty() && layers.front().z > layers.front().thickness + 1e-3)) {
            fault("the first layer is printed at " + std::to_string(layers.front().z));
        }
        if (std::abs(layers.back().z - top) > layers.back().thickness + 1e-3) {
            fault("the print ends at " + std::to_string(layers.back().z) + ", the models at " +
                  std::to_string(top));
        }
        for (const Layer& layer : layers) {
            const float mid = float(layer.z - layer.thickness / 2);
            std::vector<Section> sections;
            std::vector<Box2> printed(shapes.size());
            for (const Placed& p : shapes) {
                // Where a flat face lies near the layer's middle, either side
                // of it may be printed: paths may reach what either side
                // holds and need reach only what both sides hold.
                Section near;
                bool first = true;
                for (float dz : {-0.05f, 0.0f, 0.05f}) {
                    const Section at = sectionAt(p, mid + dz);
                    near.all.add(at.all);
                    if (first) {
                        near.printable = at.printable;
                        first = false;
                    } else if (!near.printable.empty() && !at.printable.empty()) {
                        near.printable.x0 = std::max(near.printable.x0, at.printable.x0);
                        near.printable.y0 = std::max(near.printable.y0, at.printable.y0);
                        near.printable.x1 = std::min(near.printable.x1, at.printable.x1);
                        near.printable.y1 = std::min(near.printable.y1, at.printable.y1);
                    } else {
                        near.printable = Box2(); // a top or a bottom: too close to call
                    }
                }
                sections.push_back(near);
            }
            int stray = 0;
            for (const auto& pt : layer.points) {
                bool owned = false;
                for (size_t i = 0; i < sections.size(); ++i) {
                    if (!sections[i].all.empty() &&
                        sections[i].all.holds(pt.first, pt.second, kMargin)) {
                        printed[i].add(pt.first, pt.second);
                        owned = true;
                    }
                }
                stray += owned ? 0 : 1;
            }
            if (stray) {
                std::ostringstream t;
                t << "layer at z " << layer.z << ": " << stray << " path ends outside every model";
                fault(t.str());
            }
            for (size_t i = 0; i < sections.size(); ++i) {
                const Box2& s = sections[i].printable;
                if (s.empty()) {
                    continue; // only slivers: nothing a slicer would print
                }
                const Box2& p = printed[i];
                const bool fits = !p.empty() && p.x0 - s.x0 <= kReach && s.x1 - p.x1 <= kReach &&
                                  p.y0 - s.y0 <= kReach && s.y1 - p.y1 <= kReach;
                if (!fits) {
                    std::ostringstream t;
                    t << "layer at z " << layer.z << ", model " << i << ": section (" << s.x0
                      << ", " << s.y0 << ")-(" << s.x1 << ", " << s.y1 << "), printed ";
                    if (p.empty()) {
                        t << "nothing";
                    } else {
                        t << "(" << p.x0 << ", " << p.y0 << ")-(" << p.x1 << ", " << p.y1 << ")";
                    }
                    fault(t.str());
                }
            }
        }
        if (faults > 8) {
            why << label << ": " << faults - 8 << " more\n";
        }
        return why.str();
    }

    GraphMgr* f = nullptr;
    QTemporaryDir m_tmp;
    QString m_step;
    QString m_tipped;
};

// Each edit a user makes on one model, printed: the print is the model as
// the plate shows it, a mirrored model printed mirrored, a turned one turned.
TEST_F(PlateToPrintTest, EveryEditOfAModelIsPrintedAsThePlateShowsIt) {
    struct Case {
        const char* name;
        std::function<void(GraphMgr&)> edit;
        bool tipped = false; // the file holds the block tipped over
    };
    const Case cases[] = {
        {"as loaded", [](GraphMgr&) {}},
        {"moved", [](GraphMgr& g) { g.movePickedModel(23.5f, -17.25f, 0); }},
        {"turned 90 about x", [](GraphMgr& g) { g.rotatePickedModel(1, 0, 0, 90); }},
        {"turned 180 about y", [](GraphMgr& g) { g.rotatePickedModel(0, 1, 0, 180); }},
        {"turned 90 about z", [](GraphMgr& g) { g.rotatePickedModel(0, 0, 1, 90); }},
        {"turned 33 about z", [](GraphMgr& g) { g.rotatePickedModel(0, 0, 1, 33); }},
        {"turned 33 about z and 21 about x",
         [](GraphMgr& g) {
             g.rotatePickedModel(0, 0, 1, 33);
             g.rotatePickedModel(1, 0, 0, 21);
         }},
        {"turned 47 about y", [](GraphMgr& g) { g.rotatePickedModel(0, 1, 0, 47); }},
        {"scaled 1.5", [](GraphMgr& g) { g.scalePickedModel(1.5f, 1.5f, 1.5f); }},
        {"scaled per axis", [](GraphMgr& g) { g.scalePickedModel(0.5f, 2.0f, 1.25f); }},
        {"mirrored in x", [](GraphMgr& g) { g.mirrorPickedModel(graph::AT_X); }},
        {"mirrored in y", [](GraphMgr& g) { g.mirrorPickedModel(graph::AT_Y); }},
        {"mirrored in z", [](GraphMgr& g) { g.mirrorPickedModel(graph::AT_Z); }},
        {"scaled to the plate",
         [](GraphMgr& g) {
             // Grown about its bottom centre, a model fills the plate only
             // from its middle, and the skirt needs room beside it.
             g.centerPickedModel();
             g.maximizePickedModel();
             g.scalePickedModel(0.9f, 0.9f, 0.9f);
         }},
        {"laid flat",
         [](GraphMgr& g) {
             Models picked;
             g.getPickedModelList(picked);
             ASSERT_EQ(picked.size(), 1u);
             EXPECT_EQ(g.levelModel(picked.front()), 0);
         },
         true},
        {"raised, then dropped to the plate",
         [](GraphMgr& g) {
             g.movePickedModel(0, 0, 7);
             g.onPlatformPickedModel();
         }},

    };
    std::string differs;
    for (const Case& c : cases) {
        f->newProj();
        const auto model = load(c.tipped ? m_tipped : m_step);
        ASSERT_TRUE(model);
        pick(model);
        const float height = model->allAABB().getSize().z;
        c.edit(*f);
        if (c.tipped) {
            EXPECT_NEAR(model->allAABB().getSize().z, 15.0f, 1e-3f)
                << c.name << ": from " << height << " mm high";
        }
        differs += printDiffers(c.name);
    }
    EXPECT_EQ(differs, "");
}

// Copies arranged on the plate keep the spacing asked for, stay on the plate
// and each prints where it stands, none merged with another or lost.
TEST_F(PlateToPrintTest, ArrangedCopiesKeepTheirSpacingAndEachPrintsWhereItStands) {
    const auto model = load();
    ASSERT_TRUE(model);
    pick(model);
    f->rotatePickedModel(0, 0, 1, 30); // a turned box is wider than the model
    ASSERT_EQ(f->duplicatePickedModel(5), 0);
    EXPECT_EQ(f->getModelCnt(), 6);
    EXPECT_EQ(crowding(*f, 0.0f), "") << "after duplicating";
    for (float spacing : {2.0f, 10.0f}) {
        ASSERT_TRUE(f->layoutModel(spacing));
        EXPECT_EQ(crowding(*f, spacing), "") << "arranged " << spacing << " mm apart";
    }
    EXPECT_EQ(printDiffers("arranged"), "");
}

// Ten edits of two models, undone one by one, put both back exactly where,
// how turned and how large they were; redone, exactly where they went; and
// the redone plate prints as it shows.
TEST_F(PlateToPrintTest, TenEditsUndoneAndRedoneRestoreThePlateExactly) {
    const auto a = load();
    const auto b = load();
    ASSERT_TRUE(a && b);
    f->clearUndoStack();
    const std::vector<Placement> start = placements(*f);
    const std::function<void()> edits[] = {
        [&] { pick(a), f->movePickedModel(12, 7, 0); },
        [&] { pick(a), f->rotatePickedModel(1, 0, 0, 90); },
        [&] { pick(b), f->scalePickedModel(1.2f, 0.8f, 1.5f); },
        [&] { pick(b), f->mirrorPickedModel(graph::AT_Y); },
        [&] { pick(a), f->rotatePickedModel(0, 0, 1, 37); },
        [&] {
            f->setModelSelected({a, b}), f->rotatePickedModel(0, 0, 1, 23);
        },
        [&] { f->layoutModel(6); },
        [&] { pick(b), f->rotatePickedModel(0, 0, 1, 180); },
        [&] { pick(a), f->maximizePickedModel(); },
        [&] {
            f->setModelSelected({a, b}), f->layoutModel(3);
        },
    };
    std::vector<std::vector<Placement>> after;
    for (const auto& edit : edits) {
        edit();
        after.push_back(placements(*f));
        EXPECT_GT(
            placementDistance(after.back(), after.size() > 1 ? after[after.size() - 2] : start),
            1e-3f)
            << "edit " << after.size() << " changed nothing";
    }
    for (size_t i = after.size(); i-- > 0;) {
        ASSERT_TRUE(f->canUndoEdit()) << "undo " << i;
        f->undoEdit();
        EXPECT_LE(placementDistance(placements(*f), i ? after[i - 1] : start), 1e-4f)
            << "undo of edit " << i + 1;
    }
    for (size_t i = 0; i < after.size(); ++i) {
        ASSERT_TRUE(f->canRedoEdit()) << "redo " << i;
        f->redoEdit();
        EXPECT_LE(placementDistance(placements(*f), after[i]), 1e-4f) << "redo of edit " << i + 1;
    }
    // The model scaled to the plate leaves no room for the skirt.
    pick(a);
    f->scalePickedModel(0.9f, 0.9f, 0.9f);
    f->layoutModel(3);
    EXPECT_EQ(printDiffers("redone"), "");
}

// A model cut in two, the halves kept where they were or laid out anew:
// both halves print, each where it stands, and undo brings back the model.
TEST_F(PlateToPrintTest, BothHalvesOfACutPrintWhereTheyStand) {
    struct Case {
        const char* name;
        graph::CutPlaneType plane;
        bool keepPos;
    };
    const Case cases[] = {
        {"cut across x, kept in place", graph::CPT_X, true},
        {"cut across y, laid out", graph::CPT_Y, false},
        {"cut across z, laid out", graph::CPT_Z, false},
    };
    std::string differs;
    for (const Case& c : cases) {
        f->newProj();
        const auto model = load();
        ASSERT_TRUE(model);
        pick(model);
        f->rotatePickedModel(0, 0, 1, 25);
        const std::vector<Placement> before = placements(*f);
        Models picked{model};
        ASSERT_TRUE(f->addCutPlane(c.plane)) << c.name;
        ASSERT_EQ(f->cutPickedModel(picked, c.keepPos, nullptr, nullptr), 0) << c.name;
        QCoreApplication::processEvents();
        f->removeCutPlane();
        EXPECT_EQ(f->getModelCnt(), 2) << c.name;
        const std::vector<Placement> cut = placements(*f);
        f->undoEdit();
        EXPECT_LE(placementDistance(placements(*f), before), 1e-4f) << c.name << ", undone";
        f->redoEdit();
        EXPECT_LE(placementDistance(placements(*f), cut), 1e-4f) << c.name << ", redone";
        // Laid out, the upper half of a cut across z stands on the plate
        // beside the lower one, not over it.
        EXPECT_EQ(crowding(*f, c.keepPos ? -INFINITY : 3.0f), "") << c.name;
        differs += printDiffers(c.name);
    }
    EXPECT_EQ(differs, "");
}

// A die scaled to half its size with two copies right beside it, cut without
// keeping the parts in place: across x, y and z each half lands on free
// plate space, the spacing away from the copies and from the other half, also
// after undo and redo; the plate prints as it shows, each half on its own.
TEST_F(PlateToPrintTest, CutHalvesLandClearOfTheCopiesBesideThem) {
    const QString die = m_tmp.filePath(QStringLiteral("die.stl"));
    ASSERT_TRUE(qxtest::writeCubeStl(die, 80.0f));
    std::string differs;
    for (const auto plane : {graph::CPT_X, graph::CPT_Y, graph::CPT_Z}) {
        SCOPED_TRACE(plane);
        f->newProj();
        const auto model = load(die);
        ASSERT_TRUE(model);
        pick(model);
        ASSERT_TRUE(f->scalePickedModel(0.5f, 0.5f, 0.5f));
        ASSERT_EQ(f->duplicatePickedModel(2), 0);
        ASSERT_EQ(f->getModelCnt(), 3);
        const std::vector<Placement> before = placements(*f);
        pick(model);
        Models picked{model};
        ASSERT_TRUE(f->addCutPlane(plane));
        ASSERT_EQ(f->cutPickedModel(picked, false, nullptr, nullptr), 0);
        QCoreApplication::processEvents();
        f->removeCutPlane();
        ASSERT_EQ(f->getModelCnt(), 4);
        EXPECT_EQ(crowding(*f, 3.0f), "") << "cut";
        // Undo puts the model back at the end of the list: compared in the
        // order of their places.
        const auto byPlace = [](std::vector<Placement> p) {
            std::sort(p.begin(), p.end(), [](const Placement& a, const Placement& b) {
                return std::make_pair(a.box.min.x, a.box.min.y) <
                       std::make_pair(b.box.min.x, b.box.min.y);
            });
            return p;
        };
        const std::vector<Placement> cut = placements(*f);
        f->undoEdit();
        EXPECT_LE(placementDistance(byPlace(placements(*f)), byPlace(before)), 1e-4f) << "undone";
        f->redoEdit();
        EXPECT_LE(placementDistance(placements(*f), cut), 1e-4f) << "redone";
        EXPECT_EQ(crowding(*f, 3.0f), "") << "redone";
        if (plane == graph::CPT_X) {
            differs += printDiffers("cut beside its copies");
        }
    }
    EXPECT_EQ(differs, "");
}

// A model scaled to the plate while it stands above it (lifted, or turned
// with another model that reached lower) still ends below the top of the
// build volume: the printer cannot print above it.
TEST_F(PlateToPrintTest, AModelScaledToThePlateAboveItStaysInsideTheBuildVolume) {
    const auto model = load();
    ASSERT_TRUE(model);
    pick(model);
    f->scalePickedModel(0.2f, 0.2f, 3.0f); // slender: its height decides
    f->movePickedModel(0, 0, 7);
    f->maximizePickedModel();
    const float height = graph::Singleton<graph::Scene>::instance()->frameSize().z;
    EXPECT_NEAR(model->allAABB().min.z, 7.0f, 1e-3f) << "scaled about its bottom";
    EXPECT_LE(model->allAABB().max.z, height + 1e-3f);
    EXPECT_NEAR(model->allAABB().max.z, height, 0.01f) << "as tall as there is room";
}

// A tipped model laid flat on the face the user clicks: it stands square on
// that face (its box is the block's own, in some order), on the plate, and
// prints so; undo and redo put it back exactly.
TEST_F(PlateToPrintTest, AModelLaidOnAClickedFacePrintsStandingOnIt) {
    f->setViewport(0, 0, 800, 600);
    const auto model = load(m_tipped);
    ASSERT_TRUE(model);
    pick(model);
    f->centerPickedModel();
    f->onPlatformPickedModel();
    std::vector<std::pair<int, int>> hits;
    for (int y = 0; y < 600; y += 20) {
        for (int x = 0; x < 800; x += 20) {
            if (f->pointPickModel(x, y, true)) {
                hits.emplace_back(x, y);
            }
        }
    }
    ASSERT_FALSE(hits.empty()) << "the model is not in view";
    pick(model);
    f->clearUndoStack();
    const std::vector<Placement> before = placements(*f);
    bool hasSupport = true;
    ASSERT_TRUE(
        f->snapModel(hits[hits.size() / 2].first, hits[hits.size() / 2].second, hasSupport));
    EXPECT_FALSE(hasSupport);
    const std::vector<Placement> after = placements(*f);
    std::vector<float> sides;
    for (int k = 0; k < 3; ++k) {
        sides.push_back(model->allAABB().getSize()[k]);
    }
    std::sort(sides.begin(), sides.end());
    EXPECT_NEAR(sides[0], 15.0f, 1e-3f);
    EXPECT_NEAR(sides[1], 20.0f, 1e-3f);
    EXPECT_NEAR(sides[2], 30.0f, 1e-3f);
    EXPECT_EQ(printDiffers("laid on a face"), "");
    f->undoEdit();
    EXPECT_LE(placementDistance(placements(*f), before), 1e-4f) << "undone";
    f->redoEdit();
    EXPECT_LE(placementDistance(placements(*f), after), 1e-4f) << "redone";
}

// Two models bound into a group and edited as one print as the group shows,
// bound and again once unbound; turned as one, one member ends up resting
// above the other, and is printed there.
TEST_F(PlateToPrintTest, ABoundGroupPrintsAsItsMembersStand) {
    const auto a = load();
    const auto b = load();
    ASSERT_TRUE(a && b);
    pick(b);
    f->movePickedModel(0, 35, 0);
    f->setModelSelected({a, b});
    f->bindPickedModels();
    ASSERT_EQ(f->getModelCnt(), 1);
    f->pickAll();
    f->rotatePickedModel(0, 0, 1, 30);
    f->mirrorPickedModel(graph::AT_X);
    f->scalePickedModel(1.2f, 0.9f, 1.1f);
    f->rotatePickedModel(0, 1, 0, 90);
    std::string differs = printDiffers("bound");
    f->unbindPickedModels();
    EXPECT_EQ(f->getModelCnt(), 2);
    differs += printDiffers("unbound");
    EXPECT_EQ(differs, "");
}

} // namespace
