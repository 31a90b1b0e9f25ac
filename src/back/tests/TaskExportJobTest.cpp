// The export's copy of a slicing result: the whole job or its G-code, with the
// chosen file replaced only by a complete copy, and the task that runs it on
// the task thread.

#include "src/back/TaskExportJob.h"

#include "support/TaskRecorder.h"

#include "src/back/TaskMgr.h"

#include "engine/src/GXFileHeader.h"
#include "qxmesh/src/Log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <mutex>
#include <string>

namespace {

// A job as the slicer writes it: its header, a picture, then the G-code.
QByteArray job(const QByteArray& gcode, int pictureBytes = 100) {
    engine::GXFileHeader header;
    header.thumb0Offset = header.thumb1Offset = engine::GXFileHeader::kSize;
    header.gcodeOffset = quint32(engine::GXFileHeader::kSize + pictureBytes);
    return header.toBytes() + QByteArray(pictureBytes, 'p') + gcode;
}

// `bytes` with the header's G-code offset set to `offset`.
QByteArray withOffset(QByteArray bytes, quint32 offset) {
    for (int i = 0; i < 4; ++i) {
        bytes[engine::GXFileHeader::kGcodeOffsetAt + i] = char((offset >> (8 * i)) & 0xffu);
    }
    return bytes;
}

QByteArray gcodeLines(int lines) {
    QByteArray text;
    for (int i = 0; i < lines; ++i) {
        text += "G1 X" + QByteArray::number(i % 200) + " Y" + QByteArray::number(i % 97) + " E" +
                QByteArray::number(i) + "\n";
    }
    return text;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// The folder's files but the given ones: what a copy left behind.
QStringList leftovers(const QTemporaryDir& dir, const QStringList& known) {
    QStringList names =
        QDir(dir.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : known) {
        names.removeAll(name);
    }
    return names;
}

const QByteArray kOld = "the file the user had";

// What the libraries log while it lives.
class LogCapture {
public:
    LogCapture() { qxmesh::setLogSink(&LogCapture::sink, this); }
    ~LogCapture() { qxmesh::setLogSink(nullptr, nullptr); }
    std::string text() {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_text;
    }

private:
    static void sink(qxmesh::LogLevel, const char* text, void* user) {
        auto* self = static_cast<LogCapture*>(user);
        std::lock_guard<std::mutex> lock(self->m_lock);
        self->m_text += text;
    }
    std::mutex m_lock;
    std::string m_text;
};

TEST(TaskExportJob, CopiesTheJobOrItsGcodeAndKeepsTheOldFileWhenTheJobIsNotOne) {
    const QByteArray gcode = gcodeLines(50);
    const QByteArray whole = job(gcode);
    const QByteArray pastEnd = withOffset(whole, 0xffffff);
    const QByteArray intoHeader = withOffset(whole, 12);
    struct Case {
        const char* what;
        QByteArray source;
        bool gcodeOnly;
        bool copied;
        QByteArray expected;
    };
    const Case cases[] = {
        {"the whole job", whole, false, true, whole},
        {"its G-code", whole, true, true, gcode},
        {"a job that is all header", job(QByteArray(), 0), true, true, QByteArray()},
        {"a short header", whole.left(40), true, false, kOld},
        {"an offset past the end", pastEnd, true, false, kOld},
        {"an offset inside the header", intoHeader, true, false, kOld},
        {"a short header copied whole", whole.left(40), false, true, whole.left(40)},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString source = dir.filePath("job.gx");
        const QString target = dir.filePath("out.gcode");
        write(source, c.source);
        write(target, kOld);
        QString why;
        EXPECT_EQ(TaskExportJob::copy(source, target, c.gcodeOnly, why), c.copied) << c.what;
        EXPECT_EQ(why.isEmpty(), c.copied) << c.what;
        EXPECT_EQ(readAll(target), c.expected) << c.what;
        EXPECT_EQ(leftovers(dir, {"job.gx", "out.gcode"}), QStringList()) << c.what;
    }
}

TEST(TaskExportJob, AStoppedOrFailedCopyLeavesTheChosenFileAsItWas) {
    QTemporaryDir dir;
    const QString source = dir.filePath("job.gx");
    // Several progress steps long.
    write(source, job(QByteArray(10 << 20, ';')));
    const QString target = dir.filePath("out.gx");
    write(target, kOld);

    // Stopped after its first part.
    int asked = 0;
    qint64 lastCopied = -1, lastTotal = -1;
    QString why = "unset";
    EXPECT_FALSE(TaskExportJob::copy(source, target, false, why, [&](qint64 copied, qint64 total) {
        lastCopied = copied;
        lastTotal = total;
        return ++asked < 2;
    }));
    EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    EXPECT_EQ(asked, 2);
    EXPECT_GT(lastCopied, 0);
    EXPECT_LT(lastCopied, lastTotal);
    EXPECT_EQ(lastTotal, QFile(source).size());
    EXPECT_EQ(readAll(target), kOld);
    EXPECT_EQ(leftovers(dir, {"job.gx", "out.gx"}), QStringList());

    // Watched to its end: the last word is the whole.
    EXPECT_TRUE(TaskExportJob::copy(source, target, false, why, [&](qint64 copied, qint64 total) {
        lastCopied = copied;
        lastTotal = total;
        return true;
    }));
    EXPECT_EQ(lastCopied, lastTotal);
    EXPECT_EQ(readAll(target), readAll(source));

    // A device that takes no byte: the system's reason is told.
    EXPECT_FALSE(TaskExportJob::copy(source, "/dev/full", false, why));
    EXPECT_NE(why.indexOf("space", 0, Qt::CaseInsensitive), -1) << why.toStdString();

    // One that fills up within a chunk, as a card does: it takes part of the
    // chunk without a word, and the reason comes with the rest.
    {
        const QByteArray before = readAll(target);
        struct rlimit was;
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
        const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = was;
        small.rlim_cur = 100000; // not a whole number of chunks
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool copied = TaskExportJob::copy(source, target, false, why);
        ::setrlimit(RLIMIT_FSIZE, &was);
        std::signal(SIGXFSZ, ignored);
        EXPECT_FALSE(copied);
        EXPECT_NE(why.indexOf("too large", 0, Qt::CaseInsensitive), -1) << why.toStdString();
        EXPECT_EQ(readAll(target), before);
        EXPECT_EQ(leftovers(dir, {"job.gx", "out.gx"}), QStringList());
    }

    // A source that has gone.
    EXPECT_FALSE(TaskExportJob::copy(dir.filePath("gone.gx"), target, false, why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(readAll(target), readAll(source));
}

TEST(TaskExportJob, TheTaskTellsItsStopAndItsFailureAndLogsItsCopy) {
    qxtest::startTaskThread();
    QTemporaryDir dir;
    const QString source = dir.filePath("job.gx");
    write(source, job(gcodeLines(1000)));
    const QString target = dir.filePath("out.gcode");
    write(target, kOld);
    TaskExportJob task;
    task.setObjectName("export");
    qxtest::TaskRecorder recorder;
    LogCapture log;
    const auto last = [&] {
        const std::vector<std::string> events = recorder.of(task);
        return events.size() < 2 ? std::string() : events[events.size() - 2];
    };

    // Stopped before its first chunk: nothing copied.
    task.setArgs(source, target, true);
    task.abort();
    ASSERT_TRUE(TaskMgr::instance()->doTask(&task));
    ASSERT_TRUE(recorder.waitStoped(task, 1));
    EXPECT_EQ(last().rfind("aborted", 0), 0u) << last();
    EXPECT_EQ(readAll(target), kOld);

    // Into a device that takes no byte: an error with the system's reason.
    task.setArgs(source, "/dev/full", true);
    ASSERT_TRUE(TaskMgr::instance()->doTask(&task));
    ASSERT_TRUE(recorder.waitStoped(task, 2));
    EXPECT_EQ(last().rfind("errored", 0), 0u) << last();
    EXPECT_NE(log.text().find("export to /dev/full failed: "), std::string::npos) << log.text();

    // Copied, with its progress told up to the whole.
    recorder.clear();
    task.setArgs(source, target, true);
    ASSERT_TRUE(TaskMgr::instance()->doTask(&task));
    ASSERT_TRUE(recorder.waitStoped(task, 1));
    const std::vector<std::string> events = recorder.of(task);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[events.size() - 2].rfind("finished", 0), 0u);
    EXPECT_EQ(events[events.size() - 3].rfind("updated", 0), 0u);
    EXPECT_NE(events[events.size() - 3].find(" 100 "), std::string::npos)
        << events[events.size() - 3];
    EXPECT_EQ(readAll(target), gcodeLines(1000));
    EXPECT_NE(log.text().find("exported the G-code to " + target.toStdString() + "\n"),
              std::string::npos)
        << log.text();
}

} // namespace
