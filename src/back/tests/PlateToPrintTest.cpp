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
bool writeCells(const QString& path, const std::vector<std::array<int, 3>>& cells, float size) {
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
                q[k] = Vector3(p[0] * size, p[1] * size, p[2] * size);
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

// The XY box of a model's section at height z, as it stands on the plate.
struct Section {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    double area = 0, perimeter = 0;
    bool empty() const { return x0 > x1; }
    // How wide the section is on the whole: a strip's width, a square's half side.
    double width() const { return perimeter > 0 ? 2 * area / perimeter : 0; }
    void add(float x, float y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool holds(float x, float y, float margin) const {
        return x >= x0 - margin && x <= x1 + margin && y >= y0 - margin && y <= y1 + margin;
    }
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
    Section s;
    double area = 0;
    for (size_t f = 0; f + 2 < p.indices.size(); f += 3) {
        const Vector3* c[3] = {&p.points[p.indices[f]], &p.points[p.indices[f + 1]],
                               &p.points[p.indices[f + 2]]};
        float ends[2][2];
        int found = 0;
        for (int e = 0; e < 3 && found < 2; ++e) {
            const Vector3& a = *c[e];
            const Vector3& b = *c[(e + 1) % 3];
            if ((a.z - z) * (b.z - z) < 0) {
                const float t = (z - a.z) / (b.z - a.z);
                ends[found][0] = a.x + t * (b.x - a.x);
                ends[found][1] = a.y + t * (b.y - a.y);
                s.add(ends[found][0], ends[found][1]);
                ++found;
            }
        }
        if (found < 2) {
            continue;
        }
        // The segment runs with the face's outside on its right: the loop of
        // an outer boundary turns counter-clockwise and its area counts up.
        const Vector3 n = (*c[1] - *c[0]).crossProduct(*c[2] - *c[0]);
        double dx = ends[1][0] - ends[0][0], dy = ends[1][1] - ends[0][1];
        int from = 0;
        if (dy * n.x - dx * n.y < 0) {
            from = 1;
            dx = -dx;
            dy = -dy;
        }
        const float* a = ends[from];
        const float* b = ends[1 - from];
        area += 0.5 * (double(a[0]) * b[1] - double(b[0]) * a[1]);
        s.perimeter += std::hypot(dx, dy);
    }
    s.area = std::abs(area);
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
    }

    std::shared_ptr<graph::Model> load() {
        Models before;
        f->getModelList(before);
        EXPECT_EQ(f->loadModel(m_step, graph::ET_RIGHT, nullptr, nullptr), 0);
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
        profile.program = QStringLiteral(QX_APP_DIR "/engine/qxslicer.exe");
        const QString work = m_tmp.filePath(QString::fromStdString("work-" + label));
        QDir().mkpath(work);
        profile.tempDir = work;
        const QString out = m_tmp.filePath(QString::fromStdString(label + ".gcode"));
        Models models;
        f->getModelList(models);
        graph::GcodeInfo info;
        const int result = SliceMgr::instance()->slice(
            models, profile, graph::GTimeParam(), nullptr, nullptr, out, info, nullptr, nullptr);
        EXPECT_EQ(result, 0) << label << ": " << SliceMgr::instance()->errorString().toStdString();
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
            EXPECT_NEAR(lowest(p), 0.0f, 1e-3f) << label << ": model " << i << " off the plate";
            Placed& into = bodies[body[i]];
            const uint32_t base = static_cast<uint32_t>(into.points.size());
            into.points.insert(into.points.end(), p.points.begin(), p.points.end());
            for (uint32_t k : p.indices) {
                into.indices.push_back(base + k);
            }
        }
        std::vector<Placed> shapes;
        for (auto& entry : bodies) {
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
        Section first;
        for (const Placed& p : shapes) {
            const Section s = sectionAt(p, 0.1f);
            if (!s.empty()) {
                first.add(s.x0, s.y0);
                first.add(s.x1, s.y1);
            }
        }
        const bool broadFoot = !first.empty() && first.x1 - first.x0 > 2 && first.y1 - first.y0 > 2;
        if (layers.front().z < 0 ||
            (broadFoot && layers.front().z > layers.front().thickness + 1e-3)) {
            fault("the first layer is printed at " + std::to_string(layers.front().z));
        }
        if (std::abs(layers.back().z - top) > layers.back().thickness + 1e-3) {
            fault("the print ends at " + std::to_string(layers.back().z) + ", the models at " +
                  std::to_string(top));
        }
        for (const Layer& layer : layers) {
            const float mid = float(layer.z - layer.thickness / 2);
            std::vector<Section> sections;
            std::vector<Section> printed(shapes.size());
            for (const Placed& p : shapes) {
                // A layer whose middle is a flat top is printed from just below it.
                Section at = sectionAt(p, mid);
                sections.push_back(at.empty() ? sectionAt(p, mid - 0.01f) : at);
            }
            int stray = 0;
            for (const auto& pt : layer.points) {
                bool owned = false;
                for (size_t i = 0; i < sections.size(); ++i) {
                    if (!sections[i].empty() && sections[i].holds(pt.first, pt.second, kMargin)) {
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
                const Section& s = sections[i];
                if (s.empty() || s.width() < 2.0) {
                    continue; // a strip too thin to expect walls reaching its ends
                }
                const Section& p = printed[i];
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
};

// Each edit a user makes on one model, printed: the print is the model as
// the plate shows it, a mirrored model printed mirrored, a turned one turned.
TEST_F(PlateToPrintTest, EveryEditOfAModelIsPrintedAsThePlateShowsIt) {
    struct Case {
        const char* name;
        std::function<void(GraphMgr&)> edit;
    };
    const Case cases[] = {
        {"as loaded", [](GraphMgr&) {}},
        {"moved", [](GraphMgr& g) { g.movePickedModel(23.5f, -17.25f, 0); }},
        {"turned 90 about x", [](GraphMgr& g) { g.rotatePickedModel(1, 0, 0, 90); }},
        {"turned 180 about y", [](GraphMgr& g) { g.rotatePickedModel(0, 1, 0, 180); }},
        {"turned 90 about z", [](GraphMgr& g) { g.rotatePickedModel(0, 0, 1, 90); }},
        {"turned 33 about z", [](GraphMgr& g) { g.rotatePickedModel(0, 0, 1, 33); }},
        {"turned 47 about y", [](GraphMgr& g) { g.rotatePickedModel(0, 1, 0, 47); }},
        {"scaled 1.5", [](GraphMgr& g) { g.scalePickedModel(1.5f, 1.5f, 1.5f); }},
        {"scaled per axis", [](GraphMgr& g) { g.scalePickedModel(0.5f, 2.0f, 1.25f); }},
        {"mirrored in x", [](GraphMgr& g) { g.mirrorPickedModel(graph::AT_X); }},
        {"mirrored in y", [](GraphMgr& g) { g.mirrorPickedModel(graph::AT_Y); }},
        {"mirrored in z", [](GraphMgr& g) { g.mirrorPickedModel(graph::AT_Z); }},
        {"scaled to the plate", [](GraphMgr& g) { g.maximizePickedModel(); }},
        {"raised, then dropped to the plate",
         [](GraphMgr& g) {
             g.movePickedModel(0, 0, 7);
             g.onPlatformPickedModel();
         }},

    };
    std::string differs;
    for (const Case& c : cases) {
        f->newProj();
        const auto model = load();
        ASSERT_TRUE(model);
        pick(model);
        c.edit(*f);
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
        if (c.plane == graph::CPT_Z) {
            // The upper half stays where it was cut, over the lower one: the
            // user drops it and arranges the two.
            f->pickAll();
            f->onPlatformPickedModel();
            Models halves;
            f->getModelList(halves);
            for (const auto& half : halves) {
                pick(half);
                f->onPlatformPickedModel();
            }
            ASSERT_TRUE(f->layoutModel(5));
        }
        EXPECT_EQ(crowding(*f, c.keepPos ? -INFINITY : 0.0f), "") << c.name;
        differs += printDiffers(c.name);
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

} // namespace
