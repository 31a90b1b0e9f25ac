/*
 * Tests the preferences dialog against the shared config and UI state singletons. Each test builds
 * a PrefDlg, changes its lists while it is modal through runOk, then checks what ConfigMgr holds,
 * what the config file stores under the general_ group, and which signals or language-change
 * events arrived. The suite installs a text environment that reads the stored language from the
 * tests' translation folder, and registers a dual-extruder copy of the VK240 machine. SetUp resets
 * language, font, theme and machine, and TearDown repeats it, so every test starts from English,
 * small font, light theme and the single-extruder machine.
 */
#include "src/ui/dialogs/PrefDlg.h"

#include "support/UiTestApp.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/PathMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/ComboBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// kVK240 is the single-extruder machine; kDual is the id given to its dual-extruder copy in
// SetUpTestSuite.
constexpr int kVK240 = 34;
constexpr int kDual = 903;

// Counts the language changes a widget gets: each retranslation sends one.
class LanguageChanges : public QObject {
public:
    int count = 0;
    // The bool converts to 0 or 1, so each LanguageChange adds one; returning false lets the event
    // still reach the dialog.
    bool eventFilter(QObject*, QEvent* e) override {
        count += e->type() == QEvent::LanguageChange;
        return false;
    }
};

class PrefDlgTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ensureUiApp();
        // The interface's language is the stored one, read from the tests'
        // own small translation.
        static const TextEnv env{
            [] { return ConfigMgr::sharedLanguage(); },
            [] { return QString::fromUtf8(QX_TEST_QM_DIR); },
            [](const QString&) { return false; },
        };
        TextMgr::setEnv(env);
        // The copy is dual with fixed extruder 0, the only case where prefExtruderRowShown shows
        // the row, as the last test's table checks.
        DatMachine dual = DataMgr::machine(kVK240);
        dual.id = kDual;
        dual.name = QStringLiteral("Dual");
        dual.dualExtruder = true;
        dual.fixedExtruder = 0;
        dual.solutions.clear();
        DataMgr::addTestMachine(dual);
        // Gives the new id its own entry in nozzleSizes.
        ConfigMgr::instance()->nozzleSizes[kDual] = 0.4f;
    }
    void SetUp() override {
        ConfigMgr* cfg = ConfigMgr::instance();
        cfg->language = "en_US";
        cfg->fontSize = 0;
        cfg->uiThemeType = 0;
        // The reset is written to the config file as well as held in memory, so storedInFile reads
        // a known state.
        EXPECT_TRUE(ConfigMgr::syncGeneral());
        TextMgr::retranslate();
        UiStateMgr::instance()->setFontSize(FontSmall, nullptr);
        UiStateMgr::instance()->setUiThemeType(ThemeLight, nullptr);
        UiStateMgr::instance()->setMachineId(kVK240, nullptr);
        QCoreApplication::processEvents();
    }
    // Repeating SetUp keeps a language, font, theme or machine a test changed from reaching the
    // next test.
    void TearDown() override { SetUp(); }

    // Opens the dialog, lets `answer` act while it is modal, then presses OK.
    static void runOk(PrefDlg& dlg, const std::function<void()>& answer = {}) {
        bool seen = false;
        // seen records that the callback ran; if the dialog never went modal, the check after exec
        // fails.
        answerNextModal(
            [&](QWidget*) {
                if (answer) {
                    answer();
                }
                for (QPushButton* b : dlg.findChildren<QPushButton*>()) {
                    // OK is found by its text in the current language.
                    if (b->text() == TextMgr::get(TextId::ToolOK)) {
                        b->click();
                        return;
                    }
                }
            },
            &seen);
        dlg.exec();
        EXPECT_TRUE(seen);
    }

    // Reads the INI file from disk, so the tests check what was written and not only what
    // ConfigMgr holds in memory.
    static QVariant storedInFile(const char* key) {
        return QSettings(PathMgr::instance()->userDir + "/config", QSettings::IniFormat)
            .value(QStringLiteral("general_/") + key);
    }
};

TEST_F(PrefDlgTest, OkWithoutChangesWritesTheGroupButAppliesNothing) {
    PrefDlg dlg(nullptr);
    LanguageChanges changes;
    dlg.installEventFilter(&changes);
    QSignalSpy fonts(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged);
    QSignalSpy themes(UiStateMgr::instance(), &UiStateMgr::uiThemeTypeChanged);
    // The memory holds false while the list's first item is chosen; afterwards the file holds
    // true, yet no font, theme or language change is sent.
    ConfigMgr::instance()->autoCheckUpdate = false;
    runOk(dlg, [&] { dlg.list(PrefDlg::AutoCheckUpdate)->setCurrentIndex(0); });
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(fonts.size(), 0);
    EXPECT_EQ(themes.size(), 0);
    // The group is written all the same.
    EXPECT_EQ(storedInFile("autoCheckUpdate").toBool(), true);
    EXPECT_EQ(dlg.list(PrefDlg::Language)->currentText(), "English");
}

TEST_F(PrefDlgTest, LanguageFontAndThemeApplyAtOnce) {
    PrefDlg dlg(nullptr);
    QSignalSpy fonts(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged);
    QString cancelBeforeClose;
    runOk(dlg, [&] {
        ComboBox* lan = dlg.list(PrefDlg::Language);
        lan->setCurrentIndex(lan->findData("fr_FR"));
        dlg.list(PrefDlg::FontSize)->setCurrentIndex(2);
        dlg.list(PrefDlg::ColorTheme)->setCurrentIndex(1);
        // The dialog's own texts change before it closes.
        QObject::connect(&dlg, &QDialog::accepted, &dlg, [&] {
            for (QPushButton* b : dlg.findChildren<QPushButton*>()) {
                if (b->text() == "Annuler") {
                    cancelBeforeClose = b->text();
                }
            }
        });
    });
    EXPECT_EQ(cancelBeforeClose, "Annuler");
    EXPECT_EQ(ConfigMgr::instance()->language, "fr_FR");
    EXPECT_EQ(storedInFile("language").toString(), "fr_FR");
    // Languages keep their own names.
    EXPECT_EQ(dlg.list(PrefDlg::Language)->itemText(dlg.list(PrefDlg::Language)->findData("en_US")),
              "English");
    EXPECT_EQ(fonts.size(), 1);
    EXPECT_EQ(UiStateMgr::instance()->fontSize(), FontLarge);
    EXPECT_EQ(dlg.minimumWidth(), 550);
    EXPECT_EQ(UiStateMgr::instance()->uiThemeType(), ThemeDark);
    EXPECT_EQ(storedInFile("uiThemeType").toInt(), 1);
}

TEST_F(PrefDlgTest, AStoredValueNoItemCarriesIsKept) {
    PrefDlg dlg(nullptr);
    LanguageChanges changes;
    dlg.installEventFilter(&changes);
    // Neither value matches an item, so both lists show index -1; OK must keep the stored values
    // and send no language change.
    ConfigMgr::instance()->language = "xx_XX";
    ConfigMgr::instance()->defExtruder = 7;
    runOk(dlg, [&] {
        EXPECT_EQ(dlg.list(PrefDlg::Language)->currentIndex(), -1);
        EXPECT_EQ(dlg.list(PrefDlg::PreferredExtruder)->currentIndex(), -1);
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(ConfigMgr::instance()->language, "xx_XX");
    EXPECT_EQ(ConfigMgr::instance()->defExtruder, 7);
    EXPECT_EQ(changes.count, 0);
    // SetUp does not reset defExtruder, so the test puts it back itself.
    ConfigMgr::instance()->defExtruder = 0;
}

TEST_F(PrefDlgTest, ExtruderRowFollowsTheMachine) {
    PrefDlg dlg(nullptr);
    dlg.show();
    EXPECT_FALSE(dlg.list(PrefDlg::PreferredExtruder)->isVisible());
    // The machine change alone shows the row; the dialog is not reopened.
    UiStateMgr::instance()->setMachineId(kDual, nullptr);
    EXPECT_TRUE(dlg.list(PrefDlg::PreferredExtruder)->isVisible());
    EXPECT_TRUE(dlg.label(PrefDlg::PreferredExtruder)->isVisible());
    UiStateMgr::instance()->setMachineId(kVK240, nullptr);
    EXPECT_FALSE(dlg.label(PrefDlg::PreferredExtruder)->isVisible());

    struct Case {
        bool dual;
        int fixed;
        bool shown;
    };
    for (const Case& c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
        EXPECT_EQ(prefExtruderRowShown(c.dual, c.fixed), c.shown);
    }
}

} // namespace
