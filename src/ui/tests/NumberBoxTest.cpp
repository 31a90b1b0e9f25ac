#include "src/ui/frame/NumberBox.h"

#include "graph/src/ExtruderType.h"
#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/SliceProfile.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/app/Application.h"
#include "src/ui/dialogs/Img2StlDlg.h"
#include "src/ui/dialogs/OverhangPrefDlg.h"
#include "src/ui/frame/DblValidator.h"
#include "src/ui/frame/FieldNote.h"
#include "src/ui/frame/IntValidator.h"
#include "src/ui/frame/MainAction.h"
#include "src/ui/frame/NumberField.h"
#include "src/ui/frame/NumberText.h"
#include "src/ui/frame/PendingEdit.h"
#include "src/ui/printer/BoardPrefDlg.h"
#include "src/ui/printer/CtrlPanelDlg.h"
#include "src/ui/printer/FileInfoTabWidget.h"
#include "src/ui/slice/AddSliceCfgDlg.h"
#include "src/ui/slice/EditProfileInfoDlg.h"
#include "src/ui/slice/SliceCfgListWgt.h"
#include "src/ui/slice/SliceCfgPage.h"
#include "src/ui/slice/SliceCfgPages.h"
#include "src/ui/slice/SliceDlgExpert.h"
#include "src/ui/slice/SliceDlgSimple.h"
#include "src/ui/slice/SlicePointCfgWgt.h"
#include "src/ui/slice/SliceRangeCfgWgt.h"
#include "src/ui/view/AutoLayoutDlg.h"
#include "src/ui/view/CutDlg.h"
#include "src/ui/view/DuplicateDlg.h"
#include "src/ui/view/GPreviewWgt.h"
#include "src/ui/view/HideHeightWgt.h"
#include "src/ui/view/MoveDlg.h"
#include "src/ui/view/PrimeTowerDlg.h"
#include "src/ui/view/RotateDlg.h"
#include "src/ui/view/ScaleDlg.h"
#include "src/ui/view/SupportDlg.h"
#include "support/LanguageScope.h"
#include "support/NumberFields.h"
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using numberfields::fieldsOf;
using numberfields::heldAs;
using numberfields::heldBy;
using numberfields::Note;
using numberfields::noteOf;
using numberfields::rangeOf;
using numberfields::setTopAndGetInside;
using numberfields::type;
using numberfields::typeEnter;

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
    // Beyond the double's reach a number is still one: infinite, or 0.
    const QString digits(400, QLatin1Char('7'));
    EXPECT_EQ(NumberText::read(digits, point), std::numeric_limits<double>::infinity());
    EXPECT_EQ(NumberText::read("-" + digits + ".5", point),
              -std::numeric_limits<double>::infinity());
    EXPECT_EQ(NumberText::read("0." + QString(400, QLatin1Char('0')) + "1", point), 0.0);
    EXPECT_EQ(NumberText::read(QString(400, QLatin1Char('0')) + "12", point), 12.0);
}

TEST(NumberText, CountsTheDecimalsANumberHolds) {
    const QString both = QStringLiteral(".,");
    const struct {
        const char* text;
        int decimals;
    } cases[] = {{"0,125", 3}, {"2.50", 1},    {"7", 0},   {"7.", 0},
                 {"3.000", 0}, {" -1.05 ", 2}, {"abc", 0}, {"1.2.3", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberText::decimalsIn(QString::fromUtf8(c.text), both), c.decimals);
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
            std::string typed;
            double value;
            Note note;
        };
        const std::string huge(400, '9');
        const Case cases[] = {
            {"1e3", 55, Note::Refused},
            {"", 55, Note::Refused},
            {"100", 85, Note::Limited},
            {"30", 30, Note::None},
            {"-7", 20, Note::Limited},
            // Decimals the box does not keep are rounded away, and it says so.
            {"30.4", 30, Note::Rounded},
            {"30.50", 31, Note::Rounded},
            {"40.000", 40, Note::None},
            // However long, a number is a number.
            {"12345678901234567890123456", 85, Note::Limited},
            {huge, 85, Note::Limited},
            {"-" + huge, 20, Note::Limited},
            {huge + ".5", 85, Note::Limited},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed.substr(0, 30));
            typeEnter(&box, QString::fromStdString(c.typed));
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
        // The size of the text's first characters never reaches the tower.
        {towerSize, "en_US", "20.5.5", std::nullopt, same, Note::Refused},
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
        {CfgPage::General, "baseSpeed", &SliceProfile::baseSpeed, 1, "en_US", "-5", 10,
         Note::Limited},
        {CfgPage::Printer, "extruderTemp0", &SliceProfile::extruderTemp0, 1, "en_US", "1000000000",
         std::nullopt, Note::Limited},
        {CfgPage::Others, "shrinkageOffsetX", &SliceProfile::shrinkageOffsetX, 100, "en_US",
         "1000000000", std::nullopt, Note::Limited},
        // What the row cannot keep is rounded, and the note names the value.
        {CfgPage::General, "layerHeight", &SliceProfile::layerHeight, 1, "de_DE", "0,125", 0.13,
         Note::Rounded},
        {CfgPage::Printer, "extruderTemp0", &SliceProfile::extruderTemp0, 1, "de_DE", "212,6", 213,
         Note::Rounded},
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

// A line edit that holds a number ends its edits as a box does: decimals it
// does not keep are rounded with a note naming the value, a number of any
// length beyond the range takes its end.
TEST_F(NumberBoxTest, LineEditFieldsRoundAndLimitAsBoxesDo) {
    QWidget window;
    QLineEdit length(&window);
    auto* lengthReader = new DblValidator(&length);
    lengthReader->setRange(0, 10, 2);
    lengthReader->watch(&length);
    length.setText(QStringLiteral("5.00"));
    QLineEdit degrees(&window);
    auto* degreesReader = new IntValidator(0, 300, &degrees);
    degreesReader->watch(&degrees);
    degrees.setText(QStringLiteral("210"));
    const std::string huge(400, '8');
    struct Case {
        QLineEdit* field;
        const char* language;
        std::string typed;
        const char* shown;
        Note note;
    };
    const Case cases[] = {
        {&length, "de_DE", "1,234", "1.23", Note::Rounded},
        {&length, "en_US", "1.20", "1.20", Note::None},
        {&length, "en_US", huge, "10.00", Note::Limited},
        {&degrees, "de_DE", "212,6", "213", Note::Rounded},
        {&degrees, "en_US", "212", "212", Note::None},
        {&degrees, "en_US", "2.5x", "212", Note::Refused},
        {&degrees, "en_US", "-" + huge, "0", Note::Limited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.substr(0, 30));
        LanguageScope language(c.language);
        typeEnter(c.field, QString::fromStdString(c.typed));
        EXPECT_EQ(c.field->text(), c.shown);
        EXPECT_EQ(noteOf(c.field), c.note);
        if (c.note == Note::Rounded) {
            EXPECT_TRUE(NumberField::of(c.field)->notice().contains(c.shown));
        }
    }
}

// Counts the value changes a box announces to what follows it (the readers
// of a line edit read its text, which a test compares itself).
class Announced {
public:
    explicit Announced(QWidget* field) {
        if (auto* d = qobject_cast<QDoubleSpinBox*>(field)) {
            m_spy.emplace(d, qOverload<double>(&QDoubleSpinBox::valueChanged));
        } else if (auto* i = qobject_cast<QSpinBox*>(field)) {
            m_spy.emplace(i, qOverload<int>(&QSpinBox::valueChanged));
        }
    }
    int count() const { return m_spy ? m_spy->count() : 0; }

private:
    std::optional<QSignalSpy> m_spy;
};

// Every kind of window with number fields, and every enabled number field
// in them, each named by its window and its key (the expert dialog's rows)
// or its place: the expert dialog with its ten pages, profile information,
// the list rows' add dialogs, supports, wiping tower, move, rotate, scale,
// cut, duplicate, auto layout, G-code preview, clip height, relief,
// overhang, control panel, printer detail job tab, board preferences. A new
// field of these windows is found without a new row.
class EveryField {
public:
    EveryField() {
        const struct {
            const char* name;
            QWidget* root;
        } windows[] = {
            {"expert dialog", &expert},
            {"profile information", &profileInfo},
            {"supports", &support},
            {"wiping tower", &tower},
            {"move", &move},
            {"rotate", &rotate},
            {"scale", &scale},
            {"cut", &cut},
            {"duplicate", &duplicate},
            {"auto layout", &layout},
            {"G-code preview", &preview},
            {"clip height", &clipHeight},
            {"relief", &relief},
            {"overhang", &overhang},
            {"control panel", &control},
            {"printer's job", &printerJob},
            {"board", &board},
        };
        // The expert dialog's fields by their keys.
        std::map<const QWidget*, std::string> keys;
        for (int p = 0; p < kCfgPageCount; ++p) {
            for (const SliceCfgRow& row : expert.pages().page(CfgPage(p))->rows()) {
                if (row.key) {
                    keys[row.control] = row.key->key;
                }
            }
        }
        // A field switched off (a row the machine has not) takes no keys.
        for (const auto& w : windows) {
            int typable = 0;
            for (QWidget* f : fieldsOf(w.root)) {
                if (f->isEnabled()) {
                    const auto key = keys.find(f);
                    fields.emplace_back(
                        std::string(w.name) + " " +
                            (key != keys.end() ? key->second : std::to_string(typable)),
                        f);
                    ++typable;
                }
            }
            EXPECT_GT(typable, 0) << w.name;
        }
        // The expert dialog's list rows add through dialogs of their own.
        for (int p = 0; p < kCfgPageCount; ++p) {
            for (const SliceCfgRow& row : expert.pages().page(CfgPage(p))->rows()) {
                if (auto* list = qobject_cast<SliceCfgListWgt*>(row.control)) {
                    for (QWidget* f : fieldsOf(list->addDialog())) {
                        if (f->isEnabled() &&
                            std::none_of(fields.begin(), fields.end(),
                                         [f](const auto& e) { return e.second == f; })) {
                            fields.emplace_back(std::string("list ") + row.key->key, f);
                        }
                    }
                }
            }
        }
        const auto listFields = std::count_if(fields.begin(), fields.end(), [](const auto& e) {
            return qobject_cast<AddSliceCfgDlg*>(e.second->window()) != nullptr;
        });
        EXPECT_GE(listFields, 10) << "the lists' add dialogs";
    }

    SliceDlgExpert expert;
    EditProfileInfoDlg profileInfo{&expert};
    SupportDlg support{nullptr};
    PrimeTowerDlg tower{nullptr};
    MoveDlg move{nullptr};
    RotateDlg rotate{nullptr};
    ScaleDlg scale{nullptr};
    CutDlg cut{nullptr};
    DuplicateDlg duplicate{nullptr};
    AutoLayoutDlg layout{nullptr};
    GPreviewWgt preview{nullptr};
    HideHeightWgt clipHeight{nullptr};
    Img2StlDlg relief{nullptr};
    OverhangPrefDlg overhang{nullptr};
    CtrlPanelDlg control;
    FileInfoTabWidget printerJob{0};
    BoardPrefDlg board{nullptr};
    // (name, field)
    std::vector<std::pair<std::string, QWidget*>> fields;
};

// Texts that are no number typed over the value of every number box and
// field of the window, kind by kind, each ended with Enter: the value in
// force before the edit stays, nothing that follows the field hears of a
// change (so no slice, relief, tower, printer command or stored profile
// takes a half-typed number), and the note says the text was no number. The
// texts are those of the complaint, in English and in German, and one that
// starts with a number inside the field's range.
TEST_F(NumberBoxTest, ARefusedTextKeepsTheValueInForceInEveryField) {
    const EveryField every;
    const auto& fields = every.fields;
    const std::vector<std::pair<const char*, QStringList>> languages = {
        {"en_US", {"1e3", "1.5.2", "2.5x"}},
        {"de_DE", {"1e3", "1,5,2", "2,5x"}},
    };
    for (const auto& language : languages) {
        LanguageScope scope(language.first);
        for (const auto& [window, field] : fields) {
            const QString inside = setTopAndGetInside(field);
            QStringList texts = language.second;
            texts << inside + QStringLiteral(".5.2") << inside + QStringLiteral("x");
            for (const QString& typed : texts) {
                SCOPED_TRACE(window + " (" + field->metaObject()->className() + ") " +
                             language.first + " '" + typed.toStdString() + "'");
                setTopAndGetInside(field);
                const QString before = heldBy(field);
                const Announced announced(field);
                typeEnter(field, typed);
                EXPECT_EQ(heldBy(field), before);
                EXPECT_EQ(announced.count(), 0);
                EXPECT_EQ(noteOf(field), Note::Refused);
            }
        }
    }
}

// What acts on a window while one of its fields is being typed in (a button
// that takes the focus, a tool button that does not, a keyboard shortcut)
// first ends the field's edit, in every field of every window. A text taken
// as typed is in force when it acts. A text the field rounds, limits or
// refuses holds the action: the note tells the value now in force, and the
// next press acts on it.
TEST_F(NumberBoxTest, WhatIsPressedAfterTypingActsOnTheValueShownInEveryField) {
    EveryField every;
    // The shortcut's action lives in a window of its own, in reach whatever
    // window holds the field.
    QWidget shortcutHolder;
    shortcutHolder.resize(40, 40);
    shortcutHolder.show();
    QAction shortcut(&shortcutHolder);
    shortcut.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
    shortcut.setShortcutContext(Qt::ApplicationShortcut);
    shortcutHolder.addAction(&shortcut);
    // A shortcut acts only while a window of the program is active.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shortcutHolder));
    ASSERT_TRUE(activate(&shortcutHolder));
    enum class Way { Button, ToolButton, Shortcut };
    const std::pair<Way, const char*> ways[] = {
        {Way::Button, "button"}, {Way::ToolButton, "tool button"}, {Way::Shortcut, "shortcut"}};
    LanguageScope scope("en_US");
    for (const auto& [name, field] : every.fields) {
        QPushButton button(field->window());
        QToolButton tool(field->window());
        tool.setFocusPolicy(Qt::NoFocus);
        int acted = 0;
        QString heldWhenActed;
        const auto act = [&, f = field] {
            ++acted;
            heldWhenActed = heldBy(f);
        };
        QObject::connect(&button, &QPushButton::clicked, act);
        QObject::connect(&tool, &QToolButton::clicked, act);
        const QMetaObject::Connection byShortcut =
            QObject::connect(&shortcut, &QAction::triggered, act);
        const numberfields::Range range = rangeOf(field);
        const QString inside = setTopAndGetInside(field);
        const QString top = heldBy(field);
        struct Case {
            QString typed;
            Note note;
            QString shown; // what the field holds once the edit has ended
        };
        const Case cases[] = {
            {inside, Note::None, heldAs(field, inside.toDouble())},
            {QStringLiteral("1") + QString(30, QLatin1Char('0')), Note::Limited, top},
            {QStringLiteral("1e3"), Note::Refused, top},
            {inside + (range.decimals > 0 ? "4" : ".4"), Note::Rounded,
             heldAs(field, inside.toDouble())},
        };
        const auto press = [&](Way way) {
            switch (way) {
            case Way::Button:
                QTest::mouseClick(&button, Qt::LeftButton);
                break;
            case Way::ToolButton:
                QTest::mouseClick(&tool, Qt::LeftButton);
                break;
            case Way::Shortcut:
                QTest::keyClick(field, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
                break;
            }
        };
        for (const auto& [way, wayName] : ways) {
            for (const Case& c : cases) {
                SCOPED_TRACE(name + " (" + field->metaObject()->className() + ") '" +
                             c.typed.toStdString() + "', " + wayName);
                setTopAndGetInside(field);
                acted = 0;
                type(field, c.typed);
                press(way);
                if (c.note == Note::None) {
                    EXPECT_EQ(acted, 1);
                    EXPECT_EQ(heldWhenActed, c.shown);
                    EXPECT_EQ(noteOf(field), Note::None);
                    continue;
                }
                EXPECT_EQ(acted, 0) << "acted at once on " << heldWhenActed.toStdString();
                EXPECT_EQ(heldBy(field), c.shown);
                EXPECT_EQ(noteOf(field), c.note);
                press(way);
                EXPECT_EQ(acted, 1);
                EXPECT_EQ(heldWhenActed, c.shown);
            }
        }
        QObject::disconnect(byShortcut);
        // A press on the field itself belongs to the edit: it is still
        // going on, with nothing told.
        setTopAndGetInside(field);
        type(field, QStringLiteral("1e3"));
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_EQ(noteOf(field), Note::None) << name;
        EXPECT_TRUE(PendingEdit::end()) << name;
        EXPECT_EQ(noteOf(field), Note::Refused) << name;
        EXPECT_EQ(heldBy(field), top) << name;
    }
}

// A step (an arrow key, the wheel) taken while the box holds a text it
// would correct makes that correction, tells it as ending the edit would,
// and takes no step yet; the next step starts from the value shown.
TEST_F(NumberBoxTest, AStepAfterATextTheBoxWouldCorrectTellsTheCorrection) {
    EveryField every;
    LanguageScope scope("en_US");
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    for (const auto& [name, field] : every.fields) {
        auto* box = qobject_cast<QAbstractSpinBox*>(field);
        if (!box) {
            continue;
        }
        const numberfields::Range range = rangeOf(field);
        const QString inside = setTopAndGetInside(field);
        const QString top = heldBy(field);
        const QString middle = heldAs(field, inside.toDouble());
        struct Case {
            QString typed;
            Qt::Key key;
            Note note;
            QString shown;
            bool fromTop; // the value in force is the top of the range, else a middle one
        };
        const Case cases[] = {
            {huge, Qt::Key_Up, Note::Limited, top, false},
            {"-" + huge, Qt::Key_Down, Note::Limited, heldAs(field, range.low), false},
            {QStringLiteral("1e3"), Qt::Key_Up, Note::Refused, middle, false},
            {inside + (range.decimals > 0 ? "4" : ".4"), Qt::Key_PageDown, Note::Rounded, middle,
             false},
            // A step beyond the value in force at the range's end.
            {huge, Qt::Key_Up, Note::Limited, top, true},
            {QStringLiteral("1e3"), Qt::Key_PageUp, Note::Refused, top, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(name + " '" + c.typed.toStdString() + "'" +
                         (c.fromTop ? " at the top" : ""));
            setTopAndGetInside(field);
            if (!c.fromTop) {
                numberfields::setHeld(field, inside.toDouble());
            }
            type(field, c.typed);
            QTest::keyClick(field, c.key);
            EXPECT_EQ(heldBy(field), c.shown);
            EXPECT_EQ(noteOf(field), c.note);
        }
        // Nothing to correct: the step is taken (where the range has room).
        setTopAndGetInside(field);
        QTest::keyClick(field, Qt::Key_Down);
        if (range.low < range.high) {
            EXPECT_NE(heldBy(field), top) << name;
        }
    }
    // The wheel steps as the arrows do.
    DblNumberBox box;
    box.setRange(0, 280);
    box.setValue(210);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    for (const auto& [typed, value] : {std::pair{"-50", 0.0}, std::pair{"1000", 280.0}}) {
        SCOPED_TRACE(typed);
        box.setValue(210);
        type(&box, QString::fromLatin1(typed));
        const QPoint at = box.rect().center();
        QWheelEvent wheel(at, box.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &wheel);
        EXPECT_EQ(box.value(), value);
        EXPECT_EQ(noteOf(&box), Note::Limited);
    }
}

// A press held after a correction of a field that has been scrolled out of
// sight (the user typed, then scrolled the page on to the dialog's button)
// scrolls the field back into view, whether it lies below or above, and the
// note shows right under it, not over another row.
TEST_F(NumberBoxTest, AHeldPressBringsTheCorrectedFieldIntoView) {
    QWidget dialog;
    auto* scroll = new QScrollArea(&dialog);
    scroll->setGeometry(0, 0, 260, 150);
    auto* column = new QWidget;
    auto* rows = new QVBoxLayout(column);
    std::vector<DblNumberBox*> fields;
    for (int i = 0; i < 20; ++i) {
        auto* field = new DblNumberBox;
        field->setRange(0, 280);
        rows->addWidget(field);
        fields.push_back(field);
    }
    scroll->setWidget(column);
    auto* slice = new QPushButton(QStringLiteral("Slice"), &dialog);
    slice->setGeometry(0, 160, 100, 30);
    int sliced = 0;
    QObject::connect(slice, &QPushButton::clicked, [&] { ++sliced; });
    dialog.resize(260, 200);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QScrollBar* bar = scroll->verticalScrollBar();
    LanguageScope scope("en_US");
    struct Case {
        int field;
        int scrolledTo; // 0 the top, 1 the bottom
    };
    for (const Case& c : {Case{18, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.field);
        DblNumberBox* field = fields[c.field];
        field->setValue(100);
        scroll->ensureWidgetVisible(field);
        ASSERT_TRUE(giveFocus(field, Qt::MouseFocusReason));
        type(field, QStringLiteral("1000"));
        bar->setValue(c.scrolledTo ? bar->maximum() : 0);
        const QRect shown = scroll->viewport()->rect();
        ASSERT_FALSE(
            shown.intersects(QRect(field->mapTo(scroll->viewport(), QPoint()), field->size())));
        QTest::mouseClick(slice, Qt::LeftButton);
        EXPECT_EQ(sliced, 0);
        EXPECT_EQ(field->value(), 280);
        const QRect at(field->mapTo(scroll->viewport(), QPoint()), field->size());
        EXPECT_TRUE(shown.contains(at)) << at.y() << " in " << shown.height();
        FieldNote* note = FieldNote::shownIn(&dialog);
        ASSERT_NE(note, nullptr);
        const QRect fieldInDialog(field->mapTo(&dialog, QPoint()), field->size());
        EXPECT_GE(note->y(), fieldInDialog.bottom()) << "the note covers another row";
        EXPECT_LE(note->y(), fieldInDialog.bottom() + 4);
        // The next press acts.
        QTest::mouseClick(slice, Qt::LeftButton);
        EXPECT_EQ(sliced, 1);
        sliced = 0;
    }
}

// Escape in a field drops what was typed, in every field: the value in
// force stays, nothing hears of a change, and no note is told.
TEST_F(NumberBoxTest, EscapeDropsWhatWasTypedInEveryField) {
    EveryField every;
    LanguageScope scope("en_US");
    for (const auto& [name, field] : every.fields) {
        for (const char* tail : {"", "x"}) {
            SCOPED_TRACE(name + " " + tail);
            const QString inside = setTopAndGetInside(field);
            const QString top = heldBy(field);
            const Announced announced(field);
            type(field, inside + tail);
            QTest::keyClick(field, Qt::Key_Escape);
            EXPECT_EQ(heldBy(field), top);
            EXPECT_EQ(announced.count(), 0);
            EXPECT_EQ(noteOf(field), Note::None);
            // Nothing is left to end.
            EXPECT_FALSE(PendingEdit::end());
            EXPECT_EQ(heldBy(field), top);
            EXPECT_EQ(announced.count(), 0);
        }
    }
}

// The expert dialog left with an unfinished edit, by Escape, by Cancel or by
// closing its window: the typed text is dropped, as nothing was edited; no
// question comes, and the profile the dialog gives keeps the value in force.
TEST_F(NumberBoxTest, LeavingTheExpertDialogDropsAnUnfinishedEdit) {
    SliceDlgExpert dlg;
    auto* speed = static_cast<QDoubleSpinBox*>(
        dlg.pages().page(CfgPage::General)->rowOf("baseSpeed")->control);
    enum class Leave { Escape, Cancel, Close };
    for (const auto& [leave, what] :
         {std::pair{Leave::Escape, "Escape"}, std::pair{Leave::Cancel, "Cancel"},
          std::pair{Leave::Close, "close"}}) {
        SCOPED_TRACE(what);
        dlg.show();
        SliceProfile before;
        dlg.getSliceProfile(before);
        const double shown = speed->value();
        ASSERT_TRUE(giveFocus(speed, Qt::MouseFocusReason));
        type(speed, QStringLiteral("100"));
        bool asked = false;
        QPointer<QTimer> answer =
            answerNextModal([](QWidget* box) { static_cast<QDialog*>(box)->reject(); }, &asked,
                            2000, "QMessageBox");
        switch (leave) {
        case Leave::Escape:
            QTest::keyClick(speed, Qt::Key_Escape);
            break;
        case Leave::Cancel:
            QTest::mouseClick(dlg.cancelBtn(), Qt::LeftButton);
            break;
        case Leave::Close:
            dlg.close();
            break;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dlg.isVisible() || asked; }, 5000));
        delete answer.data();
        EXPECT_FALSE(asked);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(speed->value(), shown);
        SliceProfile after;
        dlg.getSliceProfile(after);
        EXPECT_EQ(after.baseSpeed, before.baseSpeed);
        EXPECT_FALSE(dlg.hasUnsavedEdits());
    }
}

// Enter in a dialog presses its main action (Slice, OK) or nothing, never
// another button (a mode switch, Import, Cancel), whether the focus is
// where the dialog put it or in a number field that takes what was typed.
TEST_F(NumberBoxTest, EnterPressesADialogsMainActionOrNothing) {
    EveryField every;
    SliceDlgSimple simple;
    freshCube(); // the simple dialog's Slice needs a model
    // Enter's button in each dialog, where it has one.
    std::vector<std::pair<QDialog*, QPushButton*>> dialogs = {{&simple, simple.sliceBtn()},
                                                              {&every.expert, nullptr}};
    for (QDialog* d : std::initializer_list<QDialog*>{&every.profileInfo, &every.relief,
                                                      &every.overhang, &every.board}) {
        dialogs.emplace_back(d, nullptr);
    }
    for (const auto& [name, field] : every.fields) {
        auto* add = qobject_cast<AddSliceCfgDlg*>(field->window());
        if (add && std::none_of(dialogs.begin(), dialogs.end(),
                                [add](const auto& d) { return d.first == add; })) {
            dialogs.emplace_back(add, nullptr);
        }
    }
    LanguageScope scope("en_US");
    for (const auto& [dialog, expected] : dialogs) {
        SCOPED_TRACE(dialog->metaObject()->className());
        // The buttons only tell they were pressed.
        QPushButton* pressed = nullptr;
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        for (QPushButton* b : buttons) {
            QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
            QObject::connect(b, &QAbstractButton::clicked, [&pressed, b] { pressed = b; });
        }
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        ASSERT_TRUE(activate(dialog));
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : dialog, Qt::Key_Return);
        if (expected) {
            EXPECT_EQ(pressed, expected) << (pressed ? pressed->text().toStdString() : "none");
        }
        EXPECT_TRUE(!pressed || MainAction::isMain(pressed)) << pressed->text().toStdString();
        for (QWidget* field : fieldsOf(dialog)) {
            if (!field->isEnabled() || field->window() != dialog) {
                continue;
            }
            pressed = nullptr;
            const QString inside = setTopAndGetInside(field);
            typeEnter(field, inside);
            EXPECT_TRUE(!pressed || MainAction::isMain(pressed))
                << pressed->text().toStdString() << " by Enter in a field";
        }
        dialog->hide();
    }
}

// The duplicate count: the click on OK that turns a typed 0 into the range's
// 1 makes no copies; the count it shows then runs with the next click.
TEST_F(NumberBoxTest, DuplicateRunsTheCountItShows) {
    DuplicateDlg dlg(nullptr);
    freshCube();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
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
        ASSERT_TRUE(giveFocus(count, Qt::MouseFocusReason));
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
