/*
 * Tests that GComboBox rebuilds its style sheet whenever the UiStateMgr singleton's theme or font
 * size changes. Each sheet is compared rule by rule with a fixture filled in for the expected
 * theme and item height. A theme change also resets the item delegate's colours. A font-size
 * change leaves those colours alone.
 */
#include "src/ui/view/GComboBox.h"

#include "src/back/UiStateMgr.h"
#include "support/StyleSheetFixture.h"
#include "support/UiTestApp.h"

#include <gtest/gtest.h>

namespace {

class GComboBoxTest : public testing::Test {
protected:
    void SetUp() override {
        ensureUiApp();
        makeGlCurrent(); // a theme change reaches the scene
        state()->setFontSize(FontSmall, nullptr);
        state()->setUiThemeType(ThemeLight, nullptr);
    }
    static UiStateMgr* state() { return UiStateMgr::instance(); }
};

// Fills placeholders %1 to %7 in every declaration of the fixture: text colour, item background,
// the four arrow images of the theme, and the item height. For example, with dark = true and
// itemHeight 21, %1 becomes #ffffff, %3 becomes :/gcode_down_arrow_dark and %7 becomes 21.
StyleSheetRules expectedSheet(bool dark, int itemHeight) {
    const QString theme = dark ? "dark" : "light";
    const QStringList fill = {
        dark ? "#ffffff" : "#333333",          dark ? "#232732" : "#f0f0f0",
        ":/gcode_down_arrow_" + theme,         ":/gcode_down_arrow_hover_" + theme,
        ":/gcode_down_arrow_disable_" + theme, ":/gcode_down_arrow_press_" + theme,
        QString::number(itemHeight),
    };
    StyleSheetRules rules = readStyleFixture("gcombobox.txt");
    for (auto& rule : rules) {
        for (QString& d : rule.second) {
            for (int i = 0; i < fill.size(); ++i) {
                d.replace(QString("%%1").arg(i + 1), fill[i]);
            }
        }
    }
    return rules;
}

} // namespace

TEST_F(GComboBoxTest, ThemeChangesSheetAndItemColours) {
    GComboBox box;
    EXPECT_EQ(parseStyleSheet(box.styleSheet()), expectedSheet(false, 21));
    EXPECT_EQ(box.itemDelegate()->normalColor(), QColor("#f0f0f0"));
    EXPECT_EQ(box.itemDelegate()->selectedColor(), QColor("#0cd98c"));

    state()->setUiThemeType(ThemeDark, nullptr);
    EXPECT_EQ(parseStyleSheet(box.styleSheet()), expectedSheet(true, 21));
    EXPECT_EQ(box.itemDelegate()->normalColor(), QColor("#232732"));
    EXPECT_EQ(box.itemDelegate()->selectedColor(), QColor("#0cd98c"));

    // A box made while the theme is dark starts dark.
    GComboBox later;
    EXPECT_EQ(parseStyleSheet(later.styleSheet()), expectedSheet(true, 21));
}

TEST_F(GComboBoxTest, FontSizeChangesOnlyTheSheetAndKeepsTheTheme) {
    state()->setUiThemeType(ThemeDark, nullptr);
    GComboBox box;
    // Marks that show whether the item colours are touched.
    box.setItemBackgroundColor(Qt::magenta, Qt::cyan);
    // Indexed by the FontSize value, so FontSmall, FontMiddle and FontLarge map to 21, 24 and 30
    // in that order. The loop ends on FontSmall, the size SetUp sets.
    const int heights[] = {21, 24, 30};
    for (FontSize size : {FontMiddle, FontLarge, FontSmall}) {
        SCOPED_TRACE(size);
        state()->setFontSize(size, nullptr);
        // The sheet changes with each size, while the magenta and cyan marks must survive, which
        // shows that a font change does not reapply the delegate colours.
        EXPECT_EQ(parseStyleSheet(box.styleSheet()), expectedSheet(true, heights[size]));
        EXPECT_EQ(box.itemDelegate()->normalColor(), QColor(Qt::magenta));
        EXPECT_EQ(box.itemDelegate()->selectedColor(), QColor(Qt::cyan));
    }
}
