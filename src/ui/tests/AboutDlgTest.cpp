/*
 * Tests the about dialog through its accessors: the title and version label, a size fixed to its
 * contents, the change-log link choosing a file in the documents folder by language or warning
 * when none fits, refitting an open dialog on a language switch, and the English change log in the
 * build's doc folder. The fixture saves the path singleton's documents folder and the
 * configuration singleton's language in SetUp and restores them in TearDown, since the change-log
 * cases overwrite both.
 */
#include "src/ui/dialogs/AboutDlg.h"

#include "support/TestFolders.h"
#include "support/TestLanguage.h"
#include "support/UiTestApp.h"

#include "src/back/ConfigMgr.h"
#include "src/back/PathMgr.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Registered as the desktop handler for file addresses; it keeps only each address's file name, so
// cases compare names without their temporary folder.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened << QFileInfo(url.toLocalFile()).fileName(); }
};

class AboutDlgTest : public testing::Test {
protected:
    void SetUp() override {
        // The application object must exist before any widget is built.
        ensureUiApp();
        savedDoc = PathMgr::instance()->docDir;
        savedLanguage = ConfigMgr::instance()->language;
    }
    void TearDown() override {
        PathMgr::instance()->docDir = savedDoc;
        ConfigMgr::instance()->language = savedLanguage;
    }

    QString savedDoc;
    QString savedLanguage;
};

TEST_F(AboutDlgTest, ShowsTheVersionWithItsWordSize) {
    AboutDlg dlg(nullptr);
    EXPECT_EQ(dlg.windowTitle(), "About Quovin 3D Slicer");
    EXPECT_EQ(dlg.versionLabel()->text(), "5.8.3, 64 Bits");
    // The dialog keeps the size of its contents.
    dlg.show();
    EXPECT_EQ(dlg.size(), dlg.sizeHint());
    // Equal minimum and maximum sizes leave the user no way to resize the box.
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
}

TEST_F(AboutDlgTest, ChangeLogFollowsTheLanguageOrWarns) {
    struct Case {
        const char* language;
        QStringList files;
        const char* opened; // null: the warning
    };
    // zh_TW takes the zh_CN log, a language without its own log falls back on en_US, French gets
    // its own, and no file or only a differently named one brings the warning.
    const Case cases[] = {
        {"zh_TW",
         {"Quovin3DSlicer-ChangeLogs-zh_CN.txt", "Quovin3DSlicer-ChangeLogs-en_US.txt"},
         "Quovin3DSlicer-ChangeLogs-zh_CN.txt"},
        {"de_DE", {"Quovin3DSlicer-ChangeLogs-en_US.txt"}, "Quovin3DSlicer-ChangeLogs-en_US.txt"},
        {"fr_FR",
         {"Quovin3DSlicer-ChangeLogs-fr_FR.txt", "Quovin3DSlicer-ChangeLogs-en_US.txt"},
         "Quovin3DSlicer-ChangeLogs-fr_FR.txt"},
        {"en_US", {}, nullptr},
        {"en_US", {"Other-ChangeLogs-en_US.txt"}, nullptr},
    };
    for (const Case& c : cases) {
        QTemporaryDir doc;
        ASSERT_TRUE(doc.isValid());
        for (const QString& name : c.files) {
            QFile f(QDir(doc.path()).filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        PathMgr::instance()->docDir = doc.path();
        ConfigMgr::instance()->language = c.language;

        UrlCatcher catcher;
        // The slot is named by string, so "open" must match UrlCatcher's slot; the handler is
        // removed right after the click.
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        AboutDlg dlg(nullptr);
        bool seen = false;
        QString title, text;
        // Armed before the click because the warning box is modal: the emit returns only once the
        // callback has closed it.
        QPointer<QTimer> waiting = answerNextModal(
            [&](QWidget* w) {
                title = w->windowTitle();
                if (auto* box = qobject_cast<QMessageBox*>(w)) {
                    text = box->text();
                }
                static_cast<QDialog*>(w)->done(0);
            },
            &seen);
        emit dlg.changeLogLabel()->linkActivated("#");
        QDesktopServices::unsetUrlHandler("file");
        // If the timer is already destroyed, the QPointer holds null and this delete does nothing.
        delete waiting; // still waiting when no box came

        if (c.opened) {
            EXPECT_EQ(catcher.opened, QStringList({c.opened})) << c.language;
            EXPECT_FALSE(seen) << c.language;
        } else {
            EXPECT_TRUE(catcher.opened.isEmpty()) << c.language;
            EXPECT_TRUE(seen);
            EXPECT_EQ(title, "Warning");
            EXPECT_EQ(text, "File missing or can't find any application to open the TXT file.");
        }
    }
}

// The open box takes a new language at once and fits its contents before
// the next language arrives: the French notice is wider than the English one.
TEST_F(AboutDlgTest, ALanguageChangeRefitsTheOpenBox) {
    AboutDlg dlg(nullptr);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // Kept to show that switching back restores exactly this size.
    const QSize english = dlg.size();
    switchTestLanguage("fr_FR");
    QStringList texts;
    for (QLabel* label : dlg.findChildren<QLabel*>()) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains("Quovin 3D Slicer est un produit de Quovin 3D. Tous droits de "
                               "reproduction réservés pour tous les pays."))
        << texts.join('|').toStdString();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_GT(dlg.width(), english.width());
    EXPECT_EQ(dlg.size(), dlg.sizeHint());
    switchTestLanguage("en_US");
    EXPECT_EQ(dlg.size(), english);
}

// The program's own change log lies in its "doc" folder.
TEST_F(AboutDlgTest, TheBuildShipsAnEnglishChangeLog) {
    // QX_APP_DIR is pasted into the literal, so the path is fixed when the test is compiled.
    QFile log(QStringLiteral(QX_APP_DIR "/doc/Quovin3DSlicer-ChangeLogs-en_US.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("5.8.3"));
}

} // namespace

#include "AboutDlgTest.moc"
