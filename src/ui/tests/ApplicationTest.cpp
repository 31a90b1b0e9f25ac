/*
 * Checks the application's style sheets and how they react to font size and theme. A single
 * Application is built on first use and shared by every test. SetUp puts the font size back to
 * small and the theme back to light before each test, because the shared application keeps
 * whatever a previous test set. Expected base rules come from a fixture whose %1..%3 placeholders
 * are filled per font size, and both sides are parsed and compared rule by rule. Menu rules come
 * from the native palette, and the last test renders the scene after exec to see which colours
 * reached it.
 */
#include "src/ui/app/Application.h"

#include "src/back/GraphMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/tests/support/SceneRender.h"
#include "support/StyleSheetFixture.h"
#include "support/UiTestApp.h"

#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The function-local static runs the lambda only on the first call. Every later call returns the
// same pointer, so initialize happens once per process.
Application* app() {
    static Application* made = [] {
        Application* a = ensureProgramApp();
        makeGlCurrent(); // the theme reaches the scene
        a->initialize();
        return a;
    }();
    return made;
}

class ApplicationTest : public testing::Test {
protected:
    // Both settings outlive a test in the shared application, and tests such as
    // ThemeChangeLeavesTheSheet change them, so each test starts from small and light.
    void SetUp() override {
        app();
        makeGlCurrent();
        UiStateMgr::instance()->setFontSize(FontSmall, nullptr);
        UiStateMgr::instance()->setUiThemeType(ThemeLight, nullptr);
    }
};

// Substitutes base, indicator and combo for %1, %2 and %3 in every declaration of every rule. For
// FontSmall this gives 29, 14 and 21.
StyleSheetRules fixtureFilled(int base, int indicator, int combo) {
    StyleSheetRules rules = readStyleFixture("app-base.txt");
    for (auto& rule : rules) {
        for (QString& d : rule.second) {
            d.replace("%1", QString::number(base))
                .replace("%2", QString::number(indicator))
                .replace("%3", QString::number(combo));
        }
    }
    return rules;
}

// Tooltips and all widgets get the same two declarations, a font family and a pixel size.
// FontSmall gives 12 px.
StyleSheetRules fontRules(int px) {
    const QStringList decl = {"font-family: Microsoft YaHei", QString("font-size: %1px").arg(px)};
    return {{"QToolTip", decl}, {"QWidget", decl}};
}

} // namespace

TEST_F(ApplicationTest, SheetFollowsTheFontSize) {
    struct Case {
        FontSize size;
        int base, indicator, combo, font;
    };
    // Each row holds the three numbers the fixture's placeholders take and the font's pixel size
    // for one font size.
    const Case cases[] = {
        {FontSmall, 29, 14, 21, 12},
        {FontMiddle, 32, 16, 24, 15},
        {FontLarge, 38, 20, 30, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        UiStateMgr::instance()->setFontSize(c.size, nullptr);
        const StyleSheetRules base = parseStyleSheet(Application::getBaseStyleSheet());
        const StyleSheetRules expected = fixtureFilled(c.base, c.indicator, c.combo);
        // Both lists must hold 64 rules before they are compared by index. Otherwise a missing
        // rule would show up as a shift of every later rule.
        ASSERT_EQ(expected.size(), 64);
        ASSERT_EQ(base.size(), 64);
        for (int i = 0; i < 64; ++i) {
            EXPECT_EQ(base[i], expected[i]) << "rule " << i + 1;
        }
        EXPECT_EQ(parseStyleSheet(Application::getFontStyleSheet()), fontRules(c.font));
        // The application's sheet was rebuilt: base, fonts, then menus.
        const StyleSheetRules sheet = parseStyleSheet(app()->styleSheet());
        // The application's sheet must be exactly the base rules, then the font rules, then the
        // platform rules, in that order.
        EXPECT_EQ(sheet,
                  base + fontRules(c.font) + parseStyleSheet(Application::getPlatformStyleSheet()));
        // A fresh line edit polished under the rebuilt sheet. For FontSmall its hint must be 29 +
        // 2 = 31.
        QLineEdit edit;
        edit.ensurePolished();
        // The base height is the content's; the 1 px border comes around it.
        EXPECT_EQ(edit.sizeHint().height(), c.base + 2) << "line edits take the base height";
    }
}

TEST_F(ApplicationTest, MenusTakeTheNativeMenuTextColours) {
    // The expected colours are read from a fresh menu's palette, so they follow whatever platform
    // style runs the test.
    QPalette palette = QMenu().palette();
    const QString active = palette.color(QPalette::Active, QPalette::ButtonText).name();
    const QString disabled = palette.color(QPalette::Disabled, QPalette::ButtonText).name();
    const StyleSheetRules expected = {{"QMenu::item", {"color: " + active}},
                                      {"QMenu::item:disabled", {"color: " + disabled}},
                                      {"QMenuBar::item", {"color: " + active}},
                                      {"QMenuBar::item:disabled", {"color: " + disabled}}};
    EXPECT_EQ(parseStyleSheet(Application::getPlatformStyleSheet()), expected);
}

// A theme change alone must leave the sheet as it was. The font size change that follows shows the
// sheet does change when it should.
TEST_F(ApplicationTest, ThemeChangeLeavesTheSheet) {
    const QString before = app()->styleSheet();
    UiStateMgr::instance()->setUiThemeType(ThemeDark, nullptr);
    EXPECT_EQ(app()->styleSheet(), before);
    UiStateMgr::instance()->setFontSize(FontMiddle, nullptr);
    EXPECT_NE(app()->styleSheet(), before);
}

// Sets the dark theme and then a background colour of its own. A zero-delay timer quits exec at
// once. The scene's top and bottom rows must then show the theme's colours, so exec pushes them
// over the colour set just before. The masks drop the alpha byte before comparing.
TEST_F(ApplicationTest, ExecPushesTheThemeColoursFirst) {
    UiStateMgr::instance()->setUiThemeType(ThemeDark, nullptr);
    GraphMgr::instance()->setBackgroundColor(1, 0, 0, 1, 0, 0);
    QTimer::singleShot(0, app(), &QCoreApplication::quit);
    EXPECT_EQ(app()->exec(), 0);
    makeGlCurrent();
    const QImage image = renderScene(64, 48);
    EXPECT_EQ(image.pixel(10, 0) & 0xffffff, qRgb(37, 40, 51) & 0xffffff);
    EXPECT_EQ(image.pixel(10, 47) & 0xffffff, qRgb(17, 19, 26) & 0xffffff);
}
