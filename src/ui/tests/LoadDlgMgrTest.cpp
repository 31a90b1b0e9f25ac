// Files entering the document and the document being saved, through the real
// task thread and graph facade, with the boxes answered as a user would.

#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/view/AutoLayoutDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskRepairModel.h"
#include "src/back/TaskSaveFile.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/CommandRefusal.h"

#include "support/BoxScript.h"
#include "support/GuiWatchdog.h"
#include "support/LeftoverBoxes.h"
#include "support/TaskRecorder.h"
#include "support/TimedClick.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"
#include "tasks/BlockingTask.h"

#include "ThreeMfFixtures.h"
#include "graph/src/DataCache.h"
#include "graph/src/GraphFactory.h"
#include "graph/src/MeshModel.h"
#include "graph/src/Model.h"
#include "graph/src/ModelManager.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Singleton.h"
#include "graph/src/Support.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxmesh/src/Simple3DObject.h"
#include "qxmesh/src/StlParser.h"
#include "support/QtPrinters.h"
#include "support/src/SupportStructure.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

#include <atomic>
#include <ostream>

using qxtest::TaskRecorder;
using qxtest::waitFor;

namespace {

QString text(TextId id) {
    return TextMgr::get(id);
}

// A 20 mm cube moved by (dx, dy, dz), written as binary STL; with `open`
// one face is left out, so the mesh has a hole.
bool writeCube(const QString& path, float dx, float dy, float dz, bool open = false) {
    std::shared_ptr<qxmesh::Mesh> mesh = qxmesh::Simple3DObject::makeCube(20.0f);
    for (qxmesh::Vector3& v : mesh->vertices) {
        v = qxmesh::Vector3(v.x + dx, v.y + dy, v.z + dz);
    }
    if (open) {
        mesh->indices.resize(mesh->indices.size() - 3);
        mesh->normals.pop_back();
    }
    qxmesh::MeshList meshes;
    meshes.emplace_back(mesh, qxmesh::Matrix4::identity);
    return qxmesh::STLParser().saveMesh(QFile::encodeName(path).toStdString(), meshes, true,
                                        nullptr) == 0;
}

// A mesh written as binary STL, scaled by `scale` about the origin.
bool writeMesh(const QString& path, std::shared_ptr<qxmesh::Mesh> mesh,
               const qxmesh::Vector3& scale = qxmesh::Vector3(1, 1, 1)) {
    for (qxmesh::Vector3& v : mesh->vertices) {
        v = qxmesh::Vector3(v.x * scale.x, v.y * scale.y, v.z * scale.z);
    }
    qxmesh::MeshList meshes;
    meshes.emplace_back(mesh, qxmesh::Matrix4::identity);
    return qxmesh::STLParser().saveMesh(QFile::encodeName(path).toStdString(), meshes, true,
                                        nullptr) == 0;
}

// A 20 mm cube whose first facet has its first corner on another corner of
// the cube, as where one vertex was typed wrong: that facet crosses the cube
// and the edges around the corner it left are open.
bool writeCubeWithStrayCorner(const QString& path) {
    std::shared_ptr<qxmesh::Mesh> mesh = qxmesh::Simple3DObject::makeCube(20.0f);
    mesh->indices[0] = 4;
    qxmesh::MeshList meshes;
    meshes.emplace_back(mesh, qxmesh::Matrix4::identity);
    return qxmesh::STLParser().saveMesh(QFile::encodeName(path).toStdString(), meshes, true,
                                        nullptr) == 0;
}

// A 20 mm box with an inner wall across its middle, written as a CAD
// exporter writes it: every flat side (a 2 x 2 grid of quads) and the wall on
// vertices of its own. Where the sides meet, the repair joins their vertices,
// and the wall's rim then gives edges a third face that no side had.
bool writeWalledBoxBySides(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    QTextStream out(&file);
    int written = 0;
    // A plane at `at` across `axis`, its quads wound about `sign` times the axis.
    auto plane = [&](int axis, float at, int sign) {
        const int u = (axis + (sign > 0 ? 1 : 2)) % 3;
        const int v = (axis + (sign > 0 ? 2 : 1)) % 3;
        const int first = written + 1;
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                float p[3];
                p[axis] = at;
                p[u] = -10.0f + 10.0f * float(i);
                p[v] = -10.0f + 10.0f * float(j);
                out << "v " << p[0] << ' ' << p[1] << ' ' << p[2] << '\n';
                ++written;
            }
        }
        for (int j = 0; j < 2; ++j) {
            for (int i = 0; i < 2; ++i) {
                const int a = first + 3 * j + i;
                out << "f " << a << ' ' << a + 1 << ' ' << a + 4 << '\n';
                out << "f " << a << ' ' << a + 4 << ' ' << a + 3 << '\n';
            }
        }
    };
    for (int axis = 0; axis < 3; ++axis) {
        plane(axis, 10.0f, 1);
        plane(axis, -10.0f, -1);
    }
    plane(0, 0.0f, 1);
    return out.status() == QTextStream::Ok;
}

// A modal dialog or box still open some seconds after the script's last
// answer is closed and named: a case whose dialog took an answer for
// something else fails instead of hanging in that dialog.
class LeftOpenGuard : public QObject {
public:
    // Watches from the next modal answer on.
    BoxScript::Step after(BoxScript::Step step, int ms = 3000) {
        return [this, step = std::move(step), ms](QWidget* w) {
            step(w);
            QTimer::singleShot(ms, this, [this] { closeWhatIsOpen(); });
        };
    }
    QString leftOpen;

private:
    void closeWhatIsOpen() { leftOpen += hideLeftoverModals().join(QStringLiteral(", ")); }
};

// A task's signals without its progress reports.
std::vector<std::string> withoutProgress(const std::vector<std::string>& events) {
    std::vector<std::string> ends;
    for (const std::string& e : events) {
        if (e.rfind("updated", 0) != 0) {
            ends.push_back(e);
        }
    }
    return ends;
}

const void* vertexData(const std::shared_ptr<graph::Model>& model) {
    return graph::PublicFunc::modelToMeshModel(model)->mesh()->vertices.data();
}

graph::ModelManager* modelManager() {
    static graph::ModelManager* manager = graph::GraphFactory().createModelManager();
    return manager;
}

class LoadDlgMgrTest : public testing::Test {
protected:
    void SetUp() override {
        m_graph = qxtest::viewFacade();
        ensureUiApp();
        ASSERT_TRUE(m_tmp.isValid());
        UiStateMgr::instance()->setUiMode(UiModeModel, nullptr);
        m_graph->newProj();
        m_mgr = LoadDlgMgr::instance();
        LoadDlgMgr::loadTask().setObjectName(QStringLiteral("load"));
        LoadDlgMgr::saveTask().setObjectName(QStringLiteral("save"));
        ConfigMgr::instance()->autoLayout = true;
        // Nothing held from before; the window watches its input from its
        // first command on, so from here on.
        CommandRefusal::dropWaiting();
    }

    // Each case ends with the task thread idle and no command held for it:
    // a load still waiting would run into the next case.
    void TearDown() override {
        EXPECT_TRUE(waitFor(settled))
            << "still waiting: " << testing::PrintToString(CommandRefusal::waitingKeys());
        CommandRefusal::dropWaiting();
        QCoreApplication::processEvents();
    }

    // No task runs and no command waits for one.
    static bool settled() {
        return !TaskMgr::instance()->isBusy() && CommandRefusal::waitingKeys().empty();
    }

    QString file(const char* name) const { return m_tmp.filePath(QString::fromLatin1(name)); }
    // The cube of "part.stl" loaded with one support of the given kind.
    void loadPartWithSupport(int supportType) {
        ASSERT_TRUE(writeCube(file("part.stl"), 0, 0, 0));
        BoxScript load;
        ASSERT_TRUE(loadAndWait({file("part.stl")}, load));
        const GraphMgr::Models all = models();
        ASSERT_EQ(all.size(), 1u);
        support::SupportStructure structure;
        structure.points = {qxmesh::Vector3(2, 2, 5), qxmesh::Vector3(-2, -2, 0)};
        structure.meshes.emplace_back(qxmesh::Simple3DObject::makeCube(4.0f),
                                      qxmesh::Matrix4::identity);
        all.front()->addSupport(std::make_shared<graph::Support>(
            structure, graph::Support::Param(supportType, 2.0f, 0.6f, 3.6f, -1.0f)));
        ASSERT_EQ(m_graph->getModelSupportCnt(), 1);
    }

    // Makes `type` the document's support kind, as a support-editing phase
    // that made that kind leaves it; gives back the parameters before.
    static support::SupportParam useSupportType(int type) {
        auto* cache = graph::Singleton<graph::DataCache>::instance();
        const support::SupportParam saved = cache->supportParam();
        support::SupportParam param = saved;
        param.type = type;
        cache->setSupportParam(param);
        return saved;
    }

    // Dispatches `files` and waits for the load task's end (with the boxes
    // the load brings up answered by `script`).
    bool loadAndWait(const QStringList& files, BoxScript& script) {
        m_recorder.clear();
        if (!m_mgr->loadFile(files)) {
            return false;
        }
        const bool stopped = m_recorder.waitStoped(LoadDlgMgr::loadTask());
        // The models' own signals come after the task's stop.
        waitFor([&] { return script.done(); }, 2000);
        QCoreApplication::processEvents();
        return stopped;
    }

    // Asks the save question and waits for its answer (the boxes answered by
    // the caller's script); a question that never answers fails the test.
    bool askSave(const QString& question) {
        auto answer = std::make_shared<int>(-1);
        m_mgr->questionSaveAndWait(question, [answer](bool goOn) {
            EXPECT_EQ(*answer, -1) << "answered twice";
            *answer = goOn ? 1 : 0;
        });
        if (!waitFor([&] { return *answer != -1; }, 30000)) {
            ADD_FAILURE() << "the save question gave no answer";
        }
        return *answer == 1;
    }

    std::vector<std::string> started() const {
        std::vector<std::string> runs;
        for (const std::string& e : m_recorder.events) {
            if (e.rfind("started", 0) == 0) {
                runs.push_back(e);
            }
        }
        return runs;
    }

    // Holds the load task after its first file until `go` holds (half a
    // minute at most): the window takes that file's models in while the load
    // still runs, however fast this machine reads the others.
    static QMetaObject::Connection holdAfterFirstFile(const std::atomic<bool>& go) {
        auto opened = std::make_shared<int>(0);
        return QObject::connect(
            &LoadDlgMgr::loadTask(), &TaskLoadFile::fileOpened, &LoadDlgMgr::loadTask(),
            [opened, &go](const QString&) {
                if (++*opened != 1) {
                    return;
                }
                const QDeadlineTimer limit(30000);
                while (!go && !limit.hasExpired()) {
                    QThread::msleep(1);
                }
            },
            Qt::DirectConnection);
    }

    // A 3MF file of three objects, the second with a hole; empty on failure.
    QString threeObjects() {
        GraphMgr::Models parts;
        const float offsets[] = {0, 30, -30};
        for (int i = 0; i < 3; ++i) {
            const QString path = file("part.stl");
            if (!writeCube(path, offsets[i], 0, 0, i == 1)) {
                return QString();
            }
            const GraphMgr::Models read = qxtest::loadOnWorker(path);
            if (read.size() != 1) {
                return QString();
            }
            parts.push_back(read.front());
        }
        const QString three = file("three.3mf");
        return modelManager()->saveMesh(three, parts, false, true, nullptr, nullptr) == 0
                   ? three
                   : QString();
    }

    // A 3MF file of 20 mm cubes standing on the plate at these x; empty on
    // failure.
    QString cubesFile(const char* name, const std::vector<float>& xs) {
        GraphMgr::Models parts;
        for (float x : xs) {
            const QString path = file("cube part.stl");
            if (!writeCube(path, x, 0, 10)) {
                return QString();
            }
            const GraphMgr::Models read = qxtest::loadOnWorker(path);
            if (read.size() != 1) {
                return QString();
            }
            parts.push_back(read.front());
        }
        const QString path = file(name);
        return modelManager()->saveMesh(path, parts, false, true, nullptr, nullptr) == 0
                   ? path
                   : QString();
    }

    GraphMgr::Models models() const {
        GraphMgr::Models all;
        m_graph->getModelList(all);
        return all;
    }

    GraphMgr* m_graph = nullptr;
    LoadDlgMgr* m_mgr = nullptr;
    QTemporaryDir m_tmp;
    TaskRecorder m_recorder;
};

TEST_F(LoadDlgMgrTest, MeshesLoadInOneRunAnnouncedFileByFileInOrder) {
    ASSERT_TRUE(writeCube(file("b.stl"), 0, 0, 0));
    ASSERT_TRUE(writeCube(file("a.stl"), 0, 0, 0));
    // A one-extruder machine puts new models on the right extruder, whatever
    // the user prefers.
    ConfigMgr::instance()->defExtruder = 1;
    QSignalSpy loaded(m_mgr, &LoadDlgMgr::fileLoaded);
    BoxScript script;
    ASSERT_TRUE(loadAndWait({file("b.stl"), file("a.stl")}, script));
    EXPECT_EQ(started(), std::vector<std::string>{"started load"});
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[0][0].toString(), file("b.stl"));
    EXPECT_EQ(loaded[1][0].toString(), file("a.stl"));
    const GraphMgr::Models all = models();
    ASSERT_EQ(all.size(), 2u);
    for (const auto& model : all) {
        EXPECT_EQ(m_graph->getModelExtruder(model), graph::ET_RIGHT);
    }
    EXPECT_TRUE(script.seen.empty()) << script.seen.front().text.toStdString();
    ConfigMgr::instance()->defExtruder = 0;
}

// A load asked for while a task runs is told to wait and is carried out
// once the task has ended; asked for again by the second click of a double
// click, it loads once. The clicks carry the window system's times, which
// make them a double click however late a busy machine hands them over.
TEST_F(LoadDlgMgrTest, ALoadAskedForWhileATaskRunsFollowsOnceItHasEnded) {
    ASSERT_TRUE(writeCube(file("cube.stl"), 0, 0, 0));
    BlockingTask blocker;
    ASSERT_TRUE(blocker.start());
    QSignalSpy loaded(m_mgr, &LoadDlgMgr::fileLoaded);
    QPushButton load(QStringLiteral("Load"));
    bool started = false;
    QObject::connect(&load, &QPushButton::clicked,
                     [&] { started = m_mgr->loadFile(file("cube.stl")); });
    const unsigned long firstAt = 7000000;
    const unsigned long secondAt = firstAt + unsigned(QApplication::doubleClickInterval() / 2);
    // The second click is the first press again: no second notice.
    for (const unsigned long at : {firstAt, secondAt}) {
        BoxScript script({BoxScript::click("OK")});
        started = true;
        clickAt(&load, at);
        EXPECT_FALSE(started);
        ASSERT_EQ(script.seen.size(), at == firstAt ? 1u : 0u);
        if (at == firstAt) {
            EXPECT_EQ(script.seen[0].title, text(TextId::TitleInformation));
            EXPECT_EQ(script.seen[0].text, text(TextId::MsgLastTaskProgressPending));
        }
    }
    EXPECT_EQ(CommandRefusal::waitingKeys().size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_EQ(loaded.size(), 0) << "nothing loads while the task runs";
    EXPECT_EQ(models().size(), 0u);
    blocker.release();
    ASSERT_TRUE(waitFor([&] { return loaded.size() == 1; }));
    ASSERT_TRUE(waitFor(settled));
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(models().size(), 1u);
}

namespace {

// Where a box stands, to 0.01 mm.
std::string at(const qxmesh::Vector3& corner) {
    return QStringLiteral("%1 %2 %3")
        .arg(double(corner.x), 0, 'f', 2)
        .arg(double(corner.y), 0, 'f', 2)
        .arg(double(corner.z), 0, 'f', 2)
        .toStdString();
}

// Whether the footprints of two boxes meet.
bool meetXY(const qxmesh::AABB& a, const qxmesh::AABB& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

// Every model of a load stands on the plate apart from the others, whatever
// the repair question was answered. The defective model comes first and the
// answer comes once the load has ended, as a user reading the question
// gives it: the repair then reads the document while the other files' models
// still wait for their places.
TEST_F(LoadDlgMgrTest, ModelsLoadedWithADefectiveOneStandApartOnThePlate) {
    ASSERT_TRUE(writeCube(file("open.stl"), 0, 0, 10, true));
    ASSERT_TRUE(writeMesh(file("cylinder.stl"), qxmesh::Simple3DObject::makeCylinder(12, 30, 48)));
    ASSERT_TRUE(writeMesh(file("ring.stl"), qxmesh::Simple3DObject::makeTorus(20, 5, 24, 24)));
    LoadDlgMgr::repairTask().setObjectName(QStringLiteral("repair"));
    for (const TextId answer : {TextId::ToolRepairModel, TextId::ToolIgnore}) {
        SCOPED_TRACE(text(answer).toStdString());
        m_graph->newProj();
        m_recorder.clear();
        const bool repair = answer == TextId::ToolRepairModel;
        std::vector<BoxScript::Step> steps{[&](QWidget* box) {
            // Read at leisure: the load has ended first.
            EXPECT_TRUE(m_recorder.waitStoped(LoadDlgMgr::loadTask()));
            BoxScript::click(text(answer))(box);
        }};
        if (repair) {
            steps.push_back(BoxScript::click("OK")); // what the repair did
        }
        BoxScript script(steps);
        ASSERT_TRUE(
            m_mgr->loadFile(QStringList{file("open.stl"), file("cylinder.stl"), file("ring.stl")}));
        if (repair) {
            ASSERT_TRUE(m_recorder.waitStoped(LoadDlgMgr::repairTask()));
        }
        ASSERT_TRUE(waitFor([&] { return script.done(); }));
        ASSERT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }));
        QCoreApplication::processEvents();
        const GraphMgr::Models all = models();
        ASSERT_EQ(all.size(), 3u);
        for (size_t i = 0; i < all.size(); ++i) {
            const std::string name = m_graph->getModelName(all[i]).toStdString();
            EXPECT_TRUE(m_graph->isModelListPosFitPlatform({all[i]})) << name;
            EXPECT_EQ(m_graph->isModelError(all[i]), !repair && name == "open.stl") << name;
            for (size_t j = i + 1; j < all.size(); ++j) {
                EXPECT_FALSE(meetXY(all[i]->allAABB(), all[j]->allAABB()))
                    << name << " meets " << m_graph->getModelName(all[j]).toStdString();
            }
        }
    }
}

// A load never moves the models that stand: its models go where the plate
// has room for them, anywhere on it, else beside it, and the window says once
// for the load how many of its models lie beyond the plate or reach above the
// machine.
TEST_F(LoadDlgMgrTest, ALoadTakesTheRoomThePlateHasAndSaysOnceWhatLiesBeyond) {
    // A bunny's size laid flat: two fit on the 220 x 220 plate only side by
    // side along its short side.
    ASSERT_TRUE(writeMesh(file("large.stl"), qxmesh::Simple3DObject::makeCube(1.0f),
                          qxmesh::Vector3(134, 81, 92)));
    // Two objects 210 mm apart: the file's group is wider than the plate,
    // each object is not.
    ASSERT_TRUE(writeCube(file("left.stl"), -105, 0, 10));
    ASSERT_TRUE(writeCube(file("right.stl"), 105, 0, 10));
    const GraphMgr::Models pair = [&] {
        GraphMgr::Models parts;
        for (const char* name : {"left.stl", "right.stl"}) {
            const GraphMgr::Models read = qxtest::loadOnWorker(file(name));
            parts.insert(parts.end(), read.begin(), read.end());
        }
        return parts;
    }();
    ASSERT_EQ(pair.size(), 2u);
    ASSERT_EQ(modelManager()->saveMesh(file("pair.3mf"), pair, false, true, nullptr, nullptr), 0);
    ASSERT_TRUE(writeMesh(file("slab.stl"), qxmesh::Simple3DObject::makeCube(1.0f),
                          qxmesh::Vector3(150, 150, 5)));
    ASSERT_TRUE(writeMesh(file("plate.stl"), qxmesh::Simple3DObject::makeCube(1.0f),
                          qxmesh::Vector3(205, 205, 5)));
    // Larger than the plate, as a 950 mm propeller or a 506 x 500 mm part.
    ASSERT_TRUE(writeMesh(file("huge.stl"), qxmesh::Simple3DObject::makeCube(1.0f),
                          qxmesh::Vector3(506, 500, 4)));
    ASSERT_TRUE(writeCube(file("cube.stl"), 0, 0, 10));
    // Taller than the 220 mm machine, standing on its largest face: a post
    // that the plate has room for, and a drum that is too wide as well.
    ASSERT_TRUE(writeMesh(file("post.stl"), qxmesh::Simple3DObject::makeCylinder(40, 300, 64)));
    ASSERT_TRUE(writeMesh(file("drum.stl"), qxmesh::Simple3DObject::makeCylinder(150, 300, 64)));

    const auto asPlaced = [](float x, float y) {
        return [x, y](GraphMgr& g) { g.movePickedModel(x, y, 0); };
    };
    struct Case {
        const char* what;
        std::vector<QStringList> before;         // loads placed first
        std::function<void(GraphMgr&)> moveLast; // the user's move of the last one, if any
        QStringList load;
        int beyond; // of the load's models, said in one box
    };
    const std::vector<Case> cases = {
        // The first stands at the centre and leaves no room of its size.
        {"a large model after another", {{file("large.stl")}}, nullptr, {file("large.stl")}, 1},
        {"a file of objects wider together than the plate", {}, nullptr, {file("pair.3mf")}, 0},
        {"such files three times, loaded together",
         {},
         nullptr,
         {file("pair.3mf"), file("pair.3mf"), file("pair.3mf")},
         0},
        {"two slabs the plate holds only one of",
         {},
         nullptr,
         {file("slab.stl"), file("slab.stl")},
         1},
        {"a model as large as the plate after others",
         {{file("cube.stl"), file("cube.stl"), file("cube.stl")}},
         nullptr,
         {file("plate.stl")},
         1},
        {"a slab with no room beside a cube the user put at X 40, Y 30",
         {{file("cube.stl")}},
         asPlaced(40, 30),
         {file("slab.stl")},
         1},
        {"a model larger than the plate, alone", {}, nullptr, {file("huge.stl")}, 1},
        {"an oversize, a large and a small one onto a plate with models in front",
         {{file("cube.stl"), file("cube.stl"), file("cube.stl")}},
         nullptr,
         {file("huge.stl"), file("large.stl"), file("cube.stl")},
         1},
        {"a model taller than the machine, alone", {}, nullptr, {file("post.stl")}, 1},
        {"a model taller than the machine and one that fits",
         {},
         nullptr,
         {file("post.stl"), file("cube.stl")},
         1},
        {"a model taller and wider than the machine", {}, nullptr, {file("drum.stl")}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_graph->newProj();
        for (const QStringList& files : c.before) {
            BoxScript script;
            ASSERT_TRUE(loadAndWait(files, script));
            ASSERT_TRUE(script.seen.empty()) << script.seen.front().text.toStdString();
        }
        if (c.moveLast) {
            const GraphMgr::Models placed = models();
            m_graph->setModelSelected({placed.back()});
            c.moveLast(*m_graph);
        }
        const GraphMgr::Models standing = models();
        std::vector<qxmesh::AABB> stood;
        for (const auto& model : standing) {
            stood.push_back(model->allAABB());
        }
        BoxScript script(c.beyond > 0 ? std::vector<BoxScript::Step>{BoxScript::click("OK")}
                                      : std::vector<BoxScript::Step>{});
        ASSERT_TRUE(loadAndWait(c.load, script));
        ASSERT_TRUE(waitFor([&] { return script.done(); }));
        QCoreApplication::processEvents();
        const GraphMgr::Models all = models();
        for (size_t i = 0; i < standing.size(); ++i) {
            EXPECT_EQ(at(stood[i].min), at(standing[i]->allAABB().min))
                << "model " << i << " of those that stood moved";
        }
        int beyond = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            const qxmesh::AABB box = all[i]->allAABB();
            beyond += box.min.x >= -110.01f && box.max.x <= 110.01f && box.min.y >= -110.01f &&
                              box.max.y <= 110.01f && box.max.z - box.min.z <= 220.01f
                          ? 0
                          : 1;
            for (size_t j = i + 1; j < all.size(); ++j) {
                EXPECT_FALSE(meetXY(all[i]->allAABB(), all[j]->allAABB())) << i << " meets " << j;
            }
        }
        EXPECT_EQ(beyond, c.beyond);
        const int loaded = int(all.size() - standing.size());
        if (c.beyond > 0) {
            ASSERT_EQ(script.seen.size(), 1u) << "one box for the load";
            EXPECT_EQ(script.seen[0].title, text(TextId::TitleInformation));
            EXPECT_EQ(script.seen[0].text,
                      text(TextId::MsgModelsBeyondPlatform).arg(c.beyond).arg(loaded));
        } else {
            EXPECT_TRUE(script.seen.empty()) << script.seen.front().text.toStdString();
        }
    }
}

// "Auto Layout All" pressed while a load runs, between its first file's models
// and the next file's, with 20 mm between the models: the arrangement stands.
// The models it arranged stay where it put them, the later files' models go
// into the room it left, and one Undo takes back those files only.
TEST_F(LoadDlgMgrTest, AnArrangementChosenDuringALoadStandsAndTheLaterFilesFillItsRoom) {
    ASSERT_TRUE(writeCube(file("cube.stl"), 0, 0, 10));
    ASSERT_TRUE(writeMesh(file("slab.stl"), qxmesh::Simple3DObject::makeCube(1.0f),
                          qxmesh::Vector3(100, 60, 5)));
    BoxScript first;
    ASSERT_TRUE(loadAndWait({file("cube.stl"), file("cube.stl")}, first));
    ASSERT_EQ(models().size(), 2u);

    AutoLayoutDlg arrange(nullptr);
    arrange.spaceBox()->setValue(20);
    // Each file's models arrive and are placed on their own: the press comes
    // right after the first file's were. The load goes on to its next file
    // only once the press was made, however fast this machine reads.
    std::vector<qxmesh::AABB> arranged;
    int arrivals = 0;
    std::atomic<bool> pressMade{false};
    const QMetaObject::Connection pressed =
        QObject::connect(m_graph, &GraphMgr::modelLoaded, m_graph, [&](const graph::ModelPtrs&) {
            if (++arrivals != 1) {
                return;
            }
            EXPECT_TRUE(TaskMgr::instance()->isBusy()) << "the load still runs";
            arrange.okButton()->click();
            for (const auto& model : models()) {
                arranged.push_back(model->allAABB());
            }
            pressMade = true;
        });
    const QMetaObject::Connection held = holdAfterFirstFile(pressMade);
    BoxScript script;
    ASSERT_TRUE(loadAndWait({file("cube.stl"), file("slab.stl"), file("cube.stl")}, script));
    QObject::disconnect(pressed);
    QObject::disconnect(held);
    EXPECT_TRUE(pressMade) << "the first file's models never reached the window";
    EXPECT_TRUE(script.seen.empty()) << script.seen.front().text.toStdString();
    ASSERT_EQ(arrivals, 3);
    ASSERT_EQ(arranged.size(), 3u);
    // The arrangement took the 20 mm asked for, not the load's 3 mm.
    const auto gap = [](const qxmesh::AABB& a, const qxmesh::AABB& b) {
        return std::max(std::max(a.min.x - b.max.x, b.min.x - a.max.x),
                        std::max(a.min.y - b.max.y, b.min.y - a.max.y));
    };
    for (size_t i = 0; i < arranged.size(); ++i) {
        for (size_t j = i + 1; j < arranged.size(); ++j) {
            EXPECT_GE(gap(arranged[i], arranged[j]), 20.0f - 1e-2f) << i << " and " << j;
        }
    }

    const GraphMgr::Models all = models();
    ASSERT_EQ(all.size(), 5u);
    for (size_t i = 0; i < arranged.size(); ++i) {
        EXPECT_EQ(at(arranged[i].min), at(all[i]->allAABB().min)) << "arranged model " << i;
    }
    for (size_t i = arranged.size(); i < all.size(); ++i) {
        const std::string name = m_graph->getModelName(all[i]).toStdString();
        EXPECT_TRUE(m_graph->isModelListPosFitPlatform({all[i]})) << name;
        for (size_t j = 0; j < all.size(); ++j) {
            if (j != i) {
                EXPECT_GE(gap(all[i]->allAABB(), all[j]->allAABB()), 3.0f - 1e-2f)
                    << name << " and model " << j;
            }
        }
    }

    // The later files are the newest step; the arrangement is the user's own.
    m_graph->undoEdit();
    QCoreApplication::processEvents();
    const GraphMgr::Models left = models();
    ASSERT_EQ(left.size(), arranged.size());
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(at(arranged[i].min), at(left[i]->allAABB().min)) << "after Undo, model " << i;
    }
}

// A load of several files picks its models once, when it ends: while its
// files come in, what was picked before stays picked, and a command pressed
// meanwhile (right after the first file's models are in) acts on that, not
// on the models the load has brought so far.
TEST_F(LoadDlgMgrTest, ALoadPicksItsModelsAtItsEndAndAPressDuringItActsOnTheEarlierPick) {
    ASSERT_TRUE(writeCube(file("cube.stl"), 0, 0, 10));
    BoxScript first;
    ASSERT_TRUE(loadAndWait({file("cube.stl")}, first));
    const GraphMgr::Models earlier = models();
    ASSERT_EQ(earlier.size(), 1u);
    const auto picked = [this] {
        GraphMgr::Models now;
        m_graph->getPickedModelList(now);
        return now;
    };
    ASSERT_EQ(picked(), earlier);

    std::vector<GraphMgr::Models> pickedAtArrivals;
    GraphMgr::Models actedOn;
    std::atomic<bool> pressMade{false};
    QObject context;
    QObject::connect(m_graph, &GraphMgr::modelLoaded, &context, [&](const graph::ModelPtrs&) {
        pickedAtArrivals.push_back(picked());
        if (pickedAtArrivals.size() != 1) {
            return;
        }
        EXPECT_TRUE(TaskMgr::instance()->isBusy()) << "the load still runs";
        const CommandRefusal::Chosen chosen = CommandRefusal::picked(TextId::MenuDuplicate);
        CommandRefusal::runWhenIdle(nullptr, "duplicate", chosen,
                                    [&actedOn, chosen] { actedOn = chosen.models; });
        pressMade = true;
    });
    const QMetaObject::Connection held = holdAfterFirstFile(pressMade);
    BoxScript script({BoxScript::click("OK")});
    ASSERT_TRUE(loadAndWait({file("cube.stl"), file("cube.stl"), file("cube.stl")}, script));
    QObject::disconnect(held);
    ASSERT_EQ(pickedAtArrivals.size(), 3u);
    for (size_t i = 0; i < pickedAtArrivals.size(); ++i) {
        EXPECT_EQ(pickedAtArrivals[i], earlier) << "picked as file " << i << " came in";
    }
    EXPECT_TRUE(waitFor([&] { return !actedOn.empty(); }));
    EXPECT_EQ(actedOn, earlier);
    // Once the load has ended, its models are picked, together.
    const GraphMgr::Models all = models();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(picked(), GraphMgr::Models(all.begin() + 1, all.end()));
    EXPECT_EQ(script.seen.size(), 1u) << "the busy box for the press";
}

// A load is one step of the history: one Undo takes back its models, their
// turns and places and the repair it asked for, leaving the plate as it
// stood; one Redo brings them back as they were.
TEST_F(LoadDlgMgrTest, OneUndoTakesBackALoadAndOneRedoBringsItBack) {
    ASSERT_TRUE(writeCube(file("cube.stl"), 0, 0, 10));
    ASSERT_TRUE(writeCube(file("open.stl"), 0, 0, 10, true));
    ASSERT_TRUE(writeMesh(file("ring.stl"), qxmesh::Simple3DObject::makeTorus(20, 5, 24, 24)));
    const QString three = threeObjects();
    ASSERT_FALSE(three.isEmpty());
    LoadDlgMgr::repairTask().setObjectName(QStringLiteral("repair"));
    struct Case {
        const char* what;
        QStringList load;
        std::vector<QString> answers; // the boxes the load brings up
        bool repaired;
    };
    const Case cases[] = {
        {"files of one and of three objects",
         {file("ring.stl"), three},
         {text(TextId::ToolIgnore)},
         false},
        {"a defective model repaired",
         {file("open.stl"), file("ring.stl")},
         {text(TextId::ToolRepairModel), "OK"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_graph->newProj();
        BoxScript first;
        ASSERT_TRUE(loadAndWait({file("cube.stl")}, first));
        const GraphMgr::Models before = models();
        ASSERT_EQ(before.size(), 1u);
        const qxmesh::AABB stood = before.front()->allAABB();

        std::vector<BoxScript::Step> steps;
        for (const QString& answer : c.answers) {
            steps.push_back(BoxScript::click(answer));
        }
        BoxScript script(steps);
        m_recorder.clear();
        ASSERT_TRUE(m_mgr->loadFile(c.load));
        ASSERT_TRUE(m_recorder.waitStoped(LoadDlgMgr::loadTask()));
        if (c.repaired) {
            ASSERT_TRUE(m_recorder.waitStoped(LoadDlgMgr::repairTask()));
        }
        ASSERT_TRUE(waitFor([&] { return script.done(); }));
        ASSERT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }));
        QCoreApplication::processEvents();
        const GraphMgr::Models loaded = models();
        ASSERT_GT(loaded.size(), before.size());
        std::vector<std::string> places;
        for (const auto& model : loaded) {
            places.push_back(at(model->allAABB().min));
            EXPECT_FALSE(c.repaired && m_graph->isModelError(model));
        }

        m_graph->undoEdit();
        QCoreApplication::processEvents();
        EXPECT_EQ(models(), before) << "one Undo takes the whole load back";
        EXPECT_EQ(at(before.front()->allAABB().min), at(stood.min));
        m_graph->redoEdit();
        QCoreApplication::processEvents();
        ASSERT_EQ(models(), loaded) << "one Redo brings it back";
        for (size_t i = 0; i < loaded.size(); ++i) {
            EXPECT_EQ(at(loaded[i]->allAABB().min), places[i]) << i;
            EXPECT_FALSE(c.repaired && m_graph->isModelError(loaded[i]));
        }
        m_graph->undoEdit();
        m_graph->undoEdit();
        EXPECT_TRUE(models().empty()) << "the first load was a step of its own";
    }
}

// The repair a load asks for starts only once its last question has been
// answered: a second defective file's question stands alone, with no repair
// running under it and no result box over it.
TEST_F(LoadDlgMgrTest, ALoadsRepairStartsAfterItsLastQuestion) {
    ASSERT_TRUE(writeCube(file("first open.stl"), 30, 0, 0, true));
    ASSERT_TRUE(writeCube(file("second open.stl"), -30, 0, 0, true));
    LoadDlgMgr::repairTask().setObjectName(QStringLiteral("repair"));
    bool repairUnderSecond = true;
    BoxScript script({[&](QWidget* box) {
                          // Read at leisure: the load has ended first.
                          EXPECT_TRUE(m_recorder.waitStoped(LoadDlgMgr::loadTask()));
                          BoxScript::click(text(TextId::ToolRepairModel))(box);
                      },
                      [&](QWidget* box) {
                          // The second question, read for a while: the poll
                          // that looks for closed dialogs comes by meanwhile.
                          repairUnderSecond = waitFor(
                              [&] {
                                  const std::vector<std::string> runs = started();
                                  return std::find(runs.begin(), runs.end(), "started repair") !=
                                         runs.end();
                              },
                              1000);
                          BoxScript::click(text(TextId::ToolRepairModel))(box);
                      },
                      BoxScript::click("OK")});
    m_recorder.clear();
    ASSERT_TRUE(m_mgr->loadFile(QStringList{file("first open.stl"), file("second open.stl")}));
    ASSERT_TRUE(waitFor([&] { return script.done(); }));
    ASSERT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }));
    EXPECT_FALSE(repairUnderSecond);
    ASSERT_EQ(script.seen.size(), 3u);
    EXPECT_TRUE(script.seen[1].text.contains("second open.stl"))
        << script.seen[1].text.toStdString();
    EXPECT_EQ(script.seen[2].text, text(TextId::MsgModelRepaired));
    EXPECT_EQ(started(), (std::vector<std::string>{"started load", "started repair"}))
        << "one repair for both";
    for (const auto& model : models()) {
        EXPECT_FALSE(m_graph->isModelError(model));
    }
}

// A picture is handed to the picture-to-relief dialog and nothing is loaded
// here: no box, no task.
TEST_F(LoadDlgMgrTest, PicturesGoToTheReliefDialogAndLoadNothing) {
    QSignalSpy loaded(m_mgr, &LoadDlgMgr::fileLoaded);
    QSignalSpy image(m_mgr, &LoadDlgMgr::imageSelected);
    m_recorder.clear();
    BoxScript script;
    EXPECT_TRUE(m_mgr->loadFile(QStringList{file("photo.PNG"), file("b.stl")}));
    EXPECT_TRUE(script.seen.empty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_recorder.events.empty());
    EXPECT_EQ(loaded.size(), 0);
    ASSERT_EQ(image.size(), 1);
    EXPECT_EQ(image[0][0].toString(), file("photo.PNG"));
}

// A project replaces the document: the save question first, then the
// project read on the task thread takes the document's place.
TEST_F(LoadDlgMgrTest, AProjectOpensInPlaceOfTheDocumentAfterTheSaveQuestion) {
    ASSERT_TRUE(writeCube(file("cube.stl"), 0, 0, 0));
    BoxScript first;
    ASSERT_TRUE(loadAndWait({file("cube.stl")}, first));
    const QString project = file("two.qmp");
    ASSERT_TRUE(loadAndWait({file("cube.stl")}, first));
    ASSERT_EQ(m_graph->getModelCnt(), 2);
    ASSERT_TRUE(m_graph->saveProj(project, QImage(), nullptr, nullptr));
    m_graph->newProj();
    BoxScript load;
    ASSERT_TRUE(loadAndWait({file("cube.stl")}, load));
    ASSERT_TRUE(m_graph->isDirty());

    QSignalSpy loaded(m_mgr, &LoadDlgMgr::fileLoaded);
    BoxScript script({BoxScript::click(text(TextId::DlgNo))});
    ASSERT_TRUE(loadAndWait({project}, script));
    ASSERT_EQ(script.seen.size(), 1u);
    EXPECT_EQ(script.seen[0].text, text(TextId::MsgSaveChangesFileBefore));
    EXPECT_EQ(m_graph->getModelCnt(), 2);
    EXPECT_EQ(m_graph->getProjectName(), project);
    EXPECT_FALSE(m_graph->isDirty());
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0][0].toString(), project);
}

TEST_F(LoadDlgMgrTest, AModelOffThePlatformIsPutOnItOnlyWhenTheUserSaysYes) {
    ConfigMgr::instance()->autoLayout = false;
    ASSERT_TRUE(writeCube(file("far.stl"), 900, 0, 40));
    struct Case {
        const char* answer;
        bool fits;
    };
    for (const Case& c : {Case{"No", false}, Case{"Yes", true}}) {
        m_graph->newProj();
        BoxScript script({BoxScript::click(QString::fromLatin1(c.answer))});
        ASSERT_TRUE(loadAndWait({file("far.stl")}, script)) << c.answer;
        ASSERT_EQ(script.seen.size(), 1u) << c.answer;
        EXPECT_EQ(script.seen[0].title, text(TextId::TitleInformation));
        EXPECT_EQ(script.seen[0].text, text(TextId::MsgModelOffPlatformPut));
        const GraphMgr::Models all = models();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(m_graph->isModelListPosFitPlatform(all), c.fits) << c.answer;
    }
    ConfigMgr::instance()->autoLayout = true;
}

// Without the automatic layout, "put it on the platform" moves a file's
// models together to the middle of the plate: it is offered only where that
// makes them fit. A model larger than the machine, or a file's objects that
// each fit but together are wider than the plate, are not offered it: the
// load's notice counts once those of them that lie beyond, and they stay
// where their file put them. Models that centring brings onto the plate are
// still offered it.
TEST_F(LoadDlgMgrTest, ModelsThatCentringWouldNotMakeFitAreToldNotOfferedThePlatform) {
    struct LayoutBack {
        ~LayoutBack() { ConfigMgr::instance()->autoLayout = true; }
    } layoutBack;
    ConfigMgr::instance()->autoLayout = false;
    const auto writeCylinder = [](const QString& path, float radius, float x) {
        std::shared_ptr<qxmesh::Mesh> mesh = qxmesh::Simple3DObject::makeCylinder(radius, 300, 64);
        for (qxmesh::Vector3& v : mesh->vertices) {
            v.x += x;
        }
        return writeMesh(path, mesh);
    };
    ASSERT_TRUE(writeCylinder(file("post.stl"), 40, 0));
    ASSERT_TRUE(writeCylinder(file("farpost.stl"), 40, 900));
    ASSERT_TRUE(writeCylinder(file("drum.stl"), 150, 0));
    ASSERT_TRUE(writeCube(file("far.stl"), 900, 0, 40));
    // 3MF files of 20 mm cubes at these x, each of them smaller than the
    // 220 mm plate.
    const QString wide = cubesFile("wide.3mf", {-105, 105});
    const QString wideBeside = cubesFile("wide beside.3mf", {800, 1010});
    const QString halfOn = cubesFile("half on.3mf", {0, 210});
    const QString row = cubesFile("row.3mf", {870, 900, 930});
    for (const QString& made : {wide, wideBeside, halfOn, row}) {
        ASSERT_FALSE(made.isEmpty());
    }
    struct Case {
        const char* what;
        QStringList load;
        std::vector<QString> answers; // the buttons clicked, in order
        std::vector<QString> texts;   // the boxes' texts
        std::vector<float> x;         // each model's centre afterwards
        int outside;                  // models beyond the machine afterwards
    };
    const QString put = text(TextId::MsgModelOffPlatformPut);
    const auto beyond = [](int n, int of) {
        return text(TextId::MsgModelsBeyondPlatform).arg(n).arg(of);
    };
    const std::vector<Case> cases = {
        {"taller than the machine, in the middle",
         {file("post.stl")},
         {"OK"},
         {beyond(1, 1)},
         {0},
         1},
        {"taller than the machine, beside the plate",
         {file("farpost.stl")},
         {"OK"},
         {beyond(1, 1)},
         {900},
         1},
        {"taller and wider than the machine", {file("drum.stl")}, {"OK"}, {beyond(1, 1)}, {0}, 1},
        {"taller than the machine, with a cube beside the plate",
         {file("far.stl"), file("farpost.stl")},
         {"No", "OK"},
         {put, beyond(1, 2)},
         {900, 900},
         2},
        {"objects together wider than the plate, about its middle",
         {wide},
         {"OK"},
         {beyond(2, 2)},
         {-105, 105},
         2},
        {"objects together wider than the plate, beside it",
         {wideBeside},
         {"OK"},
         {beyond(2, 2)},
         {800, 1010},
         2},
        {"objects together wider than the plate, one on it",
         {halfOn},
         {"OK"},
         {beyond(1, 2)},
         {0, 210},
         1},
        {"objects that together fit, beside the plate", {row}, {"Yes"}, {put}, {-30, 0, 30}, 0},
        {"those and objects together too wide, loaded together",
         {row, wide},
         {"Yes", "OK"},
         {put, beyond(2, 5)},
         {-30, 0, 30, -105, 105},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_graph->newProj();
        // A box without the button meant for it is closed as Escape closes
        // it, and one left open after the last answer is closed too: a box
        // that should not have come fails the case instead of hanging it.
        LeftOpenGuard guard;
        BoxScript script;
        for (size_t i = 0; i < c.answers.size(); ++i) {
            BoxScript::Step step = [click = BoxScript::click(c.answers[i])](QWidget* box) {
                click(box);
                if (box->isVisible()) {
                    QMetaObject::invokeMethod(box, "reject");
                }
            };
            script.add(i + 1 == c.answers.size() ? guard.after(step) : step);
        }
        ASSERT_TRUE(loadAndWait(c.load, script));
        waitFor([&] { return script.done(); }, 5000);
        QCoreApplication::processEvents();
        std::vector<QString> texts;
        for (const SeenBox& box : script.seen) {
            EXPECT_EQ(box.title, text(TextId::TitleInformation));
            texts.push_back(box.text);
        }
        EXPECT_EQ(texts, c.texts);
        const GraphMgr::Models all = models();
        ASSERT_EQ(all.size(), c.x.size());
        int outside = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            const qxmesh::AABB box = all[i]->allAABB();
            EXPECT_NEAR(box.getCenter().x, c.x[i], 0.5) << i;
            outside += box.min.x >= -110.01f && box.max.x <= 110.01f && box.min.y >= -110.01f &&
                               box.max.y <= 110.01f && box.max.z - box.min.z <= 220.01f
                           ? 0
                           : 1;
        }
        EXPECT_EQ(outside, c.outside);
    }
}

TEST_F(LoadDlgMgrTest, AutomaticLayoutArrangesNewModelsWithoutAsking) {
    ASSERT_TRUE(writeCube(file("far.stl"), 900, 0, 40));
    BoxScript script;
    ASSERT_TRUE(loadAndWait({file("far.stl")}, script));
    EXPECT_TRUE(script.seen.empty()) << script.seen.front().text.toStdString();
    const GraphMgr::Models all = models();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(m_graph->isModelListPosFitPlatform(all));
}

TEST_F(LoadDlgMgrTest, DeletingDefectiveModelsDeletesTheWholeLoadIgnoringKeepsIt) {
    const QString three = threeObjects();
    ASSERT_FALSE(three.isEmpty());
    struct Case {
        TextId button;
        size_t left;
    };
    for (const Case& c : {Case{TextId::ToolDeleteModel, 0}, Case{TextId::ToolIgnore, 3}}) {
        m_graph->newProj();
        BoxScript script({BoxScript::click(text(c.button))});
        ASSERT_TRUE(loadAndWait({three}, script));
        ASSERT_EQ(script.seen.size(), 1u);
        EXPECT_EQ(script.seen[0].title, text(TextId::TitleWarning));
        // The line of the question, then the one defective object's name.
        EXPECT_TRUE(script.seen[0].text.startsWith(text(TextId::MsgErrorsOccuredModel) + "\n\n"))
            << script.seen[0].text.toStdString();
        EXPECT_EQ(script.seen[0].text.count(text(TextId::MsgDefectiveModelName).arg("")), 1)
            << script.seen[0].text.toStdString();
        EXPECT_EQ(script.seen[0].buttons,
                  (QStringList{text(TextId::ToolRepairModel), text(TextId::ToolDeleteModel),
                               text(TextId::ToolIgnore)}));
        EXPECT_EQ(models().size(), c.left) << text(c.button).toStdString();
    }
}

// The repair question names, under its line, the model it is about: a load
// of several files asks for each defective one.
TEST_F(LoadDlgMgrTest, TheRepairQuestionNamesTheDefectiveModel) {
    ASSERT_TRUE(writeCube(file("sound.stl"), 0, 0, 0));
    ASSERT_TRUE(writeCube(file("left open.stl"), 30, 0, 0, true));
    ASSERT_TRUE(writeCube(file("right open.stl"), -30, 0, 0, true));
    BoxScript script(
        {BoxScript::click(text(TextId::ToolIgnore)), BoxScript::click(text(TextId::ToolIgnore))});
    ASSERT_TRUE(
        loadAndWait({file("sound.stl"), file("left open.stl"), file("right open.stl")}, script));
    ASSERT_EQ(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[0].text.toStdString(),
              "Errors has occured to the model. You can\n\nDefective model: left open.stl");
    EXPECT_EQ(script.seen[1].text.toStdString(),
              "Errors has occured to the model. You can\n\nDefective model: right open.stl");
    EXPECT_EQ(models().size(), 3u);
}

// What a reader left out of a file is told before anything else; a model the
// gaps left open then goes through the repair question as any defect does.
TEST_F(LoadDlgMgrTest, WhatAFileLostIsToldBeforeTheRepairQuestion) {
    // A closed tetrahedron, one more face on a point that is no number, and
    // a face line naming a vertex the file does not have.
    QFile obj(file("lost.obj"));
    ASSERT_TRUE(obj.open(QIODevice::WriteOnly));
    obj.write("v 0 0 0\nv 10 0 0\nv 0 10 0\nv 0 0 10\nv nan 0 0\n"
              "f 1 3 2\nf 1 2 4\nf 2 3 4\nf 1 4 3\nf 1 2 5\nf 1 2 9\n");
    obj.close();
    // A closed tetrahedron and a face line naming a vertex the file does not have.
    QFile badLine(file("badline.obj"));
    ASSERT_TRUE(badLine.open(QIODevice::WriteOnly));
    badLine.write("v 0 0 0\nv 10 0 0\nv 0 10 0\nv 0 0 10\n"
                  "f 1 3 2\nf 1 2 4\nf 2 3 4\nf 1 4 3\nf 1 2 9\n");
    badLine.close();
    // A cube whose last facet lies on a point beyond a kilometre: open now.
    ASSERT_TRUE(writeCube(file("far.stl"), 0, 0, 0));
    QFile stl(file("far.stl"));
    ASSERT_TRUE(stl.open(QIODevice::ReadWrite));
    ASSERT_TRUE(stl.seek(84 + 11 * 50 + 12));
    const float far = 5e6f;
    stl.write(reinterpret_cast<const char*>(&far), sizeof far);
    stl.close();
    // A cube cut short in its eleventh facet: two of its twelve are missing.
    // The same with a far point in its fourth facet as well: both are told,
    // in one box.
    for (const bool withFar : {false, true}) {
        const QString name = file(withFar ? "cutfar.stl" : "cut.stl");
        ASSERT_TRUE(writeCube(name, 0, 0, 0));
        QFile cut(name);
        ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
        if (withFar) {
            ASSERT_TRUE(cut.seek(84 + 3 * 50 + 12));
            cut.write(reinterpret_cast<const char*>(&far), sizeof far);
        }
        ASSERT_TRUE(cut.resize(84 + 10 * 50 + 30));
        cut.close();
    }
    const QString cutShort = text(TextId::MsgModelCutShort).arg(2);
    // A closed tetrahedron with two more faces on a point that is no number:
    // a 3MF file has faces to leave out but no lines.
    ASSERT_TRUE(
        threemf::write(file("far.3mf").toStdString(),
                       threemf::mesh(1,
                                     {"x=\"0\" y=\"0\" z=\"0\"", "x=\"10\" y=\"0\" z=\"0\"",
                                      "x=\"0\" y=\"10\" z=\"0\"", "x=\"0\" y=\"0\" z=\"10\"",
                                      "x=\"0\" y=\"nan\" z=\"0\""},
                                     {"v1=\"0\" v2=\"2\" v3=\"1\"", "v1=\"0\" v2=\"1\" v3=\"3\"",
                                      "v1=\"1\" v2=\"2\" v3=\"3\"", "v1=\"0\" v2=\"3\" v3=\"2\"",
                                      "v1=\"0\" v2=\"1\" v3=\"4\"", "v1=\"4\" v2=\"2\" v3=\"3\""}),
                       "<item objectid=\"1\"/>"));

    struct Case {
        const char* name;
        QString told;
        bool repairAsked;
    };
    // Only what was lost is counted: no "0 lines" for a file without lost lines.
    const Case cases[] = {
        {"lost.obj", text(TextId::MsgModelPartlyRead).arg(1).arg(1), false},
        {"badline.obj", text(TextId::MsgModelPartlyReadLines).arg(1), false},
        {"far.stl", text(TextId::MsgModelPartlyReadFaces).arg(1), true},
        {"far.3mf", text(TextId::MsgModelPartlyReadFaces).arg(2), false},
        {"cut.stl", cutShort, true},
        {"cutfar.stl", cutShort + "\n\n" + text(TextId::MsgModelPartlyReadFaces).arg(1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_graph->newProj();
        BoxScript script({BoxScript::click("OK"), BoxScript::click(text(TextId::ToolIgnore))});
        ASSERT_TRUE(loadAndWait({file(c.name)}, script));
        ASSERT_EQ(script.seen.size(), c.repairAsked ? 2u : 1u);
        EXPECT_EQ(script.seen[0].title, text(TextId::TitleWarning));
        EXPECT_EQ(script.seen[0].text, file(c.name) + "\n\n" + c.told);
        if (c.repairAsked) {
            EXPECT_EQ(script.seen[1].text, text(TextId::MsgErrorsOccuredModel) + "\n\n" +
                                               text(TextId::MsgDefectiveModelName).arg(c.name));
        }
        EXPECT_EQ(models().size(), 1u);
    }

    // Files loaded at once: each box names the file whose loss it tells.
    m_graph->newProj();
    BoxScript script({BoxScript::click("OK"), BoxScript::click("OK"), BoxScript::click("OK"),
                      BoxScript::click(text(TextId::ToolIgnore))});
    ASSERT_TRUE(loadAndWait({file("far.3mf"), file("badline.obj"), file("far.stl")}, script));
    std::vector<QString> warnings;
    for (const SeenBox& box : script.seen) {
        if (box.title == text(TextId::TitleWarning) &&
            !box.buttons.contains(text(TextId::ToolIgnore))) {
            warnings.push_back(box.text);
        }
    }
    EXPECT_EQ(warnings,
              (std::vector<QString>{
                  file("far.3mf") + "\n\n" + text(TextId::MsgModelPartlyReadFaces).arg(2),
                  file("badline.obj") + "\n\n" + text(TextId::MsgModelPartlyReadLines).arg(1),
                  file("far.stl") + "\n\n" + text(TextId::MsgModelPartlyReadFaces).arg(1)}));
    EXPECT_EQ(models().size(), 3u);
}

// The answer usually comes while the task thread still works: the repair
// then starts once it is idle instead of being dropped.
TEST_F(LoadDlgMgrTest, ARepairAskedForWhileTheThreadIsBusyRunsOnceItIsIdle) {
    const QString three = threeObjects();
    ASSERT_FALSE(three.isEmpty());
    LoadDlgMgr::repairTask().setObjectName(QStringLiteral("repair"));
    BlockingTask blocker;
    bool busyWhenAnswered = false;
    // The sound models' vertex arrays: a repair would put new ones in place.
    std::vector<std::pair<std::shared_ptr<graph::Model>, const void*>> sound;
    BoxScript script({[&](QWidget* box) {
                          for (const auto& model : models()) {
                              if (!m_graph->isModelError(model)) {
                                  sound.emplace_back(model, vertexData(model));
                              }
                          }
                          blocker.start();
                          busyWhenAnswered = TaskMgr::instance()->isBusy();
                          BoxScript::click(text(TextId::ToolRepairModel))(box);
                      },
                      BoxScript::click("OK")});
    m_recorder.clear();
    ASSERT_TRUE(m_mgr->loadFile(QStringList{three}));
    ASSERT_TRUE(waitFor([&] { return script.seen.size() == 1; }));
    EXPECT_TRUE(busyWhenAnswered);
    blocker.release();
    ASSERT_TRUE(m_recorder.waitStoped(LoadDlgMgr::repairTask()));
    ASSERT_TRUE(waitFor([&] { return script.done(); }));
    ASSERT_EQ(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[1].title, text(TextId::TitleInformation));
    EXPECT_EQ(script.seen[1].text, text(TextId::MsgModelRepaired));
    EXPECT_EQ(withoutProgress(m_recorder.of(LoadDlgMgr::repairTask())),
              (std::vector<std::string>{"started repair", "finished repair", "stoped repair"}));
    const GraphMgr::Models all = models();
    ASSERT_EQ(all.size(), 3u);
    for (const auto& model : all) {
        EXPECT_FALSE(m_graph->isModelError(model));
    }
    ASSERT_EQ(sound.size(), 2u);
    for (const auto& [model, vertices] : sound) {
        EXPECT_EQ(vertexData(model), vertices) << "a sound model was repaired";
    }
}

// The box after a repair says what the repair did, and the error mark (the
// red outline of the window) stays exactly on the models still defective: a
// model mended whole is "repaired"; a part that repairing would have made
// worse is kept as it came in and counted; a model the repair could not
// mend fully is told so.
TEST_F(LoadDlgMgrTest, TheBoxAfterARepairSaysWhatTheRepairDid) {
    LoadDlgMgr::repairTask().setObjectName(QStringLiteral("repair"));
    struct Case {
        const char* name;
        const char* file;
        bool (*write)(const QString& path);
        QString told;
        bool defective;
    };
    const Case cases[] = {
        {"a cube with a facet missing", "open.stl",
         [](const QString& path) { return writeCube(path, 0, 0, 0, true); },
         text(TextId::MsgModelRepaired), false},
        {"a box with an inner wall, written side by side", "walled.obj", &writeWalledBoxBySides,
         text(TextId::MsgModelPartsKeptUnrepaired).arg(1), true},
        {"a cube with a facet's corner on the wrong vertex", "stray.stl", &writeCubeWithStrayCorner,
         text(TextId::MsgModelDefectsRemain), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_graph->newProj();
        ASSERT_TRUE(c.write(file(c.file)));
        BoxScript script({BoxScript::click(text(TextId::ToolRepairModel)), BoxScript::click("OK")});
        m_recorder.clear();
        ASSERT_TRUE(m_mgr->loadFile(QStringList{file(c.file)}));
        ASSERT_TRUE(waitFor([&] { return script.done(); }));
        ASSERT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }));
        ASSERT_EQ(script.seen.size(), 2u);
        EXPECT_EQ(script.seen[0].text, text(TextId::MsgErrorsOccuredModel) + "\n\n" +
                                           text(TextId::MsgDefectiveModelName).arg(c.file));
        EXPECT_EQ(script.seen[1].title, text(TextId::TitleInformation));
        EXPECT_EQ(script.seen[1].text.toStdString(), c.told.toStdString());
        EXPECT_EQ(withoutProgress(m_recorder.of(LoadDlgMgr::repairTask())),
                  (std::vector<std::string>{"started repair", "finished repair", "stoped repair"}));
        const GraphMgr::Models all = models();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(m_graph->isModelError(all.front()), c.defective);
    }
}

// Lowers the soft limit on the size of files this process writes while it
// lives; a write past it fails instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

TEST_F(LoadDlgMgrTest, TheSaveQuestionOnlyLetsTheCallerGoOnWhenNothingIsLost) {
    // Nothing changed: no question.
    {
        BoxScript script;
        EXPECT_TRUE(askSave(QString()));
        QCoreApplication::processEvents();
        EXPECT_TRUE(script.seen.empty());
    }
    ASSERT_TRUE(writeCube(file("cube.stl"), 0, 0, 0));
    BoxScript load;
    ASSERT_TRUE(loadAndWait({file("cube.stl")}, load));
    ASSERT_TRUE(m_graph->isDirty());

    struct Case {
        TextId answer;
        bool goOn;
        QString notice;
    };
    const Case cases[] = {
        {TextId::DlgNo, true, QString()},
        {TextId::ToolCancel, false, QString()},
    };
    for (const Case& c : cases) {
        BoxScript script({BoxScript::click(text(c.answer)), BoxScript::click("OK")});
        EXPECT_EQ(askSave(QString()), c.goOn) << text(c.answer).toStdString();
        ASSERT_GE(script.seen.size(), 1u);
        EXPECT_EQ(script.seen[0].title, text(TextId::TitleInformation));
        EXPECT_EQ(script.seen[0].text, text(TextId::MsgSaveChangesFileBefore));
        EXPECT_EQ(script.seen[0].buttons, (QStringList{text(TextId::DlgYes), text(TextId::DlgNo),
                                                       text(TextId::ToolCancel)}));
        if (c.notice.isEmpty()) {
            EXPECT_EQ(script.seen.size(), 1u);
        } else {
            ASSERT_EQ(script.seen.size(), 2u);
            EXPECT_EQ(script.seen[1].text, c.notice);
        }
    }

    // "Yes" on a project never saved asks for a path: Cancel there keeps the
    // document; a save that fails lets nothing go on once its task has
    // stopped; one that succeeds does.
    ASSERT_TRUE(m_graph->isProjNew());
    {
        BoxScript script({BoxScript::click(text(TextId::DlgYes)), BoxScript::reject()});
        EXPECT_FALSE(askSave(QString()));
        EXPECT_TRUE(script.done()) << "the question, then the path dialog";
        EXPECT_TRUE(m_graph->isDirty());
    }
    {
        // A file-size limit far below the project: every write past it
        // fails, as on a full disk.
        const QString nowhere = file("failed.qmp");
        FileSizeLimit limit(1024);
        BoxScript script({BoxScript::click(text(TextId::DlgYes)), BoxScript::choose({nowhere}),
                          BoxScript::click("OK")});
        m_recorder.clear();
        EXPECT_FALSE(askSave(QString()));
        ASSERT_FALSE(m_recorder.of(LoadDlgMgr::saveTask()).empty());
        EXPECT_EQ(m_recorder.of(LoadDlgMgr::saveTask()).back(), "stoped save")
            << "false only once the save has stopped";
        EXPECT_FALSE(QFile::exists(nowhere));
        EXPECT_TRUE(m_graph->isDirty());
        EXPECT_TRUE(m_graph->isProjNew());
    }
    {
        const QString saved = file("doc.qmp");
        BoxScript script({BoxScript::click(text(TextId::DlgYes)), BoxScript::choose({saved})});
        EXPECT_TRUE(askSave(QString()));
        EXPECT_TRUE(QFile::exists(saved));
        EXPECT_FALSE(m_graph->isDirty());
        EXPECT_EQ(m_graph->getProjectName(), saved);
    }
    ASSERT_TRUE(loadAndWait({file("cube.stl")}, load));
    ASSERT_TRUE(m_graph->isDirty());

    // A busy task thread: "Yes" waits for the task, with the box that says
    // so, then saves, and only then lets the caller go on.
    BlockingTask blocker;
    ASSERT_TRUE(blocker.start());
    BoxScript script({BoxScript::click(text(TextId::DlgYes)), [this, &blocker](QWidget* box) {
                          EXPECT_TRUE(box->inherits("WaitBox"));
                          EXPECT_TRUE(m_graph->isDirty()) << "saved while the task ran";
                          blocker.release();
                      }});
    EXPECT_TRUE(askSave(QStringLiteral("Keep it?")));
    ASSERT_GE(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[0].text, QStringLiteral("Keep it?"));
    for (const SeenBox& box : script.seen) {
        EXPECT_NE(box.text, text(TextId::MsgLastTaskProgressPending));
    }
    EXPECT_FALSE(m_graph->isDirty());
}

// Under the G-code preview the models keep their changes, though the job
// shown is never modified: the save question asks for them all the same.
// "Cancel" keeps the preview and the models, also for a project the desktop
// hands over meanwhile; "Yes" saves the models from their own view.
TEST_F(LoadDlgMgrTest, TheSaveQuestionAsksForTheModelsUnderThePreview) {
    ASSERT_TRUE(writeCube(file("cube.stl"), 0, 0, 0));
    ASSERT_TRUE(writeCube(file("next.stl"), 40, 0, 0));
    BoxScript load;
    ASSERT_TRUE(loadAndWait({file("cube.stl")}, load));
    const QString project = file("doc.qmp");
    ASSERT_TRUE(m_graph->saveProj(project, QImage(), nullptr, nullptr));
    ASSERT_TRUE(waitFor([&] { return !m_graph->isDirty(); }));
    const qint64 savedSize = QFileInfo(project).size();
    ASSERT_TRUE(loadAndWait({file("next.stl")}, load));
    ASSERT_EQ(models().size(), 2u);
    UiStateMgr* ui = UiStateMgr::instance();
    ui->setUiMode(UiModeGcode, nullptr);
    ASSERT_FALSE(m_graph->isDirty()) << "the job shown is never modified";

    {
        BoxScript script({BoxScript::click(text(TextId::ToolCancel))});
        EXPECT_FALSE(askSave(QString())) << "the models went without a word";
        ASSERT_EQ(script.seen.size(), 1u);
        EXPECT_EQ(script.seen[0].text, text(TextId::MsgSaveChangesFileBefore));
        EXPECT_EQ(ui->uiMode(), UiModeGcode);
        EXPECT_EQ(models().size(), 2u);
    }
    {
        BoxScript script({BoxScript::click(text(TextId::ToolCancel))});
        m_recorder.clear();
        EXPECT_TRUE(m_mgr->loadFile(QStringList{project}));
        ASSERT_TRUE(waitFor([&] { return script.done(); }));
        QTest::qWait(100);
        EXPECT_EQ(script.seen.size(), 1u);
        EXPECT_TRUE(started().empty()) << "the project was opened over the models";
        EXPECT_EQ(ui->uiMode(), UiModeGcode);
        EXPECT_EQ(models().size(), 2u);
    }
    {
        BoxScript script({BoxScript::click(text(TextId::DlgYes))});
        EXPECT_TRUE(askSave(QString()));
        ASSERT_GE(script.seen.size(), 1u) << "then the box that follows the save";
        EXPECT_EQ(script.seen[0].text, text(TextId::MsgSaveChangesFileBefore));
        EXPECT_EQ(ui->uiMode(), UiModeModel);
        EXPECT_FALSE(m_graph->isDocumentDirty());
        EXPECT_GT(QFileInfo(project).size(), savedSize) << "the second model is not in the file";
        EXPECT_EQ(models().size(), 2u);
    }
}

// A model opened while the G-code preview shows goes onto the plate, and
// the preview is left as "Close Preview" leaves it: from the open dialog,
// whose name field takes any file, as from the desktop or a drop.
TEST_F(LoadDlgMgrTest, AModelOpenedOverThePreviewGoesOntoThePlate) {
    ASSERT_TRUE(writeCube(file("cube.stl"), 0, 0, 0));
    ASSERT_TRUE(writeCube(file("next.stl"), 40, 0, 0));
    ASSERT_TRUE(writeCube(file("third.stl"), -40, 0, 0));
    BoxScript load;
    ASSERT_TRUE(loadAndWait({file("cube.stl")}, load));
    UiStateMgr* ui = UiStateMgr::instance();
    ui->setUiMode(UiModeGcode, nullptr);
    {
        LeftOpenGuard guard;
        BoxScript script({guard.after(BoxScript::choose({file("next.stl")}))});
        m_recorder.clear();
        EXPECT_TRUE(m_mgr->loadFile());
        ASSERT_TRUE(guard.leftOpen.isEmpty()) << "left open: " << guard.leftOpen.toStdString();
        ASSERT_TRUE(m_recorder.waitStoped(LoadDlgMgr::loadTask()));
        QCoreApplication::processEvents();
        EXPECT_EQ(script.seen.size(), 1u) << "the dialog alone, no warning";
        EXPECT_EQ(ui->uiMode(), UiModeModel);
        EXPECT_EQ(models().size(), 2u);
    }
    ui->setUiMode(UiModeGcode, nullptr);
    EXPECT_EQ(m_mgr->getAcceptedFileList({file("third.stl")}), QStringList{file("third.stl")});
    ASSERT_TRUE(loadAndWait({file("third.stl")}, load));
    EXPECT_EQ(ui->uiMode(), UiModeModel);
    EXPECT_EQ(models().size(), 3u);
}

// The question and the save come back as results: the caller's flow goes on
// from the answer, once, and the window is never left without events.
TEST_F(LoadDlgMgrTest, TheSaveQuestionAnswersFromTheEventLoop) {
    ASSERT_TRUE(writeCube(file("cube.stl"), 0, 0, 0));
    BoxScript load;
    ASSERT_TRUE(loadAndWait({file("cube.stl")}, load));
    ASSERT_TRUE(m_graph->isDirty());

    const QString saved = file("answered.qmp");
    BoxScript script({BoxScript::click(text(TextId::DlgYes)), BoxScript::choose({saved})});
    GuiWatchdog dog;
    dog.start();
    dog.mark("save question and save");
    int answers = 0;
    bool goOn = false;
    m_mgr->questionSaveAndWait(QString(), [&](bool answer) {
        ++answers;
        goOn = answer;
    });
    EXPECT_EQ(answers, 0) << "answered before the user did";
    ASSERT_TRUE(waitFor([&] { return answers > 0; }, 30000));
    QTest::qWait(100);
    dog.stop();
    std::printf("longest GUI thread gap: %s\n", qPrintable(dog.report()));
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(goOn);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_FALSE(m_graph->isDirty());
    EXPECT_LT(dog.longestGapMs(), GuiWatchdog::kLimitMs) << dog.report().toStdString();
}

// The save question is answered from the keyboard as a user expects:
// Escape is Cancel, and each button has an accelerator of its own, pressed
// with Alt or alone, in every language of the interface.
TEST_F(LoadDlgMgrTest, TheSaveQuestionIsAnsweredFromTheKeyboard) {
    ASSERT_TRUE(writeCube(file("cube.stl"), 0, 0, 0));
    BoxScript load;
    ASSERT_TRUE(loadAndWait({file("cube.stl")}, load));
    ASSERT_TRUE(m_graph->isDirty());

    // Presses the key on the question; a key that answers nothing is
    // noted, and the question then closed by its Cancel button.
    auto press = [](int key, Qt::KeyboardModifiers modifiers, bool* unanswered) {
        return [=](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box);
            QApplication::setActiveWindow(box);
            QTest::keyClick(box, Qt::Key(key), modifiers);
            QTimer::singleShot(1000, box, [box, unanswered] {
                *unanswered = true;
                box->buttons().last()->click();
            });
        };
    };
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool goOn;
    };
    const Case cases[] = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
        {"Alt+N", Qt::Key_N, Qt::AltModifier, true},
        {"N", Qt::Key_N, Qt::NoModifier, true},
        {"Alt+C", Qt::Key_C, Qt::AltModifier, false},
        {"C", Qt::Key_C, Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool unanswered = false;
        BoxScript script({press(c.key, c.modifiers, &unanswered)});
        EXPECT_EQ(askSave(QString()), c.goOn && !unanswered);
        EXPECT_FALSE(unanswered) << "the key answered nothing";
        EXPECT_TRUE(m_graph->isDirty());
    }
    {
        // Alt+Y is Yes: the path dialog of a project never saved comes next.
        bool unanswered = false;
        BoxScript script({press(Qt::Key_Y, Qt::AltModifier, &unanswered), BoxScript::reject()});
        EXPECT_FALSE(askSave(QString()));
        EXPECT_FALSE(unanswered) << "Alt+Y answered nothing";
        ASSERT_EQ(script.seen.size(), 2u);
        EXPECT_EQ(script.seen[1].className, "FileSaveDlg");
    }

    // Each language gives its three buttons three different keys, and
    // Escape cancels there too.
    const TextEnv english = TextMgr::env();
    const char* languages[] = {"de_DE", "en_US", "es_CL", "fr_FR", "it_IT", "ja_JP",
                               "ko_KR", "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"};
    static QString language;
    for (const char* name : languages) {
        SCOPED_TRACE(name);
        language = QString::fromLatin1(name);
        TextMgr::setEnv({[] { return language; }, [] { return QStringLiteral(QX_APP_DIR "/data"); },
                         [](const QString&) { return false; }});
        TextMgr::retranslate();
        QStringList buttons;
        QList<QKeySequence> keys;
        bool unanswered = false;
        BoxScript script({[&](QWidget* w) {
            for (QAbstractButton* b : qobject_cast<QMessageBox*>(w)->buttons()) {
                buttons << b->text();
                keys << QKeySequence::mnemonic(b->text());
            }
            press(Qt::Key_Escape, Qt::NoModifier, &unanswered)(w);
        }});
        EXPECT_FALSE(askSave(QString()));
        EXPECT_FALSE(unanswered) << "Escape answered nothing";
        ASSERT_EQ(keys.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(keys[i].isEmpty()) << buttons[i].toStdString() << " has no accelerator";
            for (int j = 0; j < i; ++j) {
                EXPECT_NE(keys[i], keys[j]) << buttons[i].toStdString() << " and "
                                            << buttons[j].toStdString() << " share a key";
            }
        }
    }
    TextMgr::setEnv(english);
    TextMgr::retranslate();
}

TEST_F(LoadDlgMgrTest, SaveAsExportsTheSceneAsAMeshUnderTheSceneName) {
    ASSERT_TRUE(writeCube(file("cube.stl"), 0, 0, 0));
    BoxScript load;
    ASSERT_TRUE(loadAndWait({file("cube.stl")}, load));

    QString proposed;
    const QString out = m_tmp.filePath(QStringLiteral("export/cube.stl"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(out).absolutePath()));
    BoxScript script({BoxScript::choose({out}, &proposed)});
    m_recorder.clear();
    m_mgr->saveFileAs();
    ASSERT_TRUE(m_recorder.waitStoped(LoadDlgMgr::saveTask()));
    EXPECT_EQ(proposed, QStringLiteral("cube.stl"));
    EXPECT_EQ(withoutProgress(m_recorder.of(LoadDlgMgr::saveTask())),
              (std::vector<std::string>{"started save", "finished save", "stoped save"}));
    const auto mesh =
        qxmesh::MeshLoader::loadMesh(QFile::encodeName(out).toStdString(), nullptr, nullptr);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->faceCount(), 12u);
    // The next dialog starts where this one saved.
    EXPECT_EQ(ConfigMgr::instance()->loadFileDir, QFileInfo(out).absolutePath());
}

// The dialog's own event loop lets queued requests in: a task that starts
// meanwhile is told of, and the save is not queued behind its back.
// A task that starts while the save dialog is open holds the save back: the
// user is told it waits, and the file chosen is written once the task ends.
TEST_F(LoadDlgMgrTest, ASaveChosenAsATaskStartedIsWrittenOnceItEnds) {
    ASSERT_TRUE(writeCube(file("cube.stl"), 0, 0, 0));
    BoxScript load;
    ASSERT_TRUE(loadAndWait({file("cube.stl")}, load));
    const QString out = file("out.stl");
    BlockingTask blocker;
    BoxScript script({[&](QWidget* dialog) {
                          blocker.start();
                          BoxScript::choose({out})(dialog);
                      },
                      BoxScript::click("OK")});
    m_recorder.clear();
    m_mgr->saveFileAs();
    ASSERT_EQ(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[1].text, text(TextId::MsgLastTaskProgressPending));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_recorder.of(LoadDlgMgr::saveTask()).empty()) << "saved while the task ran";
    blocker.release();
    EXPECT_TRUE(m_recorder.waitStoped(LoadDlgMgr::saveTask()));
    EXPECT_TRUE(waitFor([] { return !TaskMgr::instance()->isBusy(); }));
    EXPECT_TRUE(QFile::exists(out));
}

TEST_F(LoadDlgMgrTest, ExportingTreeSupportsAsksFirst) {
    loadPartWithSupport(0);
    // The edit manager answers the support kind of the document: tree,
    // until supports are edited in the document.
    ASSERT_EQ(m_graph->getCurrentSupportType(), 0);

    const QString out = file("part.stl");
    QFile::remove(out);
    BoxScript script({BoxScript::choose({out}), BoxScript::click("No")});
    m_recorder.clear();
    m_mgr->saveFileAs();
    QCoreApplication::processEvents();
    ASSERT_EQ(script.seen.size(), 2u);
    EXPECT_EQ(script.seen[1].title, text(TextId::TitleInformation));
    EXPECT_EQ(script.seen[1].text, text(TextId::MsgIfModelTreelikeSupport).arg(".stl"));
    EXPECT_TRUE(m_recorder.events.empty());
    EXPECT_FALSE(QFile::exists(out));
}

// Pillar supports are the brand's resin supports: their export asks nothing.
TEST_F(LoadDlgMgrTest, ExportingPillarSupportsAsksNothing) {
    loadPartWithSupport(2);
    const support::SupportParam saved = useSupportType(2);
    ASSERT_EQ(m_graph->getCurrentSupportType(), 2);

    const QString out = m_tmp.filePath(QStringLiteral("pillars/part.stl"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(out).absolutePath()));
    BoxScript script({BoxScript::choose({out})});
    m_recorder.clear();
    m_mgr->saveFileAs();
    ASSERT_TRUE(m_recorder.waitStoped(LoadDlgMgr::saveTask()));
    EXPECT_EQ(script.seen.size(), 1u);
    EXPECT_TRUE(QFile::exists(out));
    graph::Singleton<graph::DataCache>::instance()->setSupportParam(saved);
}

// A typed name with quotes, blanks and signs is the project's name, in the
// folder it names: not a word of it, in the folder the dialog showed, as a
// mesh without its supports.
TEST_F(LoadDlgMgrTest, SaveAsWritesTheTypedNameAndNothingElse) {
    loadPartWithSupport(1);
    const support::SupportParam saved = useSupportType(1);
    ASSERT_EQ(m_graph->getCurrentSupportType(), 1);

    const QString shown = file("shown");
    const QString named = file("named");
    ASSERT_TRUE(QDir().mkpath(shown) && QDir().mkpath(named));
    const QString out =
        named + QString::fromUtf8("/dd nme \u20acuro & 'q' \"dq\" #1 (copy) \u65e5\u672c.qmp");
    LeftOpenGuard guard;
    BoxScript script({guard.after(BoxScript::type(out, shown))});
    m_recorder.clear();
    m_mgr->saveFileAs();
    ASSERT_TRUE(guard.leftOpen.isEmpty()) << "left open: " << guard.leftOpen.toStdString();
    ASSERT_TRUE(m_recorder.waitStoped(LoadDlgMgr::saveTask()));
    EXPECT_EQ(script.seen.size(), 1u) << "no question about supports for a project";
    EXPECT_TRUE(QFile::exists(out));
    EXPECT_EQ(QDir(named).entryList(QDir::Files), QStringList{QFileInfo(out).fileName()});
    EXPECT_TRUE(QDir(shown).entryList(QDir::Files).isEmpty());
    graph::Singleton<graph::DataCache>::instance()->setSupportParam(saved);
}

TEST_F(LoadDlgMgrTest, TheOpenDialogOpensWhatTheModeAcceptsAndWarnsOtherwise) {
    ASSERT_TRUE(writeCube(file("cube.stl"), 0, 0, 0));
    QFile project(file("part.qmp"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.close();
    {
        BoxScript script(
            {BoxScript::choose({file("part.qmp"), file("cube.stl")}), BoxScript::click("OK")});
        EXPECT_FALSE(m_mgr->loadFile());
        ASSERT_EQ(script.seen.size(), 2u);
        EXPECT_EQ(script.seen[0].title, text(TextId::TitleSelectFileForLoading));
        EXPECT_EQ(script.seen[1].title, text(TextId::TitleInformation));
        EXPECT_EQ(script.seen[1].text, text(TextId::MsgNotSupportOpenMultiple));
    }
    QSignalSpy loaded(m_mgr, &LoadDlgMgr::fileLoaded);
    BoxScript script({BoxScript::choose({file("cube.stl")})});
    m_recorder.clear();
    EXPECT_TRUE(m_mgr->loadFile());
    ASSERT_TRUE(m_recorder.waitStoped(LoadDlgMgr::loadTask()));
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0][0].toString(), file("cube.stl"));
    EXPECT_EQ(ConfigMgr::instance()->loadFileDir, m_tmp.path());
}

// A remembered folder that is gone (or a documents folder never made): the
// open dialog starts in what is left of it, with nothing typed in as a name.
TEST_F(LoadDlgMgrTest, TheOpenDialogStartsInTheNearestFolderThatExists) {
    ConfigMgr* config = ConfigMgr::instance();
    const QString kept = config->loadFileDir;
    config->loadFileDir = m_tmp.filePath(QStringLiteral("Quovin3DSlicer/gone"));
    QString folder;
    QString typed = QStringLiteral("(not seen)");
    BoxScript script({[&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        folder = dialog->directory().absolutePath();
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        typed = edit ? edit->text() : QString();
        dialog->reject();
    }});
    EXPECT_FALSE(m_mgr->loadFile());
    config->loadFileDir = kept;
    EXPECT_EQ(folder, m_tmp.path());
    EXPECT_EQ(typed, QString());
}

// The printers' G-code choice: one file of the kinds a printer takes, in a
// dialog over the window that asked.
TEST_F(LoadDlgMgrTest, TheGcodeDialogOffersOneJobOverItsParent) {
    const QString job = file("job.gcode");
    ASSERT_TRUE(qxtest::writeGcode(job, 3));
    QWidget owner;
    QStringList filters;
    QWidget* parent = nullptr;
    bool single = false;
    BoxScript script({[&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        parent = dialog->parentWidget();
        single = dialog->fileMode() == QFileDialog::ExistingFile;
        BoxScript::choose({job})(w);
    }});
    QSignalSpy loaded(m_mgr, &LoadDlgMgr::fileLoaded);
    m_recorder.clear();
    EXPECT_TRUE(m_mgr->loadGFile(&owner));
    ASSERT_TRUE(m_recorder.waitStoped(LoadDlgMgr::loadTask()));
    EXPECT_EQ(filters, QStringList{"*.g *.gcode *.gx"});
    EXPECT_EQ(parent, &owner);
    EXPECT_TRUE(single);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0][0].toString(), job);
    EXPECT_EQ(withoutProgress(m_recorder.of(LoadDlgMgr::loadTask())),
              (std::vector<std::string>{"started load", "finished load", "stoped load"}));
}

} // namespace
