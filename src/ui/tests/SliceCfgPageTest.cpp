/*
 * Exercises SliceCfgPage, the grid of label, reset mark and control rows that each CfgPage builds,
 * and SliceCfgPages, which collects the marks of all pages. Each test builds pages, usually calls
 * applyMachine with a DatMachine and a nozzle size, and then inspects rows(), rowOf() and grid()
 * for visibility, ranges, labels, layout, wrapping and texts. The helpers near the top reduce a
 * page's rows to sets of names so a whole page can be compared against hiddenOnVk240 at once. The
 * UiStateMgr font size and the test language are process-wide state: SetUp resets the font, and
 * the tests that change either one set it back at the end.
 */
#include "src/ui/slice/SliceCfgPage.h"

#include "src/back/DataMgr.h"
#include "src/back/SliceProfileKeys.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/app/Application.h"
#include "src/ui/slice/AddSliceCfgDlg.h"
#include "src/ui/slice/SliceCfgPages.h"
#include "src/ui/slice/SliceCfgResetBtn.h"
#include "src/ui/slice/SliceRangeCfgWgt.h"
#include "support/TestLanguage.h"
#include "support/UiTestApp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// Shared fixture; it only prepares the application and the font, and each test builds its own
// pages.
class SliceCfgPageTest : public testing::Test {
protected:
    // Runs before every test so that a test which switched to the large font and then failed
    // midway still leaves the next test on the small one.
    void SetUp() override {
        // A function-local static is initialized once per process, so the application is
        // initialized by the first test only and later tests reuse it.
        static bool styled = [] {
            ensureProgramApp()->initialize();
            return true;
        }();
        (void)styled;
        // Mark sizes and label wrap limits checked below depend on the font size, so every test
        // starts from FontSmall.
        UiStateMgr::instance()->setFontSize(FontSmall, nullptr);
    }
};

// The tests use this DataMgr entry as the baseline machine whose flags leave exactly the rows in
// hiddenOnVk240 hidden. It returns a const reference, so callers that change fields must copy it
// first, as everyFlag and the slow machine in the supports test do.
const DatMachine& vk240() {
    return DataMgr::machine(34);
}

// A two-extruder machine with every flag the rows ask about.
DatMachine everyFlag() {
    // Copies the baseline so that setting flags here never touches the machine data held by
    // DataMgr.
    DatMachine m = vk240();
    m.dualExtruder = true;
    m.heatedPlatform = true;
    m.heatedChamber = true;
    m.accelerationCtrl = true;
    m.retractCrossOutlineOnly = true;
    m.coolingFanCtrl = true;
    m.fanSpeedCtrl = true;
    m.separatedFan = true;
    m.extraFan = true;
    m.auxFan = true;
    m.idleExtruderTemp = true;
    m.linearAdvance = true;
    m.layerPause = true;
    m.seqPrint = true;
    // These maxima reappear as the spin box and per-layer list bounds expected in
    // RangesFollowTheMachineAndTheNozzle: 300 for extruder temperatures, 120 for the platform, 65
    // for the chamber, 250 for print speeds and 400 for travel.
    m.maxExtruderTemp = 300;
    m.maxPlatformTemp = 120;
    m.maxChamberTemp = 65;
    m.maxSpeed = 250;
    m.maxTravelSpeed = 400;
    return m;
}

// The rows shown, by key or, for section titles, by their text.
// The rows of all pages whose machine condition the VK240 does not meet.
const std::set<std::string>& hiddenOnVk240() {
    // Built once and shared by two tests. RowsFollowTheMachineFlags checks it per page, where
    // names from other pages are simply absent. EveryPageFollowsTheMachine requires the union of
    // hidden rows over all pages to equal this set exactly, so adding or removing a conditional
    // row means updating it. Entries are keys, except section titles, which appear by their
    // English text.
    static const std::set<std::string> rows = {"extruderTemp1",
                                               "chamberTemp",
                                               "chamberPreheatTime",
                                               "retractLen1",
                                               "retractInSpeed1",
                                               "retractOutSpeed1",
                                               "retractOverExtrudeLen1",
                                               "retractCrossOutlineOnly",
                                               "Retraction While Switch Extruder",
                                               "retractLenE0",
                                               "retractLenE1",
                                               "retractInSpeedE0",
                                               "retractInSpeedE1",
                                               "retractOutSpeedE0",
                                               "retractOutSpeedE1",
                                               "retractOverExtrudeLenE0",
                                               "retractOverExtrudeLenE1",
                                               "shellStartPosClosestX1",
                                               "shellStartPosClosestY1",
                                               "raftExtruderType",
                                               "brimExtruderType",
                                               "fanMode1",
                                               "fanSpeed1",
                                               "fanLayerSpeedsEnable1",
                                               "fanLayerSpeeds1",
                                               "extraFanMode",
                                               "extraFanSpeed",
                                               "Cool Down Inactive Extruder",
                                               "idleExtruderTempEnable",
                                               "idleExtruderTempCoolingTemp0",
                                               "idleExtruderTempCoolingTemp1",
                                               "idleExtruderTempHeatAheadOfTime",
                                               "linearAdvanceK1",
                                               "Sequential Printing",
                                               "sequentialPrinting",
                                               "Nozzle Margin X",
                                               "Nozzle Margin Y",
                                               "Left Nozzle Margin X",
                                               "Left Nozzle Margin Y",
                                               "Gantry Height"};
    return rows;
}

// Keyed rows are named by key and key-less rows by their label text, so titles are matched by
// their English text. Rows with neither become "spacer", which means every spacer, like two titles
// with the same text, collapses into one entry in the sets built below.
std::string nameOf(const SliceCfgRow& row) {
    return row.def->key ? row.def->key : row.label ? row.label->text().toStdString() : "spacer";
}

// Looks at the label when a row has one and otherwise at the control. isHidden reports an explicit
// hide, so it works on pages that are never shown, where isVisible would be false for every row.
std::set<std::string> shownRows(const SliceCfgPage& page) {
    std::set<std::string> shown;
    for (const SliceCfgRow& row : page.rows()) {
        QWidget* w = row.label ? static_cast<QWidget*>(row.label) : row.control;
        if (!w->isHidden()) {
            shown.insert(nameOf(row));
        }
    }
    return shown;
}

// Every row name regardless of visibility, the reference that shownRows is compared against.
std::set<std::string> allRows(const SliceCfgPage& page) {
    std::set<std::string> all;
    for (const SliceCfgRow& row : page.rows()) {
        all.insert(nameOf(row));
    }
    return all;
}

// Requires the key to have a row that has a label; both pointers are dereferenced without a check.
QString labelOf(const SliceCfgPage& page, const char* key) {
    return page.rowOf(key)->label->text();
}

TEST_F(SliceCfgPageTest, RowsFollowTheMachineFlags) {
    // Both pages are built without a parent; the machine-dependent state is only checked after
    // applyMachine.
    SliceCfgPage printer(CfgPage::Printer, nullptr);
    SliceCfgPage general(CfgPage::General, nullptr);
    printer.applyMachine(vk240(), 0.4f);
    general.applyMachine(vk240(), 0.4f);

    // On the baseline machine each row must be shown exactly when its name is absent from
    // hiddenOnVk240.
    for (const SliceCfgPage* page : {&printer, &general}) {
        const std::set<std::string> shown = shownRows(*page);
        for (const std::string& row : allRows(*page)) {
            EXPECT_EQ(shown.count(row), hiddenOnVk240().count(row) ? 0u : 1u) << row;
        }
        // A mark is valid exactly when the control beside it is enabled, so hidden rows also carry
        // invalid marks.
        for (const SliceCfgRow& row : page->rows()) {
            if (row.mark) {
                EXPECT_EQ(row.mark->isValid(), row.control->isEnabled()) << row.def->key;
            }
        }
    }
    EXPECT_EQ(labelOf(printer, "extruderTemp0"), "Extruder Temperature");
    EXPECT_EQ(labelOf(general, "retractLen0"), "Retraction Length");
    EXPECT_EQ(labelOf(general, "retractInSpeed0"), "Retract Speed");
    EXPECT_FALSE(printer.rowOf("extruderTemp1")->mark->isValid());
    EXPECT_FALSE(printer.rowOf("extruderTemp1")->control->isEnabled());

    // With every flag set, every row shows and the extruder rows take Right and Left prefixes.
    const DatMachine two = everyFlag();
    printer.applyMachine(two, 0.4f);
    general.applyMachine(two, 0.4f);
    for (const SliceCfgPage* page : {&printer, &general}) {
        EXPECT_EQ(shownRows(*page), allRows(*page));
    }
    EXPECT_EQ(labelOf(printer, "extruderTemp0"), "Right Extruder Temperature");
    EXPECT_EQ(labelOf(printer, "extruderTemp1"), "Left Extruder Temperature");
    EXPECT_EQ(labelOf(general, "retractLen0"), "Right Extruder Length");
    // The per-extruder retraction row for the switch section shares its wording with the plain
    // retraction row.
    EXPECT_EQ(labelOf(general, "retractLenE0"), "Right Extruder Length");
    EXPECT_TRUE(printer.rowOf("extruderTemp1")->mark->isValid());

    // Back on the one-extruder machine the left rows go with their marks.
    printer.applyMachine(vk240(), 0.4f);
    // Switching back must hide the left rows again rather than leave them from the two-extruder
    // state.
    EXPECT_TRUE(printer.rowOf("extruderTemp1")->label->isHidden());
    EXPECT_FALSE(printer.rowOf("extruderTemp1")->mark->isValid());
    EXPECT_EQ(labelOf(printer, "extruderTemp0"), "Extruder Temperature");
}

// Ranges come from the key table, bounded by the machine's maxima and the
// nozzle; the per-layer lists take the same maxima.
TEST_F(SliceCfgPageTest, RangesFollowTheMachineAndTheNozzle) {
    SliceCfgPage printer(CfgPage::Printer, nullptr);
    SliceCfgPage general(CfgPage::General, nullptr);
    // Assumes the keyed row's control is a QDoubleSpinBox; the static_cast does not check the
    // type.
    auto box = [](const SliceCfgPage& page, const char* key) {
        return static_cast<QDoubleSpinBox*>(page.rowOf(key)->control);
    };
    // Reads the maximum of the value box in the list's add dialog, which is the bound a new
    // per-layer entry can take.
    auto listMax = [](const SliceCfgPage& page, const char* key) {
        auto* list = static_cast<SliceRangeCfgWgt*>(page.rowOf(key)->control);
        return static_cast<SliceCfgListWgt*>(list)->addDialog()->valueBox()->maximum();
    };
    const DatMachine two = everyFlag();
    printer.applyMachine(two, 0.4f);
    // The General page gets a 0.6 nozzle so that the layer height limits below can be told apart
    // from the 0.4 default.
    general.applyMachine(two, 0.6f);
    EXPECT_EQ(box(printer, "extruderTemp0")->maximum(), 300);
    EXPECT_EQ(box(printer, "extruderTemp1")->maximum(), 300);
    EXPECT_EQ(listMax(printer, "layerExtruderTemps0"), 300);
    EXPECT_EQ(listMax(printer, "layerExtruderTemps1"), 300);
    EXPECT_EQ(listMax(printer, "layerPlatTemps"), 120);
    EXPECT_EQ(listMax(printer, "layerChamberTemps"), 65);
    EXPECT_EQ(box(printer, "chamberTemp")->maximum(), 65);
    EXPECT_EQ(box(general, "baseSpeed")->maximum(), 250);
    EXPECT_EQ(box(general, "overhangSpeedShell75")->maximum(), 250);
    EXPECT_EQ(box(general, "travelSpeed")->maximum(), 400);
    // With the 0.6 nozzle both layer heights top out at 0.6.
    EXPECT_DOUBLE_EQ(box(general, "layerHeight")->maximum(), 0.6);
    EXPECT_DOUBLE_EQ(box(general, "firstLayerHeight")->maximum(), 0.6);
    // A 0.25 nozzle gives a maximum of 0.4, not 0.25, so the bound is not simply the nozzle
    // diameter.
    general.applyMachine(two, 0.25f);
    EXPECT_DOUBLE_EQ(box(general, "layerHeight")->maximum(), 0.4);

    // A value above a new maximum is bounded by the box.
    box(printer, "extruderTemp0")->setValue(295);
    // 295 is within the 300 maximum of everyFlag. The baseline machine brings the maximum down to
    // 280, and the box clamps its value to that.
    printer.applyMachine(vk240(), 0.4f);
    EXPECT_EQ(box(printer, "extruderTemp0")->value(), 280);

    // Each keyed row is a key of the table; decimals, step and unit are the row's.
    for (const SliceCfgPage* page : {&printer, &general}) {
        for (const SliceCfgRow& row : page->rows()) {
            if (row.def->key) {
                // row.key is the entry looked up for row.def->key; a null here means the row names
                // a key that the lookup could not resolve.
                EXPECT_NE(row.key, nullptr) << row.def->key;
            }
        }
    }
    // Decimals, step and suffix are set per row, checked here on a length, an acceleration and a
    // time.
    EXPECT_EQ(box(general, "retractLen0")->decimals(), 1);
    EXPECT_DOUBLE_EQ(box(general, "retractLen0")->singleStep(), 0.1);
    EXPECT_EQ(box(general, "accelerationTravel")->suffix(), "mm/s\u00b2");
    EXPECT_EQ(box(printer, "chamberPreheatTime")->suffix(), "min");
}

// The per-layer heights are per cent of the layer height: the list's add
// dialog takes no per cent that would ask a layer thinner than the layer
// height's own least, at each layer height typed and after a machine.
TEST_F(SliceCfgPageTest, LayerHeightListTakesNoLayerBelowTheLeast) {
    SliceCfgPage general(CfgPage::General, nullptr);
    general.applyMachine(vk240(), 0.4f);
    // The layer height box and the per-layer height list sit on the same General page; typing into
    // the first retunes the second's add dialog.
    auto* height = static_cast<QDoubleSpinBox*>(general.rowOf("layerHeight")->control);
    auto* list = static_cast<SliceCfgListWgt*>(general.rowOf("layerLHeights")->control);
    QDoubleSpinBox* value = list->addDialog()->valueBox();
    // Each case pairs a typed layer height with the least per cent the dialog must then accept.
    // For example, 0.07 gives 15, since 0.07 * 15 / 100 = 0.0105 while 14 would give 0.0098.
    // Likewise 0.03 gives 34, since 0.0102 is enough and 33 gives 0.0099. At 0.2 the floor is 10
    // even though smaller per cents would still reach 0.01.
    const struct {
        double height;
        double least;
    } cases[] = {{0.2, 10}, {0.1, 10}, {0.07, 15}, {0.05, 20}, {0.03, 34}, {0.01, 100}};
    for (const auto& c : cases) {
        height->setValue(c.height);
        EXPECT_EQ(value->minimum(), c.least) << c.height;
        EXPECT_EQ(value->maximum(), 100) << c.height;
        // Checks the per cent against a least layer of 0.01. The 1e-9 allowance absorbs floating
        // rounding, as in 0.01 * 100 / 100.
        EXPECT_GE(c.height * value->minimum() / 100, 0.01 - 1e-9) << c.height;
    }
    // Checks the machine path: after applyMachine the minimum is 100, the value that goes with the
    // 0.01 height typed last.
    general.applyMachine(vk240(), 0.6f);
    EXPECT_EQ(value->minimum(), 100);
    // 0.3 * 10 / 100 = 0.03 is above the least, so the floor returns to 10.
    height->setValue(0.3);
    EXPECT_EQ(value->minimum(), 10);
}

TEST_F(SliceCfgPageTest, ControlModuleOffersWhatTheMachineHeats) {
    SliceCfgPage printer(CfgPage::Printer, nullptr);
    QComboBox* module = nullptr;
    // The control module row has no key, so it is found by its label's TextId. The test requires
    // it to have no mark.
    for (const SliceCfgRow& row : printer.rows()) {
        if (row.def->label == TextId::SetControlModule) {
            module = qobject_cast<QComboBox*>(row.control);
            EXPECT_EQ(row.mark, nullptr);
        }
    }
    ASSERT_NE(module, nullptr);
    // Formats each item as text=data, so both the wording and the stored value are checked in one
    // string.
    auto items = [module] {
        QStringList texts;
        for (int i = 0; i < module->count(); ++i) {
            texts << module->itemText(i) + "=" + module->itemData(i).toString();
        }
        return texts.join(", ");
    };
    printer.applyMachine(vk240(), 0.4f);
    // Platform keeps the value 2 even when no left extruder item precedes it, so the stored values
    // are fixed numbers, not positions in the list.
    EXPECT_EQ(items(), "Right Extruder=0, Platform=2");
    printer.applyMachine(everyFlag(), 0.4f);
    EXPECT_EQ(items(), "Right Extruder=0, Left Extruder=1, Platform=2, Chamber=3");
}

// Label, mark and control share a grid row in their columns; section titles
// span the indent and label columns; tooltips sit on label and control.
TEST_F(SliceCfgPageTest, GridsPlaceEveryRowInItsColumns) {
    // Runs over every page type, each built without a machine, with marks sized to 29 pixels.
    for (int which = 0; which < kCfgPageCount; ++which) {
        SliceCfgPage page(CfgPage(which), nullptr);
        SCOPED_TRACE(which);
        page.setMarkSize(29);
        QGridLayout* grid = page.grid();
        // Rows must occupy consecutive grid rows starting at 0, with no gaps and no two rows
        // sharing one.
        int lastRow = -1;
        for (const SliceCfgRow& row : page.rows()) {
            int r = 0, c = 0, rs = 0, cs = 0;
            QWidget* first = row.label ? static_cast<QWidget*>(row.label) : row.control;
            grid->getItemPosition(grid->indexOf(first), &r, &c, &rs, &cs);
            EXPECT_EQ(r, lastRow + 1);
            lastRow = r;
            // Titles start at column 0 and span two columns, so they have no separate control
            // column to check.
            if (row.def->ctrl == CfgCtrl::Title) {
                EXPECT_EQ(c, 0);
                EXPECT_EQ(cs, 2);
                continue;
            }
            if (row.def->key) {
                EXPECT_NE(row.key, nullptr) << row.def->key;
            }
            // A label for a TitleWithControl row is placed like a title, so only other labels must
            // be in labelColumn.
            if (row.label && row.def->place != CfgPlace::TitleWithControl) {
                EXPECT_EQ(c, page.labelColumn());
            }
            int cr = 0, cc = 0;
            grid->getItemPosition(grid->indexOf(row.control), &cr, &cc, &rs, &cs);
            EXPECT_EQ(cr, r);
            // A spacer is a control at column 0 with a fixed height of 8.
            if (row.def->ctrl == CfgCtrl::Spacer) {
                EXPECT_EQ(cc, 0);
                EXPECT_EQ(row.control->height(), 8);
                continue;
            }
            EXPECT_EQ(cc, page.controlColumn());
            if (row.mark) {
                int mr = 0, mc = 0;
                grid->getItemPosition(grid->indexOf(row.mark), &mr, &mc, &rs, &cs);
                EXPECT_EQ(mr, r);
                EXPECT_EQ(mc, page.markColumn());
                // Each mark points back at the control beside it, which is how SliceCfgPages pairs
                // controls with marks.
                EXPECT_EQ(row.mark->control(), row.control);
                EXPECT_EQ(row.mark->size(), QSize(29, 29));
            }
            // A row with a tip always has one on its control, and its label repeats that tip
            // unless tipOnControlOnly is set.
            if (row.def->hasTip) {
                EXPECT_FALSE(row.control->toolTip().isEmpty());
                EXPECT_EQ(row.label->toolTip(),
                          row.def->tipOnControlOnly ? QString() : row.control->toolTip());
            }
        }
    }
    // Row layout for the variable layer height row: it has no mark, and its label is at least 32
    // high and top-aligned so that it stays beside the top of the taller list.
    SliceCfgPage general(CfgPage::General, nullptr);
    const SliceCfgRow* variable = general.rowOf("layerLHeights");
    EXPECT_EQ(variable->label->text(), "Variable Layer Height");
    EXPECT_EQ(variable->label->minimumHeight(), 32);
    EXPECT_EQ(variable->mark, nullptr);
    EXPECT_TRUE(general.grid()->itemAt(general.grid()->indexOf(variable->label))->alignment() &
                Qt::AlignTop);
}

// Section titles and the Printer page's labels wrap once their drawn text
// passes the wide limit, other row labels the narrow one; the linear advance
// and flow rate labels never wrap.
TEST_F(SliceCfgPageTest, LabelsWrapPastTheirLimit) {
    // Every flag is set so that the prefixed labels, which are longer, are measured too.
    std::vector<std::unique_ptr<SliceCfgPage>> pages;
    for (int p = 0; p < kCfgPageCount; ++p) {
        pages.push_back(std::make_unique<SliceCfgPage>(CfgPage(p), nullptr));
        pages.back()->applyMachine(everyFlag(), 0.4f);
    }
    const QStringList never = {"Linear Advance", "Maximum Flow Rate", "Right Extruder K Factor",
                               "Left Extruder K Factor"};
    // Pixel limits for each size index 0 to 2. The first column applies to titles and to every
    // Printer page label, the second to other labels.
    const int limits[3][2] = {{250, 200}, {300, 240}, {400, 320}}; // wide, narrow
    int wrapped = 0;
    int unwrapped = 0;
    for (int size = 0; size < 3; ++size) {
        for (const auto& page : pages) {
            // The loop variable is passed straight to updateLblsWordWarp as the font size index.
            page->updateLblsWordWarp(size);
            for (const SliceCfgRow& row : page->rows()) {
                if (!row.label) {
                    continue;
                }
                SCOPED_TRACE(row.label->text().toStdString());
                if (never.contains(row.label->text())) {
                    EXPECT_FALSE(row.label->wordWrap());
                    EXPECT_EQ(row.label->minimumWidth(), 0);
                    EXPECT_EQ(row.label->maximumWidth(), QWIDGETSIZE_MAX);
                    continue;
                }
                const bool title =
                    row.def->ctrl == CfgCtrl::Title || row.def->place == CfgPlace::TitleWithControl;
                const bool wide = page->page() == CfgPage::Printer || title;
                const int limit = limits[size][wide ? 0 : 1];
                const QFontMetrics metrics(row.label->font());
                // The wrap decision is compared against cfgTextWidth, while the one-line check
                // below uses the plain horizontalAdvance.
                const int width = cfgTextWidth(metrics, row.label->text());
                EXPECT_EQ(row.label->wordWrap(), width > limit);
                // A label left on one line shows its text whole.
                if (!row.label->wordWrap()) {
                    EXPECT_LE(metrics.horizontalAdvance(row.label->text()),
                              row.label->maximumWidth());
                }
                // A wrapped label is held at exactly the limit, while an unwrapped one has no
                // minimum and the limit as its maximum.
                EXPECT_EQ(row.label->minimumWidth(), width > limit ? limit : 0);
                EXPECT_EQ(row.label->maximumWidth(), limit);
                (width > limit ? wrapped : unwrapped)++;
            }
        }
    }
    EXPECT_GT(wrapped, 0);
    EXPECT_GT(unwrapped, 0);
}

// The expert dialog's scroll areas leave a page's size to the page, which
// the dialog sets once as it shows. A page sized at the small font that
// takes the large one later (a hidden page does so only when it shows) grows
// to what its rows need: every label gets the lines it wraps to.
TEST_F(SliceCfgPageTest, APageGrowsToTheLinesItsLabelsWrapTo) {
    std::vector<std::unique_ptr<QScrollArea>> scrolls;
    for (int p = 0; p < kCfgPageCount; ++p) {
        // The raw page is handed to QScrollArea::setWidget, which takes ownership, so the scroll
        // area deletes it.
        auto* page = new SliceCfgPage(CfgPage(p), nullptr);
        page->applyMachine(everyFlag(), 0.4f);
        page->updateLblsWordWarp(FontSmall);
        scrolls.push_back(std::make_unique<QScrollArea>());
        scrolls.back()->setWidget(page);
        scrolls.back()->resize(900, 400);
        // Sizes the page once at the small font and fixes its width, as the dialog does when it
        // shows.
        page->adjustSize();
        page->setFixedWidth(page->width());
        scrolls.back()->show();
    }
    // Waiting for the last window alone is enough for the later checks, which only need laid-out
    // labels.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scrolls.back().get()));
    const QLabel* first = static_cast<SliceCfgPage*>(scrolls.front()->widget())->rows()[0].label;
    // The first label of the first page measures the small font so that the switch can be
    // confirmed below.
    const int smallHeight = first->fontMetrics().height();
    UiStateMgr::instance()->setFontSize(FontLarge, nullptr);
    for (const auto& scroll : scrolls) {
        // Each page rewraps at the large font after the global switch, which alone does not change
        // wrapping here.
        static_cast<SliceCfgPage*>(scroll->widget())->updateLblsWordWarp(FontLarge);
    }
    // Gives pending layout and resize events time to run before heights are read.
    QTest::qWait(100);
    ASSERT_GT(first->fontMetrics().height(), smallHeight);
    int wrapped = 0;
    for (const auto& scroll : scrolls) {
        const auto* page = static_cast<SliceCfgPage*>(scroll->widget());
        for (const SliceCfgRow& row : page->rows()) {
            // Only visible, wrapped labels need extra lines; the others keep their single line.
            if (!row.label || !row.label->isVisible() || !row.label->wordWrap()) {
                continue;
            }
            SCOPED_TRACE(row.label->text().toStdString());
            // heightForWidth gives the height the wrapped text needs at the label's width, so a
            // smaller height would clip lines.
            EXPECT_GE(row.label->height(), row.label->heightForWidth(row.label->width()));
            ++wrapped;
        }
    }
    EXPECT_GT(wrapped, 0);
    // Restores the small font for the tests that follow, though SetUp also does this.
    UiStateMgr::instance()->setFontSize(FontSmall, nullptr);
}

// Percent rows show the key's fraction range times 100; choices list their
// items in screen order with their values; start-point rows keep the bare
// "X" and "Y" on one extruder; a display row has no mark and stays disabled.
TEST_F(SliceCfgPageTest, ShellsAndInfillRowsAsTheTablesSay) {
    SliceCfgPage shells(CfgPage::Shells, nullptr);
    SliceCfgPage infill(CfgPage::Infill, nullptr);
    auto box = [](const SliceCfgPage& page, const char* key) {
        return static_cast<QDoubleSpinBox*>(page.rowOf(key)->control);
    };
    // Without a machine the outer shell speed has a maximum of 80; the baseline machine raises it
    // to 200.
    EXPECT_EQ(box(shells, "shellOuterMaxSpeed")->minimum(), 10);
    EXPECT_EQ(box(shells, "shellOuterMaxSpeed")->maximum(), 80) << "before any machine";
    struct Range {
        const SliceCfgPage* page;
        const char* key;
        double low;
        double high;
        const char* suffix;
    };
    shells.applyMachine(vk240(), 0.4f);
    infill.applyMachine(vk240(), 0.4f);
    // Each entry gives the expected range and suffix after the baseline machine. Fraction keys are
    // shown as per cent, so a key limit of 0 to 0.5 appears as 0 to 50 with "%".
    const Range ranges[] = {
        {&shells, "shellOuterMaxSpeed", 10, 200, "mm/s"},
        {&shells, "shellVisibleInnerMaxSpeed", 10, 300, "mm/s"},
        {&shells, "shellMaxOverlapRatio", 0, 50, "%"},
        {&shells, "shellOuterSpeedRatio", 10, 100, "%"},
        {&infill, "fillDensity", 0, 100, "%"},
        {&infill, "fillSparseSpeedRatio", 50, 100, "%"},
        {&infill, "fillOverlapShellRatio", 0, 70, "%"},
        {&infill, "fillStartAngle", 0, 180, "\u00b0"},
        {&infill, "fillMinCombineLayerArea", 0, 10000, "mm^2"},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.key);
        EXPECT_DOUBLE_EQ(box(*r.page, r.key)->minimum(), r.low);
        EXPECT_DOUBLE_EQ(box(*r.page, r.key)->maximum(), r.high);
        EXPECT_EQ(box(*r.page, r.key)->suffix(), QString::fromUtf8(r.suffix));
    }

    auto items = [](const SliceCfgPage& page, const char* key) {
        auto* choice = static_cast<QComboBox*>(page.rowOf(key)->control);
        QStringList texts;
        for (int i = 0; i < choice->count(); ++i) {
            texts << choice->itemText(i) + "=" + choice->itemData(i).toString();
        }
        return texts.join(", ");
    };
    // The stored values do not follow screen order: Grid is second on screen but stores 4.
    EXPECT_EQ(items(infill, "fillPattern"), "Line=0, Grid=4, Hexagon=1, Triangle=2, 3D Infill=3");
    EXPECT_EQ(items(shells, "shellStartPosMode"),
              "closest to specific location=1, inner recess point=2, use random start points=0");
    // Bool item data converts to "true" and "false" through QVariant::toString.
    EXPECT_EQ(items(infill, "vaseMode"), "Yes=true, No=false");
    auto* mode = static_cast<QComboBox*>(shells.rowOf("shellStartPosMode")->control);
    // Item 2 is the random start choice, whose explanation lives on the item's tooltip role.
    EXPECT_EQ(mode->itemData(2, Qt::ToolTipRole).toString(),
              "Layer start points are randomly distributed all over the model.");

    // With one extruder the start-point rows keep bare axis labels; the second extruder adds the
    // prefix.
    EXPECT_EQ(labelOf(shells, "shellStartPosClosestX0"), "X");
    EXPECT_EQ(labelOf(shells, "shellStartPosClosestY0"), "Y");
    shells.applyMachine(everyFlag(), 0.4f);
    EXPECT_EQ(labelOf(shells, "shellStartPosClosestX0"), "Right Extruder X");

    // "Shell Print Order" is a section title carrying its choice and mark.
    const SliceCfgRow* order = shells.rowOf("shellPrintOrder");
    int r = 0, c = 0, rs = 0, cs = 0;
    shells.grid()->getItemPosition(shells.grid()->indexOf(order->label), &r, &c, &rs, &cs);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(cs, 2);
    ASSERT_NE(order->mark, nullptr);
    int cr = 0, cc = 0;
    shells.grid()->getItemPosition(shells.grid()->indexOf(order->control), &cr, &cc, &rs, &cs);
    EXPECT_EQ(cr, r);
    EXPECT_EQ(cc, 4);

    // On the Shells page each display row is the shell thickness read-out, which is never
    // editable.
    for (const SliceCfgRow& row : shells.rows()) {
        if (row.def->display) {
            EXPECT_EQ(row.label->text(), "Shell Thickness");
            EXPECT_EQ(row.mark, nullptr);
            EXPECT_FALSE(row.control->isEnabled());
        }
    }
    // The per-layer density list has neither label nor mark.
    const SliceCfgRow* density = infill.rowOf("fillLayerDensitys");
    EXPECT_EQ(density->label, nullptr);
    EXPECT_EQ(density->mark, nullptr);
}

TEST_F(SliceCfgPageTest, SupportsRaftAndAdditionsRowsAsTheTablesSay) {
    SliceCfgPage supports(CfgPage::Supports, nullptr);
    SliceCfgPage raft(CfgPage::Raft, nullptr);
    SliceCfgPage additions(CfgPage::Additions, nullptr);
    auto box = [](const SliceCfgPage& page, const char* key) {
        return static_cast<QDoubleSpinBox*>(page.rowOf(key)->control);
    };
    // Lowers only the maximum speed, so the support speed maximum of 150 below can only come from
    // it.
    DatMachine slow = vk240();
    slow.maxSpeed = 150;
    supports.applyMachine(slow, 0.4f);
    // The Raft page gets a 0.6 nozzle, giving raft layer heights of at most 0.6, as with the layer
    // height on General.
    raft.applyMachine(vk240(), 0.6f);
    additions.applyMachine(vk240(), 0.4f);
    struct Range {
        const SliceCfgPage* page;
        const char* key;
        double low;
        double high;
    };
    const Range ranges[] = {
        {&supports, "supportLineShellMaxSpeed", 5, 150},
        {&supports, "supportLineThickness", 40, 125},
        {&supports, "supportLinePathDensity", 5, 50},
        {&supports, "supportTreeSpaceXy", 0.05, 0.5},
        {&raft, "raftBottomHeight", 0.2, 0.6},
        {&raft, "raftMiddleHeight", 0.1, 0.6},
        {&raft, "raftTopHeight", 0.1, 0.6},
        {&raft, "raftAboveExtrusionRatio", 10, 150},
        {&additions, "brimMaxContactArea", 1, 600},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.key);
        EXPECT_DOUBLE_EQ(box(*r.page, r.key)->minimum(), r.low);
        EXPECT_DOUBLE_EQ(box(*r.page, r.key)->maximum(), r.high);
    }
    // A 0.25 nozzle caps the top raft layer at 0.4, matching the layer height case.
    raft.applyMachine(vk240(), 0.25f);
    EXPECT_DOUBLE_EQ(box(raft, "raftTopHeight")->maximum(), 0.4);
    // Compares only the first 41 characters of the tooltip, then checks that the temperature
    // phrase is present.
    EXPECT_EQ(box(raft, "raftTopCnt")->toolTip().left(41),
              "The layers of top raft, when build plate ");
    EXPECT_TRUE(box(raft, "raftTopCnt")->toolTip().contains("higher than 110\u2103,"));
    // The extruder choices need a second extruder.
    EXPECT_TRUE(raft.rowOf("raftExtruderType")->label->isHidden());
    EXPECT_TRUE(additions.rowOf("brimExtruderType")->control->isHidden());

    // The first row of Supports is the support type choice, which has no key, so it gets no mark.
    const SliceCfgRow& type = supports.rows().front();
    auto* choice = qobject_cast<QComboBox*>(type.control);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(type.def->key, nullptr);
    EXPECT_EQ(type.mark, nullptr);
    EXPECT_EQ(type.label->text(), "Supports Type");
    // Linear stores 1 and Treelike stores 0, again not in screen order.
    EXPECT_EQ(choice->itemText(0) + "=" + choice->itemData(0).toString(), "Linear=1");
    EXPECT_EQ(choice->itemText(1) + "=" + choice->itemData(1).toString(), "Treelike=0");
}

// All ten pages on one machine and the other: on the VK240 exactly the rows
// whose machine condition it meets show; with every flag all of them.
TEST_F(SliceCfgPageTest, EveryPageFollowsTheMachine) {
    std::vector<std::unique_ptr<SliceCfgPage>> pages;
    for (int p = 0; p < kCfgPageCount; ++p) {
        pages.push_back(std::make_unique<SliceCfgPage>(CfgPage(p), nullptr));
        pages.back()->applyMachine(vk240(), 0.4f);
    }
    // Collects the names hidden on any page; it must match hiddenOnVk240 with no extra or missing
    // names.
    std::set<std::string> hidden;
    for (const auto& page : pages) {
        const std::set<std::string> shown = shownRows(*page);
        for (const std::string& row : allRows(*page)) {
            if (!shown.count(row)) {
                hidden.insert(row);
            }
        }
    }
    EXPECT_EQ(hidden, hiddenOnVk240());
    const SliceCfgPage& cooling = *pages[int(CfgPage::Cooling)];
    const SliceCfgPage& advanced = *pages[int(CfgPage::Advanced)];
    const SliceCfgPage& others = *pages[int(CfgPage::Others)];
    EXPECT_EQ(labelOf(cooling, "fanMode0"), "Cooling Fan Control");
    EXPECT_EQ(labelOf(cooling, "fanLayerSpeedsEnable0"), "Cooling Fan Control List");
    EXPECT_EQ(labelOf(advanced, "linearAdvanceK0"), "K Factor");
    EXPECT_FALSE(advanced.rowOf("linearAdvanceK1")->mark->isValid());
    // Pause and sequential rows are only hidden, never disabled.
    EXPECT_TRUE(others.rowOf("sequentialPrinting")->control->isEnabled());

    // Distinct margin values per extruder let the read-only rows below be matched to the right
    // field: index 0 feeds the Right rows and index 1 the Left rows.
    DatMachine two = everyFlag();
    two.seqMarginX[0] = 31.5f;
    two.seqMarginY[0] = 42;
    two.seqMarginX[1] = 33;
    two.seqMarginY[1] = 44.25f;
    two.gantryHeight = 25;
    for (const auto& page : pages) {
        page->applyMachine(two, 0.4f);
        EXPECT_EQ(shownRows(*page), allRows(*page));
    }
    EXPECT_EQ(labelOf(cooling, "fanMode0"), "Right Cooling Fan Control");
    EXPECT_EQ(labelOf(advanced, "linearAdvanceK0"), "Right Extruder K Factor");
    auto box = [](const SliceCfgPage& page, const char* key) {
        return static_cast<QDoubleSpinBox*>(page.rowOf(key)->control);
    };
    EXPECT_EQ(box(cooling, "idleExtruderTempCoolingTemp0")->maximum(), 300);
    EXPECT_EQ(box(cooling, "idleExtruderTempCoolingTemp1")->maximum(), 300);
    std::vector<std::pair<std::string, double>> clearances;
    for (const SliceCfgRow& row : others.rows()) {
        // Rows that show a machine value read it from the machine and offer neither editing nor a
        // mark.
        if (row.def->shows != CfgShows::Nothing) {
            clearances.emplace_back(row.label->text().toStdString(),
                                    static_cast<QDoubleSpinBox*>(row.control)->value());
            EXPECT_FALSE(row.control->isEnabled());
            EXPECT_EQ(row.mark, nullptr);
        }
    }
    const std::vector<std::pair<std::string, double>> expected = {{"Right Nozzle Margin X", 31.5},
                                                                  {"Right Nozzle Margin Y", 42},
                                                                  {"Left Nozzle Margin X", 33},
                                                                  {"Left Nozzle Margin Y", 44.25},
                                                                  {"Gantry Height", 25}};
    // The vector comparison also fixes the order of these rows on the page.
    EXPECT_EQ(clearances, expected);

    // Back on the VK240 the left and chamber rows hide with their marks invalid.
    for (const auto& page : pages) {
        page->applyMachine(vk240(), 0.4f);
    }
    EXPECT_TRUE(cooling.rowOf("fanMode1")->label->isHidden());
    EXPECT_FALSE(cooling.rowOf("fanMode1")->mark->isValid());
    // The page built from CfgPage(0) is the one holding chamberTemp, the Printer page in the first
    // test.
    EXPECT_FALSE(pages[0]->rowOf("chamberTemp")->mark->isValid());
}

// The marks stand beside 187 controls of the kinds the profile keys ask for,
// and every key but the five voltages has exactly one row.
TEST_F(SliceCfgPageTest, MarksAndKeysCoverTheProfile) {
    // Counts marks by control kind across every page and counts how many rows name each profile
    // key.
    std::vector<std::unique_ptr<SliceCfgPage>> pages;
    std::map<std::string, int> marks;
    std::map<std::string, int> rowsOfKey;
    for (int p = 0; p < kCfgPageCount; ++p) {
        pages.push_back(std::make_unique<SliceCfgPage>(CfgPage(p), nullptr));
        for (const SliceCfgRow& row : pages.back()->rows()) {
            if (row.def->key) {
                ++rowsOfKey[row.def->key];
            }
            if (!row.mark) {
                continue;
            }
            ++marks["all"];
            QWidget* c = row.control;
            if (qobject_cast<QDoubleSpinBox*>(c)) {
                ++marks["number"];
                // Every marked number box is assumed to have a resolved row.key, which is
                // dereferenced here.
                if (row.key->kind == ProfileKind::Fraction) {
                    ++marks["percent"];
                    EXPECT_EQ(static_cast<QDoubleSpinBox*>(c)->suffix(), "%");
                }
            } else if (qobject_cast<QCheckBox*>(c)) {
                ++marks["check"];
            } else if (auto* choice = qobject_cast<QComboBox*>(c)) {
                // A choice counts as bool when its first item stores a bool, as the Yes/No choices
                // do.
                const bool isBool = choice->itemData(0).type() == QVariant::Bool;
                ++marks[isBool ? "bool choice" : "int choice"];
            } else if (qobject_cast<SliceRangeCfgWgt*>(c)) {
                ++marks["range list"];
            }
        }
    }
    // The 187 marks split into 148 numbers (25 of them per cent), 5 checks, 21 bool and 11 int
    // choices and 2 range lists. TheMarkMapKeepsItsOrder expects the same total in SliceCfgPages.
    const std::map<std::string, int> expectedMarks = {
        {"all", 187},        {"number", 148},    {"percent", 25},  {"check", 5},
        {"bool choice", 21}, {"int choice", 11}, {"range list", 2}};
    EXPECT_EQ(marks, expectedMarks);
    const std::set<std::string> voltages = {"voltageX", "voltageY", "voltageZ", "voltageE0",
                                            "voltageE1"};
    for (const SliceProfileKey& key : sliceProfileKeys()) {
        // The count check avoids operator[] inserting a zero entry for a key without a row.
        const int rows = rowsOfKey.count(key.key) ? rowsOfKey[key.key] : 0;
        EXPECT_EQ(rows, voltages.count(key.key) ? 0 : 1) << key.key;
        // Erasing each table key leaves only names that are not in the table, which the final
        // check reports.
        rowsOfKey.erase(key.key);
    }
    EXPECT_TRUE(rowsOfKey.empty()) << "a row names a key the table lacks";
}

// A language change reaches labels and tooltips at once, and the lists' add
// dialogs; the right extruder's wording survives it.
TEST_F(SliceCfgPageTest, TextsFollowTheLanguage) {
    SliceCfgPage cooling(CfgPage::Cooling, nullptr);
    SliceCfgPage infill(CfgPage::Infill, nullptr);
    // Cooling gets every flag so that the Right prefix is present when the language changes.
    cooling.applyMachine(everyFlag(), 0.4f);
    infill.applyMachine(vk240(), 0.4f);
    const QString patternTip = infill.rowOf("fillPattern")->control->toolTip();
    // The list widget is kept across the switch to check that its add dialog, not only the page,
    // retranslates.
    auto* list = static_cast<SliceCfgListWgt*>(cooling.rowOf("fanLayerSpeeds0")->control);
    switchTestLanguage("fr_FR");
    EXPECT_EQ(labelOf(cooling, "idleExtruderTempEnable"), "Activer");
    EXPECT_NE(infill.rowOf("fillPattern")->control->toolTip(), patternTip);
    EXPECT_EQ(infill.rowOf("fillPattern")->label->toolTip(),
              infill.rowOf("fillPattern")->control->toolTip());
    EXPECT_EQ(list->addDialog()->okButton()->text(), "Valider");
    // The right extruder label stays in English wording after the switch to French.
    EXPECT_EQ(labelOf(cooling, "fanMode0"), "Right Cooling Fan Control");
    // Switches back so later tests see English texts, and checks the original tooltip returns.
    switchTestLanguage("en_US");
    EXPECT_EQ(labelOf(cooling, "idleExtruderTempEnable"), "Enable");
    EXPECT_EQ(infill.rowOf("fillPattern")->control->toolTip(), patternTip);
    EXPECT_EQ(list->addDialog()->okButton()->text(), "OK");
}

// The map of marks walks the pages in order, each left/right pair side by
// side, and sizes every mark with the font.
TEST_F(SliceCfgPageTest, TheMarkMapKeepsItsOrder) {
    // Builds every page together; resetBtns pairs each marked control with its mark.
    SliceCfgPages pages(nullptr);
    const auto& marks = pages.resetBtns();
    ASSERT_EQ(marks.size(), 187u);
    std::vector<std::string> keys;
    std::set<const QWidget*> controls;
    // The test treats the order of the entries as the map's order. For each control it finds the
    // owning row across all pages to record its key.
    for (const auto& entry : marks) {
        EXPECT_EQ(entry.second->control(), entry.first);
        EXPECT_EQ(pages.resetBtnOf(entry.first), entry.second);
        controls.insert(entry.first);
        for (int p = 0; p < kCfgPageCount; ++p) {
            for (const SliceCfgRow& row : pages.page(CfgPage(p))->rows()) {
                if (row.control == entry.first) {
                    keys.push_back(row.def->key);
                }
            }
        }
    }
    EXPECT_EQ(controls.size(), 187u);
    ASSERT_EQ(keys.size(), 187u);
    // Gives a key's position in that order, or keys.size() when the key is absent.
    auto at = [&keys](const char* key) {
        return std::find(keys.begin(), keys.end(), key) - keys.begin();
    };
    EXPECT_EQ(keys.front(), "extruderTemp0");
    EXPECT_EQ(keys.back(), "sequentialPrinting");
    // Each second key must come right after the first. Right and left entries of the same setting
    // interleave, so retractLen1 is followed by retractInSpeed0, and neighbouring sections meet,
    // as accelerationTravel does with retractLen0.
    const std::pair<const char*, const char*> pairs[] = {
        {"retractLen0", "retractLen1"},
        {"retractLen1", "retractInSpeed0"},
        {"shellStartPosClosestX0", "shellStartPosClosestX1"},
        {"shellStartPosClosestX1", "shellStartPosClosestY0"},
        {"fanMode0", "fanMode1"},
        {"fanLayerSpeeds0", "fanLayerSpeeds1"},
        {"accelerationTravel", "retractLen0"},
        {"layerTempsEnable", "layerLHeightsEnable"},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(at(p.second), at(p.first) + 1) << p.first << " then " << p.second;
    }
    // The layer pause row has no mark, so the lookup returns nullptr.
    EXPECT_EQ(pages.resetBtnOf(pages.page(CfgPage::Others)->rowOf("layerPauses")->control),
              nullptr);

    // onFontSizeChanged resizes every mark to 38 with the large font; the font is left large here
    // and SetUp resets it.
    UiStateMgr::instance()->setFontSize(FontLarge, nullptr);
    pages.onFontSizeChanged(FontLarge);
    for (const auto& entry : marks) {
        EXPECT_EQ(entry.second->size(), QSize(38, 38));
    }
    // The mark column is column 2 on Printer and column 3 on Cooling, and each is widened to fit
    // the larger marks.
    EXPECT_EQ(pages.page(CfgPage::Printer)->grid()->columnMinimumWidth(2), 38);
    EXPECT_EQ(pages.page(CfgPage::Cooling)->grid()->columnMinimumWidth(3), 38);
}

} // namespace
