// The model gallery's thread for real: a worker with its own OpenGL context
// shared with a view's reads model files through the graph facade and copies
// them, while the document stays untouched. Its answers are taken directly
// on the worker (no queued calls), so ThreadSanitizer sees every hand-over;
// the sanitizer build's thread checks see that the worker touches nothing
// shared of the graph library.

#include "src/back/ModelGalleryThd.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"

#include "graph/src/DataCache.h"
#include "graph/src/Model.h"
#include "graph/src/PublicFunc.h"
#include "graph/src/Singleton.h"

#include "support/QtApp.h"
#include "support/WorkerModels.h"

#include <QFile>
#include <QGLWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// The gallery thread started over a view's context, and the graph facade
// made with that context current, as the 3-D view does; once per process.
ModelGalleryThd* galleryThread() {
    static ModelGalleryThd* thread = [] {
        ensureGlQtApp();
        auto* view = new QGLWidget; // lives as long as the process, as the view does
        view->resize(64, 64);
        ModelGalleryThd::instance()->init(view->context());
        view->makeCurrent();
        GraphMgr::instance();
        TextMgr::get(TextId::MsgLoadFileFailed); // the table is filled here
        return ModelGalleryThd::instance();
    }();
    return thread;
}

// The worker may drop the last reference to the models it read after its
// answer was taken; it is joined before the process's statics (the graph
// library's queue of display lists to release) are destroyed.
class JoinGalleryThread : public testing::Environment {
public:
    void TearDown() override { ModelGalleryThd::instance()->exit(5000); }
};
const testing::Environment* const kJoin = testing::AddGlobalTestEnvironment(new JoinGalleryThread);

// What the thread reports, taken on the worker as it happens.
class Answers {
public:
    struct Answer {
        graph::ModelPtrs models;
        QString error;
    };

    explicit Answers(ModelGalleryThd* thread) : m_thread(thread) {
        m_links = {
            QObject::connect(thread, &ModelGalleryThd::progressUpdated,
                             [this](int percent) { onProgress(percent); }),
            QObject::connect(thread, &ModelGalleryThd::procFinished,
                             [this](graph::ModelPtrs models, QString error) {
                                 onFinished(std::move(models), std::move(error));
                             }),
        };
    }
    // Only while the thread is idle and every answer has been taken.
    ~Answers() {
        for (const auto& link : m_links) {
            QObject::disconnect(link);
        }
    }

    // Waits for the n-th answer (from 1); false after 20 s.
    bool waitFor(size_t n) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20),
                                  [&] { return m_answers.size() >= n; });
    }
    std::vector<Answer> answers() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_answers;
    }
    std::vector<int> progress() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_progress;
    }

    // Runs on the worker when the thread starts a file (progress -1).
    std::function<void()> onStart;
    // Runs on the worker inside procFinished.
    std::function<void(const Answer&)> onAnswer;

private:
    void onProgress(int percent) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_progress.push_back(percent);
        }
        if (percent == -1 && onStart) {
            onStart();
        }
    }
    void onFinished(graph::ModelPtrs models, QString error) {
        Answer answer{std::move(models), std::move(error)};
        if (onAnswer) {
            onAnswer(answer);
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.push_back(std::move(answer));
        m_changed.notify_all();
    }

    ModelGalleryThd* m_thread;
    std::vector<QMetaObject::Connection> m_links;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Answer> m_answers;
    std::vector<int> m_progress;
};

class ModelGalleryThdTest : public testing::Test {
protected:
    void SetUp() override {
        m_thread = galleryThread();
        ASSERT_TRUE(m_dir.isValid());
    }

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QString cube(const char* name, float size) {
        const QString p = path(name);
        EXPECT_TRUE(qxtest::writeCubeStl(p, size));
        return p;
    }
    static QByteArray bytes(const QString& p) {
        QFile file(p);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ModelGalleryThd* m_thread = nullptr;
    QTemporaryDir m_dir;
};

TEST_F(ModelGalleryThdTest, AFileIsReadCopiedAndPlacedWithProgressFromMinusOneTo100) {
    const QString src = cube("cube.stl", 20);
    const QString dst = path("gallery-cube.stl");
    Answers answers(m_thread);
    ASSERT_TRUE(m_thread->preProcModel(src, dst));
    ASSERT_TRUE(answers.waitFor(1));

    const auto answer = answers.answers().front();
    EXPECT_EQ(answer.error, QString());
    ASSERT_EQ(answer.models.size(), 1u);
    EXPECT_EQ(bytes(dst), bytes(src));
    // On the plate, over its middle.
    const qxmesh::AABB box = graph::PublicFunc::getModelAABB(answer.models, false);
    EXPECT_NEAR(box.min.z, 0, 1e-4);
    EXPECT_NEAR(box.getCenter().x, 0, 1e-4);
    EXPECT_NEAR(box.getCenter().y, 0, 1e-4);

    const std::vector<int> progress = answers.progress();
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress.front(), -1);
    EXPECT_EQ(progress.back(), 100);
    for (size_t i = 1; i + 1 < progress.size(); ++i) {
        EXPECT_GE(progress[i], 0) << i;
        EXPECT_LE(progress[i], 95) << i;
    }
    EXPECT_FALSE(m_thread->isBusy());
}

TEST_F(ModelGalleryThdTest, TheReadersPercentIsScaledTo95AndTruncated) {
    Answers answers(m_thread);
    const int read[] = {0, 50, 99, 100};
    for (int percent : read) {
        ModelGalleryThd::updateCall(percent, m_thread);
    }
    EXPECT_EQ(answers.progress(), (std::vector<int>{0, 47, 94, 95}));
}

TEST_F(ModelGalleryThdTest, FailuresAreAnsweredWithTheirTextAndNoFileIsLeftBehind) {
    const QString failed = TextMgr::get(TextId::MsgLoadFileFailed) + ' ';
    const QString missing = path("missing.stl");
    // Eighty bytes of header, a count of 1000 facets and not one whole facet.
    const QString truncated = path("truncated.stl");
    {
        QFile file(truncated);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray data(80, 'x');
        data.append("\xe8\x03\x00\x00", 4);
        data.append(QByteArray(30, '\0'));
        file.write(data);
    }
    const QString folderless = cube("ok.stl", 10);
    struct Case {
        const char* what;
        QString src;
        QString dst;
        QString error;
        bool models;
    };
    const Case cases[] = {
        {"missing source", missing, path("a.stl"), failed + missing, false},
        {"truncated binary STL", truncated, path("b.stl"), failed + truncated, false},
        {"destination folder missing", folderless, path("no/such/folder/c.stl"),
         path("no/such/folder/c.stl") + ' ', true},
    };
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answers answers(m_thread);
        ASSERT_TRUE(m_thread->preProcModel(c.src, c.dst));
        ASSERT_TRUE(answers.waitFor(1));
        const auto answer = answers.answers().front();
        EXPECT_TRUE(answer.error.startsWith(c.error)) << answer.error.toStdString();
        EXPECT_EQ(answer.models.empty(), !c.models);
        EXPECT_FALSE(QFile::exists(c.dst));
        EXPECT_FALSE(QFile::exists(c.dst + ".part"));
        const std::vector<int> progress = answers.progress();
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.front(), -1);
        EXPECT_NE(progress.back(), 100);
        ++n;
    }
    EXPECT_EQ(n, 3u);
}

TEST_F(ModelGalleryThdTest, AnExistingDestinationIsReplacedAndAFileInPlaceIsKept) {
    const QString src = cube("cube.stl", 20);
    const QString dst = path("old.stl");
    {
        QFile old(dst);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file of that name");
    }
    Answers answers(m_thread);
    ASSERT_TRUE(m_thread->preProcModel(src, dst));
    ASSERT_TRUE(answers.waitFor(1));
    EXPECT_EQ(answers.answers()[0].error, QString());
    EXPECT_EQ(bytes(dst), bytes(src));

    // A gallery file handed over as its own destination is not removed.
    const QByteArray before = bytes(src);
    ASSERT_TRUE(m_thread->preProcModel(src, src));
    ASSERT_TRUE(answers.waitFor(2));
    EXPECT_EQ(answers.answers()[1].error, QString());
    EXPECT_EQ(bytes(src), before);
}

TEST_F(ModelGalleryThdTest, ASecondFileWhileBusyIsRefusedAndTheFirstKeepsItsPaths) {
    const QString first = cube("first.stl", 20);
    const QString second = cube("second.stl", 10);
    std::mutex gate;
    std::condition_variable opened;
    bool started = false;
    bool release = false;
    Answers answers(m_thread);
    // The worker waits at its start until the test lets it go on.
    answers.onStart = [&] {
        std::unique_lock<std::mutex> lock(gate);
        started = true;
        opened.notify_all();
        opened.wait(lock, [&] { return release; });
    };
    ASSERT_TRUE(m_thread->preProcModel(first, path("first-copy.stl")));
    {
        std::unique_lock<std::mutex> lock(gate);
        ASSERT_TRUE(opened.wait_for(lock, std::chrono::seconds(20), [&] { return started; }));
    }
    EXPECT_TRUE(m_thread->isBusy());
    EXPECT_FALSE(m_thread->preProcModel(second, path("second-copy.stl")));
    {
        std::lock_guard<std::mutex> lock(gate);
        release = true;
        opened.notify_all();
    }
    ASSERT_TRUE(answers.waitFor(1));
    EXPECT_EQ(answers.answers()[0].error, QString());
    EXPECT_EQ(bytes(path("first-copy.stl")), bytes(first));
    EXPECT_FALSE(QFile::exists(path("second-copy.stl")));
}

TEST_F(ModelGalleryThdTest, TheReceiverOfAnAnswerCanHandOverTheNextFileAtOnce) {
    const QString a = cube("a.stl", 20);
    const QString b = cube("b.stl", 10);
    std::atomic<int> calls{0};
    std::atomic<bool> accepted{false};
    Answers answers(m_thread);
    answers.onAnswer = [&](const Answers::Answer&) {
        if (calls++ == 0) {
            accepted = m_thread->preProcModel(b, path("b-copy.stl"));
        }
    };
    ASSERT_TRUE(m_thread->preProcModel(a, path("a-copy.stl")));
    ASSERT_TRUE(answers.waitFor(2));
    EXPECT_TRUE(accepted);
    EXPECT_EQ(bytes(path("b-copy.stl")), bytes(b));
}

TEST_F(ModelGalleryThdTest, TheDocumentStaysUntouchedAndTheModelsGetNoNumber) {
    GraphMgr* graph = GraphMgr::instance();
    graph->newProj();
    std::atomic<int> emitted{0};
    const QMetaObject::Connection links[] = {
        QObject::connect(graph, &GraphMgr::projEdited, [&] { ++emitted; }),
        QObject::connect(graph, &GraphMgr::projStateUpdated, [&] { ++emitted; }),
        QObject::connect(graph, &GraphMgr::sceneUpdated, [&] { ++emitted; }),
        QObject::connect(graph, &GraphMgr::pickedModelMoved, [&] { ++emitted; }),
    };
    {
        Answers answers(m_thread);
        ASSERT_TRUE(m_thread->preProcModel(cube("numbered.stl", 20), path("numbered-copy.stl")));
        ASSERT_TRUE(answers.waitFor(1));
        EXPECT_EQ(answers.answers()[0].models.size(), 1u);
    }
    for (const auto& link : links) {
        QObject::disconnect(link);
    }
    EXPECT_EQ(emitted.load(), 0);
    EXPECT_FALSE(graph->isDirty());
    EXPECT_EQ(graph->getModelCnt(), 0);
    EXPECT_EQ(graph::Singleton<graph::DataCache>::instance()->getModelNameSequence("numbered.stl"),
              0);
}

// The thread ends for good: run last when the tests share a process.
TEST_F(ModelGalleryThdTest, ExitEndsTheThreadAndLaterFilesAreRefused) {
    EXPECT_TRUE(m_thread->exit(5000));
    EXPECT_FALSE(m_thread->isRunning());
    EXPECT_FALSE(m_thread->isBusy());
    EXPECT_FALSE(m_thread->preProcModel(cube("late.stl", 10), path("late-copy.stl")));
}

} // namespace
