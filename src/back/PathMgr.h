#pragma once

#include "src/back/Singleton.h"

#include <QString>

#include <functional>

// Where the program keeps its files: its own folders next to the executable,
// the user's folder in the home folder, a folder under the system's temporary
// folder and one in the user's documents folder. Built once, then only read,
// from any thread.
class PathMgr : public Singleton<PathMgr> {
    friend class Singleton<PathMgr>;

public:
    QString adDir;
    QString userDir;
    QString sliceProfileDir;
    QString sliceProfileDefDir;
    QString dataDir;
    QString docDir;
    QString engineDir;
    QString exampleDir;
    QString firmwareDir;
    QString firmwareDownloadDir;
    QString homeDir;
    QString profileDatFile;
    QString appTempDir;
    QString appDir;
    QString documentDir;
    QString modelDir;

    // The folders everything else lies below.
    struct Bases {
        QString appDir;       // the folder of the executable
        QString homeDir;      // the user's home folder
        QString tempDir;      // the system's temporary folder
        QString documentsDir; // the user's documents folder

        // The running program's folders. The environment variable QX_APP_DIR
        // stands in for the executable's folder (a build's "app" folder, for
        // tools and tests); home, temporary and documents folders follow the
        // usual HOME, TMPDIR and XDG settings.
        static Bases fromSystem();
    };

    // Creates one folder whose parent exists; true on success.
    using MakeDir = std::function<bool(const QString& path)>;

    // Derives every path from the bases and creates the user-side folders that
    // are missing, one level at a time. A folder that cannot be created is left
    // missing without complaint: whoever uses it meets the problem.
    explicit PathMgr(const Bases& bases, const MakeDir& makeDir = {});

private:
    PathMgr();
};
