/*
 * Tests the reset mark that sits beside a slice setting's control: it is shown while the control's
 * value differs from the reference given to `setVal`, and a click writes the reference back into
 * the control. Each test builds a `Row`, sets a reference, drives the control or the mark, and
 * checks the mark's visibility. The cases cover single-precision comparison of numbers, check
 * boxes and combo boxes, range lists, the custom and invalid states, references a control cannot
 * take, and re-evaluation on the control's change signal.
 */
#include "src/ui/slice/SliceCfgResetBtn.h"

#include "src/ui/slice/SliceRangeCfgWgt.h"
#include "support/UiTestApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

class SliceCfgResetBtnTest : public testing::Test {
protected:
    // Widgets need an application object before any is created, so every test ensures one first.
    void SetUp() override { ensureProgramApp(); }
};

// A settings row as the dialog lays it out: the mark beside its control in
// one widget, which the layout makes their parent.
struct Row {
    // The layout reparents the mark and the control to `page`, so both are deleted with the `Row`;
    // a control made with `new` in a loop lives for one iteration.
    explicit Row(QWidget* control) : mark(new SliceCfgResetBtn(control)) {
        auto* layout = new QHBoxLayout(&page);
        layout->addWidget(mark);
        layout->addWidget(control);
    }
    // `isHidden` is used rather than `isVisible` because `page` is never shown, so `isVisible`
    // would be false in every case.
    bool shown() const { return !mark->isHidden(); }

    QWidget page;
    SliceCfgResetBtn* mark;
};

// The default spin box range of 0 to 99.99 would clamp 210 and -0.5, hence ±1000. Three decimals
// keep 0.2 and 0.01 exact; two decimals round 0.126 to 0.13.
QDoubleSpinBox* numberBox(double value, int decimals = 3) {
    auto* box = new QDoubleSpinBox;
    box->setRange(-1000, 1000);
    box->setDecimals(decimals);
    box->setValue(value);
    return box;
}

TEST_F(SliceCfgResetBtnTest, NumberBoxesCompareInSinglePrecision) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        double shown;
        QVariant reference;
        bool marked;
    };
    // Worked cases: 0.2 against 0.2000001f counts as equal, yet 0.01 against 0 differs, so no
    // absolute tolerance swallows small values. 30 equals 0.3f × 100 despite float rounding.
    const Case cases[] = {
        {"within a millionth", 0.2, QVariant(0.2000001f), false},
        {"small against zero", 0.01, QVariant(0.0f), true},
        {"zero against zero", 0, QVariant(0.0f), false},
        {"against NaN", 0, QVariant(nan), true},
        {"a percent row against its ratio times 100", 30, QVariant(0.3f * 100.0f), false},
        {"a step apart", 210, QVariant(205.0f), true},
        {"negative and positive", -0.5, QVariant(0.5f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row row(numberBox(c.shown));
        row.mark->setVal(c.reference);
        EXPECT_EQ(row.shown(), c.marked);
    }
    // NaN differs even from NaN. At 100000, a gap of 0.9 counts as equal while a gap of 2 differs,
    // so the tolerance grows with magnitude.
    EXPECT_TRUE(SliceCfgResetBtn::numbersDiffer(nan, nan));
    EXPECT_TRUE(SliceCfgResetBtn::numbersDiffer(1.0f, nan));
    EXPECT_FALSE(SliceCfgResetBtn::numbersDiffer(100000.0f, 100000.9f));
    EXPECT_TRUE(SliceCfgResetBtn::numbersDiffer(100000.0f, 100002.0f));
}

// Each kind of control: the mark follows the user's edits of the control
// and a click puts the reference back and hides the mark.
TEST_F(SliceCfgResetBtnTest, MarksFollowEditsAndClicksRestoreEachKind) {
    struct Case {
        const char* name;
        std::function<QWidget*()> make;
        QVariant reference;
        std::function<void(QWidget*)> edit;
        std::function<void(QWidget*)> editBack;
        std::function<QVariant(QWidget*)> read;
    };
    auto check = [](QWidget* w) { return static_cast<QCheckBox*>(w); };
    auto choice = [](QWidget* w) { return static_cast<QComboBox*>(w); };
    // Item data carries the values themselves, so `currentData` compares with int or bool
    // references of the same type.
    auto choiceOf = [](QVariantList data) {
        return [data]() -> QWidget* {
            auto* box = new QComboBox;
            for (const QVariant& d : data) {
                box->addItem(d.toString(), d);
            }
            return box;
        };
    };
    const Case cases[] = {
        {"check box", [] { return new QCheckBox; }, QVariant(false),
         [=](QWidget* w) { check(w)->setChecked(true); },
         [=](QWidget* w) { check(w)->setChecked(false); },
         [=](QWidget* w) { return QVariant(check(w)->isChecked()); }},
        {"choice with int data", choiceOf({0, 1, 2}), QVariant(0),
         [=](QWidget* w) { choice(w)->setCurrentIndex(2); },
         [=](QWidget* w) { choice(w)->setCurrentIndex(0); },
         [=](QWidget* w) { return choice(w)->currentData(); }},
        {"choice with bool data", choiceOf({false, true}), QVariant(false),
         [=](QWidget* w) { choice(w)->setCurrentIndex(1); },
         [=](QWidget* w) { choice(w)->setCurrentIndex(0); },
         [=](QWidget* w) { return choice(w)->currentData(); }},
        {"number box", [] { return numberBox(0.2); }, QVariant(0.2f),
         [](QWidget* w) { static_cast<QDoubleSpinBox*>(w)->setValue(0.35); },
         [](QWidget* w) { static_cast<QDoubleSpinBox*>(w)->setValue(0.2); },
         [](QWidget* w) { return QVariant(static_cast<QDoubleSpinBox*>(w)->value()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row row(c.make());
        QWidget* control = row.mark->control();
        row.mark->setVal(c.reference);
        // The value at the reference is read once, so the value the click restores can be checked
        // against it.
        const QVariant atReference = c.read(control);
        EXPECT_FALSE(row.shown());
        c.edit(control);
        EXPECT_TRUE(row.shown());
        // Editing back hides the mark again, which shows the comparison is against the reference
        // and not a flag set on the first edit.
        c.editBack(control);
        EXPECT_FALSE(row.shown());
        c.edit(control);
        row.mark->click();
        EXPECT_EQ(c.read(control), atReference);
        EXPECT_FALSE(row.shown());
    }
}

TEST_F(SliceCfgResetBtnTest, RangeListsCompareEntryByEntry) {
    auto* list = new SliceRangeCfgWgt;
    Row row(list);
    const SliceRangeCfgs reference{{1, 3, 100}, {4, 10, 80}};
    list->setCfg(reference);
    row.mark->setVal(reference);
    EXPECT_FALSE(row.shown());
    // Adding one entry is enough to differ; the click restores the two-entry list.
    list->setCfg({{1, 3, 100}, {4, 10, 80}, {11, 20, 60}}); // one entry added
    EXPECT_TRUE(row.shown());
    row.mark->click();
    SliceRangeCfgs now;
    list->getCfg(now);
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[1].last, 10);
    EXPECT_FALSE(row.shown());
    // Lists of equal length still differ when one field differs (80 against 80.5).
    list->setCfg({{1, 3, 100}, {4, 10, 80.5f}});
    EXPECT_TRUE(row.shown());
    list->clear();
    EXPECT_TRUE(row.shown());
    // An empty reference against the cleared list hides the mark.
    row.mark->setVal(SliceRangeCfgs{});
    EXPECT_FALSE(row.shown());
}

TEST_F(SliceCfgResetBtnTest, CustomAndInvalidRowsHideTheMark) {
    Row row(numberBox(5));
    row.mark->setVal(QVariant(2.0f));
    EXPECT_TRUE(row.shown());
    // Custom hides the mark whatever the value; clearing it re-evaluates at once.
    row.mark->setCustom(true);
    EXPECT_FALSE(row.shown());
    static_cast<QDoubleSpinBox*>(row.mark->control())->setValue(7);
    EXPECT_FALSE(row.shown()) << "custom, whatever the value";
    row.mark->setCustom(false);
    EXPECT_TRUE(row.shown());
    // Invalid hides the mark; when validity returns, the current value 8 is compared with 2
    // immediately.
    row.mark->setValid(false);
    EXPECT_FALSE(row.shown());
    static_cast<QDoubleSpinBox*>(row.mark->control())->setValue(8);
    EXPECT_FALSE(row.shown());
    row.mark->setValid(true);
    EXPECT_TRUE(row.shown()) << "valid again: at once";
}

// References a control cannot take, and no reference at all.
TEST_F(SliceCfgResetBtnTest, ResetsThatCannotTakeLeaveTheMarkOrTheControl) {
    Row rounded(numberBox(0.2, 2));
    // The control can only hold 0.13, which still differs from 0.126, so the mark stays after the
    // click.
    rounded.mark->setVal(QVariant(0.126f));
    rounded.mark->click();
    EXPECT_DOUBLE_EQ(static_cast<QDoubleSpinBox*>(rounded.mark->control())->value(), 0.13);
    EXPECT_TRUE(rounded.shown());

    Row none(numberBox(5));
    // With no reference set, the value is compared with 0, and a click leaves both the spin box
    // and the check box unchanged.
    none.mark->setValid(true);
    EXPECT_TRUE(none.shown()) << "compared with 0";
    none.mark->click();
    EXPECT_DOUBLE_EQ(static_cast<QDoubleSpinBox*>(none.mark->control())->value(), 5);
    auto* noneCheck = new QCheckBox;
    noneCheck->setChecked(true);
    Row noneBox(noneCheck);
    noneBox.mark->click();
    EXPECT_TRUE(noneCheck->isChecked());

    auto* choice = new QComboBox;
    choice->addItem("a", 0);
    choice->addItem("b", 1);
    choice->setCurrentIndex(1);
    Row unknown(choice);
    // The reference 7 matches no item's data, so the click leaves the index at 1 and the mark
    // stays.
    unknown.mark->setVal(QVariant(7));
    EXPECT_TRUE(unknown.shown());
    unknown.mark->click();
    EXPECT_EQ(choice->currentIndex(), 1);
    EXPECT_TRUE(unknown.shown());

    // For a line edit, the click hides the mark but leaves the text as it was.
    Row text(new QLineEdit("0.3"));
    text.mark->setVal(QVariant(0.5f));
    text.mark->setValid(true);
    text.mark->click();
    EXPECT_FALSE(text.shown());
    EXPECT_EQ(static_cast<QLineEdit*>(text.mark->control())->text(), "0.3");
}

// The mark reads the control, not what the change signal carried.
TEST_F(SliceCfgResetBtnTest, ReEvaluationReadsTheControl) {
    auto* box = numberBox(0);
    Row row(box);
    row.mark->setVal(QVariant(0.0f));
    // Blocking signals keeps the mark from learning of the change to 5, so it stays hidden.
    box->blockSignals(true);
    box->setValue(5);
    box->blockSignals(false);
    EXPECT_FALSE(row.shown());
    // The signal carries the stale 0, yet the mark shows, because it reads 5 from the control
    // itself.
    emit box->valueChanged(0.0);
    EXPECT_TRUE(row.shown());
}

} // namespace
