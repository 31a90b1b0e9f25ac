/*
 * Tests the project reader against hand-built files: a ProjectBytes builder writes each layout,
 * from the oldest to the current one, field by field, and the fixture saves the bytes in a
 * temporary folder and opens them through the manager. Helpers write the recurring records (model
 * headers of each era, support blocks and records, mesh data), and small4500 gives a minimal
 * current file whose fixed offsets let tests overwrite single values. Tests cover the extension
 * and version checks, what each old layout is known for, groups, supports rebuilt as trees,
 * refusal of damaged files with one printed line, and cut and garbled files.
 */
#include "support/DocumentFixtures.h"
#include "support/ProjectBytes.h"

#include "graph/src/BindModel.h"
#include "graph/src/DataCache.h"
#include "graph/src/GraphFactory.h"
#include "graph/src/MeshModel.h"
#include "graph/src/PrimeTower.h"
#include "graph/src/ProjectManager.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/RenderSlcData.h"
#include "graph/src/Singleton.h"
#include "graph/src/SlcModel.h"
#include "graph/src/Support.h"
#include "qxmesh/src/FailureReason.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace graph::test {

namespace {

// One triangle given as three vertices of x, y, z in the plane z = 0; its indices use each vertex
// once.
const std::vector<float> kTriangle = {0, 0, 0, 10, 0, 0, 0, 10, 0};
const std::vector<uint32_t> kTriangleIndices = {0, 1, 2};

// Offsets in the file of small4500().
const std::string kDataName = "C:\\models\\part";
// The information record follows the 64-byte head and the two int32 image sizes at 64 and 68.
const size_t kInfo = 72;
// The information record is 66 bytes, four int32 values and two 25-byte tower records, so the data
// record starts at 138.
const size_t kData = kInfo + 66;
// The data record's kind takes 4 bytes, then its name as a 4-byte length and the text.
const size_t kDataNameAt = kData + 4;
// kDataName is 14 characters, so the counts start at 142 + 4 + 14 = 160: vertex count, index count
// and one more int32.
const size_t kCounts = kDataNameAt + 4 + kDataName.size();
// Vertices at 172, nine floats or 36 bytes; indices at 208, three uint32 or 12 bytes.
const size_t kVertices = kCounts + 12;
const size_t kIndices = kVertices + 36;
// The model record at 220 starts with six int32 values (kind, sequence, data index, extruder,
// support count, group), so its matrix is 24 bytes in, at 244.
const size_t kModel = kIndices + 12;
const size_t kMatrix = kModel + 24;

// The model header of 2000 to 3500 (88, 96 or 100 bytes by version).
void header350(ProjectBytes& b, int version, const std::string& name, const qxmesh::Matrix4& m,
               int32_t extruderFlag, int32_t error = 0) {
    // A name, two counts and a 64-byte matrix make the 88 bytes of 2000, so the name field is 16
    // bytes; 3000 adds the extruder flag and a support count of 0 (96 bytes), 3300 the error flag
    // (100).
    b.fixedName(name).u32(3).u32(3).matrix(m);
    if (version >= 3000) {
        b.i32(extruderFlag).i32(0);
    }
    if (version >= 3300) {
        b.i32(error);
    }
}

void triangleData(ProjectBytes& b) {
    b.vertices(kTriangle).indices(kTriangleIndices);
}

// The 108-byte model record of 3600 to 4100, followed by its triangle.
void record410(ProjectBytes& b, const std::string& name, int32_t extruder, const qxmesh::Matrix4& m,
               int32_t error = 2) {
    // 16 + 12 + 64 + 8 + 4 + 4 = 108 bytes: the name, three int32 values with the extruder in the
    // middle, the matrix, the two counts, the error and four zero bytes. The default error 2 reads
    // back as EF_NO_ERROR in the 3600 case.
    b.fixedName(name).i32(0).i32(extruder).i32(0).matrix(m).u32(3).u32(3).i32(error).zeros(4);
    triangleData(b);
}

void supportBlock24(ProjectBytes& b, int32_t type, int32_t segments, float post, float tip,
                    float base, float linePillar) {
    // Six 4-byte fields, 24 bytes: type, segment count, then the post, tip and base sizes and the
    // line pillar value.
    b.i32(type).i32(segments).f32(post).f32(tip).f32(base).f32(linePillar);
}

void meshDataRecord(ProjectBytes& b, const std::string& name) {
    // Kind 0 is mesh data, the kind a mesh model must refer to; then the name, the counts 3 and 3,
    // an int32 1, and the triangle.
    b.i32(0).text(name).u32(3).u32(3).i32(1);
    triangleData(b);
}

// One support record in the layout of `version`: a tree support with the
// default sizes on the path `points` (top first).
void supportRecord(ProjectBytes& b, int version, int32_t parent,
                   const std::vector<qxmesh::Vector3>& points, int32_t extruder = 0,
                   const qxmesh::Matrix4& m = qxmesh::Matrix4::identity) {
    // Two bytes of 1, then from 3800 the type and four settings (2.0, 0.6, 3.6 and -1 for no
    // ball), the parent index, from 4500 the extruder, the point count, from 3400 a matrix, and
    // the points as three floats each.
    b.u8(1).u8(1);
    if (version >= 3800) {
        b.i32(0).f32(2.0f).f32(0.6f).f32(3.6f).f32(-1.0f);
    }
    b.i32(parent);
    if (version >= 4500) {
        b.i32(extruder);
    }
    b.u32(static_cast<uint32_t>(points.size()));
    if (version >= 3400) {
        b.matrix(m);
    }
    for (const auto& p : points) {
        b.f32(p.x).f32(p.y).f32(p.z);
    }
}

// A path of two points from z 8 straight down to z 0 at x 1, y 1.
const std::vector<qxmesh::Vector3> kPath = {{1, 1, 8}, {1, 1, 0}};

// A 4500 file of one triangle model on extruder 1, named `name`.
ProjectBytes small4500(const std::string& prefix = "#Quillmarch45 ") {
    ProjectBytes b = ProjectBytes::header(prefix);
    // Both image sizes are 0, so no image bytes follow.
    b.i32(0).i32(0);
    // One data record, one model, no groups, frame mode 2.
    b.i32(1).i32(1).i32(0).i32(2);
    // The right tower is visible on extruder 2, size 10, base 12, thickness 0.5, at (30, 40); the
    // left one is hidden on extruder 1 at (-30, -40).
    b.u8(1).i32(2).f32(10).f32(12).f32(0.5f).f32(30).f32(40);
    b.u8(0).i32(1).f32(11).f32(13).f32(0.6f).f32(-30).f32(-40);
    meshDataRecord(b, kDataName);
    // The model: kind 0, sequence 4, data 0, extruder 1, no supports, group -1, placed at (1, 2,
    // 3), named part.stl; its name ends the file.
    b.i32(0).i32(4).i32(0).i32(1).i32(0).i32(-1).matrix(movedTo(1, 2, 3)).text("part.stl");
    return b;
}

// small4500() (or its 4400 form) whose model carries `count` support records.
ProjectBytes withSupports(int version, int32_t count, const ProjectBytes& records) {
    // Only the head text differs between the 4500 and 4400 forms, so the same offsets hold for
    // both.
    std::string data = small4500(version == 4500 ? "#Quillmarch45 " : "#Quillmarch44 ").data();
    // Writes count over the model's support count, 16 bytes into its record; the records are then
    // appended after the model's name, at the end of the file.
    std::memcpy(&data[kModel + 16], &count, 4);
    ProjectBytes b;
    b.raw(data.data(), data.size());
    b.raw(records.data().data(), records.size());
    return b;
}

class ProjectReaderTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        manager.reset(GraphFactory().createProjectManager());
    }

    std::string path(const std::string& name) const {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }

    // Writes the bytes and opens them; the project read stays in `read`.
    int open(const ProjectBytes& bytes, const std::string& name = "p.qmp") {
        // The file is overwritten on each call; the default p.qmp is also the path the
        // damaged-file line names.
        bytes.save(path(name));
        return manager->openProject(read, QString::fromStdString(path(name)), nullptr, nullptr);
    }

    // Opens the bytes and puts them into the scene.
    void openAndApply(const ProjectBytes& bytes) {
        ASSERT_EQ(open(bytes), 0);
        ASSERT_EQ(manager->applyProject(read), 0);
    }

    std::vector<std::shared_ptr<Model>> models() const {
        return Singleton<Scene>::instance()->getModels();
    }

    QTemporaryDir dir;
    std::unique_ptr<ProjectManager> manager;
    ProjectPtr read;
};

TEST_F(ProjectReaderTest, HeaderAndExtensionDecideWhatIsRead) {
    // The same bytes under three names, plus one whose head text gives a version this program does
    // not know.
    small4500().save(path("upper.QMP"));
    small4500().save(path("part.qmpx"));
    small4500().save(path("part"));
    small4500("#Quillmarch46 ").save(path("future.qmp"));
    struct Case {
        std::string file;
        int result;
        std::string reason; // what the user is told of a failure
    };
    for (const Case& c :
         {Case{"upper.QMP", 0, ""}, Case{"part.qmpx", -1, ""}, Case{"part", -1, ""},
          Case{"missing.qmp", 1, "the file cannot be opened"},
          Case{"future.qmp", 5, "the project file's version is unknown to this program"}}) {
        SCOPED_TRACE(c.file);
        ProjectPtr project;
        const qxmesh::FailureReason why;
        // why is made before the open and read after, so it holds the reason the open gave; it
        // stays empty on success and for a refused extension.
        EXPECT_EQ(
            manager->openProject(project, QString::fromStdString(path(c.file)), nullptr, nullptr),
            c.result);
        EXPECT_EQ(why.text(), c.reason);
        // Only -1, the refused extension, leaves project null; the failures 1 and 5 still hand
        // back an object.
        EXPECT_EQ(project != nullptr, c.result != -1) << "a refused extension reads nothing";
        if (c.result == 0) {
            EXPECT_EQ(project->path, QString::fromStdString(path(c.file)))
                << "the project read carries the name it is to take";
        }
    }
    EXPECT_EQ(manager->getProjectName(), "untitled.qmp")
        << "the name changes when the project read is applied, on the GUI thread";
    EXPECT_TRUE(manager->isUntitled());
}

// One file per layout nothing writes any more, each with what its version
// is known for.
TEST_F(ProjectReaderTest, EveryOldLayoutOpens) {
    struct Case {
        const char* name;
        std::function<ProjectBytes()> bytes;
        std::function<void(const std::vector<std::shared_ptr<Model>>&)> check;
    };
    const auto mesh = [](const std::shared_ptr<Model>& m) {
        return PublicFunc::modelToMeshModel(m);
    };
    // The support settings the last applied project left in DataCache.
    const auto param = [] { return Singleton<DataCache>::instance()->supportParam(); };
    const Case cases[] = {
        {"2000: right extruder, unchecked, default support settings",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch ");
             b.i32(1);
             // At 2000 the header has no extruder flag, so the 1 passed is never written; the
             // model still comes out on the right extruder, and its directory is dropped from the
             // name.
             header350(b, 2000, "dir/old.stl", movedTo(4, 5, 6), 1);
             triangleData(b);
             return b;
         },
         [&](const auto& ms) {
             ASSERT_EQ(ms.size(), 1u);
             EXPECT_EQ(ms[0]->name(), "old.stl");
             EXPECT_EQ(ms[0]->extruder(), ET_RIGHT);
             EXPECT_EQ(ms[0]->getError(), EF_UNTESTED);
             EXPECT_EQ(ms[0]->initMatrix(), movedTo(4, 5, 6));
             EXPECT_EQ(mesh(ms[0])->mesh()->vertices.size(), 3u);
             EXPECT_FLOAT_EQ(param().postSize, 2.0f);
             EXPECT_EQ(param().segments, 16);
         }},
        {"3000: extruder flag 0 is the right extruder, any other the left",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch3 ");
             b.i32(2);
             header350(b, 3000, "a.stl", qxmesh::Matrix4::identity, 0);
             header350(b, 3000, "b.stl", qxmesh::Matrix4::identity, 5);
             triangleData(b);
             triangleData(b);
             return b;
         },
         [&](const auto& ms) {
             ASSERT_EQ(ms.size(), 2u);
             EXPECT_EQ(ms[0]->extruder(), ET_RIGHT);
             EXPECT_EQ(ms[1]->extruder(), ET_LEFT);
         }},
        {"3100: radii of a tree support block become sizes",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch31 ");
             b.i32(1);
             header350(b, 3100, "a.stl", qxmesh::Matrix4::identity, 1);
             // The 3100 block: segments 12 and three radii 1.5, 0.25 and 2.0, which double to the
             // sizes 3.0, 0.5 and 4.0 checked below.
             b.i32(12).f32(1.5f).f32(0.25f).f32(2.0f);
             triangleData(b);
             return b;
         },
         [&](const auto& ms) {
             ASSERT_EQ(ms.size(), 1u);
             EXPECT_EQ(param().type, support::ST_TREE);
             EXPECT_EQ(param().segments, 12);
             EXPECT_FLOAT_EQ(param().postSize, 3.0f);
             EXPECT_FLOAT_EQ(param().tipSize, 0.5f);
             EXPECT_FLOAT_EQ(param().baseSize, 4.0f);
             EXPECT_FALSE(param().useBall);
         }},
        {"3200: a line support's post is twice the line pillar radius",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch32 ");
             b.i32(1);
             header350(b, 3200, "a.stl", qxmesh::Matrix4::identity, 1);
             // A line support with line pillar radius 0.5, so the post size read is 1.0; the post
             // radius 1.5 is not used for it.
             supportBlock24(b, support::ST_LINE, 8, 1.5f, 0.25f, 2.0f, 0.5f);
             triangleData(b);
             return b;
         },
         [&](const auto&) {
             EXPECT_EQ(param().type, support::ST_LINE);
             EXPECT_FLOAT_EQ(param().postSize, 1.0f);
         }},
        {"3400: 100-byte headers carry the error flag",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch34 ");
             b.i32(1);
             // Extruder flag 1 gives the left extruder here, as any non-zero flag does from 3000
             // on.
             header350(b, 3400, "a.stl", qxmesh::Matrix4::identity, 1, EF_ERROR);
             supportBlock24(b, 0, 16, 1, 0.3f, 1.8f, 0);
             triangleData(b);
             return b;
         },
         [&](const auto& ms) {
             ASSERT_EQ(ms.size(), 1u);
             EXPECT_EQ(ms[0]->getError(), EF_ERROR);
             EXPECT_EQ(ms[0]->extruder(), ET_LEFT);
         }},
        {"3500: a contour model in inches, placed by its translation",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch35 ");
             // At 3500 the model kind (1, contours) comes before the model count (1).
             b.i32(1).i32(1);
             // A 16-byte empty name and the layer values; the three floats 5, 6 and 7 are the
             // translation the model is placed at.
             b.zeros(16).i32(0).f32(0.5f).f32(0.1f).u32(1).i32(0).f32(5).f32(6).f32(7);
             supportBlock24(b, 0, 16, 1, 0.3f, 1.8f, 0);
             // One contour of the three points (1, 0), (0, 1) and (1, 1) in inches; times 25.4
             // gives the millimetre values checked.
             b.u32(1).u32(3).f32(1).f32(0).f32(0).f32(1).f32(1).f32(1);
             return b;
         },
         [&](const auto& ms) {
             ASSERT_EQ(ms.size(), 1u);
             const auto slc = PublicFunc::modelToSlcModel(ms[0]);
             ASSERT_TRUE(slc);
             const auto& data = *slc->data()->data();
             ASSERT_EQ(data.layers.size(), 1u);
             ASSERT_EQ(data.layers[0][0].size(), 3u);
             EXPECT_FLOAT_EQ(data.layers[0][0][0].x, 25.4f);
             EXPECT_FLOAT_EQ(data.layers[0][0][2].y, 25.4f);
             EXPECT_FLOAT_EQ(data.minZ, 0.5f);
             EXPECT_EQ(ms[0]->initMatrix(), movedTo(5, 6, 7));
             EXPECT_EQ(ms[0]->name(), "");
         }},
        {"3600: the support block follows the model count directly",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch36 ");
             b.i32(1);
             // At 3600 the support block comes straight after the model count, before any model
             // record.
             supportBlock24(b, 0, 20, 1.0f, 0.3f, 1.8f, 0);
             // Extruder 2 reads as the right extruder.
             record410(b, "c.stl", 2, movedTo(1, 0, 0));
             return b;
         },
         [&](const auto& ms) {
             ASSERT_EQ(ms.size(), 1u);
             EXPECT_EQ(param().segments, 20);
             EXPECT_EQ(ms[0]->extruder(), ET_RIGHT);
             EXPECT_EQ(ms[0]->getError(), EF_NO_ERROR);
             EXPECT_EQ(ms[0]->initMatrix(), movedTo(1, 0, 0));
         }},
        {"3800: thumbnails skipped; models of one name numbered in file order",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch38 ");
             // Two models, a thumbnail size of 4, a second size of 0, then the four thumbnail
             // bytes, which the reader skips by their size.
             b.i32(2).i32(4).i32(0).u32(0xdeadbeef);
             record410(b, "same.stl", 1, qxmesh::Matrix4::identity);
             // Extruder 7 is no extruder and reads as ET_NONE; both records are named same.stl, so
             // they get sequences 0 and 1 in file order.
             record410(b, "same.stl", 7, qxmesh::Matrix4::identity);
             return b;
         },
         [&](const auto& ms) {
             ASSERT_EQ(ms.size(), 2u);
             EXPECT_EQ(ms[0]->sequence(), 0);
             EXPECT_EQ(ms[1]->sequence(), 1);
             EXPECT_EQ(ms[0]->extruder(), ET_LEFT);
             EXPECT_EQ(ms[1]->extruder(), ET_NONE);
         }},
        {"4000: model groups with their unused blocks; the frame mode is kept",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch40 ");
             // The fourth int32 holds the frame mode, which the 4100 layout below does not store.
             b.i32(1).i32(0).i32(0).i32(FM_MIRROR);
             b.i32(9).i32(1).i32(2).i32(1).zeros(16 + 2 * 96);
             record410(b, "g.stl", 1, qxmesh::Matrix4::identity);
             return b;
         },
         [&](const auto& ms) {
             ASSERT_EQ(ms.size(), 1u);
             EXPECT_EQ(Singleton<Scene>::instance()->frameMode(), FM_MIRROR);
         }},
        {"4100: no frame mode stored",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch41 ");
             b.i32(1).i32(0).i32(0);
             b.i32(0).i32(0).i32(0).i32(1);
             record410(b, "g.stl", 1, qxmesh::Matrix4::identity);
             return b;
         },
         [&](const auto& ms) {
             ASSERT_EQ(ms.size(), 1u);
             EXPECT_EQ(Singleton<Scene>::instance()->frameMode(), FM_NORMAL);
         }},
        {"4200: one stored tower for the right extruder, the left one hidden",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch42 ");
             b.i32(0).i32(0);
             // A 4200 tower record: a visible byte, three zero bytes, then size, thickness and
             // position; no extruder or base size is stored, so the base equals the size, 10.
             b.i32(1).i32(1).i32(FM_DUPLICATE).u8(1).zeros(3).f32(10).f32(0.5f).f32(30).f32(40);
             // The data name mixes both separators; the models take only its last part, shared,
             // with .stl added.
             meshDataRecord(b, "C:\\parts/v2\\shared");
             b.i32(0).i32(0).i32(0).i32(2);
             // Both models use data 0 and so share one mesh; the second has sequence 4.
             b.i32(0).i32(3).i32(0).i32(1).i32(0).matrix(movedTo(1, 1, 1));
             b.i32(0).i32(4).i32(0).i32(2).i32(0).matrix(movedTo(2, 2, 2));
             return b;
         },
         [&](const auto& ms) {
             ASSERT_EQ(ms.size(), 2u);
             EXPECT_EQ(ms[0]->name(), "shared.stl");
             EXPECT_EQ(ms[1]->sequence(), 4);
             EXPECT_EQ(mesh(ms[0])->mesh(), mesh(ms[1])->mesh()) << "duplicates share the mesh";
             const Scene& scene = *Singleton<Scene>::instance();
             const PrimeTower& right = *scene.primeTower(ET_RIGHT);
             EXPECT_TRUE(right.isVisible());
             EXPECT_FLOAT_EQ(right.size(), 10);
             EXPECT_FLOAT_EQ(right.baseSize(), 10);
             EXPECT_FLOAT_EQ(right.position().y, 40);
             EXPECT_FALSE(scene.primeTower(ET_LEFT)->isVisible());
             EXPECT_FLOAT_EQ(scene.primeTower(ET_LEFT)->thickness(), 0.5f);
             EXPECT_EQ(scene.frameMode(), FM_DUPLICATE);
         }},
        {"4300: two stored towers",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch43 ");
             b.i32(0).i32(0);
             b.i32(1).i32(1).i32(0);
             // The first stored tower is the hidden right one; the second, visible on extruder 1,
             // becomes the left tower.
             b.u8(0).i32(2).f32(10).f32(12).f32(0.5f).f32(30).f32(40);
             b.u8(1).i32(1).f32(11).f32(13).f32(0.6f).f32(-30).f32(-40);
             meshDataRecord(b, "t.stl");
             b.i32(0).i32(0).i32(0).i32(1);
             b.i32(0).i32(0).i32(0).i32(1).i32(0).matrix(qxmesh::Matrix4::identity);
             return b;
         },
         [&](const auto& ms) {
             ASSERT_EQ(ms.size(), 1u);
             const PrimeTower& left = *Singleton<Scene>::instance()->primeTower(ET_LEFT);
             EXPECT_TRUE(left.isVisible());
             EXPECT_FLOAT_EQ(left.baseSize(), 13);
             EXPECT_FLOAT_EQ(left.position().x, -30);
         }},
        {"4400: the current layout under the older header",
         [] { return small4500("#Quillmarch44 "); },
         [&](const auto& ms) {
             ASSERT_EQ(ms.size(), 1u);
             EXPECT_EQ(ms[0]->name(), "part.stl");
             EXPECT_EQ(ms[0]->sequence(), 4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from new singletons so the settings and towers of the case before do
        // not carry over.
        resetGraphSingletons();
        // The towers a user had: files without towers must keep them.
        Scene& scene = *Singleton<Scene>::instance();
        // A visible right tower of size 15 stands for the user's own.
        scene.primeTower(ET_RIGHT)->setSize(15);
        scene.primeTower(ET_RIGHT)->setVisible(true);
        openAndApply(c.bytes());
        // A fatal failure inside openAndApply returns only from it, so the test stops here rather
        // than checking an empty scene.
        if (testing::Test::HasFatalFailure()) {
            return;
        }
        c.check(models());
        // Case names begin with the version: "4100: ..." sorts below "42", while "4200: ..." sorts
        // above since it starts with "42", so this picks the files before 4200.
        if (std::string(c.name) < "42") {
            EXPECT_FALSE(scene.primeTower(ET_RIGHT)->isVisible());
            EXPECT_FLOAT_EQ(scene.primeTower(ET_RIGHT)->size(), 15) << "kept, only hidden";
        }
    }
}

// Groups come first; a group no model names is dropped rather than entering
// the scene empty, and a group number out of range leaves the model loose.
TEST_F(ProjectReaderTest, GroupsHoldTheirMembersAndEmptyOnesAreDropped) {
    ProjectBytes b = ProjectBytes::header("#Quillmarch45 ");
    // No images, one data record, three models, two groups, frame mode 0 and 50 zero bytes for the
    // towers.
    b.i32(0).i32(0).i32(1).i32(3).i32(2).i32(0).zeros(50);
    meshDataRecord(b, "m");
    // A group record is a sequence and a name: group 0 has sequence 5, group 1 sequence 6.
    b.i32(5).text("unused").i32(6).text("pair");
    // Model 0 names group 7, which does not exist, and stays loose; models 1 and 2 name group 1.
    // Group 0 gets no member and is dropped, leaving two top-level models: the pair, then the
    // loose model.
    const int32_t groups[] = {7, 1, 1};
    for (int32_t group : groups) {
        b.i32(0).i32(0).i32(0).i32(1).i32(0).i32(group).matrix(qxmesh::Matrix4::identity);
        b.text("m.stl");
    }
    ASSERT_EQ(open(b), 0);
    ASSERT_EQ(read->models.size(), 2u);
    const auto pair = PublicFunc::modelToBindModel(read->models[0]);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->name(), "pair");
    EXPECT_EQ(pair->sequence(), 6);
    ASSERT_EQ(pair->models().size(), 2u);
    EXPECT_EQ(pair->models()[0]->parentModel(), pair);
    EXPECT_FALSE(PublicFunc::isBindModel(read->models[1]));
    EXPECT_EQ(read->models[1]->parentModel(), nullptr);
}

// A 3500 file whose models are neither meshes nor contours.
TEST_F(ProjectReaderTest, AnUnknownModelKindIsRefused) {
    ProjectBytes b = ProjectBytes::header("#Quillmarch35 ");
    b.i32(7).i32(1);
    // printed captures what the open prints: kind 7 is refused with result 1 and that one line.
    EXPECT_EQ(printed([&] { EXPECT_EQ(open(b), 1); }), "Invalid model type (7)!\n");
}

// Each check of a damaged file: result 1, one line naming the file and the
// fault, and nothing of the scene or the project's name touched.
TEST_F(ProjectReaderTest, DamagedFilesAreRefusedWithWhatIsWrong) {
    struct Case {
        const char* what;
        std::function<ProjectBytes()> bytes;
    };
    // The small file with one value replaced at a byte offset.
    const auto patched = [](size_t offset, auto value) {
        std::string data = small4500().data();
        std::memcpy(&data[offset], &value, sizeof(value));
        ProjectBytes b;
        b.raw(data.data(), data.size());
        return b;
    };
    const size_t info = kInfo, data = kData, name = kDataNameAt, counts = kCounts;
    const size_t vertices = kVertices, indices = kIndices, model = kModel, matrix = kMatrix;
    const Case cases[] = {
        {"thumbnail beyond the end of the file", [&] { return patched(64, int32_t(1 << 20)); }},
        {"negative model count", [&] { return patched(info + 4, int32_t(-1)); }},
        {"data count beyond the end of the file", [&] { return patched(info, int32_t(50)); }},
        {"data name beyond the end of the file", [&] { return patched(name, uint32_t(1000)); }},
        {"vertex count beyond the end of the file",
         [&] { return patched(counts, uint32_t(1u << 31)); }},
        {"index count not a multiple of three", [&] { return patched(counts + 4, uint32_t(4)); }},
        {"mesh without triangles", [&] { return patched(counts + 4, uint32_t(0)); }},
        {"triangle index beyond the vertices", [&] { return patched(indices + 8, uint32_t(3)); }},
        {"non-finite vertex", [&] { return patched(vertices + 4, std::nanf("")); }},
        {"unknown data kind 7", [&] { return patched(data, int32_t(7)); }},
        {"model refers to a missing data record", [&] { return patched(model + 8, int32_t(1)); }},
        {"model refers to a missing data record", [&] { return patched(model + 8, int32_t(-1)); }},
        {"model kind differs from its data record", [&] { return patched(model, int32_t(1)); }},
        {"non-finite number in a matrix",
         [&] { return patched(matrix + 12, std::numeric_limits<float>::infinity()); }},
        {"matrix whose bottom row is not 0 0 0 1", [&] { return patched(matrix + 48, 0.5f); }},
        {"non-finite prime tower size", [&] { return patched(info + 21, std::nanf("")); }},
        // Finite numbers whose placement lies beyond any plate, or overflows.
        {"model placed beyond any plate", [&] { return patched(matrix + 12, 3e38f); }},
        {"model placed beyond any plate", [&] { return patched(matrix + 28, -2e6f); }},
        {"model placed beyond any plate", [&] { return patched(matrix, 3e38f); }},
        {"model placed beyond any plate", [&] { return patched(vertices + 4, 3e38f); }},
        {"model placed beyond any plate",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch38 ");
             b.i32(1).i32(0).i32(0);
             // A 3800 model raised to z 5e6.
             record410(b, "c.stl", 2, movedTo(0, 0, 5e6f));
             return b;
         }},
        {"model placed beyond any plate",
         [&] {
             ProjectBytes records;
             // A support whose own matrix moves it to x 3e38.
             supportRecord(records, 4500, -1, {{1, 1, 1}, {1, 1, 0}}, 0, movedTo(3e38f, 0, 0));
             return withSupports(4500, 1, records);
         }},
        {"model name beyond the end of the file",
         [&] { return patched(matrix + 64, uint32_t(9)); }},
        {"layer count beyond the end of the file",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch45 ");
             b.i32(0).i32(0).i32(1).i32(1).i32(0).i32(0).zeros(50);
             // Contour data claiming far more layers than the bytes that follow.
             return b.i32(1).text("c").u32(0x7fffffff).i32(1).f32(0.1f).f32(0).zeros(88);
         }},
        {"point count beyond the end of the file",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch45 ");
             b.i32(0).i32(0).i32(1).i32(1).i32(0).i32(0).zeros(50);
             // One layer whose contour claims 0x40000000 points.
             b.i32(1).text("c").u32(1).i32(1).f32(0.1f).f32(0).u32(1).u32(0x40000000);
             return b.zeros(88);
         }},
        {"header beyond the end of the file",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch45 ");
             // Only the first 40 bytes of the 64-byte head.
             std::string head = b.data().substr(0, 40);
             ProjectBytes cut;
             cut.raw(head.data(), head.size());
             return cut;
         }},
        {"model count beyond the end of the file",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch38 ");
             // 1000 models claimed and none written.
             return b.i32(1000).i32(0).i32(0);
         }},
        {"support segment count out of range",
         [] {
             ProjectBytes b = ProjectBytes::header("#Quillmarch36 ");
             b.i32(1);
             // A segment count of -5.
             supportBlock24(b, 0, -5, 1, 0.3f, 1.8f, 0);
             record410(b, "c.stl", 2, qxmesh::Matrix4::identity);
             return b;
         }},
        {"support count beyond the end of the file", [&] { return withSupports(4500, 1000, {}); }},
        {"support with fewer than two points",
         [&] {
             ProjectBytes records;
             supportRecord(records, 4500, -1, {{1, 1, 1}});
             // The record claims one point; 12 zero bytes follow so the refusal comes from the
             // count, not from the end of the file.
             return withSupports(4500, 1, records.zeros(12));
         }},
        {"non-finite support point",
         [&] {
             ProjectBytes records;
             supportRecord(records, 4500, -1, {{1, 1, 1}, {1, std::nanf(""), 0}});
             return withSupports(4500, 1, records);
         }},
        {"support settings out of range: ",
         [&] {
             ProjectBytes records;
             // A post size of 0.0 where the other records have 2.0; the generator's reason follows
             // the text of c.what, which is why only the start of the line is compared.
             records.u8(1).u8(1).i32(0).f32(0.0f).f32(0.6f).f32(3.6f).f32(-1.0f).i32(-1).i32(0);
             records.u32(2).matrix(qxmesh::Matrix4::identity).f32(0).f32(0).f32(5);
             records.f32(0).f32(0).f32(0);
             return withSupports(4500, 1, records);
         }},
    };
    // A modified scene with one box before the opens, to show afterwards that no refused file
    // touched it.
    const auto box = makeBoxModel({0, 0, 0}, {1, 1, 1});
    Scene& scene = *Singleton<Scene>::instance();
    scene.addModel(box);
    scene.setDirty(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int result = 0;
        const qxmesh::FailureReason why;
        const std::string out = printed([&] { result = open(c.bytes()); });
        EXPECT_EQ(result, 1);
        // A refused support setting goes on with the generator's reason.
        const std::string line = "Damaged project file (" + path("p.qmp") + "): " + c.what;
        EXPECT_EQ(out.substr(0, line.size()), line) << out;
        const std::string reason = std::string("the project file is damaged: ") + c.what;
        EXPECT_EQ(why.text().substr(0, reason.size()), reason);
        EXPECT_EQ(out.back(), '\n');
        // Exactly one line, ending in a newline.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    }
    // The scene still holds only the box, compared as a pointer.
    EXPECT_EQ(models(), std::vector<std::shared_ptr<Model>>{box});
    EXPECT_TRUE(scene.isDirty());
    EXPECT_TRUE(manager->isUntitled());
    EXPECT_EQ(manager->getProjectName(), "untitled.qmp");
}

// A model placed far out, yet within reach of a plate, is no damage.
TEST_F(ProjectReaderTest, AModelFarOutOnItsPlateOpens) {
    std::string data = small4500().data();
    // 9e5 along x is within reach of a plate, while -2e6 along y is refused above; the value comes
    // back as element [0][3].
    const float x = 9e5f;
    std::memcpy(&data[kMatrix + 12], &x, sizeof(x));
    ProjectBytes b;
    b.raw(data.data(), data.size());
    ASSERT_EQ(open(b), 0);
    ASSERT_EQ(read->models.size(), 1u);
    EXPECT_FLOAT_EQ(read->models[0]->fullTransformedMatrix()[0][3], 9e5f);
}

// Stored supports come back as trees with their render meshes rebuilt. A
// parent number that is not an earlier record hangs the support on the
// model, so that no file ties supports into a cycle; extruder 0 (follow the
// model) stays 0.
TEST_F(ProjectReaderTest, SupportTreesComeBackWithoutCycles) {
    ProjectBytes records;
    // Record 0 names record 1, which comes later; record 1 names record 0; record 2 names itself.
    // Only record 1 gets a parent, so the model holds records 0 and 2 as roots and record 0 holds
    // record 1.
    supportRecord(records, 4500, 1, kPath, ET_NONE, movedTo(0, 0, 2));
    supportRecord(records, 4500, 0, kPath, ET_LEFT);
    supportRecord(records, 4500, 2, kPath, ET_RIGHT);
    openAndApply(withSupports(4500, 3, records));
    const auto ms = models();
    ASSERT_EQ(ms.size(), 1u);
    const auto top = ms[0]->supports();
    ASSERT_EQ(top.size(), 2u) << "a later parent and itself are no parents";
    ASSERT_EQ(top[0]->children().size(), 1u);
    const auto child = top[0]->children()[0];
    EXPECT_EQ(child->getParentSupport(), top[0]);
    EXPECT_EQ(top[0]->extruder(), ET_NONE);
    EXPECT_EQ(child->extruder(), ET_LEFT);
    EXPECT_EQ(top[1]->extruder(), ET_RIGHT);
    EXPECT_EQ(top[0]->matrix(), movedTo(0, 0, 2));
    EXPECT_EQ(top[0]->points(), kPath);
    EXPECT_TRUE(top[0]->topOnModel());
    for (const auto& s : ms[0]->allSupports()) {
        EXPECT_FALSE(s->renderMeshes().empty()) << "rebuilt by the generator";
        EXPECT_EQ(s->getParentModel(), ms[0]);
    }
    // Applying took its settings from the first support record, such as post 2.0 and spacing 3.6
    // as written.
    const support::SupportParam& param = Singleton<DataCache>::instance()->supportParam();
    EXPECT_FLOAT_EQ(param.postSize, 2.0f) << "the first support's settings";
    EXPECT_FLOAT_EQ(param.overhangAngle, 45.0f);
    EXPECT_FLOAT_EQ(param.spacing, 3.6f);
    EXPECT_EQ(param.segments, 16);
    EXPECT_FALSE(param.useBall);
}

// The support records of the older layouts, each with what its version is
// known for.
TEST_F(ProjectReaderTest, SupportsOfEveryOldLayoutAreRebuilt) {
    // A 2000-to-3500 file of one triangle model whose support records are
    // `records`; `block` writes the support parameter block of the version.
    const auto legacy = [](int version, const char* prefix, int32_t count,
                           const ProjectBytes& records) {
        ProjectBytes b = ProjectBytes::header(prefix);
        b.i32(1);
        // After the model count one header with extruder flag 1 and the support count in the int32
        // after it; 3300 and later add the error int32.
        b.fixedName("s.stl").u32(3).u32(3).matrix(qxmesh::Matrix4::identity).i32(1).i32(count);
        if (version >= 3300) {
            b.i32(0);
        }
        // 3100 stores segments and three radii in 16 bytes; 3200 and later the 24-byte block.
        if (version == 3100) {
            b.i32(16).f32(1.0f).f32(0.3f).f32(1.8f);
        } else if (version >= 3200) {
            supportBlock24(b, 0, 16, 1.0f, 0.3f, 1.8f, 0.0f);
        }
        triangleData(b);
        // The support records follow the model's triangle.
        b.raw(records.data().data(), records.size());
        return b;
    };
    struct Case {
        const char* name;
        std::function<ProjectBytes()> bytes;
        std::function<void(const Model&)> check;
    };
    const Case cases[] = {
        {"4400: supports take their model's extruder",
         [] {
             ProjectBytes r;
             // 4400 records have settings but no extruder; the second names the first as its
             // parent.
             supportRecord(r, 4400, -1, kPath);
             supportRecord(r, 4400, 0, kPath);
             return withSupports(4400, 2, r);
         },
         [](const Model& m) {
             ASSERT_EQ(m.supports().size(), 1u);
             EXPECT_EQ(m.supports()[0]->children().size(), 1u);
             for (const auto& s : m.allSupports()) {
                 EXPECT_EQ(s->extruder(), ET_LEFT);
             }
         }},
        {"3400: the project's sizes and the stored matrix",
         [&] {
             ProjectBytes r;
             // 3400 records carry a matrix but no settings, so sizes come from the project's
             // block: its post radius 1.0 doubled gives 2.0.
             supportRecord(r, 3400, -1, kPath, 0, movedTo(3, 0, 0));
             return legacy(3400, "#Quillmarch34 ", 1, r);
         },
         [](const Model& m) {
             ASSERT_EQ(m.supports().size(), 1u);
             EXPECT_EQ(m.supports()[0]->matrix(), movedTo(3, 0, 0));
             EXPECT_FLOAT_EQ(m.supports()[0]->param().postSize, 2.0f);
             EXPECT_EQ(m.supports()[0]->extruder(), ET_NONE);
         }},
        {"3200: no matrix stored",
         [&] {
             ProjectBytes r;
             // 3200 records have neither settings nor a matrix, so the support gets the identity.
             supportRecord(r, 3200, -1, kPath);
             supportRecord(r, 3200, 0, kPath);
             return legacy(3200, "#Quillmarch32 ", 2, r);
         },
         [](const Model& m) {
             ASSERT_EQ(m.supports().size(), 1u);
             EXPECT_EQ(m.supports()[0]->children().size(), 1u);
             EXPECT_EQ(m.supports()[0]->matrix(), qxmesh::Matrix4::identity);
         }},
        {"3100: a record without points makes nothing, nor do its children",
         [&] {
             ProjectBytes r;
             // The empty first record is dropped along with record 1, which names it as parent;
             // record 2, with parent -1, is the only support made.
             supportRecord(r, 3100, -1, {});
             supportRecord(r, 3100, 0, kPath);
             supportRecord(r, 3100, -1, kPath);
             return legacy(3100, "#Quillmarch31 ", 3, r);
         },
         [](const Model& m) {
             ASSERT_EQ(m.allSupports().size(), 1u);
             EXPECT_EQ(m.supports()[0]->points(), kPath);
         }},
        {"3000: geometric records become paths",
         [&] {
             ProjectBytes r;
             // Topping at 1.5 with post 1.0: straight down to the plate.
             r.f32(1.0f).f32(5).f32(6).f32(1.5f).f32(0).f32(0).f32(-1).f32(1.0f).f32(0.5f);
             r.f32(5).f32(6).f32(0).f32(0).f32(0).f32(-1).f32(1.0f).f32(3.0f);
             // A tall one: top, two bends, bottom.
             r.f32(1.0f).f32(0).f32(0).f32(20).f32(0).f32(0).f32(2).f32(2.0f).f32(0.5f);
             r.f32(4).f32(0).f32(0).f32(0).f32(0).f32(-1).f32(3.0f).f32(3.0f);
             return legacy(3000, "#Quillmarch3 ", 2, r);
         },
         [](const Model& m) {
             ASSERT_EQ(m.supports().size(), 2u);
             EXPECT_EQ(m.supports()[0]->points(),
                       (std::vector<qxmesh::Vector3>{{5, 6, 1.5f}, {5, 6, 0}}));
             EXPECT_EQ(
                 m.supports()[1]->points(),
                 (std::vector<qxmesh::Vector3>{{0, 0, 20}, {0, 0, 18}, {4, 0, 3}, {4, 0, 0}}));
             EXPECT_EQ(m.supports()[0]->extruder(), ET_LEFT) << "the model's";
             EXPECT_FLOAT_EQ(m.supports()[1]->param().postSize, 1.0f) << "the first record's";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetGraphSingletons();
        // Each case runs on new singletons and is opened through the manager into the scene.
        openAndApply(c.bytes());
        if (testing::Test::HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(models().size(), 1u);
        c.check(*models()[0]);
        for (const auto& s : models()[0]->allSupports()) {
            EXPECT_FALSE(s->renderMeshes().empty());
        }
    }
}

// Every cut of a small file and a few hundred seeded byte changes: never a
// crash, a leak or an out-of-bounds read (the sanitizer build checks), and a
// cut file is never taken as whole.
TEST_F(ProjectReaderTest, TruncatedAndGarbledFilesNeverCrash) {
    ProjectBytes full;
    {
        // A group of two duplicates, one with a support tree, a loose contour
        // model and a thumbnail.
        const std::string small = small4500().data();
        full = ProjectBytes::header("#Quillmarch45 ");
        // A 4-byte thumbnail: size 4, second size 0, then its bytes.
        full.i32(4).i32(0).u32(0x01020304);
        // Two data records, three models, one group, frame mode 2.
        full.i32(2).i32(3).i32(1).i32(2);
        // The 50 tower bytes of small4500, which follow its four information int32 values at kInfo
        // + 16.
        full.raw(small.data() + kInfo + 16, 50);
        meshDataRecord(full, "m");
        // Contour data c.slc: one layer holding one three-point contour.
        full.i32(1).text("c.slc").u32(1).i32(1).f32(0.1f).f32(0);
        full.u32(1).u32(3).f32(0).f32(0).f32(1).f32(0).f32(0).f32(1);
        full.i32(2).text("group");
        // Model 0: a mesh in group 0 with 2 supports, whose records follow its name; model 1
        // duplicates the mesh in the same group; model 2 is the loose contour model.
        full.i32(0).i32(0).i32(0).i32(1).i32(2).i32(0).matrix(movedTo(1, 0, 0)).text("m.stl");
        supportRecord(full, 4500, -1, kPath, ET_LEFT);
        supportRecord(full, 4500, 0, {{1, 1, 4}, {2, 1, 2}, {2, 1, 0}});
        full.i32(0).i32(1).i32(0).i32(1).i32(0).i32(0).matrix(movedTo(5, 0, 0)).text("m.stl");
        full.i32(1).i32(0).i32(1).i32(2).i32(0).i32(-1).matrix(movedTo(9, 0, 0)).text("c.slc");
    }
    // The whole file opens: the group first, holding the supported model, then the contour model.
    ASSERT_EQ(open(full), 0);
    ASSERT_EQ(read->models.size(), 2u);
    ASSERT_TRUE(PublicFunc::isBindModel(read->models[0]));
    EXPECT_EQ(PublicFunc::modelToBindModel(read->models[0])->models()[0]->getAllSupportCount(), 2);
    EXPECT_TRUE(PublicFunc::isSlcModel(read->models[1]));

    const std::string& bytes = full.data();
    // Output is captured so the hundreds of refusals print nothing.
    printed([&] {
        // Every prefix, from empty to one byte short, must be refused, as damaged (1) or with the
        // unknown-version result (5), and never read as whole (0).
        for (size_t n = 0; n < bytes.size(); ++n) {
            ProjectBytes cut;
            cut.raw(bytes.data(), n);
            ProjectPtr project;
            cut.save(path("cut.qmp"));
            const int result = manager->openProject(
                project, QString::fromStdString(path("cut.qmp")), nullptr, nullptr);
            EXPECT_TRUE(result == 1 || result == 5) << "cut at " << n << " gave " << result;
        }
        // A fixed seed changes the same bytes on every run, so a failing round can be repeated.
        std::mt19937 random(20261212);
        for (int round = 0; round < 300; ++round) {
            std::string garbled = bytes;
            // One to four changes a round, cycling with the round number.
            const int changes = 1 + round % 4;
            for (int i = 0; i < changes; ++i) {
                // Only bytes from 64 on change, so the head and its version stay intact; the
                // result must be a plain open or a refusal as damaged.
                garbled[64 + random() % (garbled.size() - 64)] = static_cast<char>(random());
            }
            ProjectBytes b;
            b.raw(garbled.data(), garbled.size());
            b.save(path("garbled.qmp"));
            ProjectPtr project;
            const int result = manager->openProject(
                project, QString::fromStdString(path("garbled.qmp")), nullptr, nullptr);
            EXPECT_TRUE(result == 0 || result == 1) << "round " << round << " gave " << result;
        }
    });
}

} // namespace

} // namespace graph::test
