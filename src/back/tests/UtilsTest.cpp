/*
 * Tests the helpers for file-dialog filter strings in both directions, path joining, the nearest
 * existing folder for a dialog, and choosing a language-specific name from a list or a folder. It
 * also covers version comparison, number formatting, and small widget and layout builders. Each
 * helper is driven by tables of inputs and expected outputs, and the widget tests start a Qt
 * application first.
 */
#include "src/back/Utils.h"

#include "support/QtApp.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

TEST(Utils, QtFilters) {
    const QStringList none, stl{"stl"}, stlObj{"stl", "obj"}, qmp{"qmp"};
    EXPECT_EQ(Utils::toQtFilter(none), "");
    EXPECT_EQ(Utils::toQtFilter(stl), "*.stl");
    // The pointer form takes a null-terminated series of lists. Names within a list join with
    // spaces, and the lists join with ";;".
    EXPECT_EQ(Utils::toQtFilter(&stlObj, &qmp, nullptr), "*.stl *.obj;;*.qmp");
    EXPECT_EQ(Utils::toQtFilter2(QStringList{"gcode"}), "(*.gcode)");

    QVector<QStringList> back = Utils::fromQtFilter("*.stl *.obj;;*.qmp");
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0], stlObj);
    EXPECT_EQ(back[1], qmp);
    // A trailing ";;" yields an extra group holding one empty string, not an empty group.
    back = Utils::fromQtFilter("*.stl;;");
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0], stl);
    EXPECT_EQ(back[1], QStringList{""});
}

TEST(Utils, JoinPath) {
    struct Case {
        QString a, b, want;
    } cases[] = {{"a/", "b", "a/b"}, {"a", "b", "a/b"}, {"", "b", "/b"}, {"a", "/b", "a//b"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::joinPath(c.a, c.b), c.want) << c.a.toStdString();
    }
    EXPECT_EQ(Utils::joinPath("a", "b/", "c"), "a/b//c");
    const QString app = "/opt/app", slash = "/opt/app/";
    // In the pointer form, a trailing slash on the first part is not doubled, and nullptr ends the
    // list of parts.
    EXPECT_EQ(Utils::joinPath(&app, "firmware", "2.00", nullptr), "/opt/app/firmware/2.00");
    EXPECT_EQ(Utils::joinPath(&slash, "firmware", "2.00", nullptr), "/opt/app/firmware/2.00");
    EXPECT_EQ(Utils::joinPath(&app, nullptr), "/opt/app");
    EXPECT_TRUE(Utils::isPathSeparator('/'));
    // Only the forward slash counts as a separator.
    EXPECT_FALSE(Utils::isPathSeparator('\\'));
}

// A file dialog's start: the folder, else what is left of it, never the root
// and never a file.
TEST(Utils, ExistingFolderForADialog) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString at = QDir(tmp.path()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(at + "/kept"));
    QFile file(at + "/kept/model.stl");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case {
        QString folder, want;
    } cases[] = {
        {at + "/kept", at + "/kept"},
        {at + "/kept/", at + "/kept"},
        {at + "/kept/Quovin3DSlicer", at + "/kept"},
        {at + "/gone/deeper/still", at},
        {at + "/kept/model.stl", at + "/kept"}, // a file's folder
        {"/", "/"},
        {"/qx-no-such-folder/Quovin3DSlicer", QDir::homePath()},
        {"", QDir::homePath()},
    };
    // A missing path falls back to its deepest existing ancestor, and a file falls back to its
    // folder. When the only existing ancestor would be the root, or the path is empty, the result
    // is the home folder, while the root asked for directly stays the root.
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::existingFolder(c.folder), c.want) << c.folder.toStdString();
    }
}

TEST(Utils, MatchLanStrOverTheBuiltInLanguages) {
    // The built-in interface languages, in their order.
    const QStringList languages{"de_DE", "en_US", "es_CL", "fr_FR", "it_IT", "ja_JP",
                                "ko_KR", "pl_PL", "pt_BR", "ru_RU", "zh_CN", "zh_TW"};
    struct Case {
        const char* locale;
        const char* want;
    } cases[] = {{"de_AT", "de_DE"}, {"zh_HK", "zh_CN"}, {"pt_PT", "pt_BR"},
                 {"nl_NL", "en_US"}, {"ja_JP", "ja_JP"}, {"zh_TW", "zh_TW"}};
    // A locale with no exact entry takes an entry of the same language, so "de_AT" gives "de_DE"
    // and "zh_HK" gives "zh_CN". A language absent from the list falls back to "en_US".
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::matchLanStr(languages, "", c.locale, ""), c.want) << c.locale;
    }
    // With no match and no "en_US" in the list, the result is a null string.
    EXPECT_TRUE(Utils::matchLanStr(QStringList{"fr_FR"}, "", "nl_NL", "").isNull());
    // Items may be paths or addresses; the item itself comes back.
    EXPECT_EQ(
        Utils::matchLanStr(QStringList{"http://x/notes_en_US.txt", "http://x/notes_de_DE.txt"},
                           "notes_", "de_CH", ".txt"),
        "http://x/notes_de_DE.txt");
}

TEST(Utils, MatchLanFileInAFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto touch = [&](const QString& name) {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    // An empty folder gives a null string. Once only the English file exists, it becomes the
    // fallback for "pt_PT".
    EXPECT_TRUE(Utils::matchLanFile(dir.path(), "help_", "pt_PT", ".pdf").isNull());
    touch("help_en_US.pdf");
    EXPECT_EQ(Utils::matchLanFile(dir.path(), "help_", "pt_PT", ".pdf"),
              QDir(dir.path()).filePath("help_en_US.pdf"));
    touch("help_pt_BR.pdf");
    // The file of the same language wins over English, and the file with the other suffix is not
    // chosen.
    touch("help_pt_BR.txt");
    EXPECT_EQ(Utils::matchLanFile(dir.path(), "help_", "pt_PT", ".pdf"),
              QDir(dir.path()).filePath("help_pt_BR.pdf"));
}

TEST(Utils, VersionsAndNumbers) {
    struct Case {
        const char *a, *b;
        bool newer;
    } versions[] = {{"2.0.1", "2.0", true}, {"2.0", "2.0", false},   {"1.10", "1.9", true},
                    {"1.9", "1.10", false}, {"1..2", "1.0.1", true}, {"2.0", "2.0.1", false}};
    // Versions compare part by part as numbers, so "1.10" is newer than "1.9". An empty part
    // counts as 0, so "1..2" beats "1.0.1" at the third part, 2 against 1, and an extra part makes
    // an otherwise equal version newer.
    for (const Case& c : versions) {
        EXPECT_EQ(Utils::isNewVersion(c.a, c.b), c.newer) << c.a << " vs " << c.b;
    }
    struct Num {
        float value;
        int decimals;
        const char* want;
    } numbers[] = {{12.5f, 2, "12.5"}, {3.0f, 2, "3"},    {0.125f, 3, "0.125"},
                   {100.f, 0, "100"},  {100.f, 2, "100"}, {-0.5f, 1, "-0.5"}};
    // Trailing zeros and a bare decimal point are removed, so 3.0 with two decimals gives "3".
    for (const Num& n : numbers) {
        EXPECT_EQ(Utils::toString(n.value, n.decimals), n.want) << n.value;
    }
}

TEST(Utils, WidgetHelpers) {
    ensureQtApp();
    QComboBox cmb;
    cmb.addItem("a", 1);
    cmb.addItem("b", 2);
    cmb.setCurrentIndex(0);
    Utils::setCmbCurrentData(cmb, 2);
    EXPECT_EQ(cmb.currentIndex(), 1);
    // A value that no item carries leaves the current index unchanged.
    Utils::setCmbCurrentData(cmb, 7);
    EXPECT_EQ(cmb.currentIndex(), 1);

    QLabel shortLabel("a"), longLabel("a much longer label");
    Utils::alignWgts(&shortLabel, &longLabel, nullptr);
    EXPECT_EQ(shortLabel.minimumWidth(), longLabel.minimumWidth());
    // Both labels end up with the longer label's text width plus 4 pixels as their minimum width.
    EXPECT_EQ(longLabel.minimumWidth(),
              QFontMetrics(longLabel.font()).boundingRect(longLabel.text()).width() + 4);

    QWidget host;
    // The returned layout sits inside a new frame, which is the first item of a layout set on the
    // host.
    QBoxLayout* inner = Utils::makeFrame(&host, QBoxLayout::TopToBottom);
    ASSERT_NE(host.layout(), nullptr);
    auto* frame = qobject_cast<QFrame*>(host.layout()->itemAt(0)->widget());
    ASSERT_NE(frame, nullptr);
    // The frame style is checked as the raw number 6.
    EXPECT_EQ(frame->frameStyle(), 6);
    EXPECT_EQ(frame->layout(), inner);
}

// The spacing given is the whole gap between the two widgets.
TEST(Utils, WidgetsLayoutWithSpacing) {
    ensureQtApp();
    QWidget host;
    auto* a = new QWidget(&host);
    auto* b = new QWidget(&host);
    a->setFixedSize(30, 10);
    b->setFixedSize(30, 10);
    // With margins cleared and a fixed-size constraint, activating the layout places b exactly 7
    // pixels after a's right edge.
    QBoxLayout* layout = Utils::newWgtsLayout(a, 7, b, QBoxLayout::LeftToRight);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    host.setLayout(layout);
    layout->activate();
    EXPECT_EQ(b->x() - (a->x() + a->width()), 7);
}
