/*
 * Checks the pure rules in ConfigRules that pick a UI language and a font size step, place and
 * repair the main window rectangle, repair stored setting values, and build the text of profile
 * keys and file names. Each test walks a table of inputs with their expected results, so a new
 * case is one more row. ScreenInfo values come from screen(). inside() is the common check that
 * every repaired window rectangle must pass.
 */
#include "src/back/ConfigRules.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <climits>
#include <cmath>
#include <limits>

#include <ostream>

using namespace ConfigRules;

// gtest finds PrintTo by argument-dependent lookup through QRect, so it must stay outside the
// anonymous namespace. It makes a failing rect comparison print left, top, width and height
// instead of raw bytes.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.left() << ", " << r.top() << ", " << r.width() << ", " << r.height()
        << ")";
}

namespace {

// The language codes offered to languageFor in every case except the two checks at the end of that
// test.
const QStringList kCodes = {"de_DE", "en_US", "es_CL", "fr_FR", "it_IT", "ja_JP",
                            "ko_KR", "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"};

// Title bar height defaults to 30 and frame width to 2, the values most cases use.
ScreenInfo screen(double dpi, int w, int h, int t = 30, int f = 2) {
    ScreenInfo s;
    s.dpi = dpi;
    s.availWidth = w;
    s.availHeight = h;
    s.titleBarHeight = t;
    s.frameWidth = f;
    return s;
}

// QRect::right() and bottom() are left + width - 1 and top + height - 1, so both are compared
// strictly against the area size. The top must sit at or below the title bar height, which keeps
// the window's own title bar on screen.
bool inside(const QRect& r, const ScreenInfo& s) {
    return r.width() > 0 && r.height() > 0 && r.left() >= 0 && r.top() >= s.titleBarHeight &&
           r.right() < s.availWidth && r.bottom() < s.availHeight;
}

} // namespace

TEST(ConfigRules, LanguageForLocale) {
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {{"de_AT", "de_DE"}, {"es_ES", "es_CL"}, {"pt_PT", "pt_BR"},
                 {"zh_HK", "zh_CN"}, {"nl_NL", "en_US"}, {"fr_FR", "fr_FR"},
                 {"zh_TW", "zh_TW"}, {"C", "en_US"},     {"", "en_US"}};
    // A locale maps to an offered code of the same language (de_AT to de_DE, zh_HK to zh_CN, pt_PT
    // to pt_BR). Any other language falls back to en_US, and so do "C" and the empty locale.
    for (const auto& c : cases) {
        EXPECT_EQ(languageFor(kCodes, c.locale), c.code) << c.locale;
    }
    // Without en_US among the codes an unknown language has no match.
    EXPECT_EQ(languageFor({"de_DE", "fr_FR"}, "nl_NL"), "");
    // The answer must be an empty but non-null QString, which isNull() tells apart from a
    // default-constructed one.
    EXPECT_FALSE(languageFor({"de_DE", "fr_FR"}, "nl_NL").isNull());
}

TEST(ConfigRules, FontSizeStepsByDpi) {
    const struct {
        double dpi;
        int step;
    } cases[] = {{72, 0}, {96, 0}, {96.5, 1}, {97, 1}, {120, 1}, {144, 1}, {145, 2}, {288, 2}};
    // The table pins the boundaries: up to 96 dpi gives step 0, anything above 96 up to 144 gives
    // 1, and anything above 144 gives 2.
    for (const auto& c : cases) {
        EXPECT_EQ(fontSizeForDpi(c.dpi), c.step) << c.dpi;
    }
}

TEST(ConfigRules, DefaultWindowRectIsCentredBelowTheTitleBar) {
    const struct {
        ScreenInfo s;
        QRect rect;
    } cases[] = {
        // Preset 1440 by 1000 cut to the 1280 by 800 area, less title bar and frames.
        {screen(120, 1280, 800, 30, 2), QRect(2, 32, 1276, 768)},
        {screen(120, 1280, 800, 0, 0), QRect(0, 0, 1280, 800)},
        // Preset 1152 by 800 on a large screen: centred, shifted down by half the title bar.
        {screen(96, 1920, 1080, 30, 2), QRect(386, 172, 1148, 768)},
        {screen(200, 3840, 2160, 40, 3), QRect(915, 423, 2010, 1357)},
    };
    // Worked example for the third row: the 1152 by 800 outer window centred on 1920 by 1080
    // starts at (384, 140). The client area is inset by the 2 pixel frame on the left and by title
    // bar plus frame (32) on top, which gives (386, 172), 1148 wide and 768 high. The 200 dpi row
    // traces the same way from an outer size of 2016 by 1400.
    for (const auto& c : cases) {
        EXPECT_EQ(defaultWindowRect(c.s), c.rect) << c.s.dpi << " " << c.s.availWidth;
    }
}

TEST(ConfigRules, WindowRectIsMovedAndClampedOntoTheScreen) {
    // All rows share one 1920 by 1080 screen, whose usable area below the 30 pixel title bar is
    // 1920 by 1050.
    const ScreenInfo s = screen(96, 1920, 1080, 30, 2);
    // Null and inverted stored rects are replaced by this default rather than repaired.
    const QRect def = defaultWindowRect(s);
    const struct {
        QRect stored;
        QRect repaired;
    } cases[] = {
        {QRect(100, 100, 1152, 800), QRect(100, 100, 1152, 800)},  // fits: unchanged
        {QRect(5000, 100, 1152, 800), QRect(768, 100, 1152, 800)}, // moved whole, not widened
        {QRect(-300, 0, 1152, 800), QRect(0, 30, 1152, 800)},      // top edge below the title bar
        {QRect(10, 900, 1152, 800), QRect(10, 280, 1152, 800)},
        {QRect(0, 30, 5000, 5000), QRect(0, 30, 1920, 1050)}, // too large: clamped to the area
        {QRect(), def},                                       // null
        {QRect(QPoint(50, 50), QPoint(10, 10)), def},         // inverted
        {QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)), QRect(0, 30, 1920, 1050)},
        {QRect(QPoint(INT_MAX - 5, 40), QPoint(INT_MAX, 400)), QRect(1914, 40, 6, 361)},
    };
    // A rect is moved whole before it is cut. Left 5000 becomes 1920 - 1152 = 768, top 900 becomes
    // 1080 - 800 = 280, and the 6 pixel wide rect at INT_MAX - 5 ends at left 1914. The INT_MIN to
    // INT_MAX rect, whose width does not fit in an int, still ends as the full area.
    for (const auto& c : cases) {
        const QRect r = repairWindowRect(c.stored, s);
        EXPECT_EQ(r, c.repaired) << c.stored.left() << "," << c.stored.top();
        // Every repaired rect, defaults included, must lie on the screen below the title bar.
        EXPECT_TRUE(inside(r, s));
    }
}

TEST(ConfigRules, StoredValueRepairs) {
    const struct {
        int value, count, fallback, result;
    } steps[] = {{0, 3, 1, 0},       {2, 3, 1, 2}, {3, 3, 1, 1}, {-1, 3, 1, 1},
                 {INT_MIN, 2, 0, 0}, {1, 2, 0, 1}, {5, 2, 0, 0}};
    // stepOr keeps a value in [0, count) and returns the fallback otherwise. So 3 with count 3 and
    // -1 both give 1, and INT_MIN with count 2 gives 0.
    for (const auto& c : steps) {
        EXPECT_EQ(stepOr(c.value, c.count, c.fallback), c.result) << c.value;
    }

    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float degrees, result;
    } angles[] = {{19.9f, 45}, {20, 20}, {75, 75}, {75.1f, 45}, {-inf, 45}, {NAN, 45}, {50, 50}};
    // Angles from 20 to 75 degrees inclusive are kept. Anything outside that range, negative
    // infinity and NaN all become 45.
    for (const auto& c : angles) {
        EXPECT_EQ(repairOverhangThresh(c.degrees), c.result) << c.degrees;
    }

    const std::vector<float> offered{0.25f, 0.4f, 0.6f, 0.8f};
    const struct {
        float size, result;
    } nozzles[] = {{0.4f, 0.4f}, {0.8f, 0.8f}, {0.5f, 0.25f}, {0.4000001f, 0.25f}, {NAN, 0.25f}};
    // A nozzle size is kept only when it equals an offered size exactly. 0.5, 0.4000001 and NaN
    // all fall back to the first entry, 0.25.
    for (const auto& c : nozzles) {
        EXPECT_EQ(repairNozzleSize(c.size, offered), c.result) << c.size;
    }
    // With no sizes offered, the stored value comes back unchanged.
    EXPECT_EQ(repairNozzleSize(0.5f, {}), 0.5f);
}

TEST(ConfigRules, NumberTextIgnoresTheLocale) {
    // The old default is restored at the end so German does not leak into later tests. German
    // writes a comma as its decimal separator, so a locale-dependent conversion would fail here.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.4f, "0.4"},
                 {1.75f, "1.75"},
                 {2.85f, "2.85"},
                 {0.25f, "0.25"},
                 {1.0f, "1"},
                 {0.6f, "0.6"},
                 {12.5f, "12.5"},
                 {1234567.f, "1.23457e+06"},
                 {0.333333f, "0.333333"}};
    // Expected texts use a point and at most six significant digits, switching to exponent form
    // for 1234567, which becomes 1.23457e+06.
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.value), c.text) << c.text;
    }
    QLocale::setDefault(before);
}

TEST(ConfigRules, ProfileKeysAndFileNames) {
    // A key joins material id, filament diameter and quality name with underscores. The file name
    // puts machine id and nozzle size in front of the key.
    EXPECT_EQ(profileKey(1, 1.75f, "Standard"), "1_1.75_Standard");
    EXPECT_EQ(profileFileName(34, 0.4f, "1_1.75_Standard"), "34_0.4_1_1.75_Standard");

    // Two materials: one key for both extruder orders; with unequal diameters
    // each id keeps its own diameter.
    const struct {
        int ids[2];
        float sizes[2];
        const char* key;
    } pairs[] = {
        {{3, 1}, {1.75f, 1.75f}, "1_3_1.75_1.75_Q"}, {{1, 3}, {1.75f, 1.75f}, "1_3_1.75_1.75_Q"},
        {{3, 1}, {1.75f, 2.85f}, "1_3_2.85_1.75_Q"}, {{1, 3}, {2.85f, 1.75f}, "1_3_2.85_1.75_Q"},
        {{1, 3}, {1.75f, 2.85f}, "1_3_1.75_2.85_Q"}, {{3, 1}, {2.85f, 1.75f}, "1_3_1.75_2.85_Q"},
        {{2, 2}, {2.85f, 1.75f}, "2_2_1.75_2.85_Q"},
    };
    // For two materials the ids are sorted ascending and each diameter follows its id. So (3, 1)
    // with (1.75, 2.85) gives 1_3_2.85_1.75. When both ids are equal, as in the last row, the
    // diameters themselves are sorted.
    for (const auto& c : pairs) {
        EXPECT_EQ(profileKey(c.ids, c.sizes, "Q"), c.key) << c.key;
    }

    const struct {
        const char* quality;
        const char* file;
    } names[] = {
        {"Fine/Fast", "34_0.4_1_1.75_Fine47Fast"},
        {"a\\b:c*d?e\"f<g>h|i", "34_0.4_1_1.75_a92b58c42d63e34f60g62h124i"},
        {"%1 %2", "34_0.4_1_1.75_%1 %2"},
    };
    // The key keeps the quality text as written. Only the file name replaces each reserved
    // character with its decimal character code, '/' becoming 47 and '|' becoming 124, while "%1
    // %2" passes through literally.
    for (const auto& c : names) {
        const QString key = profileKey(1, 1.75f, c.quality);
        EXPECT_EQ(key, QString("1_1.75_") + c.quality);
        EXPECT_EQ(profileFileName(34, 0.4f, key), c.file) << c.quality;
    }
}
