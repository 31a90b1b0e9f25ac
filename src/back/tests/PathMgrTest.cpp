/*
 * Checks how PathMgr names its folders from four bases (application, home, temporary, documents).
 * It also checks which folders it makes through the folder-making function it is given, and in
 * what order. Fake bases with a creator that makes nothing test the names alone. A real temporary
 * tree with single-level mkdir tests creation, skipping of folders that exist and leaving alone
 * folders whose parent is missing.
 */
#include "src/back/PathMgr.h"

#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Bases below a fresh temporary folder: home, temporary and application
// folders exist; the documents folder only when asked.
struct Bases {
    QTemporaryDir root;
    PathMgr::Bases bases;

    // The documents base is always named under home; with withDocuments false it is left absent,
    // so nothing below it can be made.
    explicit Bases(bool withDocuments = true) {
        const QDir r(root.path());
        for (const char* dir : {"home", "tmp", "app"}) {
            r.mkdir(dir);
        }
        // Filled in the same order as the fake bases below: application, home, temporary,
        // documents.
        bases = {r.filePath("app"), r.filePath("home"), r.filePath("tmp"),
                 r.filePath("home/Documents")};
        if (withDocuments) {
            r.mkdir("home/Documents");
        }
    }
};

} // namespace

TEST(PathMgr, DerivesEveryPathFromTheBases) {
    const PathMgr::Bases bases{"/opt/q", "/home/u", "/tmp", "/home/u/Documents"};
    // The creator reports failure and makes nothing, so these fake paths never touch the disk.
    const PathMgr p(bases, [](const QString&) { return false; });
    const struct {
        // Each entry holds a reference into p, which outlives the array.
        const QString& got;
        const char* want;
    } cases[] = {
        {p.adDir, "/home/u/.Quovin3DSlicer/ad"},
        {p.userDir, "/home/u/.Quovin3DSlicer"},
        {p.sliceProfileDir, "/home/u/.Quovin3DSlicer/slice_profile"},
        {p.sliceProfileDefDir, "/home/u/.Quovin3DSlicer/slice_profile_def"},
        {p.dataDir, "/opt/q/data"},
        {p.docDir, "/opt/q/doc"},
        {p.engineDir, "/opt/q/engine"},
        {p.exampleDir, "/opt/q/example"},
        {p.firmwareDir, "/opt/q/firmware"},
        // One folder: "firmware" and the version run together.
        {p.firmwareDownloadDir, "/home/u/.Quovin3DSlicer/firmware2.00"},
        {p.homeDir, "/home/u"},
        {p.profileDatFile, "/opt/q/profile.dat"},
        {p.appTempDir, "/tmp/.Quovin3DSlicer"},
        {p.appDir, "/opt/q"},
        {p.documentDir, "/home/u/Documents/Quovin3DSlicer"},
        {p.modelDir, "/home/u/.Quovin3DSlicer/models"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(PathMgr, BasesWithATrailingSlashGetNoDoubledSeparator) {
    const PathMgr p({"/opt/q/", "/home/u/", "/tmp/", "/home/u/Documents/"},
                    [](const QString&) { return false; });
    EXPECT_EQ(p.userDir, "/home/u/.Quovin3DSlicer");
    EXPECT_EQ(p.appTempDir, "/tmp/.Quovin3DSlicer");
    EXPECT_EQ(p.profileDatFile, "/opt/q/profile.dat");
    EXPECT_EQ(p.documentDir, "/home/u/Documents/Quovin3DSlicer");
    // Only derived paths are joined without a doubled slash; homeDir is kept as given, trailing
    // slash included.
    EXPECT_EQ(p.homeDir, "/home/u/");
}

TEST(PathMgr, CreatesTheUserFoldersInOrderOnceAndOneLevelAtATime) {
    Bases b;
    QStringList made;
    auto record = [&](const QString& dir) {
        made << dir;
        // Because this makes one level only, a child asked for before its parent would fail; the
        // expected order has userDir before the folders inside it.
        return QDir().mkdir(dir); // single level: fails if the parent is missing
    };
    const PathMgr p(b.bases, record);
    const QStringList want{
        p.userDir,    p.adDir,       p.sliceProfileDir, p.sliceProfileDefDir, p.firmwareDownloadDir,
        p.appTempDir, p.documentDir, p.modelDir};
    EXPECT_EQ(made, want);
    for (const QString& dir : want) {
        EXPECT_TRUE(QFileInfo(dir).isDir()) << dir.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(p.dataDir)); // the program's own folders are not made

    made.clear();
    // Everything exists now, so the creator must not be called at all: it is asked only for
    // missing folders.
    const PathMgr again(b.bases, record);
    EXPECT_TRUE(made.isEmpty()) << made.join(' ').toStdString();
}

TEST(PathMgr, AddsOnlyMissingFoldersAndKeepsWhatIsThere) {
    Bases b;
    const QString user = QDir(b.bases.homeDir).filePath(".Quovin3DSlicer");
    QDir().mkpath(user + "/slice_profile");
    QFile kept(user + "/slice_profile/mine.cfg");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("x=1");
    kept.close();

    QStringList made;
    const PathMgr p(b.bases, [&](const QString& dir) {
        made << dir;
        return QDir().mkdir(dir);
    });
    // userDir and slice_profile already exist, so they are not made again and the file inside
    // survives; adDir is missing and is made.
    EXPECT_FALSE(made.contains(p.userDir));
    EXPECT_FALSE(made.contains(p.sliceProfileDir));
    EXPECT_TRUE(made.contains(p.adDir));
    EXPECT_TRUE(QFile::exists(user + "/slice_profile/mine.cfg"));
}

TEST(PathMgr, FoldersThatCannotBeMadeAreLeftMissingWithoutFailing) {
    // No "Documents" in the home folder: the documents folder is named but not
    // made.
    Bases noDocuments(false);
    // This constructor form makes the folders on disk itself, as the checks below show.
    const PathMgr p(noDocuments.bases);
    EXPECT_EQ(p.documentDir, noDocuments.bases.documentsDir + "/Quovin3DSlicer");
    EXPECT_FALSE(QFileInfo::exists(p.documentDir));
    // modelDir lies under userDir, not under documents, so it is still made.
    EXPECT_TRUE(QFileInfo(p.modelDir).isDir());

    // A home folder that does not exist: nothing below it appears.
    Bases noHome;
    // The documents base still names an existing folder; only home is moved away.
    noHome.bases.homeDir += "/missing";
    const PathMgr q(noHome.bases);
    EXPECT_FALSE(QFileInfo::exists(q.userDir));
    EXPECT_FALSE(QFileInfo::exists(q.adDir));
    // The temporary folder hangs off its own base, so it is made even with home missing.
    EXPECT_TRUE(QFileInfo(q.appTempDir).isDir());
}

TEST(PathMgr, TheProgramsInstanceUsesTheHomeAndApplicationFoldersItRunsWith) {
    const PathMgr* p = PathMgr::instance();
    // Repeated calls give the same object.
    EXPECT_EQ(p, PathMgr::instance());
    EXPECT_EQ(p->userDir, testHomeDir() + "/.Quovin3DSlicer");
    EXPECT_TRUE(QFileInfo(p->userDir).isDir());
    EXPECT_EQ(p->appDir, QString(QX_APP_DIR));
    EXPECT_TRUE(QFileInfo(p->profileDatFile).isFile());
}
