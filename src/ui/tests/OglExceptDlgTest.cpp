/*
 * Tests when the notice about an old OpenGL version appears and what closing it stores. A table
 * test checks oglExceptShown against the setting and whether OpenGL 2.1 is reported. One dialog
 * test runs in the normal process, where the driver reports 2.1, and expects no modal window.
 * Another test relaunches this binary with the Mesa override set to 2.0 and filtered to
 * OldOpenGlNotice, which answers the notice. Whether that variable is set decides which process
 * each test belongs to, and each test skips in the other one.
 */
#include "src/ui/dialogs/OglExceptDlg.h"

#include "support/UiTestApp.h"

#include "src/back/ConfigMgr.h"
#include "src/back/PathMgr.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGLFormat>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Set in the child process that runs with an OpenGL 2.0 override.
const char kOldGl[] = "MESA_GL_VERSION_OVERRIDE";

bool hasOpenGl21() {
    return QGLFormat::openGLVersionFlags().testFlag(QGLFormat::OpenGL_Version_2_1);
}

QVariant storedShow() {
    return QSettings(PathMgr::instance()->userDir + "/config", QSettings::IniFormat)
        .value("general_/showOpenGLExcept");
}

TEST(OglExceptDlg, ShowsOnlyWhenAskedForAndOpenGl21IsMissing) {
    struct Case {
        bool setting, has21, shown;
    };
    // Of the four cases, only the setting being on with 2.1 missing shows the notice.
    for (const Case& c : {Case{true, false, true}, Case{false, false, false},
                          Case{true, true, false}, Case{false, true, false}}) {
        EXPECT_EQ(oglExceptShown(c.setting, c.has21), c.shown) << c.setting << c.has21;
    }
}

TEST(OglExceptDlg, NeverShowsWithMesasOwnVersion) {
    if (qEnvironmentVariableIsSet(kOldGl)) {
        GTEST_SKIP() << "runs with the driver's own version";
    }
    ensureUiApp();
    ASSERT_TRUE(hasOpenGl21());
    ConfigMgr::instance()->showOpenGLExcept = true;
    bool seen = false;
    // The seen flag is set only if a modal window opens, and the wait below is longer than the 500
    // given here.
    QTimer* waiting = answerNextModal([](QWidget* w) { w->close(); }, &seen, 500);
    OglExceptDlg dlg(nullptr);
    // exec still returns 1 when no notice was put on screen.
    EXPECT_EQ(dlg.exec(), 1);
    QTest::qWait(700);
    EXPECT_FALSE(seen);
    (void)waiting;
}

// Runs in a child process whose OpenGL reports version 2.0: closed by the
// window's close button, the notice stays on unless its box was ticked.
TEST(OglExceptDlg, OldOpenGlNotice) {
    if (!qEnvironmentVariableIsSet(kOldGl)) {
        GTEST_SKIP() << "runs in the child process of OldOpenGlShowsTheNotice";
    }
    ensureUiApp();
    ASSERT_FALSE(hasOpenGl21());
    for (bool tick : {false, true}) {
        ConfigMgr::instance()->showOpenGLExcept = true;
        // The setting is written to the file before each round, so every round starts from a
        // stored true rather than from the previous round's answer.
        EXPECT_TRUE(ConfigMgr::syncGeneral());
        bool seen = false;
        QString title;
        answerNextModal(
            [&](QWidget* w) {
                title = w->windowTitle();
                w->findChild<QCheckBox*>()->setChecked(tick);
                w->close(); // as the window's close button does
            },
            &seen);
        OglExceptDlg dlg(nullptr);
        EXPECT_EQ(dlg.exec(), 1);
        EXPECT_TRUE(seen) << tick;
        EXPECT_EQ(title, "Warning");
        // Ticking the box turns the stored setting off, so the stored value is the opposite of the
        // tick.
        EXPECT_EQ(storedShow().toBool(), !tick) << tick;
    }
}

TEST(OglExceptDlg, OldOpenGlShowsTheNotice) {
    if (qEnvironmentVariableIsSet(kOldGl)) {
        GTEST_SKIP();
    }
    ensureUiApp();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kOldGl, "2.0");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // This binary is relaunched with only the child-side test selected, under the changed
    // environment.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=OglExceptDlg.OldOpenGlNotice"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    // A skipped test does not count as passed, so a child that never saw the override fails this
    // check.
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

} // namespace
