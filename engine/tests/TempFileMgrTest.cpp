// Names of temporary files and the removal of those whose owner has ended.

#include "engine/src/TempFileMgr.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSharedMemory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using engine::TempFileMgr;

namespace {

QString pid() {
    return QString::number(QCoreApplication::applicationPid());
}

// The id of a process that has ended.
QString endedPid() {
    // Runs "true" to its end, so its id belongs to a finished process; 999999 is used when no id
    // was given.
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    process.waitForFinished();
    return QString::number(process.processId() ? process.processId() : 999999);
}

void touch(const QDir& dir, const QString& name) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(name);
}

TEST(TempFileMgr, NamesCarryTheProcessIdAfterTheirLastUnderscore) {
    QTemporaryDir tmp;
    TempFileMgr files(tmp.path());
    struct Case {
        const char* name;
        QString expected;
    };
    // Only the file name is used: the folder part is dropped, the id goes after an underscore
    // before the text after the last dot, and everything between the first and the last dot is
    // dropped ("a.b.c" → "a_<pid>.c").
    const Case cases[] = {
        {"QXTemp", "/QXTemp_" + pid()},
        {"QXTempSup.qxm", "/QXTempSup_" + pid() + ".qxm"},
        {"QXTempSup_3.qxm", "/QXTempSup_3_" + pid() + ".qxm"},
        {"a.b.c", "/a_" + pid() + ".c"},
        {"sub/QXTemp0_2.qxm", "/QXTemp0_2_" + pid() + ".qxm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.getTempFile(c.name), QDir(tmp.path()).absolutePath() + c.expected)
            << c.name;
    }
    // getTempFile only builds the name; no file is created.
    EXPECT_FALSE(QFile::exists(files.getTempFile("QXTemp")));
}

TEST(TempFileMgr, SetPathMakesMissingFoldersAndKeepsAnAbsolutePath) {
    QTemporaryDir tmp;
    TempFileMgr files;
    const QString nested = tmp.filePath("a/b/c");
    files.setPath(nested);
    EXPECT_TRUE(QDir(nested).exists());
    EXPECT_EQ(files.path(), nested);

    const QString previous = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    files.setPath("rel");
    QDir::setCurrent(previous);
    // A relative path is resolved against the current folder at the time setPath is called.
    EXPECT_EQ(files.path(), QDir(tmp.path()).absoluteFilePath("rel"));
}

TEST(TempFileMgr, OnlyFilesOfEndedInstancesAreRemoved) {
    QTemporaryDir tmp;
    TempFileMgr files(tmp.path()); // marks this process alive
    const QDir dir(tmp.path());
    const QString ended = endedPid();
    const QString endedWithMark = QString::number(ended.toLongLong() + 1000000);

    // A crashed instance leaves its mark behind; its files must go all the same.
    QSharedMemory leftover(QStringLiteral("ZQ_%1").arg(endedWithMark));
    ASSERT_TRUE(leftover.create(1));

    struct Case {
        QString name;
        bool kept;
    };
    // Files of this process are kept. Those of the ended ids and those with no id are removed, and
    // the prefix matches regardless of case ("qxtemp_"). Files with another prefix are kept.
    const Case cases[] = {
        {"QXTemp_" + pid() + ".gcode", true},          {"QXTempThumb0_" + pid() + ".bmp", true},
        {"QXTemp0_3_" + pid() + ".qxm", true},         {"QXTemp_" + ended + ".gcode", false},
        {"QXTempSup1_2_" + ended + ".qxm", false},     {"qxtemp_" + ended + ".txt", false},
        {"QXTemp_" + endedWithMark + ".gcode", false}, {"QXTempNoOwner.cfg", false},
        {"Other_" + ended + ".gcode", true},
    };
    for (const Case& c : cases) {
        touch(dir, c.name);
    }
    files.removeTempFiles("QXTemp");
    for (const Case& c : cases) {
        EXPECT_EQ(dir.exists(c.name), c.kept) << qPrintable(c.name);
    }
}

TEST(TempFileMgr, ARunningInstanceIsOneThatRunsAndHoldsItsMark) {
    TempFileMgr files;
    EXPECT_TRUE(TempFileMgr::isLock(pid()));
    EXPECT_FALSE(TempFileMgr::isLock(endedPid()));
    // Process 1 runs but is not this program, so it does not count.
    EXPECT_FALSE(TempFileMgr::isLock("1")); // runs, but is not this program
    EXPECT_FALSE(TempFileMgr::isLock("NoOwner"));
    EXPECT_FALSE(TempFileMgr::isLock(""));
}

} // namespace
