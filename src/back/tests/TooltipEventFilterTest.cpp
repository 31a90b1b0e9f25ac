/*
 * Tests that an application-wide tooltip filter wraps a widget's plain tooltip in FONT tags when
 * it changes, and leaves rich text, empty tips and English or Chinese languages alone. A swappable
 * text environment supplies the language from a global that each case sets, so one installed
 * filter serves every case. The second test calls the filter directly to show it never consumes an
 * event.
 */
#include "src/back/TooltipEventFilter.h"

#include "src/back/TextMgr.h"

#include "support/QtApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>

namespace {

// The language the text environment reports. Each case writes it before setting a tooltip, because
// the lambda reads it when the event arrives.
QString g_language;

TEST(TooltipEventFilter, WrapsPlainTipsExceptInEnglishAndChinese) {
    ensureQtApp();
    TextEnv env = TextMgr::env();
    // The lambda captures nothing and reads the global on every call, so a later change of
    // g_language takes effect without resetting the environment.
    env.language = [] { return g_language; };
    TextMgr::setEnv(env);
    TooltipEventFilter filter;
    // Installed on the application, the filter sees the ToolTipChange event of every widget. It
    // must be removed before it goes out of scope at the end of the test.
    qApp->installEventFilter(&filter);

    struct Case {
        const char* language;
        const char* tip;
        const char* shown;
    } cases[] = {
        {"de_DE", "Layer height", "<FONT>Layer height</FONT>"},
        {"fr_FR", "Two\nlines", "<FONT>Two\nlines</FONT>"}, // wrapped once, not again
        {"ru_RU", "<b>Bold</b> already", "<b>Bold</b> already"},
        {"de_DE", "", ""},
        {"en_US", "Layer height", "Layer height"},
        {"zh_CN", "Layer height", "Layer height"},
        {"zh_TW", "Layer height", "Layer height"},
    };
    for (const Case& c : cases) {
        g_language = c.language;
        QPushButton button;
        button.setToolTip(c.tip);
        // Writing the wrapped text back raises another change event, and the two-line case shows
        // the result is still wrapped only once.
        EXPECT_EQ(button.toolTip(), c.shown) << c.language << " " << c.tip;
    }
    qApp->removeEventFilter(&filter);
}

TEST(TooltipEventFilter, PassesEveryEventOn) {
    ensureQtApp();
    TextEnv env = TextMgr::env();
    env.language = [] { return QString("de_DE"); };
    TextMgr::setEnv(env);
    TooltipEventFilter filter;
    QObject plain;
    QPushButton button("OK");
    button.setToolTip("Plain");
    // A bare QObject given a change event and a widget given an unrelated Enter event must both
    // leave the tooltip untouched.
    QEvent change(QEvent::ToolTipChange), other(QEvent::Enter);
    EXPECT_FALSE(filter.eventFilter(&plain, &change));
    EXPECT_FALSE(filter.eventFilter(&button, &other));
    EXPECT_EQ(button.toolTip(), "Plain");
    // Only a widget given ToolTipChange is rewritten, and even then the filter returns false so
    // the event still reaches the button.
    EXPECT_FALSE(filter.eventFilter(&button, &change));
    EXPECT_EQ(button.toolTip(), "<FONT>Plain</FONT>");
}

} // namespace
