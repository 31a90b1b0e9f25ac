/*
 * Tests the expert slicing dialog with GoogleTest inside a running Qt application. The fixture
 * builds one SliceDlgExpert per test after setting the font size, machine and nozzle through the
 * UiStateMgr singleton. Each test then drives the dialog through its widgets, synthetic events and
 * that shared state, and checks what the widgets hold or draw. A two-extruder machine built from
 * the VK240 entry with many capability flags set is registered once per process, so tests can move
 * between a machine lacking those rows and one having them. One test compares every grid row
 * against a tab-separated data file.
 */
#include "src/ui/slice/SliceDlgExpert.h"

#include "src/back/CustomProfileMgr.h"
#include "src/back/DataMgr.h"
#include "src/back/SliceProfile.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/app/Application.h"
#include "src/ui/frame/ComboBox.h"
#include "src/ui/frame/FocusRing.h"
#include "src/ui/slice/AddSliceCfgDlg.h"
#include "src/ui/slice/EditProfileInfoDlg.h"
#include "src/ui/slice/SliceCfgPage.h"
#include "src/ui/slice/SliceCfgPages.h"
#include "src/ui/slice/SliceCfgResetBtn.h"
#include "src/ui/slice/SlicePointCfgWgt.h"
#include "src/ui/slice/SliceRangeCfgWgt.h"
#include "src/ui/slice/SliceRawPointCfgWgt.h"
#include "support/RingedPicture.h"
#include "support/TestLanguage.h"
#include "support/UiTestApp.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Machine id of the base machine: SetUp selects it, and everyFlag copies its entry.
constexpr int kVk240 = 34;
// Id under which everyFlag's machine is registered and later selected by the tests.
constexpr int kEveryFlag = 960;

// A two-extruder machine with every flag the rows ask about.
DatMachine everyFlag() {
    // Every field not set below keeps the VK240's value.
    DatMachine m = DataMgr::machine(kVk240);
    m.id = kEveryFlag;
    // This name is what the machine combo shows once the machine is selected.
    m.name = m.machineType = QStringLiteral("Test960");
    m.dualExtruder = true;
    m.heatedPlatform = m.heatedChamber = m.accelerationCtrl = true;
    m.retractCrossOutlineOnly = m.coolingFanCtrl = m.fanSpeedCtrl = m.separatedFan = true;
    m.extraFan = m.auxFan = m.idleExtruderTemp = m.linearAdvance = true;
    m.layerPause = m.seqPrint = true;
    // These maxima are read back elsewhere: the extruder temperature boxes reach 300, and the
    // chamber list's add dialog reaches 65.
    m.maxExtruderTemp = 300;
    m.maxPlatformTemp = 120;
    m.maxChamberTemp = 65;
    // These reappear as the values of the Others page's MarginX0 and Gantry rows, 31.5 and 25.
    m.seqMarginX[0] = 31.5f;
    m.gantryHeight = 25;
    return m;
}

// Owns the dialog under test; dropping the fixture destroys it through the unique_ptr.
class SliceDlgExpertTest : public testing::Test {
protected:
    // The static lambda makes the body run once per process even if the suite is set up again. The
    // test machine is added before initialize and setupStyleSheet, so it is already in DataMgr
    // when the application sets itself up.
    static void SetUpTestSuite() {
        static bool once = [] {
            Application* app = ensureProgramApp();
            DataMgr::addTestMachine(everyFlag());
            app->initialize();
            app->setupStyleSheet();
            return true;
        }();
        (void)once;
    }
    // Shared state is reset before the dialog is made, so the dialog is built for the VK240, a 0.4
    // nozzle and the small font, whatever the previous test left behind.
    void SetUp() override {
        UiStateMgr* ui = UiStateMgr::instance();
        ui->setFontSize(FontSmall, nullptr);
        ui->setMachineId(kVk240, nullptr);
        ui->setNozzleSize(0.4f, nullptr);
        dlg = std::make_unique<SliceDlgExpert>();
    }
    // An ASSERT inside a void helper only returns from the helper, so the calling test goes on
    // after a failed exposure.
    void showDlg() {
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    }
    // Looks a row up by its key on one page; a missing key is reported with the key named in the
    // message.
    const SliceCfgRow& row(CfgPage page, const char* key) const {
        const SliceCfgRow* r = dlg->pages().page(page)->rowOf(key);
        EXPECT_NE(r, nullptr) << key;
        return *r;
    }
    // Meant only for keys whose control is a QDoubleSpinBox; static_cast does not check the type.
    QDoubleSpinBox* box(CfgPage page, const char* key) const {
        return static_cast<QDoubleSpinBox*>(row(page, key).control);
    }

    // Recreated in SetUp, and reset or remade by some tests.
    std::unique_ptr<SliceDlgExpert> dlg;
};

// Frame: buttons and texts in order, the page switch, the Printer page's own
// rows above its table, the base's cancel button nowhere to be seen.
TEST_F(SliceDlgExpertTest, FrameShowsOnePageAtATime) {
    // Indexed by page number in CfgPage order, so Cooling is index 7 here.
    const char* const pages[] = {"Printer", "General",   "Shells",  "Infill",   "Supports",
                                 "Raft",    "Additions", "Cooling", "Advanced", "Others"};
    // Each page sits in its own scroll area, and that scroll area sits in the stack at the same
    // index.
    for (int p = 0; p < SliceDlgExpert::kPageCount; ++p) {
        EXPECT_EQ(dlg->pageBtn(p)->text(), pages[p]);
        EXPECT_EQ(dlg->pageStack()->widget(p), dlg->pageScroll(p));
        EXPECT_EQ(dlg->pageScroll(p)->widget(), dlg->pages().page(CfgPage(p)));
        EXPECT_EQ(dlg->pageScroll(p)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(dlg->pageScroll(p)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    const char* const actions[] = {
        "Save Configuration", "Restore Defaults", "Import", "Export", "Remove", "Save As New"};
    for (int b = 0; b < SliceDlgExpert::kProfileBtnCount; ++b) {
        EXPECT_EQ(dlg->profileBtn(SliceDlgExpert::ProfileBtn(b))->text(), actions[b]);
    }
    EXPECT_EQ(dlg->modeBtn()->text(), "Basic Mode >");
    EXPECT_EQ(dlg->sliceProfileLbl()->text(), "Slice Profile");
    EXPECT_EQ(dlg->windowTitle(), "Slice");

    // The Printer page's grid holds the frame's widgets as well as its setting rows.
    QGridLayout* grid = dlg->pages().page(CfgPage::Printer)->grid();
    // Gives the (row, column) of a widget in this grid, or (-1, -1) when the widget is not in it.
    auto rowOfWidget = [grid](QWidget* w) {
        int r = -1, c = -1, rs = 0, cs = 0;
        const int index = grid->indexOf(w);
        if (index >= 0) {
            grid->getItemPosition(index, &r, &c, &rs, &cs);
        }
        return std::make_pair(r, c);
    };
    // The frame takes grid rows 0 to 4, with labels in column 0 and controls in column 3. The
    // first setting row starts at 5, with its mark in column 2.
    EXPECT_EQ(rowOfWidget(dlg->machineLbl()), std::make_pair(0, 0));
    EXPECT_EQ(rowOfWidget(dlg->machineCmb()), std::make_pair(0, 3));
    EXPECT_EQ(rowOfWidget(dlg->nozzleSizeCmb()), std::make_pair(1, 3));
    EXPECT_EQ(rowOfWidget(dlg->materialLbl(1)), std::make_pair(3, 0));
    EXPECT_EQ(rowOfWidget(dlg->sliceProfileLbl()), std::make_pair(4, 0));
    EXPECT_EQ(rowOfWidget(row(CfgPage::Printer, "extruderTemp0").label), std::make_pair(5, 0));
    EXPECT_EQ(rowOfWidget(row(CfgPage::Printer, "extruderTemp0").mark), std::make_pair(5, 2));
    // The pencil's size is fixed before the dialog is shown.
    EXPECT_EQ(dlg->editProfileBtn()->size(), QSize(32, 32));

    showDlg();
    EXPECT_TRUE(dlg->pageBtn(0)->isChecked());
    EXPECT_EQ(dlg->pageStack()->currentIndex(), 0);
    // With the VK240's default selection, neither the base's cancel button nor the profile pencil
    // is shown.
    EXPECT_FALSE(dlg->cancelBtn()->isVisible());
    EXPECT_FALSE(dlg->editProfileBtn()->isVisible());
    EXPECT_TRUE(dlg->machineCmb()->isVisible());
    const int cooling = int(CfgPage::Cooling);
    // The same button is clicked twice: the second click must leave it checked and its page
    // current, so the group never unchecks its only checked button.
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(dlg->pageBtn(cooling), Qt::LeftButton);
        EXPECT_EQ(dlg->pageStack()->currentIndex(), cooling);
        EXPECT_EQ(dlg->pageGroup()->checkedId(), cooling);
        for (int p = 0; p < SliceDlgExpert::kPageCount; ++p) {
            EXPECT_EQ(dlg->pageBtn(p)->isChecked(), p == cooling);
        }
    }
}

// setSimpleMode is a signal; a single click of the mode button must emit it exactly once.
TEST_F(SliceDlgExpertTest, ModeButtonAsksForTheSimpleDialog) {
    int asked = 0;
    QObject::connect(dlg.get(), &SliceDlgExpert::setSimpleMode, [&asked] { ++asked; });
    dlg->modeBtn()->click();
    EXPECT_EQ(asked, 1);
}

// Heights by font size, equal page widths, the stack 80 px wider than a
// page's scroll area and marks h x h.
TEST_F(SliceDlgExpertTest, SizesFollowTheFontAndTheWidestPage) {
    // Each case pairs a font size with the expected dialog height and the side of every reset
    // mark.
    const struct {
        int font;
        int height;
        int mark;
    } cases[] = {{FontSmall, 620, 29}, {FontMiddle, 680, 32}, {FontLarge, 800, 38}};
    // Room for the widest pages at every size, whatever the test's screen.
    dlg->setRoom([] { return QRect(0, 0, 4000, 2000); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        UiStateMgr::instance()->setFontSize(FontSize(c.font), nullptr);
        showDlg();
        EXPECT_EQ(dlg->height(), c.height);
        // resetBtns maps each marked control to its mark button; the mark is what gets sized.
        for (const auto& entry : dlg->pages().resetBtns()) {
            ASSERT_EQ(entry.second->size(), QSize(c.mark, c.mark));
        }
        // Min and max widths are cleared so that sizeHint reports each page's own need, and the
        // widest of these becomes the expected page width.
        int widest = 0;
        for (int p = 0; p < SliceDlgExpert::kPageCount; ++p) {
            SliceCfgPage* page = dlg->pages().page(CfgPage(p));
            page->setMinimumWidth(0);
            page->setMaximumWidth(QWIDGETSIZE_MAX);
            page->adjustSize();
            widest = std::max(widest, page->sizeHint().width());
        }
        // adjustWgtsSize is expected to give every page the widest width. Example: a widest hint
        // of 700 gives pages of 700, scroll areas of 712 and a stack of 792.
        dlg->adjustWgtsSize();
        const int width = dlg->pages().page(CfgPage::Printer)->width();
        EXPECT_EQ(width, widest);
        for (int p = 0; p < SliceDlgExpert::kPageCount; ++p) {
            EXPECT_EQ(dlg->pages().page(CfgPage(p))->width(), width) << p;
            EXPECT_EQ(dlg->pageScroll(p)->width(), width + 12) << p;
        }
        EXPECT_EQ(dlg->pageStack()->width(), width + 12 + 80);
        dlg->hide();
    }
}

// A room smaller than the dialog (the screen left of the main window's side
// menu): the dialog shows inside it, lower where the room is low, and its
// pages keep their width and scroll sideways in a narrower view.
TEST_F(SliceDlgExpertTest, ShowsInsideItsRoomWithPagesScrollingSideways) {
    // The full width is first measured with room to spare, then compared against a narrower room.
    UiStateMgr::instance()->setFontSize(FontMiddle, nullptr);
    dlg->setRoom([] { return QRect(0, 0, 4000, 2000); });
    showDlg();
    const int full = dlg->width();
    const int page = dlg->pages().page(CfgPage::Printer)->width();
    dlg->hide();

    // The room is 200 px narrower than the dialog and 600 tall, offset to (40, 30). The frame,
    // title bar included, must fit inside it.
    const QRect room(40, 30, full - 200, 600);
    dlg->setRoom([room] { return room; });
    showDlg();
    EXPECT_TRUE(room.contains(dlg->frameGeometry()))
        << dlg->frameGeometry().x() << "," << dlg->frameGeometry().width();
    // The height is cut to the room's 600 rather than the font's usual height.
    EXPECT_EQ(dlg->height(), 600);
    for (int p = 0; p < SliceDlgExpert::kPageCount; ++p) {
        EXPECT_EQ(dlg->pages().page(CfgPage(p))->width(), page) << p;
        EXPECT_EQ(dlg->pageScroll(p)->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded) << p;
    }
    // The scroll area is now narrower than its page, which keeps its full width, so a horizontal
    // bar is needed.
    EXPECT_LT(dlg->pageScroll(0)->width(), page);
    // Lets the pending layout run before the scroll bar's range is read.
    QTest::qWait(50);
    EXPECT_GT(dlg->pageScroll(0)->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(dlg->pageScroll(0)->horizontalScrollBar()->isVisible());
    dlg->hide();

    // Room enough again: no scrolling.
    dlg->setRoom([] { return QRect(0, 0, 4000, 2000); });
    showDlg();
    EXPECT_EQ(dlg->width(), full);
    EXPECT_EQ(dlg->pageScroll(0)->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Machines and nozzles chosen through the interface state switch the rows,
// their ranges and the base's second material, and building and destroying
// the dialog after such a switch is clean.
TEST_F(SliceDlgExpertTest, RowsFollowTheMachineAndTheNozzle) {
    UiStateMgr* ui = UiStateMgr::instance();
    // These references are held across the machine switches below, which relies on the rows being
    // kept rather than rebuilt when the machine changes.
    const SliceCfgRow& left = row(CfgPage::Printer, "extruderTemp1");
    const SliceCfgRow& chamber = row(CfgPage::Printer, "chamberTemp");
    showDlg();
    EXPECT_FALSE(left.label->isVisible());
    EXPECT_FALSE(left.mark->isValid());
    EXPECT_FALSE(dlg->materialCmb(1)->isVisible());
    EXPECT_EQ(row(CfgPage::Cooling, "fanMode0").label->text(), "Cooling Fan Control");

    // Only the shared state changes; the open dialog must follow it without any call on the dialog
    // itself.
    ui->setMachineId(kEveryFlag, nullptr);
    EXPECT_EQ(dlg->machineCmb()->currentText(), "Test960");
    EXPECT_TRUE(left.label->isVisible());
    EXPECT_TRUE(left.mark->isValid());
    EXPECT_TRUE(chamber.control->isEnabled());
    EXPECT_TRUE(dlg->materialCmb(1)->isVisible());
    EXPECT_EQ(box(CfgPage::Printer, "extruderTemp0")->maximum(), 300);
    EXPECT_EQ(box(CfgPage::Printer, "extruderTemp1")->maximum(), 300);
    EXPECT_EQ(row(CfgPage::Cooling, "fanMode0").label->text(), "Right Cooling Fan Control");
    // The MarginX0 and Gantry rows are found by what they show, not by key, and carry everyFlag's
    // 31.5 and 25.
    for (const SliceCfgRow& r : dlg->pages().page(CfgPage::Others)->rows()) {
        if (r.def->shows == CfgShows::MarginX0) {
            EXPECT_EQ(static_cast<QDoubleSpinBox*>(r.control)->value(), 31.5);
        } else if (r.def->shows == CfgShows::Gantry) {
            EXPECT_EQ(static_cast<QDoubleSpinBox*>(r.control)->value(), 25);
        }
    }
    // "Control Module" offers the left extruder, the platform and the chamber.
    EXPECT_EQ(dlg->controlModuleCmb()->count(), 4);
    // The chamber list's add dialog offers its 30 °C again, which the VK240's
    // chamber maximum of 0 had cut back.
    auto* chamberList =
        static_cast<SliceValueCfgWgt*>(row(CfgPage::Printer, "layerChamberTemps").control);
    // The add dialog's range and default follow the machine's chamber maximum of 65.
    EXPECT_EQ(chamberList->addDialog()->valueBox()->maximum(), 65);
    EXPECT_EQ(chamberList->addDialog()->valueBox()->value(), 30);

    // The layer and raft height maximum is not simply the nozzle size: 0.6 gives 0.6, but 0.25
    // gives 0.4.
    const struct {
        float nozzle;
        double highest;
    } nozzles[] = {{0.6f, 0.6}, {0.25f, 0.4}};
    for (const auto& n : nozzles) {
        ui->setNozzleSize(n.nozzle, nullptr);
        EXPECT_EQ(dlg->nozzleSizeCmb()->currentData().toFloat(), n.nozzle);
        for (const char* key :
             {"layerHeight", "raftBottomHeight", "raftMiddleHeight", "raftTopHeight"}) {
            // layerHeight lives on the General page, and the three raft heights live on the Raft
            // page.
            const CfgPage page =
                std::string(key) == "layerHeight" ? CfgPage::General : CfgPage::Raft;
            EXPECT_DOUBLE_EQ(box(page, key)->maximum(), n.highest) << key << " " << n.nozzle;
        }
    }

    // Back on the VK240, the second extruder's row, the chamber row and the second material are
    // hidden or disabled again.
    ui->setMachineId(kVk240, nullptr);
    EXPECT_FALSE(left.label->isVisible());
    EXPECT_FALSE(left.mark->isValid());
    EXPECT_FALSE(chamber.control->isEnabled());
    EXPECT_FALSE(chamber.mark->isValid());
    EXPECT_FALSE(dlg->materialCmb(1)->isVisible());
    EXPECT_EQ(row(CfgPage::Cooling, "fanMode0").label->text(), "Cooling Fan Control");
    EXPECT_EQ(dlg->controlModuleCmb()->count(), 2);

    // Made and destroyed again on the other machine.
    ui->setMachineId(kEveryFlag, nullptr);
    dlg.reset();
    dlg = std::make_unique<SliceDlgExpert>();
    EXPECT_TRUE(row(CfgPage::Printer, "extruderTemp1").mark->isValid());
    dlg.reset();
}

// An unfocused number box or choice keeps its value under the wheel and the
// page scrolls on; focused, the wheel changes it. The nozzle choice is
// guarded too: turning it would reload every row.
TEST_F(SliceDlgExpertTest, WheelChangesOnlyAFocusedControl) {
    showDlg();
    // The window must be active for setFocus below to give the box real focus.
    ASSERT_TRUE(activate(dlg.get()));
    // Sends a wheel event straight to the widget at its centre, with a vertical angle delta. 120
    // is one wheel notch in Qt's units.
    auto wheel = [](QWidget* w, int delta) {
        const QPoint at = w->rect().center();
        QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &event);
    };

    QTest::mouseClick(dlg->pageBtn(int(CfgPage::General)), Qt::LeftButton);
    QDoubleSpinBox* speed = box(CfgPage::General, "baseSpeed");
    // Unfocused, the box keeps 60 and the page scrolls up instead, so the event reaches the scroll
    // area rather than being swallowed.
    speed->setValue(60);
    QScrollBar* bar = dlg->pageScroll(int(CfgPage::General))->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    wheel(speed, 120);
    EXPECT_EQ(speed->value(), 60);
    EXPECT_LT(bar->value(), scrolled);
    speed->setFocus();
    ASSERT_TRUE(speed->hasFocus());
    // Focused, one notch up adds one step: 60 becomes 70, so baseSpeed's step is 10 here.
    wheel(speed, 120);
    EXPECT_EQ(speed->value(), 70);

    QTest::mouseClick(dlg->pageBtn(int(CfgPage::Printer)), Qt::LeftButton);
    ComboBox* nozzle = dlg->nozzleSizeCmb();
    ASSERT_GT(nozzle->count(), 2);
    // Index 1 is set directly; the wheel is then turned up and down on this combo and on the
    // control-module combo while neither has focus.
    nozzle->setCurrentIndex(1);
    const float before = UiStateMgr::instance()->nozzleSize();
    for (int delta : {120, -120}) {
        wheel(nozzle, delta);
        wheel(dlg->controlModuleCmb(), delta);
    }
    EXPECT_EQ(nozzle->currentIndex(), 1);
    // The shared nozzle size is also unchanged, so no reload was triggered through UiStateMgr.
    EXPECT_EQ(UiStateMgr::instance()->nozzleSize(), before);
    EXPECT_EQ(dlg->controlModuleCmb()->currentIndex(), 0);
    // The guarded widgets take strong focus, so a click or Tab can still focus them and make the
    // wheel work.
    for (QWidget* w : {static_cast<QWidget*>(nozzle), static_cast<QWidget*>(speed),
                       static_cast<QWidget*>(dlg->materialCmb(0))}) {
        EXPECT_TRUE(dlg->wheelGuarded().count(w));
        EXPECT_EQ(w->focusPolicy(), Qt::StrongFocus);
    }
}

// Every marked control and the eight lists without marks enable "Save
// Configuration"; "Control Module" and "Supports Type" do not.
TEST_F(SliceDlgExpertTest, EveryChangedSettingEnablesSave) {
    // Save starts disabled on a fresh dialog.
    QPushButton* save = dlg->profileBtn(SliceDlgExpert::SaveConfig);
    EXPECT_FALSE(save->isEnabled());
    // A machine with every flag: no box is held to a range of one value.
    UiStateMgr::instance()->setMachineId(kEveryFlag, nullptr);
    // This is the number of marked controls on everyFlag's machine; other machines show fewer
    // rows.
    ASSERT_EQ(dlg->pages().resetBtns().size(), 187u);
    for (const auto& entry : dlg->pages().resetBtns()) {
        // Save is disabled before each change, so every change must enable it by itself.
        save->setEnabled(false);
        QWidget* w = entry.first;
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(w)) {
            // A box moves to its maximum, or to its minimum if it is already there, so its value
            // always changes when its range has more than one value.
            spin->setValue(spin->value() == spin->maximum() ? spin->minimum() : spin->maximum());
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            check->toggle();
        } else if (auto* choice = qobject_cast<QComboBox*>(w)) {
            ASSERT_GT(choice->count(), 1);
            // A choice flips between its first two items, which is why at least two are required.
            choice->setCurrentIndex(choice->currentIndex() == 0 ? 1 : 0);
        } else if (auto* list = qobject_cast<SliceRangeCfgWgt*>(w)) {
            list->setCfg({{1, 5, 50}});
        }
        EXPECT_TRUE(save->isEnabled()) << w->metaObject()->className();
    }
    // The second pass covers the list rows that have no mark. Unmarked rows that are not one of
    // the three list kinds are skipped and not counted.
    int lists = 0;
    for (int p = 0; p < kCfgPageCount; ++p) {
        for (const SliceCfgRow& r : dlg->pages().page(CfgPage(p))->rows()) {
            if (r.mark) {
                continue;
            }
            save->setEnabled(false);
            if (auto* range = qobject_cast<SliceRangeCfgWgt*>(r.control)) {
                range->setCfg({{1, 5, 50}});
            } else if (auto* point = qobject_cast<SlicePointCfgWgt*>(r.control)) {
                point->setCfg({{3, 50}});
            } else if (auto* raw = qobject_cast<SliceRawPointCfgWgt*>(r.control)) {
                raw->setCfg({4});
            } else {
                continue;
            }
            ++lists;
            EXPECT_TRUE(save->isEnabled()) << r.def->key;
        }
    }
    EXPECT_EQ(lists, 8);
    save->setEnabled(false);
    // Changing the control module and the supports type must leave save disabled, unlike every
    // other setting.
    dlg->controlModuleCmb()->setCurrentIndex(2);
    for (const SliceCfgRow& r : dlg->pages().page(CfgPage::Supports)->rows()) {
        if (r.def->label == TextId::SupSupportsType) {
            auto* type = static_cast<QComboBox*>(r.control);
            type->setCurrentIndex(1 - type->currentIndex());
        }
    }
    EXPECT_FALSE(save->isEnabled());
}

TEST_F(SliceDlgExpertTest, LanguageChangeReachesFrameAndRows) {
    // switchTestLanguage is expected to reach both the frame's buttons and the rows' labels.
    // English is switched back so that later tests compare English texts.
    switchTestLanguage("fr_FR");
    EXPECT_EQ(dlg->profileBtn(SliceDlgExpert::SaveConfig)->text(), "Enregistrer la configuration");
    EXPECT_EQ(row(CfgPage::Cooling, "idleExtruderTempEnable").label->text(), "Activer");
    switchTestLanguage("en_US");
    EXPECT_EQ(dlg->profileBtn(SliceDlgExpert::SaveConfig)->text(), "Save Configuration");
    EXPECT_EQ(row(CfgPage::Cooling, "idleExtruderTempEnable").label->text(), "Enable");
}

// Each page as the screen shows it, under the program's style sheet.
TEST_F(SliceDlgExpertTest, PagesLookAsStyled) {
    const QRgb pageBg = qRgb(0xfa, 0xfa, 0xfa);
    const QRgb checkedBg = qRgb(0xf0, 0xf1, 0xf2);
    const QRgb accent = qRgb(0x0c, 0xd8, 0x9c);
    const QRgb line = qRgb(0xe6, 0xe6, 0xe6);
    // Every page is shot at the small font, then the Printer page again at the large font.
    struct Shot {
        int page;
        int font;
    };
    std::vector<Shot> shots;
    for (int p = 0; p < kCfgPageCount; ++p) {
        shots.push_back({p, FontSmall});
    }
    shots.push_back({int(CfgPage::Printer), FontLarge});
    for (const Shot& shot : shots) {
        SCOPED_TRACE(testing::Message() << "page " << shot.page << " font " << shot.font);
        UiStateMgr::instance()->setFontSize(FontSize(shot.font), nullptr);
        showDlg();
        QTest::mouseClick(dlg->pageBtn(shot.page), Qt::LeftButton);
        QCoreApplication::processEvents();
        // Converting to RGB32 makes the pixel values comparable. The masks below drop the alpha
        // byte.
        const QImage image = dlg->grab().toImage().convertToFormat(QImage::Format_RGB32);
        saveTestImage(image, QStringLiteral("expert-page%1-font%2").arg(shot.page).arg(shot.font));
        // Maps a widget-local point into the dialog's coordinates, where the grabbed image is
        // indexed.
        auto at = [&image, this](QWidget* w, QPoint p) {
            return image.pixel(w->mapTo(dlg.get(), p)) & 0xffffff;
        };
        auto rgb = [](QRgb c) { return c & 0xffffff; };
        for (int p = 0; p < kCfgPageCount; ++p) {
            QPushButton* btn = dlg->pageBtn(p);
            const int midY = btn->height() / 2;
            // The checked page button shows the accent at x 1 and 3 and the checked background at
            // x 6. Unchecked buttons show the page background at both x 1 and x 6.
            if (p == shot.page) {
                EXPECT_EQ(at(btn, {1, midY}), rgb(accent)) << p;
                EXPECT_EQ(at(btn, {3, midY}), rgb(accent)) << p;
                EXPECT_EQ(at(btn, {6, midY}), rgb(checkedBg)) << p;
            } else {
                EXPECT_EQ(at(btn, {1, midY}), rgb(pageBg)) << p;
                EXPECT_EQ(at(btn, {6, midY}), rgb(pageBg)) << p;
            }
        }
        QStackedWidget* stack = dlg->pageStack();
        const int midY = stack->height() / 2;
        // The stack's left and right edge columns at mid height must both show the line colour.
        EXPECT_EQ(at(stack, {0, midY}), rgb(line));
        EXPECT_EQ(at(stack, {stack->width() - 1, midY}), rgb(line));
        // The page behind its rows: the gap left of the first mark shown.
        SliceCfgPage* page = dlg->pages().page(CfgPage(shot.page));
        for (const SliceCfgRow& r : page->rows()) {
            if (r.mark && r.mark->isVisible()) {
                // The point 4 px left of the first visible mark lies in the page's own background.
                const QPoint gap(r.mark->geometry().left() - 4, r.mark->geometry().center().y());
                EXPECT_EQ(at(page, gap), rgb(pageBg));
                // No reference yet: the mark draws nothing.
                EXPECT_EQ(at(r.mark, r.mark->rect().center()), rgb(pageBg));
                break;
            }
        }
        QPushButton* slice = dlg->sliceBtn();
        EXPECT_EQ(at(slice, {6, slice->height() / 2}), rgb(accent));
        // Where a stray "Cancel" would stand: one colour only.
        const QRgb corner = image.pixel(0, 0);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 120; ++x) {
                ASSERT_EQ(image.pixel(x, y), corner) << x << "," << y;
            }
        }
        dlg->hide();
    }
}

// The ring Tab brings to a field stands around the field as the field draws
// itself: its value, arrows, mark or picture show inside the ring, on every
// kind of control of the dialog, and a value typed into a ringed box shows
// as it is typed.
TEST_F(SliceDlgExpertTest, TheFocusRingShowsTheFieldItStandsAround) {
    // A custom profile: the custom-material entry then shows the pencil.
    CustomProfileMgr::profileMap(kVk240, 0.4f)[QStringLiteral("Mine")] = CustomSliceProfile();
    // The destructor clears the profile map even when an ASSERT below returns early, so later
    // tests do not see the custom profile.
    struct Forget {
        ~Forget() { CustomProfileMgr::profileMap(kVk240, 0.4f).clear(); }
    } forget;
    // The dialog is remade after the profile is added, so it sees the profile from construction.
    dlg = std::make_unique<SliceDlgExpert>();
    showDlg();
    ASSERT_TRUE(activate(dlg.get()));

    // Focus and the ring must both be on the control before ringedControlFault checks the drawing.
    // An empty result means no fault; the name labels the saved image.
    const auto expectShown = [](QWidget* control, const QString& name) {
        ASSERT_EQ(QApplication::focusWidget(), control) << name.toStdString();
        ASSERT_EQ(FocusRing::ringed(), control) << name.toStdString();
        const QString fault = ringedControlFault(control, "focus-ring-expert-" + name);
        EXPECT_TRUE(fault.isEmpty()) << name.toStdString() << ": " << fault.toStdString();
    };
    // Shift+Tab to the field before, Tab back: the keyboard reaches it.
    const auto tabTo = [](QWidget* control) {
        control->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    const auto pick = [this](CfgPage page) {
        QTest::mouseClick(dlg->pageBtn(int(page)), Qt::LeftButton);
        ASSERT_EQ(dlg->pageStack()->currentIndex(), int(page));
    };

    // The Printer page: the filament's diameter, then the pencil of a custom
    // profile, with the material it needs chosen for the moment.
    pick(CfgPage::Printer);
    tabTo(dlg->filamentSizeCmb(0));
    expectShown(dlg->filamentSizeCmb(0), "filament-diameter");
    // The material is remembered and then restored, since selecting the entry with data -2 is only
    // there to make the pencil visible.
    const QVariant material = dlg->materialCmb(0)->currentData();
    Utils::setCmbCurrentData(*dlg->materialCmb(0), -2);
    ASSERT_TRUE(dlg->editProfileBtn()->isVisible());
    tabTo(dlg->editProfileBtn());
    expectShown(dlg->editProfileBtn(), "profile-pencil");
    Utils::setCmbCurrentData(*dlg->materialCmb(0), material);

    // The Infill page as the user walks it: a click into Top Solid Layers,
    // Tab to Bottom Solid Layers, 5 typed there.
    pick(CfgPage::Infill);
    QDoubleSpinBox* top = box(CfgPage::Infill, "fillTopSolidCnt");
    QDoubleSpinBox* bottom = box(CfgPage::Infill, "fillBottomSolidCnt");
    // A mouse click gives the box focus but no ring.
    QTest::mouseClick(top->findChild<QLineEdit*>(), Qt::LeftButton);
    ASSERT_TRUE(top->hasFocus());
    EXPECT_EQ(FocusRing::ringed(), nullptr);
    QTest::keyClick(top, Qt::Key_Tab);
    expectShown(bottom, "bottom-solid-layers");
    // The text reads 5 alone, so focus by Tab left the old value selected and typing replaced it.
    QTest::keyClicks(bottom, "5");
    EXPECT_EQ(bottom->cleanText(), "5");
    expectShown(bottom, "bottom-solid-layers-typed");

    const struct {
        const char* name;
        QWidget* control;
    } cases[] = {
        {"fill-pattern", row(CfgPage::Infill, "fillPattern").control},
        {"overlap-perimeter", row(CfgPage::Infill, "fillOverlapShellRatio").control},
        {"check-box", row(CfgPage::Infill, "fillLayerDensityEnable").control},
        // Shown now that Bottom Solid Layers differs from the profile.
        {"reset-mark", row(CfgPage::Infill, "fillBottomSolidCnt").mark},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.control->isVisible()) << c.name;
        tabTo(c.control);
        expectShown(c.control, QString::fromLatin1(c.name));
    }
    saveTestImage(dlg->grab().toImage(), QStringLiteral("focus-ring-expert-infill"));
}

} // namespace

namespace {

// The fixture's columns of one grid row as the widgets show them.
QString tipOf(const QLabel* label, const QWidget* control) {
    // Missing widgets count as empty tooltips. Newlines are escaped so that a tooltip stays in one
    // cell of a one-line row.
    const QString onControl = control ? control->toolTip() : QString();
    const QString onLabel = label ? label->toolTip() : QString();
    auto escaped = [](QString text) { return text.replace('\n', QStringLiteral("\\n")); };
    // With only a label tooltip the result is "label:" plus it, and with none at all it is "-".
    if (onControl.isEmpty()) {
        return onLabel.isEmpty() ? QStringLiteral("-") : "label:" + escaped(onLabel);
    }
    // "control:" marks a control tooltip beside a label that has none. With no label at all, the
    // last line yields "differs:" and an empty text.
    if (onLabel.isEmpty() && label) {
        return "control:" + escaped(onControl);
    }
    // Equal tooltips are written once; otherwise the label's text follows "differs:".
    return onLabel == onControl ? escaped(onControl) : "differs:" + escaped(onLabel);
}

// Six significant digits with no trailing zeros: 0.1 gives "0.1", 300 gives "300" and 1e-7 gives
// "1e-07".
QString number(double v) {
    return QString::number(v, 'g', 6);
}

QString orDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

// Gives six cells, all "-" unless the control's kind fills them. A null widget matches no cast and
// so stays all dashes.
QStringList controlColumns(const QWidget* w) {
    // range, step, decimals, suffix, items, list
    QStringList cols;
    for (int c = 0; c < 6; ++c) {
        cols << QStringLiteral("-");
    }
    if (auto* box = qobject_cast<const QDoubleSpinBox*>(w)) {
        cols[0] = number(box->minimum()) + ".." + number(box->maximum());
        cols[1] = number(box->singleStep());
        cols[2] = QString::number(box->decimals());
        cols[3] = orDash(box->suffix());
    } else if (auto* choice = qobject_cast<const ComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < choice->count(); ++i) {
            items << choice->itemText(i) + "=" + choice->itemData(i).toString();
        }
        cols[4] = orDash(items.join(';'));
    } else if (auto* list = qobject_cast<const SliceValueCfgWgt*>(w)) {
        const QDoubleSpinBox* value = list->addDialog()->valueBox();
        const int header = qobject_cast<const SlicePointCfgWgt*>(w) ? 1 : 2;
        cols[5] =
            QStringList{list->table()->horizontalHeaderItem(header)->text(), number(value->value()),
                        QString::number(value->decimals()), value->suffix(),
                        number(value->minimum()) + ".." + number(value->maximum())}
                .join('/');
    }
    return cols;
}

// Every grid row of the ten pages, read from the widgets on the VK240 with a
// 0.4 mm nozzle, against the rows the settings tables list (data/expertrows,
// written by its extract.py): page, label, the control's class, the tooltip
// on label and control, a number box's range, step, decimals and suffix, a
// choice's items with their data in screen order, a list's header, add value,
// decimals, suffix and range, and the mark beside the control. The Printer
// page's first five rows are the frame's, checked above.
TEST_F(SliceDlgExpertTest, PagesHoldTheListedRowsInOrder) {
    // QX_TEST_DATA_DIR is a string literal macro pasted onto the file's relative path.
    QFile file(QStringLiteral(QX_TEST_DATA_DIR "/expertrows/rows.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<std::vector<std::string>> listed(kCfgPageCount);
    // The first five page-0 lines in the file stand for the frame rows. They are dropped here, as
    // grid rows 0 to 4 are skipped below.
    int frameRows = 5;
    while (!file.atEnd()) {
        // chopped(1) drops each line's newline before the tab split. The 11 cells are the page
        // number and the ten columns compared.
        const QStringList cells = QString::fromUtf8(file.readLine()).chopped(1).split('\t');
        ASSERT_EQ(cells.size(), 11);
        const int page = cells[0].toInt();
        if (page == 0 && frameRows > 0) {
            --frameRows;
            continue;
        }
        // The remaining ten cells are joined with " | ", the same way the shown rows are built, so
        // each row compares as one string.
        listed[page].push_back(cells.mid(1).join(QStringLiteral(" | ")).toStdString());
    }
    for (int p = 0; p < kCfgPageCount; ++p) {
        SCOPED_TRACE(p);
        const SliceCfgPage* page = dlg->pages().page(CfgPage(p));
        QGridLayout* grid = page->grid();
        std::vector<std::string> shown;
        for (int r = p == 0 ? 5 : 0; r < grid->rowCount(); ++r) {
            QLabel* label = nullptr;
            QWidget* control = nullptr;
            bool mark = false;
            // A reset button counts as the mark only in the page's mark column. A label is taken
            // from any column, the last one found winning. Any other widget counts only in the
            // control column.
            for (int c = 0; c < grid->columnCount(); ++c) {
                QLayoutItem* item = grid->itemAtPosition(r, c);
                QWidget* w = item ? item->widget() : nullptr;
                if (!w) {
                    continue;
                }
                if (qobject_cast<SliceCfgResetBtn*>(w)) {
                    mark = c == page->markColumn();
                } else if (auto* l = qobject_cast<QLabel*>(w)) {
                    label = l;
                } else if (c == page->controlColumn()) {
                    control = w;
                }
            }
            // The ten columns: label, control class, tooltip, the six control cells and the mark.
            QStringList cols{label ? label->text() : QStringLiteral("-"),
                             control ? QString::fromLatin1(control->metaObject()->className())
                                     : QStringLiteral("-"),
                             tipOf(label, control)};
            cols << controlColumns(control)
                 << (mark ? QStringLiteral("mark") : QStringLiteral("-"));
            shown.push_back(cols.join(QStringLiteral(" | ")).toStdString());
        }
        // The sizes are asserted first so that the row-by-row loop indexes both lists within
        // range.
        ASSERT_EQ(shown.size(), listed[p].size());
        for (size_t r = 0; r < shown.size(); ++r) {
            EXPECT_EQ(shown[r], listed[p][r]) << "grid row " << r;
        }
    }
}

} // namespace

namespace {

// The profile-information dialog: its rows and labels follow the machine's
// extruder count, its least width the font size; it opens with the values
// handed in (a density of 0 as 1) and hands back what was typed, trimmed,
// only when accepted.
TEST_F(SliceDlgExpertTest, ProfileInfoDialogFollowsMachineAndFontSize) {
    UiStateMgr* ui = UiStateMgr::instance();
    // The dialog is never shown, which is why hidden widgets are checked with isHidden rather than
    // isVisible.
    EditProfileInfoDlg info(dlg.get());
    EXPECT_EQ(info.windowTitle(), "Save New Profile");
    EXPECT_EQ(info.okButton()->text(), "OK");
    EXPECT_EQ(info.cancelButton()->text(), "Cancel");
    // A single-extruder machine gets the long labels, while the two-extruder machine gets the
    // short ones under per-extruder headings.
    const struct {
        int machine;
        bool dual;
        const char* nameLbl;
        const char* densityLbl;
    } cases[] = {{kVk240, false, "Material Name", "Material Density"},
                 {kEveryFlag, true, "Name", "Density"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.machine);
        ui->setMachineId(c.machine, nullptr);
        EXPECT_EQ(info.materialNameLbl(0)->text(), c.nameLbl);
        EXPECT_EQ(info.densityLbl(0)->text(), c.densityLbl);
        QWidget* twoOnly[] = {info.headingLbl(0),       info.headingLbl(1), info.materialNameLbl(1),
                              info.materialNameEdit(1), info.densityLbl(1), info.densityBox(1)};
        for (QWidget* w : twoOnly) {
            EXPECT_EQ(w->isHidden(), !c.dual);
        }
        EXPECT_EQ(info.headingLbl(0)->text(), "Material Right");
        EXPECT_EQ(info.headingLbl(1)->text(), "Material Left");
        EXPECT_EQ(info.densityBox(0)->suffix(), "g/cm^3");
        EXPECT_DOUBLE_EQ(info.densityBox(0)->minimum(), 0.1);
        EXPECT_DOUBLE_EQ(info.densityBox(0)->maximum(), 10);
        // The least width follows each font size. FontSmall is applied last, which leaves SetUp's
        // font in place.
        for (const auto& [size, width] :
             {std::pair{FontMiddle, 400}, std::pair{FontLarge, 480}, std::pair{FontSmall, 360}}) {
            ui->setFontSize(size, nullptr);
            EXPECT_EQ(info.minimumWidth(), width);
        }

        QString name = QStringLiteral("old");
        CustomSliceProfile profile;
        profile.materialName0 = QStringLiteral("A");
        profile.materialDensity0 = 0;
        profile.materialName1 = QStringLiteral("B");
        profile.materialDensity1 = 2.5f;
        QStringList opened;
        // A zero-delay timer fires inside exec's own event loop. It records the values the dialog
        // opened with, types new ones and clicks OK.
        QTimer::singleShot(0, [&] {
            opened << info.nameEdit()->text() << info.materialNameEdit(0)->text()
                   << QString::number(info.densityBox(0)->value());
            info.nameEdit()->setText(QStringLiteral("  new name "));
            info.materialNameEdit(0)->setText(QStringLiteral(" MyPLA "));
            info.densityBox(0)->setValue(1.3);
            info.materialNameEdit(1)->setText(QStringLiteral("MyPVA"));
            info.densityBox(1)->setValue(1.2);
            info.okButton()->click();
        });
        EXPECT_EQ(info.exec(name, profile), QDialog::Accepted);
        // The density of 0 handed in opens as 1.
        EXPECT_EQ(opened, (QStringList{"old", "A", "1"}));
        // Names come back trimmed of their outer spaces.
        EXPECT_EQ(name, "new name");
        EXPECT_EQ(profile.materialName0, "MyPLA");
        EXPECT_FLOAT_EQ(profile.materialDensity0, 1.3f);
        // The second material is only taken on the two-extruder machine; otherwise "B" and 2.5
        // stay as they were.
        EXPECT_EQ(profile.materialName1, c.dual ? "MyPVA" : "B");
        EXPECT_FLOAT_EQ(profile.materialDensity1, c.dual ? 1.2f : 2.5f);

        // After Cancel, nothing typed is handed back, so the accepted values from above stay.
        QTimer::singleShot(0, [&] {
            info.nameEdit()->setText(QStringLiteral("other"));
            info.materialNameEdit(0)->setText(QStringLiteral("X"));
            info.cancelButton()->click();
        });
        EXPECT_EQ(info.exec(name, profile), QDialog::Rejected);
        EXPECT_EQ(name, "new name");
        EXPECT_EQ(profile.materialName0, "MyPLA");
    }
    // The machine is put back so that the shared state matches SetUp's for whatever runs next.
    ui->setMachineId(kVk240, nullptr);
}

} // namespace
