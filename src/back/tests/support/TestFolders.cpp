#include "support/TestFolders.h"

#include <QByteArray>
#include <QDir>

#include <cstdlib>

namespace {

struct TestFolders {
    QByteArray root;

    TestFolders() {
        const char* tmp = std::getenv("TMPDIR");
        QByteArray pattern = QByteArray(tmp && *tmp ? tmp : "/tmp") + "/qxback-test-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::abort(); // never fall back to the real home folder
        }
        root = pattern;
        const QByteArray home = root + "/home", temp = root + "/tmp";
        QDir().mkpath(QString::fromLocal8Bit(home));
        QDir().mkpath(QString::fromLocal8Bit(temp));
        setenv("HOME", home.constData(), 1);
        setenv("TMPDIR", temp.constData(), 1);
        // The documents folder follows the home folder, not the user's own
        // folder settings.
        setenv("XDG_CONFIG_HOME", (home + "/.config").constData(), 1);
        setenv("QX_APP_DIR", QX_APP_DIR, 0);
    }

    ~TestFolders() { QDir(QString::fromLocal8Bit(root)).removeRecursively(); }
};

TestFolders& folders() {
    static TestFolders f;
    return f;
}

// Made before main, so before any test can ask for a path.
const TestFolders& g_made = folders();

} // namespace

QString testHomeDir() {
    return QString::fromLocal8Bit(folders().root + "/home");
}
