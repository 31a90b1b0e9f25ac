#include "src/ui/frame/NumberBox.h"

#include "graph/src/ExtruderType.h"
#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/SliceProfile.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/app/Application.h"
#include "src/ui/frame/FieldNote.h"
#include "src/ui/frame/NumberText.h"
#include "src/ui/slice/AddSliceCfgDlg.h"
#include "src/ui/slice/SliceCfgListWgt.h"
#include "src/ui/slice/SliceCfgPage.h"
#include "src/ui/slice/SliceCfgPages.h"
#include "src/ui/slice/SliceDlgExpert.h"
#include "src/ui/slice/SlicePointCfgWgt.h"
#include "src/ui/slice/SliceRangeCfgWgt.h"
#include "src/ui/view/DuplicateDlg.h"
#include "src/ui/view/MoveDlg.h"
#include "src/ui/view/PrimeTowerDlg.h"
#include "src/ui/view/RotateDlg.h"
#include "src/ui/view/ScaleDlg.h"
#include "support/LanguageScope.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr int kVk240 = 34;
constexpr double kPi = 3.14159265358979323846;

TEST(NumberText, ReadsOnlyAPlainNumber) {
    const QString point = QStringLiteral(".");
    const QString both = QStringLiteral(".,");
    struct Case {
        const char* text;
        const QString& marks;
        std::optional<double> number;
    };
    const Case cases[] = {
        {"25.5", point, 25.5},
        {" 25.5 ", point, 25.5},
        {"25,5", both, 25.5},
        {"25.5", both, 25.5},
        {"-50", point, -50},
        {"+3", point, 3},
        {"\u22123", point, -3}, // the minus sign some locales write
        {".5", point, 0.5},
        {"12.", point, 12},
        {"1000000000", point, 1e9},
        // A comma that is no decimal mark joins nothing.
        {"25,5", point, std::nullopt},
        {" 12 , 5", both, std::nullopt},
        {"1,234.5", both, std::nullopt},
        {"1.2.3", point, std::nullopt},
        {"1e3", point, std::nullopt},
        {"12 mm", point, std::nullopt},
        {"", point, std::nullopt},
        {"-", point, std::nullopt},
        {".", point, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText::read(QString::fromUtf8(c.text), c.marks), c.number);
    }
}

TEST(NumberText, TakesTheLanguagesAndTheFieldsDecimalMark) {
    const TextEnv saved = TextMgr::env();
    static QString language;
    TextEnv env = saved;
    env.language = [] { return language; };
    TextMgr::setEnv(env);
    for (const char* l : {"en_US", "ja_JP", "zh_CN"}) {
        language = QString::fromLatin1(l);
        EXPECT_EQ(NumberText::decimalMarks(QLocale::c()), ".") << l;
        EXPECT_EQ(NumberText::decimalMarks(QLocale(QLocale::German)), ".,") << l;
    }
    for (const char* l : {"de_DE", "fr_FR", "ru_RU", "pt_BR", "es_CL", "it_IT", "pl_PL"}) {
        language = QString::fromLatin1(l);
        EXPECT_EQ(NumberText::decimalMarks(QLocale::c()), ".,") << l;
    }
    TextMgr::setEnv(saved);
}

enum class Note { None, Limited, Refused };

// What a field tells after an ended edit: its own note and the one its
// window shows.
Note noteOf(QAbstractSpinBox* box) {
    QString notice;
    if (auto* d = dynamic_cast<DblNumberBox*>(box)) {
        notice = d->notice();
    } else if (auto* i = dynamic_cast<IntNumberBox*>(box)) {
        notice = i->notice();
    } else {
        ADD_FAILURE() << "not a number box";
        return Note::None;
    }
    const FieldNote* shown = FieldNote::shownIn(box->window());
    if (notice.isEmpty()) {
        EXPECT_TRUE(!shown || shown->field() != box);
        return Note::None;
    }
    EXPECT_TRUE(shown && shown->field() == box && shown->text() == notice) << notice.toStdString();
    return notice.startsWith("Not a number") ? Note::Refused : Note::Limited;
}

// Types over the number the field shows and presses Enter, as the user does.
void typeEnter(QAbstractSpinBox* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The shown text is the value in force, in the box's own writing (which
// groups no digits).
void expectShowsValue(const QDoubleSpinBox* box) {
    QLocale locale = box->locale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    EXPECT_EQ(box->text(),
              box->prefix() + locale.toString(box->value(), 'f', box->decimals()) + box->suffix());
}

class NumberBoxTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static bool once = [] {
            Application* app = ensureProgramApp();
            app->initialize();
            app->setupStyleSheet();
            return true;
        }();
        (void)once;
    }
    void SetUp() override {
        g = qxtest::viewFacade();
        UiStateMgr* ui = UiStateMgr::instance();
        ui->setMachineId(kVk240, nullptr);
        ui->setNozzleSize(0.4f, nullptr);
        ui->setUiMode(UiModeModel, nullptr);
        g->newProj();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(qxtest::writeCubeStl(m_dir.filePath("cube.stl"), 20));
    }
    void TearDown() override { g->newProj(); }

    // A new document with one picked 20 mm cube.
    void freshCube() {
        g->newProj();
        ASSERT_EQ(g->loadModel(m_dir.filePath("cube.stl"), graph::ET_RIGHT, nullptr, nullptr), 0);
        QCoreApplication::processEvents();
        ASSERT_EQ(g->getPickedModelCnt(), 1);
    }
    // One coordinate of what `get` reports of the picked models.
    float picked(int (GraphMgr::*get)(float&, float&, float&), int axis) {
        float v[3] = {0, 0, 0};
        EXPECT_NE((g->*get)(v[0], v[1], v[2]), 0);
        return v[axis];
    }
    float size(int axis) { return picked(&GraphMgr::getPickedModelSize, axis); }

    GraphMgr* g = nullptr;
    QTemporaryDir m_dir;
};

// Whatever a box's correction mode (the supports panel takes the range's
// nearest end), a number beyond the range takes that end and text that is no
// number leaves the value as it was.
TEST_F(NumberBoxTest, NoCorrectionModeTurnsTextIntoANumber) {
    for (const auto mode :
         {QAbstractSpinBox::CorrectToPreviousValue, QAbstractSpinBox::CorrectToNearestValue}) {
        SCOPED_TRACE(int(mode));
        DblNumberBox box;
        box.setRange(20, 85);
        box.setDecimals(0);
        box.setSuffix(QStringLiteral("\u00b0"));
        box.setValue(55);
        box.setCorrectionMode(mode);
        struct Case {
            const char* typed;
            double value;
            Note note;
        };
        for (const Case& c : {Case{"1e3", 55, Note::Refused}, Case{"", 55, Note::Refused},
                              Case{"100", 85, Note::Limited}, Case{"30", 30, Note::None},
                              Case{"-7", 20, Note::Limited}}) {
            SCOPED_TRACE(c.typed);
            typeEnter(&box, QString::fromUtf8(c.typed));
            EXPECT_DOUBLE_EQ(box.value(), c.value);
            expectShowsValue(&box);
            EXPECT_EQ(noteOf(&box), c.note);
        }
    }
}

// Every panel over the view reads a typed number one way, and what it shows
// after Enter is what the model got.
TEST_F(NumberBoxTest, PanelFieldsApplyWhatTheyShow) {
    MoveDlg move(nullptr);
    RotateDlg rotate(nullptr);
    ScaleDlg scale(nullptr);
    PrimeTowerDlg tower(nullptr);
    const auto turned = [](double degrees) {
        const double r = degrees * kPi / 180;
        return 20 * (std::fabs(std::cos(r)) + std::fabs(std::sin(r)));
    };
    struct Field {
        const char* name;
        QDoubleSpinBox* box;
        std::function<double()> applied; // what the edit reached
    };
    const Field moveX{"move X", move.box(0),
                      [this] { return picked(&GraphMgr::getPickedModelPos, 0); }};
    const Field rotateX{"rotate X", rotate.box(0), [this] { return size(1); }};
    const Field scaleXmm{"scale X mm", scale.sizeBox(0), [this] { return size(0); }};
    const Field scaleYmm{"scale Y mm", scale.sizeBox(1), [this] { return size(1); }};
    const Field scaleYpc{"scale Y %", scale.percentBox(1), [this] { return size(1); }};
    const Field towerSize{"tower size", tower.box(PrimeTowerDlg::Size),
                          [] { return ConfigMgr::instance()->primeTowerCfg.size; }};
    struct Case {
        const Field& field;
        const char* language;
        const char* typed;
        std::optional<double> applied; // none: as before the edit
        double shown;                  // the box's value afterwards; NaN: as before
        Note note;
    };
    const double same = std::nan("");
    const Case cases[] = {
        {moveX, "en_US", "12.5", 12.5, 12.5, Note::None},
        {moveX, "de_DE", "12,5", 12.5, 12.5, Note::None},
        {moveX, "en_US", " 12 , 5", std::nullopt, same, Note::Refused},
        {moveX, "en_US", "12,5", std::nullopt, same, Note::Refused},
        {moveX, "de_DE", "1.234,5", std::nullopt, same, Note::Refused},
        {moveX, "en_US", "99999", 9999, 9999, Note::Limited},
        {rotateX, "en_US", "30", turned(30), 30, Note::None},
        {rotateX, "de_DE", "12,5", turned(12.5), 12.5, Note::None},
        {rotateX, "en_US", "1000000000", turned(360), 360, Note::Limited},
        {scaleXmm, "de_DE", "25,5", 25.5, 25.5, Note::None},
        {scaleXmm, "fr_FR", "25.5", 25.5, 25.5, Note::None},
        {scaleYmm, "en_US", "1e3", std::nullopt, same, Note::Refused},
        {scaleYpc, "en_US", "-50", 20 * 0.0001, 0.01, Note::Limited},
        {scaleYpc, "de_DE", "50,5", 20 * 0.505, 50.5, Note::None},
        {towerSize, "de_DE", "12,5", 12.5, 12.5, Note::None},
        {towerSize, "en_US", "1000", 100, 100, Note::Limited},
        {towerSize, "en_US", "abc", std::nullopt, same, Note::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field.name) + " " + c.language + " '" + c.typed + "'");
        freshCube();
        tower.box(PrimeTowerDlg::Size)->setValue(15);
        LanguageScope language(c.language);
        QDoubleSpinBox* box = c.field.box;
        const double before = c.field.applied();
        const double shownBefore = box->value();
        typeEnter(box, QString::fromUtf8(c.typed));
        EXPECT_NEAR(c.field.applied(), c.applied.value_or(before), 1e-3);
        EXPECT_NEAR(box->value(), std::isnan(c.shown) ? shownBefore : c.shown, 1e-6);
        expectShowsValue(box);
        EXPECT_EQ(noteOf(box), c.note);
    }
}

// The expert dialog's number rows keep what the user typed in the profile
// they give, German comma and all, or their range's nearest end.
TEST_F(NumberBoxTest, ExpertRowsGiveTheProfileWhatTheyShow) {
    SliceDlgExpert dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // Enter ends a field's edit; it presses none of the dialog's buttons.
    QSignalSpy modeSwitches(dlg.modeBtn(), &QPushButton::clicked);
    const auto box = [&](CfgPage page, const char* key) {
        return static_cast<QDoubleSpinBox*>(dlg.pages().page(page)->rowOf(key)->control);
    };
    struct Case {
        CfgPage page;
        const char* key;
        float SliceProfile::*member;
        double scale; // shown per stored unit
        const char* language;
        const char* typed;
        std::optional<double> shown; // none: the row's maximum; NaN: as before
        Note note;
    };
    const double same = std::nan("");
    const Case cases[] = {
        {CfgPage::General, "layerHeight", &SliceProfile::layerHeight, 1, "de_DE", "0,15", 0.15,
         Note::None},
        {CfgPage::General, "layerHeight", &SliceProfile::layerHeight, 1, "en_US", "0,15", same,
         Note::Refused},
        {CfgPage::General, "baseSpeed", &SliceProfile::baseSpeed, 1, "en_US", "-5", 5,
         Note::Limited},
        {CfgPage::Printer, "extruderTemp0", &SliceProfile::extruderTemp0, 1, "en_US", "1000000000",
         std::nullopt, Note::Limited},
        {CfgPage::Others, "shrinkageOffsetX", &SliceProfile::shrinkageOffsetX, 100, "en_US",
         "1000000000", std::nullopt, Note::Limited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.language + " '" + c.typed + "'");
        LanguageScope language(c.language);
        QDoubleSpinBox* b = box(c.page, c.key);
        const double before = b->value();
        typeEnter(b, QString::fromUtf8(c.typed));
        const double shown = !c.shown ? b->maximum() : std::isnan(*c.shown) ? before : *c.shown;
        EXPECT_NEAR(b->value(), shown, 1e-6);
        expectShowsValue(b);
        EXPECT_EQ(noteOf(b), c.note);
        SliceProfile profile;
        dlg.getSliceProfile(profile);
        EXPECT_NEAR(profile.*c.member * c.scale, shown, 1e-4);
    }
    EXPECT_EQ(modeSwitches.count(), 0);
    EXPECT_TRUE(dlg.isVisible());
}

// A list row's value box: an Enter that corrects what was typed keeps the
// add dialog open on the corrected value; the next Enter adds it.
TEST_F(NumberBoxTest, ListRowsAddTheValueTheyShow) {
    SliceDlgExpert dlg;
    struct Case {
        const char* key;
        const char* typed;
        std::optional<double> added; // none: the value box's maximum
        Note note;
    };
    const Case cases[] = {
        {"layerExtruderTemps0", "1000000000", std::nullopt, Note::Limited},
        {"layerExtruderTemps0", "215", 215, Note::None},
        {"layerLHeights", "150", 100, Note::Limited},
        {"layerLHeights", "1e2", 100, Note::Refused}, // the box's first value stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " '" + c.typed + "'");
        const CfgPage page =
            std::string(c.key) == "layerLHeights" ? CfgPage::General : CfgPage::Printer;
        auto* list = static_cast<SliceCfgListWgt*>(dlg.pages().page(page)->rowOf(c.key)->control);
        list->clear();
        AddSliceCfgDlg* add = list->addDialog();
        QDoubleSpinBox* value = add->valueBox();
        value->setValue(100);
        bool openAfterFirst = false;
        double shownAfterFirst = 0;
        Note note = Note::None;
        bool seen = false;
        answerNextModal(
            [&](QWidget*) {
                typeEnter(value, QString::fromUtf8(c.typed));
                openAfterFirst = add->isVisible();
                shownAfterFirst = value->value();
                note = noteOf(value);
                if (openAfterFirst) {
                    QTest::keyClick(value, Qt::Key_Return);
                }
            },
            &seen, 5000, "AddSliceCfgDlg");
        list->onAddItem();
        ASSERT_TRUE(seen);
        const double added = c.added.value_or(value->maximum());
        EXPECT_EQ(openAfterFirst, c.note != Note::None);
        EXPECT_DOUBLE_EQ(shownAfterFirst, added);
        EXPECT_EQ(note, c.note);
        EXPECT_FALSE(add->isVisible());
        std::vector<double> values;
        if (auto* ranges = dynamic_cast<SliceRangeCfgWgt*>(list)) {
            SliceRangeCfgs cfgs;
            ranges->getCfg(cfgs);
            for (const SliceRangeCfg& r : cfgs) {
                values.push_back(r.value);
            }
        } else {
            LayerIdxValues points;
            static_cast<SlicePointCfgWgt*>(list)->getCfg(points);
            for (const auto& p : points) {
                values.push_back(p.second);
            }
        }
        EXPECT_EQ(values, std::vector<double>{added});
    }
}

// The duplicate count: the click on OK that turns a typed 0 into the range's
// 1 makes no copies; the count it shows then runs with the next click.
TEST_F(NumberBoxTest, DuplicateRunsTheCountItShows) {
    DuplicateDlg dlg(nullptr);
    freshCube();
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg, 30000));
    QSpinBox* count = dlg.countBox();
    QPushButton* ok = dlg.okButton();
    struct Case {
        const char* typed;
        int shown;
        Note note;
    };
    for (const Case& c : {Case{"2", 2, Note::None}, Case{"0", 1, Note::Limited},
                          Case{"-3", 1, Note::Limited}, Case{"x", 2, Note::Refused}}) {
        SCOPED_TRACE(c.typed);
        freshCube();
        count->setValue(2);
        // The tests of other programs share the display and may have taken
        // the activation meanwhile.
        QApplication::setActiveWindow(&dlg);
        count->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(count->hasFocus());
        count->selectAll();
        QTest::keyClicks(count, QString::fromUtf8(c.typed));
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(count->value(), c.shown);
        EXPECT_EQ(noteOf(count), c.note);
        EXPECT_EQ(g->getModelCnt(), 1 + (c.note == Note::None ? c.shown : 0));
        // The count now shown runs as it is.
        const int before = g->getModelCnt();
        const int picked = g->getPickedModelCnt();
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(g->getModelCnt(), before + c.shown * picked);
    }
}

} // namespace
