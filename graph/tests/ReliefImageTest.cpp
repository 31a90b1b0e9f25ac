// Pictures made into solids: the counts the builders promise, every shape
// closed and facing out once its arrays become a mesh, the picture reading
// the right way on each, sizes that make no solid refused, and the model
// manager's relief models.

#include "graph/src/ReliefImage.h"
#include "graph/src/AnaglyphParam.h"
#include "graph/src/EditManagerImpl.h"
#include "graph/src/Image2Stl.h"
#include "graph/src/MeshModel.h"
#include "graph/src/ModelLoader.h"
#include "graph/src/ModelManagerImpl.h"
#include "qxmesh/src/Mesh.h"
#include "support/SceneGl.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

using graph::AnaglyphParam;
using graph::Image2Stl;
using graph::ReliefImage;

namespace {

QImage filled(int w, int h, QColor colour = Qt::gray) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A dark letter F on white, its strokes five pixels wide or more.
QImage letterF(int size = 40) {
    QImage image = filled(size, size, Qt::white);
    QPainter painter(&image);
    const int u = size / 8;
    painter.fillRect(u, u, u + 1, 6 * u, Qt::black);         // the stem
    painter.fillRect(u, u, 5 * u, u + 1, Qt::black);         // the top bar
    painter.fillRect(u, 3 * u + 1, 4 * u, u + 1, Qt::black); // the middle bar
    return image;
}

bool darkAt(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// Pixels whose eight neighbours share their darkness: away from a stroke's
// edge, where a sample between two pixels cannot be judged.
bool settled(const QImage& image, int x, int y) {
    if (x < 1 || y < 1 || x + 1 >= image.width() || y + 1 >= image.height())
        return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (darkAt(image, x + dx, y + dy) != darkAt(image, x, y))
                return false;
    return true;
}

AnaglyphParam shape(int type) {
    AnaglyphParam p;
    p.type = type;
    p.width = 8.0f;
    p.depth = 8.0f;
    p.height = type == 4 ? 2.0f : 8.0f;
    p.reliefRange = 2.0f;
    p.patternThickness = 1.5f;
    p.baseThickness = 1.0f;
    p.topSolidThickness = 1.0f;
    p.bottomSolidThickness = 1.0f;
    p.sampleSpacing = 0.2f;
    p.topDiameter = 12.0f;
    p.bottomDiameter = 16.0f;
    p.sphereRadius = 6.0f;
    return p;
}

// Every directed edge once and its reverse once: closed and consistently
// wound. The signed volume tells that the faces point out.
void expectClosedSolid(const qxmesh::Mesh& mesh) {
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t f = 0; f < mesh.faceCount(); ++f) {
        const uint32_t* t = &mesh.indices[3 * f];
        for (int k = 0; k < 3; ++k)
            ++edges[{t[k], t[(k + 1) % 3]}];
    }
    int open = 0, doubled = 0;
    for (const auto& [edge, count] : edges) {
        open += edges.count({edge.second, edge.first}) == 0;
        doubled += count != 1;
    }
    EXPECT_EQ(open, 0) << "edges without a reverse";
    EXPECT_EQ(doubled, 0) << "edges used twice in one direction";
    double volume = 0.0;
    for (size_t f = 0; f < mesh.faceCount(); ++f) {
        qxmesh::Vector3 a, b, c;
        mesh.getTriangle(f, a, b, c);
        volume += a.dotProduct(b.crossProduct(c)) / 6.0;
    }
    EXPECT_GT(volume, 0.0);
    graph::ModelManagerImpl manager;
    EXPECT_FALSE(manager.isMeshError(
        std::shared_ptr<qxmesh::Mesh>(const_cast<qxmesh::Mesh*>(&mesh), [](qxmesh::Mesh*) {})));
}

// The nearest or the farthest crossing of the mesh by the ray from `origin`
// along `dir`; -1 for none.
float hitAlong(const qxmesh::Mesh& mesh, const qxmesh::Vector3& origin, const qxmesh::Vector3& dir,
               bool farthest) {
    float best = -1.0f;
    for (size_t f = 0; f < mesh.faceCount(); ++f) {
        qxmesh::Vector3 a, b, c;
        mesh.getTriangle(f, a, b, c);
        const qxmesh::Vector3 e1 = b - a, e2 = c - a, p = dir.crossProduct(e2);
        const float det = e1.dotProduct(p);
        if (std::fabs(det) < 1e-12f)
            continue;
        const qxmesh::Vector3 s = origin - a;
        const float u = s.dotProduct(p) / det;
        const qxmesh::Vector3 q = s.crossProduct(e1);
        const float v = dir.dotProduct(q) / det;
        if (u < 0.0f || v < 0.0f || u + v > 1.0f)
            continue;
        const float t = e2.dotProduct(q) / det;
        if (t >= 0.0f && (best < 0.0f || (farthest ? t > best : t < best)))
            best = t;
    }
    return best;
}

struct Built {
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    size_t vertexCount() const { return vertices.size() / 3; }
    size_t faceCount() const { return indices.size() / 3; }
};

} // namespace

TEST(ReliefImage, BuildersGiveTheirCounts) {
    graph::ReliefRefusal reason = graph::ReliefRefusal::None;
    struct Case {
        const char* name;
        int width, height;
        bool seal;
        size_t vertices, faces;
    };
    const Case cases[] = {
        {"3 x 3 plate", 3, 3, false, 18, 32},
        {"3 x 2 plate", 3, 2, false, 6 + 6 + 1, 4 + 12 + 6},
        {"2 x 2 seal", 2, 2, true, 9, 14},
        {"4 x 3 seal", 4, 3, true, 12 + 8 + 6 - 3, 24 + 16 + 12 - 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Built b;
        const QImage picture = filled(c.width, c.height);
        // Sizes that ask for more samples than there are pixels: the picture is kept.
        const bool made = c.seal ? Image2Stl::makeSeal(b.vertices, b.indices, picture, 10, 10, 2, 1,
                                                       0.2f, true, reason)
                                 : ReliefImage::makeReliefImage(b.vertices, b.indices, picture, 10,
                                                                10, 2, 1, 0.2f, true, reason);
        ASSERT_TRUE(made) << reason;
        EXPECT_EQ(b.vertexCount(), c.vertices);
        EXPECT_EQ(b.faceCount(), c.faces);
        qxmesh::Mesh mesh;
        for (size_t v = 0; v < b.vertexCount(); ++v)
            mesh.vertices.emplace_back(b.vertices[3 * v], b.vertices[3 * v + 1],
                                       b.vertices[3 * v + 2]);
        mesh.indices = b.indices;
        expectClosedSolid(mesh);
    }
}

TEST(ReliefImage, SamplesNeverMoreThanThePixels) {
    graph::ReliefRefusal reason = graph::ReliefRefusal::None;
    struct Case {
        int width, height;
        float plateW, plateD;
        int samplesX, samplesY;
    };
    const Case cases[] = {
        {640, 480, 64, 48, 320, 240}, {100, 50, 100, 50, 100, 50}, {1, 5, 10, 10, 2, 10}};
    for (const Case& c : cases) {
        Built b;
        ASSERT_TRUE(ReliefImage::makeReliefImage(b.vertices, b.indices, filled(c.width, c.height),
                                                 c.plateW, c.plateD, 1, 1, 0.2f, true, reason));
        const size_t w = size_t(c.samplesX), h = size_t(c.samplesY);
        EXPECT_EQ(b.vertexCount(), w * h + 2 * w + 2 * h - 3) << c.width << "x" << c.height;
        // The plate's width over the samples, centred.
        EXPECT_FLOAT_EQ(b.vertices[0], -c.plateW / 2);
        EXPECT_NEAR(b.vertices[3] - b.vertices[0], c.plateW / float(w - 1), 1e-5f);
    }
}

TEST(ReliefImage, GreyAndReliefValues) {
    EXPECT_EQ(ReliefImage::reliefValue(qRgb(0, 0, 0), true), 255);
    EXPECT_EQ(ReliefImage::reliefValue(qRgb(0, 0, 0), false), 0);
    EXPECT_EQ(ReliefImage::grayValue(qRgb(255, 0, 0)), 87);
    EXPECT_EQ(ReliefImage::grayValue(qRgba(255, 255, 255, 0)), 255) << "alpha is ignored";
}

// A logo on a transparent ground: what its clear pixels hide (black here,
// as many encoders leave it) must not decide the relief; the picture reads
// as it shows on white paper, on every shape.
TEST(ReliefImage, TransparentPixelsReadAsWhitePaper) {
    QImage logo(40, 40, QImage::Format_ARGB32);
    logo.fill(qRgba(0, 0, 0, 0));
    QImage paper = filled(40, 40, Qt::white);
    for (QImage* image : {&logo, &paper}) {
        QPainter painter(image);
        painter.fillRect(5, 5, 15, 30, Qt::black);
        painter.fillRect(25, 5, 10, 30, QColor(0, 0, 0, 128)); // half-clear black: grey
    }
    for (int type : {0, 1, 3, 4, 5}) {
        SCOPED_TRACE(type);
        graph::ReliefRefusal reason = graph::ReliefRefusal::None;
        const auto clear =
            graph::ModelLoader::getReliefImageMesh(logo, shape(type), nullptr, nullptr, &reason);
        const auto white =
            graph::ModelLoader::getReliefImageMesh(paper, shape(type), nullptr, nullptr, &reason);
        ASSERT_TRUE(clear && white) << reason;
        ASSERT_EQ(clear->vertices.size(), white->vertices.size());
        float apart = 0.0f;
        for (size_t v = 0; v < clear->vertices.size(); ++v)
            apart = std::max(apart, (clear->vertices[v] - white->vertices[v]).length());
        EXPECT_LT(apart, 1e-4f);
    }
    const QImage flat = ReliefImage::onWhite(logo);
    EXPECT_EQ(ReliefImage::grayValue(flat.pixel(0, 0)), 255);
    EXPECT_EQ(ReliefImage::grayValue(flat.pixel(10, 10)), 0);
    EXPECT_NEAR(ReliefImage::grayValue(flat.pixel(30, 10)), 127, 2);
}

TEST(ReliefImage, SphereCountsAndEllipsoid) {
    graph::ReliefRefusal reason = graph::ReliefRefusal::None;
    const auto ball =
        ReliefImage::makeReliefImageSphere(filled(100, 100), 20, 0, 1, 2, 0.2f, true, reason);
    ASSERT_TRUE(ball) << reason;
    EXPECT_EQ(ball->vertices.size(), 9804u);
    EXPECT_EQ(ball->faceCount(), 19600u);
    EXPECT_FLOAT_EQ(ball->box.min.z, 0.0f);
    EXPECT_EQ(ball->name, "relief_sphere");

    // Map mode 2: a picture four times as wide as high gives half the radius
    // from pole to pole; twice as wide, a ball.
    for (const auto& [height, semiAxis] : {std::pair<int, float>(25, 10.0f), {50, 20.0f}}) {
        const auto ellipsoid = ReliefImage::makeReliefImageSphere(filled(100, height), 20, 2, 1, 2,
                                                                  0.2f, true, reason);
        ASSERT_TRUE(ellipsoid) << reason;
        const size_t K = (ellipsoid->vertices.size() - 4) / 2;
        const float poles = ellipsoid->vertices[0].z - ellipsoid->vertices[K + 1].z;
        EXPECT_NEAR(poles, 2 * semiAxis, 1e-3f) << height;
    }
}

TEST(ReliefImage, TubeSamplesTheExampleAndFallsAcrossItsGap) {
    graph::ReliefRefusal reason = graph::ReliefRefusal::None;
    Built b;
    ASSERT_TRUE(ReliefImage::makeReliefImagecolumn(b.vertices, b.indices,
                                                   filled(1000, 500, Qt::black), 20, 20, 50, 1, 2,
                                                   0, 0.2f, true, true, reason))
        << reason;
    // 500 x 250 samples, 628 around, 500 of them from the picture.
    const size_t n = 628, ring = n + 1, h = 250;
    EXPECT_EQ(b.vertexCount(), (h + 2) * ring);
    auto radius = [&](size_t k) { return std::hypot(b.vertices[3 * k], b.vertices[3 * k + 1]); };
    // Black, darker is thicker: the full relief of 1 mm over the 20 mm ring.
    EXPECT_NEAR(radius(0), 21.0f, 1e-4f);
    EXPECT_NEAR(radius(499), 21.0f, 1e-4f);
    EXPECT_NEAR(radius(500), 20.0f + 14.0f / 15.0f, 1e-4f);
    EXPECT_NEAR(radius(514), 20.0f, 1e-4f);
    EXPECT_NEAR(radius(550), 20.0f, 1e-4f);
    EXPECT_NEAR(radius(613), 20.0f + 1.0f / 15.0f, 1e-4f);
    EXPECT_NEAR(radius(627), 21.0f, 1e-4f);
    // The closing point is the first one, bit for bit.
    EXPECT_EQ(b.vertices[3 * n], b.vertices[0]);
    EXPECT_EQ(b.vertices[3 * n + 1], b.vertices[1]);
    const size_t innerFirst = h * ring;
    EXPECT_EQ(b.vertices[3 * (innerFirst + n) + 1], b.vertices[3 * innerFirst + 1]);
}

TEST(ReliefImage, EveryShapeIsAClosedSolidFacingOut) {
    struct Case {
        const char* name;
        AnaglyphParam param;
    };
    AnaglyphParam thinFloor = shape(2);
    thinFloor.bottomSolidThickness = 0.05f; // below half a ring step: open like a tube
    AnaglyphParam ball1 = shape(5), ball2 = shape(5);
    ball1.mapMode = 1;
    ball2.mapMode = 2;
    const Case cases[] = {
        {"plate", shape(0)},          {"seal", shape(4)},     {"seal of type 7", shape(7)},
        {"tube", shape(1)},           {"canister", shape(2)}, {"canister, thin floor", thinFloor},
        {"lamp", shape(3)},           {"sphere", shape(5)},   {"sphere, mode 1", ball1},
        {"ellipsoid, mode 2", ball2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graph::ReliefRefusal reason = graph::ReliefRefusal::None;
        const auto mesh =
            graph::ModelLoader::getReliefImageMesh(letterF(40), c.param, nullptr, nullptr, &reason);
        ASSERT_TRUE(mesh) << reason;
        ASSERT_EQ(mesh->normals.size(), mesh->faceCount());
        expectClosedSolid(*mesh);
    }
}

// The F seen the way each shape is meant to be looked at: from above on the
// plate, mirrored on the seal (a stamp), from outside on the tube, and on
// the lamp once the print is turned over.
TEST(ReliefImage, ThePictureReadsTheRightWayOnEachShape) {
    const QImage f = letterF(40);
    const int w = f.width(), h = f.height();
    graph::ReliefRefusal reason = graph::ReliefRefusal::None;
    const qxmesh::Vector3 down(0, 0, -1);

    // Plate and seal, 8 x 8 mm from 40 x 40 samples (spacing 0.2 keeps them).
    for (const int type : {0, 4}) {
        SCOPED_TRACE(type == 0 ? "plate" : "seal");
        const AnaglyphParam p = shape(type);
        const auto mesh = graph::ModelLoader::getReliefImageMesh(f, p, nullptr, nullptr, &reason);
        ASSERT_TRUE(mesh) << reason;
        const float base = type == 0 ? p.baseThickness : p.height;
        const float thick = type == 0 ? p.reliefRange : p.patternThickness;
        int wrong = 0, judged = 0;
        for (int py = 0; py < h; ++py) {
            for (int px = 0; px < w; ++px) {
                if (!settled(f, px, py))
                    continue;
                // A little off the sample, so that the ray meets one triangle.
                const float x = ((float(px) + 0.1f) / float(w - 1) - 0.5f) * p.width;
                // The plate's picture top lies at the back; the seal's at the front.
                const float t = (float(py) + 0.13f) / float(h - 1);
                const float y = (type == 0 ? 0.5f - t : t - 0.5f) * p.depth;
                const float top = 100.0f - hitAlong(*mesh, {x, y, 100.0f}, down, false);
                const bool raised = top > base + thick / 2;
                wrong += raised != darkAt(f, px, py);
                ++judged;
            }
        }
        EXPECT_GT(judged, 800);
        EXPECT_EQ(wrong, 0);
    }

    // Tube and lamp: rays from the axis. The tube keeps the 40 x 40 picture
    // (its sampling asks for more) and puts column k at sample k around,
    // from -X counter-clockwise seen from above.
    for (const int type : {1, 3}) {
        SCOPED_TRACE(type == 1 ? "tube" : "lamp");
        AnaglyphParam p = shape(type);
        p.topDiameter = p.bottomDiameter = 20.0f;
        p.height = 20.0f;
        auto mesh = graph::ModelLoader::getReliefImageMesh(f, p, nullptr, nullptr, &reason);
        ASSERT_TRUE(mesh) << reason;
        if (type == 3) {
            // Turned over about X, as the lamp is printed and then stood up.
            for (qxmesh::Vector3& v : mesh->vertices)
                v = qxmesh::Vector3(v.x, -v.y, p.height - v.z);
            for (size_t i = 0; i < mesh->indices.size(); i += 3)
                std::swap(mesh->indices[i + 1], mesh->indices[i + 2]);
        }
        const int n = int(float(w) * (20.0f * 3.14159f / p.height));
        // Turned over, the lamp's picture starts that many samples later.
        const int offset = type == 1 ? 0 : n - w + 1;
        int wrong = 0, judged = 0;
        for (int py = 0; py < h; ++py) {
            for (int px = 0; px < w; ++px) {
                if (!settled(f, px, py))
                    continue;
                const int k = px + offset;
                // A little off the sample, so that the ray meets one triangle.
                const double angle =
                    double((float(k) + 0.1f) * (360.0f / float(n)) * 0.0174532924f) + 3.1415926;
                const float z = (float(h - 1 - py) + 0.13f) * p.height / float(h - 1);
                const qxmesh::Vector3 dir(float(std::cos(angle)), float(std::sin(angle)), 0.0f);
                const float r = hitAlong(*mesh, {0.0f, 0.0f, z}, dir, true);
                const bool raised = r > 10.0f + p.reliefRange / 2;
                wrong += raised != darkAt(f, px, py);
                ++judged;
            }
        }
        EXPECT_GT(judged, 800);
        EXPECT_EQ(wrong, 0);
    }
}

TEST(ReliefImage, SizesWithoutASolidAreRefusedWithTheirReason) {
    using graph::ReliefRefusal;
    struct Case {
        const char* name;
        AnaglyphParam param;
        QImage picture;
        ReliefRefusal why;
    };
    auto with = [](int type, auto change) {
        AnaglyphParam p = shape(type);
        change(p);
        return p;
    };
    const QImage good = filled(20, 20);
    const Case cases[] = {
        {"a null picture", shape(0), QImage(), ReliefRefusal::NoPicture},
        {"a null picture round a tube", shape(1), QImage(), ReliefRefusal::NoPicture},
        {"a plate one sample wide", with(0, [](auto& p) { p.width = 0.2f; }), good,
         ReliefRefusal::TooFewAcross},
        {"a seal one sample deep", with(4, [](auto& p) { p.depth = 0.1f; }), good,
         ReliefRefusal::TooFewAcross},
        {"a tube of no height", with(1, [](auto& p) { p.height = 0.0f; }), good,
         ReliefRefusal::BadSize},
        {"a tube one sample high", with(1, [](auto& p) { p.height = 0.3f; }), good,
         ReliefRefusal::TooFewRows},
        {"a wall as thick as the radius", with(2, [](auto& p) { p.baseThickness = 6.0f; }), good,
         ReliefRefusal::WallTooThick},
        {"a floor as thick as the canister is high",
         with(2, [](auto& p) { p.bottomSolidThickness = 8.0f; }), good,
         ReliefRefusal::SolidEndTooThick},
        {"a lamp with a negative top", with(3, [](auto& p) { p.topDiameter = -4.0f; }), good,
         ReliefRefusal::BadSize},
        {"a tube too thin to go around",
         with(1,
              [](auto& p) {
                  p.topDiameter = p.bottomDiameter = 0.01f;
                  p.baseThickness = 0;
              }),
         good, ReliefRefusal::TooFewAround},
        {"a tube far too wide for its height",
         with(1,
              [](auto& p) {
                  p.topDiameter = p.bottomDiameter = 100000.0f;
                  p.height = 0.5f;
              }),
         good, ReliefRefusal::TooManySamples},
        {"an infinite width", with(0, [](auto& p) { p.width = INFINITY; }), good,
         ReliefRefusal::BadSize},
        {"a not-a-number spacing", with(0, [](auto& p) { p.sampleSpacing = NAN; }), good,
         ReliefRefusal::BadSize},
        {"a sphere of no radius", with(5, [](auto& p) { p.sphereRadius = 0.0f; }), good,
         ReliefRefusal::BadSize},
        {"a sphere too small to go around", with(5, [](auto& p) { p.sphereRadius = 0.05f; }), good,
         ReliefRefusal::TooFewAround},
        // A picture of too few pixels is what is too small, at any size of
        // the shape: a larger diameter would give no more samples.
        {"a 50 mm sphere round a picture of 2 x 2 pixels",
         with(5, [](auto& p) { p.sphereRadius = 25.0f; }), filled(2, 2),
         ReliefRefusal::PictureTooSmall},
        {"a 200 mm sphere round a picture of 2 x 2 pixels",
         with(5, [](auto& p) { p.sphereRadius = 100.0f; }), filled(2, 2),
         ReliefRefusal::PictureTooSmall},
        {"a sphere round a picture three pixels wide, one row around",
         with(5, [](auto& p) { p.sphereRadius = 25.0f; }), filled(3, 40),
         ReliefRefusal::PictureTooSmall},
        {"a sphere mapped whole round a picture one pixel high",
         with(5,
              [](auto& p) {
                  p.sphereRadius = 25.0f;
                  p.mapMode = 2;
              }),
         filled(40, 1), ReliefRefusal::PictureTooSmall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReliefRefusal reason = ReliefRefusal::None;
        EXPECT_FALSE(
            graph::ModelLoader::getReliefImageMesh(c.picture, c.param, nullptr, nullptr, &reason));
        EXPECT_EQ(c.why, reason);
    }
    // A map mode the dialog never sends counts as 0.
    AnaglyphParam odd = shape(5);
    odd.mapMode = 9;
    graph::ReliefRefusal reason = graph::ReliefRefusal::None;
    const auto a = graph::ModelLoader::getReliefImageMesh(good, odd, nullptr, nullptr, &reason);
    odd.mapMode = 0;
    const auto b = graph::ModelLoader::getReliefImageMesh(good, odd, nullptr, nullptr, &reason);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->vertices.size(), b->vertices.size());
}

class ReliefModelTest : public graph::test::SceneGlTest {};

TEST_F(ReliefModelTest, ModelsAreNamedTestedAndDrawn) {
    graph::ModelManagerImpl manager;
    std::shared_ptr<graph::Model> model;
    bool error = true;
    graph::ReliefRefusal refusal = graph::ReliefRefusal::BadSize;
    testing::internal::CaptureStdout();
    ASSERT_EQ(manager.loadAnaglyphImage(model, error, refusal, letterF(),
                                        "/pictures/photo.large.png", shape(0), nullptr, nullptr),
              0);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(model);
    EXPECT_FALSE(error);
    EXPECT_EQ(model->name(), "photo.large.stl");
    EXPECT_EQ(model->localFilePath(), QString("/pictures/photo.large.png"));
    EXPECT_EQ(model->getError(), graph::EF_NO_ERROR);
    EXPECT_EQ(refusal, graph::ReliefRefusal::None);

    // Refused sizes: 1, the message with its reason, no model.
    std::shared_ptr<graph::Model> none;
    AnaglyphParam flat = shape(0);
    flat.width = 0.1f;
    testing::internal::CaptureStdout();
    EXPECT_EQ(manager.loadAnaglyphImage(none, error, refusal, letterF(), "photo.png", flat, nullptr,
                                        nullptr),
              1);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("Fail To Make Relief From Image! fewer than two samples across"),
              std::string::npos)
        << said;
    EXPECT_EQ(refusal, graph::ReliefRefusal::TooFewAcross);
    EXPECT_FALSE(none);

    // Two reliefs of one picture are numbered 0 and 1 as they join the document.
    graph::EditManagerImpl edit;
    graph::EditManager::Models made;
    for (int i = 0; i < 2; ++i) {
        std::shared_ptr<graph::Model> relief;
        ASSERT_EQ(manager.loadAnaglyphImage(relief, error, refusal, letterF(), "photo.png",
                                            shape(4), nullptr, nullptr),
                  0);
        EXPECT_EQ(relief->name(), "photo.stl");
        ASSERT_TRUE(edit.addModel({relief}, graph::ET_RIGHT, false));
        made.push_back(relief);
    }
    EXPECT_EQ(made[0]->sequence(), 0);
    EXPECT_EQ(made[1]->sequence(), 1);
}

TEST_F(ReliefModelTest, EachShapeIsDrawnInTheHeightColours) {
    m_manager.setModelGradualColorFlag(true);
    const QImage empty = draw();
    for (const int type : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(type);
        m_scene->clearModel();
        graph::ReliefRefusal reason = graph::ReliefRefusal::None;
        AnaglyphParam p = shape(type);
        p.width = p.depth = 60.0f;
        p.topDiameter = 50.0f;
        p.bottomDiameter = 60.0f;
        p.height = type == 4 ? 5.0f : 60.0f;
        p.sphereRadius = 30.0f;
        p.reliefRange = 5.0f;
        auto model = std::make_shared<graph::MeshModel>(
            graph::ModelLoader::getReliefImageMesh(letterF(80), p, nullptr, nullptr, &reason));
        ASSERT_TRUE(model->mesh()) << reason;
        model->setName("relief.stl");
        m_scene->addModel(model);
        const QImage image = draw();
        ASSERT_TRUE(image.save(QString("relief-shape-%1.png").arg(type)));
        // Where the model shows, it shows in several colours of the height ramp.
        std::set<QRgb> colours;
        int covered = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (c == empty.pixel(x, y))
                    continue;
                ++covered;
                colours.insert(c & 0xffc0c0c0u);
            }
        }
        EXPECT_GT(covered, 500);
        EXPECT_GE(colours.size(), 3u);
    }
}
