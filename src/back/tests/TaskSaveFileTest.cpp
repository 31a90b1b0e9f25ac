// Saving the document's models and the project on the task thread.

#include "src/back/TaskSaveFile.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"

#include "support/TaskRecorder.h"
#include "support/WorkerModels.h"

#include "graph/src/Model.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QVector3D>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using qxtest::TaskRecorder;

namespace {

class TaskSaveFileTest : public testing::Test {
protected:
    void SetUp() override {
        m_graph = qxtest::viewFacade();
        m_graph->setRenderMode(graph::RM_MODEL_EDIT);
        m_graph->newProj();
        m_task.setObjectName(QStringLiteral("save"));
        // A cube moved off its file's place: a save writes where it stands.
        const QString cube = m_tmp.filePath(QStringLiteral("cube.stl"));
        ASSERT_TRUE(qxtest::writeCubeStl(cube, 20.0f));
        ASSERT_EQ(m_graph->loadModel(cube, graph::ET_RIGHT, nullptr, nullptr), 0);
        ASSERT_TRUE(m_graph->movePickedModel(15.0f, -5.0f, 0.0f));
        m_graph->getModelAabb(m_min, m_max, false);
    }

    std::vector<std::string> save(const QString& path) {
        QImage thumbnail(80, 60, QImage::Format_RGB32);
        thumbnail.fill(Qt::blue);
        m_task.setFileName(thumbnail, path, true);
        m_recorder.clear();
        EXPECT_TRUE(TaskMgr::instance()->doTask(&m_task));
        EXPECT_TRUE(m_recorder.waitStoped(m_task));
        std::vector<std::string> ends;
        for (const std::string& e : m_recorder.events) {
            if (e.rfind("updated", 0) != 0) {
                ends.push_back(e);
            }
        }
        return ends;
    }

    void expectBox(const qxmesh::AABB& box, const std::string& which) const {
        const float tolerance = 1e-3f;
        EXPECT_NEAR(box.min.x, m_min.x(), tolerance) << which;
        EXPECT_NEAR(box.min.y, m_min.y(), tolerance) << which;
        EXPECT_NEAR(box.min.z, m_min.z(), tolerance) << which;
        EXPECT_NEAR(box.max.x, m_max.x(), tolerance) << which;
        EXPECT_NEAR(box.max.y, m_max.y(), tolerance) << which;
        EXPECT_NEAR(box.max.z, m_max.z(), tolerance) << which;
    }

    GraphMgr* m_graph = nullptr;
    QTemporaryDir m_tmp;
    QVector3D m_min, m_max;
    TaskSaveFile m_task;
    TaskRecorder m_recorder;
};

const std::vector<std::string> kFinished = {"started save", "finished save", "stoped save"};

// Makes a folder take no new file while its files stay writable, for as
// long as it lives: immutable (which binds root too), or without write
// permission for a user other than root. locked() is false when neither can
// be had.
class FolderLock {
public:
    explicit FolderLock(const QString& folder) : m_path(QFile::encodeName(folder).toStdString()) {
        if (setImmutable(true)) {
            m_immutable = true;
        } else if (::geteuid() != 0 && ::chmod(m_path.c_str(), 0555) == 0) {
            m_readOnly = true;
        }
    }
    ~FolderLock() {
        if (m_immutable) {
            setImmutable(false);
        }
        if (m_readOnly) {
            ::chmod(m_path.c_str(), 0700);
        }
    }
    bool locked() const { return m_immutable || m_readOnly; }

private:
    bool setImmutable(bool on) const {
        const int fd = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::string m_path;
    bool m_immutable = false;
    bool m_readOnly = false;
};

TEST_F(TaskSaveFileTest, MeshFilesReadBackWithTheModelsWorldGeometry) {
    ASSERT_NEAR(m_min.x(), 5.0f, 1e-3f) << "the cube was moved";
    for (const char* name : {"out.stl", "out.obj"}) {
        const QString path = m_tmp.filePath(QString::fromLatin1(name));
        EXPECT_EQ(save(path), kFinished) << name;
        const auto mesh =
            qxmesh::MeshLoader::loadMesh(QFile::encodeName(path).toStdString(), nullptr, nullptr);
        ASSERT_NE(mesh, nullptr) << name;
        EXPECT_EQ(mesh->faceCount(), 12u) << name;
        ASSERT_FALSE(mesh->vertices.empty()) << name;
        qxmesh::AABB box(mesh->vertices.front(), mesh->vertices.front());
        for (const qxmesh::Vector3& v : mesh->vertices) {
            box.min = qxmesh::Vector3(std::min(box.min.x, v.x), std::min(box.min.y, v.y),
                                      std::min(box.min.z, v.z));
            box.max = qxmesh::Vector3(std::max(box.max.x, v.x), std::max(box.max.y, v.y),
                                      std::max(box.max.z, v.z));
        }
        expectBox(box, name);
    }

    const QString path = m_tmp.filePath(QStringLiteral("out.3mf"));
    EXPECT_EQ(save(path), kFinished);
    GraphMgr::Models models;
    ASSERT_EQ(m_graph->readModel(path, models, nullptr, nullptr), 0);
    ASSERT_EQ(models.size(), 1u);
    expectBox(models[0]->aabb(), "out.3mf");
}

// Nothing is written and the user hears of it: a text file, a STEP file
// (loadable, but not writable) and a name without a suffix.
TEST_F(TaskSaveFileTest, APathOfNoWritableFormatIsAFailedSave) {
    const std::string failed = TextMgr::get(TextId::MsgSaveFileFailed).toStdString();
    for (const char* name : {"out.txt", "out.step", "noSuffix"}) {
        const QString path = m_tmp.filePath(QString::fromLatin1(name));
        EXPECT_EQ(save(path),
                  (std::vector<std::string>{"started save",
                                            "errored save 7 " + failed + " " + path.toStdString(),
                                            "stoped save"}))
            << name;
        EXPECT_FALSE(QFile::exists(path)) << name;
    }
}

// A project path saves the project with the task's thumbnail as its first
// picture.
TEST_F(TaskSaveFileTest, AProjectPathSavesTheProjectWithItsThumbnail) {
    const QString path = m_tmp.filePath(QStringLiteral("out.qmp"));
    EXPECT_EQ(save(path), kFinished);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(72);
    ASSERT_EQ(head.size(), 72);
    EXPECT_TRUE(head.startsWith("#Quillmarch45 Project File: "));
    int32_t first = 0;
    int32_t second = -1;
    std::memcpy(&first, head.constData() + 64, 4);
    std::memcpy(&second, head.constData() + 68, 4);
    EXPECT_EQ(first, 80 * 60 * 4 + 54);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(m_graph->getProjectName(), path);
    EXPECT_FALSE(m_graph->isDirty());
}

// The bytes a file holds; empty when it cannot be read.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A project whose folder takes no new file is not written over in place,
// where a failed or killed save would lose it: the save is refused, the file
// stays as it was, and the user is told why.
TEST_F(TaskSaveFileTest, AFolderThatTakesNoNewFileKeepsItsFileAndSaysSo) {
    ASSERT_TRUE(QDir(m_tmp.path()).mkdir(QStringLiteral("locked")));
    const QString path = m_tmp.filePath(QStringLiteral("locked/doc.qmp"));
    ASSERT_EQ(save(path), kFinished);
    const QByteArray old = bytesOf(path);
    ASSERT_FALSE(old.isEmpty());
    ASSERT_TRUE(m_graph->movePickedModel(5.0f, 0.0f, 0.0f));
    {
        const FolderLock lock(QFileInfo(path).absolutePath());
        if (!lock.locked()) {
            GTEST_SKIP() << "no folder here can be made to take no new file";
        }
        const std::string told =
            TextMgr::get(TextId::MsgSaveFolderTakesNoFile).arg(path).toStdString();
        EXPECT_EQ(save(path), (std::vector<std::string>{"started save", "errored save 7 " + told,
                                                        "stoped save"}));
    }
    EXPECT_EQ(bytesOf(path), old);
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath())
                  .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList(QStringLiteral("doc.qmp")));
    EXPECT_TRUE(m_graph->isDirty());
}

// A project file the user made read-only is not replaced, though its folder
// takes new files (and root could write it): the save is refused, the file
// keeps its bytes and its mode, and the user is told it cannot be written.
TEST_F(TaskSaveFileTest, AReadOnlyProjectKeepsItsFileAndSaysSo) {
    const QString path = m_tmp.filePath(QStringLiteral("doc.qmp"));
    ASSERT_EQ(save(path), kFinished);
    const QByteArray old = bytesOf(path);
    ASSERT_FALSE(old.isEmpty());
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, readOnly));
    ASSERT_TRUE(m_graph->movePickedModel(5.0f, 0.0f, 0.0f));
    const std::string told = TextMgr::get(TextId::MsgSaveNotWritable).arg(path).toStdString();
    EXPECT_EQ(save(path),
              (std::vector<std::string>{"started save", "errored save 7 " + told, "stoped save"}));
    EXPECT_EQ(bytesOf(path), old);
    const QFile::Permissions user = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    EXPECT_EQ(QFile::permissions(path) & ~user, readOnly);
    EXPECT_EQ(QDir(m_tmp.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("cube.stl"), QStringLiteral("doc.qmp")}));
    EXPECT_TRUE(m_graph->isDirty());
}
