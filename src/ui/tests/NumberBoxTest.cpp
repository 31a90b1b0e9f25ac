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
#include "src/ui/frame/NumberField.h"
#include "src/ui/frame/NumberText.h"
#include "src/ui/printer/BoardPrefDlg.h"
#include "src/ui/printer/CtrlPanelDlg.h"
#include "src/ui/printer/FileInfoTabWidget.h"
#include "src/ui/slice/AddSliceCfgDlg.h"
#include "src/ui/slice/EditProfileInfoDlg.h"
#include "src/ui/slice/SliceCfgListWgt.h"
#include "src/ui/slice/SliceCfgPage.h"
#include "src/ui/slice/SliceCfgPages.h"
#include "src/ui/slice/SliceDlgExpert.h"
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
#include "support/UiTestApp.h"
#include "support/WorkerModels.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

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

enum class Note { None, Rounded, Limited, Refused };

// What a field tells after an ended edit: its own note and the one its
// window shows. `field` is a number box or a line edit a NumberField watches.
Note noteOf(QWidget* field) {
    QString notice;
    if (auto* d = dynamic_cast<DblNumberBox*>(field)) {
        notice = d->notice();
    } else if (auto* i = dynamic_cast<IntNumberBox*>(field)) {
        notice = i->notice();
    } else if (auto* edit = qobject_cast<QLineEdit*>(field); edit && NumberField::of(edit)) {
        notice = NumberField::of(edit)->notice();
    } else {
        ADD_FAILURE() << "not a number field";
        return Note::None;
    }
    const FieldNote* shown = FieldNote::shownIn(field->window());
    if (notice.isEmpty()) {
        EXPECT_TRUE(!shown || shown->field() != field);
        return Note::None;
    }
    EXPECT_TRUE(shown && shown->field() == field && shown->text() == notice)
        << notice.toStdString();
    return notice.startsWith("Not a number") ? Note::Refused
           : notice.startsWith("Rounded to") ? Note::Rounded
                                             : Note::Limited;
}

// Types over the number the field shows and presses Enter, as the user does.
void typeEnter(QWidget* field, const QString& text) {
    if (auto* box = qobject_cast<QAbstractSpinBox*>(field)) {
        box->selectAll();
    } else if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->selectAll();
    }
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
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
        {CfgPage::General, "baseSpeed", &SliceProfile::baseSpeed, 1, "en_US", "-5", 5,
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

// The number boxes and the number fields (line edits a NumberField watches)
// among `root` and its children, each once.
std::vector<QWidget*> numberFieldsOf(QWidget* root) {
    std::vector<QWidget*> out;
    for (QAbstractSpinBox* box : root->findChildren<QAbstractSpinBox*>()) {
        out.push_back(box);
    }
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        if (NumberField::of(edit)) {
            out.push_back(edit);
        }
    }
    return out;
}

// What a field holds: a box's value, a field's text.
QString heldBy(QWidget* field) {
    if (auto* d = qobject_cast<QDoubleSpinBox*>(field)) {
        return QString::number(d->value(), 'g', 17);
    }
    if (auto* i = qobject_cast<QSpinBox*>(field)) {
        return QString::number(i->value());
    }
    return static_cast<QLineEdit*>(field)->text();
}

// Puts the top of its range into a field, as the program sets a value, and
// gives the text of a number a third of the way up its range (the first
// characters of what is typed then make a number the field takes).
QString setTopAndGetInside(QWidget* field) {
    double low = 0, high = 0;
    int decimals = 0;
    if (auto* d = qobject_cast<QDoubleSpinBox*>(field)) {
        d->setValue(d->maximum());
        low = d->minimum();
        high = d->maximum();
        decimals = d->decimals();
    } else if (auto* i = qobject_cast<QSpinBox*>(field)) {
        i->setValue(i->maximum());
        low = i->minimum();
        high = i->maximum();
    } else {
        auto* edit = static_cast<QLineEdit*>(field);
        const NumberField* number = NumberField::of(edit);
        edit->setText(number->textOf(number->highest()));
        low = number->lowest();
        high = number->highest();
        decimals = number->decimalsShown();
    }
    return QString::number(low + (high - low) / 3, 'f', decimals);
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

// Texts that are no number typed over the value of every number box and
// field of the window, kind by kind, each ended with Enter: the value in
// force before the edit stays, nothing that follows the field hears of a
// change (so no slice, relief, tower, printer command or stored profile
// takes a half-typed number), and the note says the text was no number. The
// texts are those of the complaint, in English and in German, and one that
// starts with a number inside the field's range.
TEST_F(NumberBoxTest, ARefusedTextKeepsTheValueInForceInEveryField) {
    SliceDlgExpert expert;
    EditProfileInfoDlg profileInfo(&expert);
    SupportDlg support(nullptr);
    PrimeTowerDlg tower(nullptr);
    MoveDlg move(nullptr);
    RotateDlg rotate(nullptr);
    ScaleDlg scale(nullptr);
    CutDlg cut(nullptr);
    DuplicateDlg duplicate(nullptr);
    AutoLayoutDlg layout(nullptr);
    GPreviewWgt preview(nullptr);
    HideHeightWgt clipHeight(nullptr);
    Img2StlDlg relief(nullptr);
    OverhangPrefDlg overhang(nullptr);
    CtrlPanelDlg control;
    FileInfoTabWidget printerJob(0);
    BoardPrefDlg board(nullptr);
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
    std::vector<std::pair<std::string, QWidget*>> fields;
    for (const auto& w : windows) {
        int typable = 0;
        for (QWidget* f : numberFieldsOf(w.root)) {
            if (f->isEnabled()) {
                const auto key = keys.find(f);
                fields.emplace_back(std::string(w.name) + " " +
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
                for (QWidget* f : numberFieldsOf(list->addDialog())) {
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
