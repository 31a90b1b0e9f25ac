/*
 * Derives every program path from four base folders and then creates the user-side folders that
 * are missing. fromSystem gathers the bases from the environment and Qt. The constructor joins
 * fixed names onto them, then walks kCreated in order and calls the given MakeDir, or a
 * single-level mkdir, for each absent folder.
 */
#include "src/back/PathMgr.h"

#include "src/back/Utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The user-side folders in the order they are created: the user folder first,
// so that its sub-folders can follow.
constexpr QString PathMgr::*kCreated[] = {
    &PathMgr::userDir,
    &PathMgr::adDir,
    &PathMgr::sliceProfileDir,
    &PathMgr::sliceProfileDefDir,
    &PathMgr::firmwareDownloadDir,
    &PathMgr::appTempDir,
    &PathMgr::documentDir,
    &PathMgr::modelDir,
};

QString executableDir() {
    if (QCoreApplication::instance()) {
        return QCoreApplication::applicationDirPath();
    }
    // Before the application object exists Qt cannot say; the link the kernel
    // keeps for the running program can.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

// QDir::mkdir creates one level only, so a folder whose parent is missing fails. This is why
// kCreated lists parents first.
bool makeOneDir(const QString& path) {
    return QDir().mkdir(path);
}

} // namespace

PathMgr::Bases PathMgr::Bases::fromSystem() {
    Bases b;
    // An empty QX_APP_DIR counts as unset.
    const QString app = qEnvironmentVariable("QX_APP_DIR");
    b.appDir = app.isEmpty() ? executableDir() : app;
    b.homeDir = QDir::homePath();
    b.tempDir = QDir::tempPath();
    b.documentsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation can return an empty string; the fallback is Documents under the home
    // folder.
    if (b.documentsDir.isEmpty()) {
        b.documentsDir = Utils::joinPath(b.homeDir, QStringLiteral("Documents"));
    }
    return b;
}

PathMgr::PathMgr() : PathMgr(Bases::fromSystem()) {}

PathMgr::PathMgr(const Bases& bases, const MakeDir& makeDir) {
    userDir = Utils::joinPath(bases.homeDir, QStringLiteral(".Quovin3DSlicer"));
    adDir = Utils::joinPath(userDir, QStringLiteral("ad"));
    sliceProfileDir = Utils::joinPath(userDir, QStringLiteral("slice_profile"));
    sliceProfileDefDir = Utils::joinPath(userDir, QStringLiteral("slice_profile_def"));
    // Program folders under appDir only get their paths here; only the folders listed in kCreated
    // are ever created.
    dataDir = Utils::joinPath(bases.appDir, QStringLiteral("data"));
    docDir = Utils::joinPath(bases.appDir, QStringLiteral("doc"));
    engineDir = Utils::joinPath(bases.appDir, QStringLiteral("engine"));
    exampleDir = Utils::joinPath(bases.appDir, QStringLiteral("example"));
    firmwareDir = Utils::joinPath(bases.appDir, QStringLiteral("firmware"));
    // One folder name: the firmware generation is part of it.
    firmwareDownloadDir = Utils::joinPath(userDir, QStringLiteral("firmware") + "2.00");
    homeDir = bases.homeDir;
    profileDatFile = Utils::joinPath(bases.appDir, QStringLiteral("profile.dat"));
    appTempDir = Utils::joinPath(bases.tempDir, QStringLiteral(".Quovin3DSlicer"));
    appDir = bases.appDir;
    documentDir = Utils::joinPath(bases.documentsDir, QStringLiteral("Quovin3DSlicer"));
    modelDir = Utils::joinPath(userDir, QStringLiteral("models"));

    // An empty function object means none was given, and the plain mkdir is used instead.
    const MakeDir& make = makeDir ? makeDir : MakeDir(makeOneDir);
    for (QString PathMgr::*dir : kCreated) {
        // Existing paths are skipped and make's result is ignored. With the default mkdir, a
        // failure on userDir makes each of its sub-folders fail as well.
        if (!QFileInfo::exists(this->*dir)) {
            make(this->*dir);
        }
    }
}
