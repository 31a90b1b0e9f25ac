/*
 * Tests the per-layer list editors used for slice settings: `SliceRangeCfgWgt` (layer ranges with
 * values), `SlicePointCfgWgt` (layers with values) and `SliceRawPointCfgWgt` (bare layers shown in
 * a grid). Entries are added through each editor's `AddSliceCfgDlg`. `addThroughDialog` opens the
 * dialog, types an entry, clicks OK and records any refusal box, and `expectRun` checks that
 * record. Other tests cover deletion, keeping entries sorted by layer, when `itemCountChanged`
 * fires, dialog ownership, and how cell text, sizes and colours follow the font size and the
 * application style sheet. List contents are compared as text built by the `text` overloads.
 */
#include "src/back/UiStateMgr.h"
#include "src/ui/app/Application.h"
#include "src/ui/slice/AddSliceCfgDlg.h"
#include "src/ui/slice/SliceCfgTblWgt.h"
#include "src/ui/slice/SlicePointCfgWgt.h"
#include "src/ui/slice/SliceRangeCfgWgt.h"
#include "src/ui/slice/SliceRawPointCfgWgt.h"
#include "support/UiTestApp.h"

#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The application is initialised once per process, which applies its style sheet. The font size is
// reset to small before each test because some tests switch it to middle or large. Small is the
// size behind the 29-pixel rows and 115-pixel columns expected below.
class SliceCfgListWgtTest : public testing::Test {
protected:
    void SetUp() override {
        static bool styled = [] {
            ensureProgramApp()->initialize();
            return true;
        }();
        (void)styled;
        UiStateMgr::instance()->setFontSize(FontSmall, nullptr);
    }
};

using Ranges = SliceRangeCfgs;

// Turns a list into a string so that a failed `EXPECT_EQ` shows readable contents.
// `QString::number` drops trailing zeros, so {4, 6, 215.5} becomes "4-6:215.5 " and a value of 200
// becomes "200".
std::string text(const Ranges& ranges) {
    std::string out;
    for (const SliceRangeCfg& r : ranges) {
        out += std::to_string(r.first) + "-" + std::to_string(r.last) + ":" +
               QString::number(double(r.value)).toStdString() + " ";
    }
    return out;
}

std::string text(const LayerIdxValues& points) {
    std::string out;
    for (const auto& p : points) {
        out +=
            std::to_string(p.first) + ":" + QString::number(double(p.second)).toStdString() + " ";
    }
    return out;
}

std::string text(const LayerIdxs& layers) {
    std::string out;
    for (int l : layers) {
        out += std::to_string(l) + " ";
    }
    return out;
}

// What happened while the add dialog was open: the message box a click on
// "OK" brought (title and text), whether the dialog stayed open after it
// and what its boxes then held.
struct AddRun {
    // `dialogSeen` and `boxSeen` are set by the `answerNextModal` watchers, not by the callbacks
    // themselves.
    bool dialogSeen = false;
    bool boxSeen = false;
    QString title;
    QString text;
    // Checked against the add dialog, so a refusal box must be parented to that dialog.
    QWidget* boxParent = nullptr;
    bool stayedOpen = false;
    std::vector<double> boxesAfter;
};

// Opens the editor's add dialog with its add button; from a timer the dialog
// gets `entry` typed into its boxes (layer boxes in order, then the value
// box) and "OK" clicked. A refusal box is closed and the dialog cancelled.
AddRun addThroughDialog(SliceCfgListWgt& editor, const std::vector<double>& entry) {
    AddRun run;
    AddSliceCfgDlg* dlg = editor.addDialog();
    // The layer spin boxes come first, in the order `findChildren` returns them, followed by the
    // value box when there is one. For a range editor this gives first, last, value.
    const QList<QAbstractSpinBox*> boxes = [dlg] {
        QList<QAbstractSpinBox*> all;
        for (QSpinBox* layer : dlg->findChildren<QSpinBox*>()) {
            all << layer;
        }
        if (dlg->valueBox()) {
            all << dlg->valueBox();
        }
        return all;
    }();
    auto read = [boxes] {
        std::vector<double> values;
        for (QAbstractSpinBox* b : boxes) {
            auto* i = qobject_cast<QSpinBox*>(b);
            // A box that is not a `QSpinBox` is taken to be a `QDoubleSpinBox`.
            values.push_back(i ? i->value() : static_cast<QDoubleSpinBox*>(b)->value());
        }
        return values;
    };
    answerNextModal(
        [&](QWidget* modal) {
            EXPECT_EQ(modal, dlg);
            for (int i = 0; i < boxes.size() && i < int(entry.size()); ++i) {
                if (auto* layer = qobject_cast<QSpinBox*>(boxes[i])) {
                    layer->setValue(int(entry[std::size_t(i)]));
                } else {
                    static_cast<QDoubleSpinBox*>(boxes[i])->setValue(entry[std::size_t(i)]);
                }
            }
            // This watcher is armed before OK is clicked, because a refusal box would open inside
            // that click.
            QPointer<QTimer> boxTimer = answerNextModal(
                [&](QWidget* box) {
                    run.title = box->windowTitle();
                    run.text = static_cast<QMessageBox*>(box)->text();
                    run.boxParent = box->parentWidget();
                    static_cast<QDialog*>(box)->accept();
                },
                &run.boxSeen, 5000, "QMessageBox");
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
            // The `QPointer` is null if the timer is already gone, and deleting null does nothing.
            delete boxTimer.data(); // no box came: none may catch a later one
            // The dialog closes on acceptance and stays open after a refusal.
            run.stayedOpen = dlg->isVisible();
            if (run.stayedOpen) {
                run.boxesAfter = read();
                QTest::mouseClick(dlg->cancelButton(), Qt::LeftButton);
            }
        },
        &run.dialogSeen, 5000, "AddSliceCfgDlg");
    // The `run` fields are read once this click returns. The test depends on the dialog's callback
    // having finished by then.
    QTest::mouseClick(editor.addButton(), Qt::LeftButton);
    return run;
}

struct Refusal {
    const char* title;
    const char* text;
};

// On acceptance, both `boxSeen` and `stayedOpen` must be false. On a refusal, the box's title,
// text and parent are checked, and the dialog's boxes must still hold the entry as typed.
void expectRun(const AddRun& run, const Refusal* refusal, const std::vector<double>& entry,
               const SliceCfgListWgt& editor) {
    EXPECT_TRUE(run.dialogSeen);
    EXPECT_EQ(run.boxSeen, refusal != nullptr);
    EXPECT_EQ(run.stayedOpen, refusal != nullptr);
    if (refusal) {
        EXPECT_EQ(run.title, refusal->title);
        EXPECT_EQ(run.text, refusal->text);
        EXPECT_EQ(run.boxParent, editor.addDialog());
        EXPECT_EQ(run.boxesAfter, entry); // as typed
    }
}

const Refusal kRepeats{"Warning", "The setting of current layer repeats."};
const Refusal kStartAfterEnd{"Warning", "The value of start layer need smaller than end layer."};
const Refusal kLayerSet{"Information", "The current layer data has been set."};

// Ranges are inclusive at both ends, so sharing a single layer counts as a repeat. For example,
// {5, 10} against {10, 20} is refused, while {1, 9} and {21, 30}, which only touch it, are
// inserted in order.
TEST_F(SliceCfgListWgtTest, RangeDialogRefusesSharedLayersAndKeepsTheListInOrder) {
    struct Case {
        const char* name;
        Ranges before;
        std::vector<double> entry; // first, last, value
        const Refusal* refusal;
        Ranges after;
    };
    const Ranges one{{10, 20, 200}};
    const Case cases[] = {
        {"overlaps the start", one, {5, 10, 210}, &kRepeats, one},
        {"overlaps the end", one, {20, 25, 210}, &kRepeats, one},
        {"inside", one, {12, 14, 210}, &kRepeats, one},
        {"before", one, {1, 9, 210}, nullptr, {{1, 9, 210}, {10, 20, 200}}},
        {"after", one, {21, 30, 190}, nullptr, {{10, 20, 200}, {21, 30, 190}}},
        {"one layer", one, {7, 7, 215}, nullptr, {{7, 7, 215}, {10, 20, 200}}},
        {"between",
         {{10, 20, 200}, {50, 60, 220}},
         {30, 40, 210},
         nullptr,
         {{10, 20, 200}, {30, 40, 210}, {50, 60, 220}}},
        {"start after end", one, {8, 5, 210}, &kStartAfterEnd, one},
        {"into an empty list", {}, {3, 3, 180}, nullptr, {{3, 3, 180}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog host;
        SliceRangeCfgWgt editor(&host);
        // The second argument sets the value box's decimals and the third its suffix, as the value
        // cell checks further down confirm.
        editor.initValueData(200, 0, "℃");
        editor.setValueRange(0, 300);
        editor.setCfg(c.before);
        QSignalSpy changed(&editor, &SliceCfgListWgt::itemCountChanged);
        const AddRun run = addThroughDialog(editor, c.entry);
        expectRun(run, c.refusal, c.entry, editor);
        Ranges now;
        editor.getCfg(now);
        EXPECT_EQ(text(now), text(c.after));
        // `itemCountChanged` fires once for an accepted add and not at all for a refusal.
        EXPECT_EQ(changed.count(), c.refusal ? 0 : 1);
        ASSERT_EQ(editor.table()->rowCount(), int(c.after.size()));
        // The first row shows the lowest start layer, so an entry added before the existing one is
        // inserted at the top rather than appended.
        EXPECT_EQ(editor.table()->item(0, 0)->text(), QString::number(c.after[0].first));
    }
}

TEST_F(SliceCfgListWgtTest, PointDialogRefusesATakenLayer) {
    struct Case {
        const char* name;
        std::vector<double> entry; // layer, value
        const Refusal* refusal;
        LayerIdxValues after;
    };
    // Adding to layer 5, which already holds a value, is refused with an Information box rather
    // than a Warning.
    const Case cases[] = {
        {"same layer", {5, 40}, &kLayerSet, {{5, 20}}},
        {"before", {3, 40}, nullptr, {{3, 40}, {5, 20}}},
        {"after", {8, 40}, nullptr, {{5, 20}, {8, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlicePointCfgWgt editor;
        editor.initValueData(20, 2, "%");
        editor.setCfg({{5, 20}});
        QSignalSpy changed(&editor, &SliceCfgListWgt::itemCountChanged);
        expectRun(addThroughDialog(editor, c.entry), c.refusal, c.entry, editor);
        LayerIdxValues now;
        editor.getCfg(now);
        EXPECT_EQ(text(now), text(c.after));
        EXPECT_EQ(changed.count(), c.refusal ? 0 : 1);
    }
}

TEST_F(SliceCfgListWgtTest, PauseLayerDialogRefusesALayerGivenTwice) {
    struct Case {
        const char* name;
        double layer;
        const Refusal* refusal;
        LayerIdxs after;
    };
    const Case cases[] = {
        {"given twice", 9, &kLayerSet, {4, 9}},
        {"between", 6, nullptr, {4, 6, 9}},
        {"first", 1, nullptr, {1, 4, 9}},
        {"last", 10000, nullptr, {4, 9, 10000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliceRawPointCfgWgt editor;
        editor.setCfg({4, 9});
        QSignalSpy changed(&editor, &SliceCfgListWgt::itemCountChanged);
        expectRun(addThroughDialog(editor, {c.layer}), c.refusal, {c.layer}, editor);
        LayerIdxs now;
        editor.getCfg(now);
        EXPECT_EQ(text(now), text(c.after));
        EXPECT_EQ(changed.count(), c.refusal ? 0 : 1);
    }
}

// "Cancel" adds nothing, and the boxes show the last entry at the next
// opening, whether it was accepted or cancelled.
TEST_F(SliceCfgListWgtTest, CancelChangesNothingAndTheBoxesKeepTheLastEntry) {
    SliceRangeCfgWgt editor;
    editor.initValueData(200, 1, "℃");
    QSignalSpy changed(&editor, &SliceCfgListWgt::itemCountChanged);
    AddSliceRangeCfgDlg* dlg = editor.rangeDialog();

    // The accepted entry keeps the value's one decimal, 215.5. The `entry` argument is not
    // compared on acceptance, which is why it is empty here.
    expectRun(addThroughDialog(editor, {4, 6, 215.5}), nullptr, {}, editor);
    EXPECT_EQ(changed.count(), 1);

    std::vector<double> shown;
    bool seen = false;
    answerNextModal(
        [&](QWidget*) {
            shown = {double(dlg->firstBox()->value()), double(dlg->lastBox()->value()),
                     dlg->valueBox()->value()};
            dlg->firstBox()->setValue(30);
            dlg->lastBox()->setValue(40);
            QTest::mouseClick(dlg->cancelButton(), Qt::LeftButton);
        },
        &seen, 5000, "AddSliceCfgDlg");
    QTest::mouseClick(editor.addButton(), Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_EQ(shown, (std::vector<double>{4, 6, 215.5}));
    EXPECT_EQ(changed.count(), 1);
    Ranges now;
    editor.getCfg(now);
    EXPECT_EQ(text(now), "4-6:215.5 ");
    // The values typed before Cancel stay in the boxes and are shown at the next opening.
    EXPECT_EQ(dlg->firstBox()->value(), 30); // the cancelled entry stays typed
}

// The add dialog opens over the editor's host, moves with setSliceDlg and
// never outlives its editor inside the host.
TEST_F(SliceCfgListWgtTest, TheAddDialogBelongsToTheHostUntilTheEditorGoes) {
    QDialog first;
    QDialog second;
    auto* editor = new SliceRangeCfgWgt(&first);
    QPointer<AddSliceCfgDlg> dlg = editor->addDialog();
    // The widget passed to the constructor becomes the host of the add dialog, not the editor's
    // parent widget.
    EXPECT_EQ(editor->parentWidget(), nullptr);
    EXPECT_EQ(dlg->parentWidget(), &first);
    EXPECT_TRUE(dlg->isWindow());
    const Qt::WindowFlags flags = dlg->windowFlags();
    editor->setSliceDlg(&second);
    EXPECT_EQ(dlg->parentWidget(), &second);
    EXPECT_EQ(editor->sliceDlg(), &second);
    // Reparenting with `setParent` would normally reset the window flags. The test requires the
    // dialog to keep its flags and stay a window.
    EXPECT_EQ(dlg->windowFlags(), flags);
    EXPECT_TRUE(dlg->isWindow());
    delete editor;
    EXPECT_TRUE(dlg.isNull());
    EXPECT_TRUE(second.findChildren<AddSliceCfgDlg*>().isEmpty());

    SlicePointCfgWgt lone;
    EXPECT_EQ(lone.addDialog()->parentWidget(), nullptr);
    EXPECT_TRUE(lone.addDialog()->isWindow());

    // The host going first takes the dialog with it; the editor then has
    // nothing left to delete.
    auto* host = new QDialog;
    auto* inHost = new SliceRawPointCfgWgt(host);
    auto* layout = new QVBoxLayout(host);
    layout->addWidget(inHost);
    delete host;
}

TEST_F(SliceCfgListWgtTest, DeletingRemovesTheSelectedEntriesAndDisablesTheButton) {
    SliceRangeCfgWgt ranges;
    ranges.setCfg({{1, 2, 10}, {3, 4, 20}, {5, 6, 30}, {7, 8, 40}});
    EXPECT_FALSE(ranges.deleteButton()->isEnabled());
    QItemSelectionModel* selection = ranges.table()->selectionModel();
    // Rows 1 and 3 are selected together, so a single click removes 3-4 and 7-8 and leaves 1-2 and
    // 5-6.
    ranges.table()->selectRow(1);
    selection->select(ranges.table()->model()->index(3, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(ranges.deleteButton()->isEnabled());
    QSignalSpy changed(&ranges, &SliceCfgListWgt::itemCountChanged);
    ranges.deleteButton()->click();
    Ranges now;
    ranges.getCfg(now);
    EXPECT_EQ(text(now), "1-2:10 5-6:30 ");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(ranges.deleteButton()->isEnabled());
    EXPECT_EQ(ranges.table()->rowCount(), 2);
    EXPECT_EQ(ranges.table()->item(1, 0)->text(), "5");

    SlicePointCfgWgt points;
    points.setCfg({{2, 1}, {4, 2}, {6, 3}});
    points.table()->selectRow(0);
    points.deleteButton()->click();
    LayerIdxValues left;
    points.getCfg(left);
    EXPECT_EQ(text(left), "4:2 6:3 ");

    SliceRawPointCfgWgt layers;
    layers.setCfg({3, 7, 12, 20});
    // The grid has three columns, so cell (1, 0) holds the fourth entry, layer 20, which is the
    // one removed.
    layers.table()->setCurrentCell(1, 0);
    EXPECT_TRUE(layers.deleteButton()->isEnabled());
    layers.deleteButton()->click();
    LayerIdxs pauses;
    layers.getCfg(pauses);
    EXPECT_EQ(text(pauses), "3 7 12 ");
    EXPECT_FALSE(layers.deleteButton()->isEnabled());
}

TEST_F(SliceCfgListWgtTest, PauseLayersFillAGridOfThreeColumns) {
    struct Case {
        const char* name;
        LayerIdxs layers;
        int rows;
        int columns;
    };
    // Rows are the count divided by three, rounded up, and columns are the count capped at three.
    // With four layers this gives 2 by 3, and the last two cells stay empty and disabled.
    const Case cases[] = {
        {"none", {}, 0, 0},
        {"two", {5, 9}, 1, 2},
        {"three", {5, 9, 11}, 1, 3},
        {"four", {5, 9, 11, 30}, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliceRawPointCfgWgt editor;
        editor.setCfg(c.layers);
        QTableWidget* grid = editor.table();
        EXPECT_EQ(grid->rowCount(), c.rows);
        EXPECT_EQ(grid->columnCount(), c.columns);
        // Each row is 29 pixels and each column 115 at the small font, plus one pixel. An empty
        // grid has a height of 0.
        EXPECT_EQ(grid->height(), c.rows == 0 ? 0 : c.rows * 29 + 1);
        EXPECT_EQ(grid->width(), c.columns * 115 + 1);
        for (int i = 0; i < c.rows * c.columns; ++i) {
            QTableWidgetItem* cell = grid->item(i / c.columns, i % c.columns);
            ASSERT_NE(cell, nullptr);
            const bool used = i < int(c.layers.size());
            EXPECT_EQ(cell->text(), used ? QString::number(c.layers[std::size_t(i)]) : QString());
            EXPECT_EQ(bool(cell->flags() & Qt::ItemIsEnabled), used);
        }
    }
    // The grid follows the font size.
    SliceRawPointCfgWgt editor;
    editor.setCfg({1, 2, 3, 4});
    UiStateMgr::instance()->setFontSize(FontLarge, nullptr);
    // At the large font the same grid uses 38-pixel rows and 160-pixel columns.
    EXPECT_EQ(editor.table()->height(), 2 * 38 + 1);
    EXPECT_EQ(editor.table()->width(), 3 * 160 + 1);
}

TEST_F(SliceCfgListWgtTest, ChangesSignalOnceAndEqualListsAsTheFamilyDiffers) {
    SliceRangeCfgWgt ranges;
    SlicePointCfgWgt points;
    SliceRawPointCfgWgt layers;
    QSignalSpy rangeSpy(&ranges, &SliceCfgListWgt::itemCountChanged);
    QSignalSpy pointSpy(&points, &SliceCfgListWgt::itemCountChanged);
    QSignalSpy layerSpy(&layers, &SliceCfgListWgt::itemCountChanged);
    auto counts = [&] {
        const std::vector<int> now{rangeSpy.count(), pointSpy.count(), layerSpy.count()};
        rangeSpy.clear();
        pointSpy.clear();
        layerSpy.clear();
        return now;
    };
    using Counts = std::vector<int>;

    ranges.clear();
    points.clear();
    layers.clear();
    // Clearing an empty list emits nothing.
    EXPECT_EQ(counts(), (Counts{0, 0, 0})) << "clear on empty lists";

    ranges.setCfg({{20, 30, 1}, {1, 5, 2}});
    points.setCfg({{9, 1}, {2, 2}});
    layers.setCfg({9, 2});
    EXPECT_EQ(counts(), (Counts{1, 1, 1})) << "new lists";
    // Lists as a file may hold them come in order of layer.
    EXPECT_EQ(ranges.table()->item(0, 0)->text(), "1");
    EXPECT_EQ(ranges.table()->item(1, 0)->text(), "20");
    Ranges r;
    ranges.getCfg(r);
    EXPECT_EQ(text(r), "1-5:2 20-30:1 ");
    LayerIdxValues p;
    points.getCfg(p);
    EXPECT_EQ(text(p), "2:2 9:1 ");
    LayerIdxs l;
    layers.getCfg(l);
    EXPECT_EQ(text(l), "2 9 ");

    ranges.setCfg({{1, 5, 2}, {20, 30, 1}});
    points.setCfg({{2, 2}, {9, 1}});
    layers.setCfg({2, 9});
    // Setting an equal list is silent for ranges but still emits for points and bare layers.
    EXPECT_EQ(counts(), (Counts{0, 1, 1})) << "equal lists";

    ranges.setCfg({{1, 5, 2}, {20, 30, 1.5f}});
    EXPECT_EQ(counts(), (Counts{1, 0, 0})) << "a range with another value";

    ranges.table()->selectRow(0);
    ranges.deleteButton()->click();
    points.table()->selectRow(0);
    points.deleteButton()->click();
    // Cell (0, 1) holds the second layer, 9, so only layer 2 remains.
    layers.table()->setCurrentCell(0, 1);
    layers.deleteButton()->click();
    EXPECT_EQ(counts(), (Counts{1, 1, 1})) << "deletes";

    ranges.clear();
    points.clear();
    layers.clear();
    EXPECT_EQ(counts(), (Counts{1, 1, 1})) << "clear on filled lists";
    EXPECT_EQ(ranges.table()->rowCount(), 0);
    EXPECT_EQ(layers.table()->height(), 0);
}

TEST_F(SliceCfgListWgtTest, ValueCellsCarryTheUnitAndSizesFollowTheFont) {
    SliceRangeCfgWgt ranges;
    ranges.initValueData(0, 2, "%");
    ranges.setValueHeaderText("Rate");
    ranges.setCfg({{1, 3, 0.25f}, {4, 9, 12.5f}});
    // The unit is appended directly after the number, with no space.
    EXPECT_EQ(ranges.table()->item(0, 2)->text(), "0.25%");
    EXPECT_EQ(ranges.table()->item(1, 2)->text(), "12.5%");
    EXPECT_EQ(ranges.table()->horizontalHeaderItem(2)->text(), "Rate");
    EXPECT_EQ(ranges.addDialog()->valueLabel()->text(), "Rate");
    EXPECT_EQ(ranges.addDialog()->valueBox()->suffix(), "%");
    EXPECT_EQ(ranges.addDialog()->valueBox()->decimals(), 2);
    EXPECT_EQ(ranges.table()->horizontalHeaderItem(0)->toolTip(),
              "Include selected temperature control start layer.");
    EXPECT_EQ(ranges.table()->horizontalHeaderItem(1)->toolTip(),
              "Include selected temperature control end layer.");

    SlicePointCfgWgt points;
    points.initValueData(60, 0, "℃");
    points.setValueHeaderText("Temperature");
    points.setCfg({{2, 60}, {3, 0.5f}});
    EXPECT_EQ(points.table()->item(0, 1)->text(), "60℃");
    EXPECT_EQ(points.table()->item(1, 1)->text(), "0.5℃");
    EXPECT_EQ(points.table()->horizontalHeaderItem(0)->text(), "Layer");

    QTableWidget* table = ranges.table();
    EXPECT_EQ(table->verticalHeader()->defaultSectionSize(), 29);
    EXPECT_EQ(table->horizontalHeader()->height(), 29);
    EXPECT_EQ(table->columnWidth(2), 115);
    // The table's height is one header plus two rows of 29 pixels each.
    EXPECT_EQ(table->height(), 3 * 29);

    UiStateMgr::instance()->setFontSize(FontLarge, nullptr);
    // Existing rows are resized when the font changes, not only rows added afterwards.
    EXPECT_EQ(table->rowHeight(0), 38);
    EXPECT_EQ(table->rowHeight(1), 38);
    EXPECT_EQ(table->horizontalHeader()->height(), 38);
    EXPECT_EQ(table->columnWidth(2), 160);
    EXPECT_EQ(table->height(), 3 * 38);
    EXPECT_EQ(points.table()->height(), 3 * 38);
    EXPECT_EQ(points.table()->columnWidth(1), 160);
}

// A header wider than the default column widens it, by at most half.
TEST_F(SliceCfgListWgtTest, WideHeadersWidenTheirColumnUpToOneAndAHalf) {
    SliceCfgTblWgt table;
    table.setColumnCount(4);
    // A header a little wider than the default column, in this font.
    QString medium = "m";
    // The header text grows one "m" at a time until its width plus 8 pixels of padding exceeds
    // 130. This makes it wider than the 115-pixel default but below the cap.
    while (QFontMetrics(table.font()).horizontalAdvance(medium) + 8 <= 130) {
        medium += "m";
    }
    const int mediumWidth = QFontMetrics(table.font()).horizontalAdvance(medium) + 8;
    ASSERT_GT(mediumWidth, 115);
    ASSERT_LT(mediumWidth, 172);
    table.setValueHeaderText(0, "Layer");
    table.setValueHeaderText(1, medium);
    table.setValueHeaderText(2, QString(200, QLatin1Char('m')));
    table.updateColumnWidth(3); // no header item: the default width
    EXPECT_EQ(table.columnWidth(0), 115);
    EXPECT_EQ(table.columnWidth(1), mediumWidth);
    // The cap is one and a half times the default width: 115 × 1.5 = 172.5, which is stored as
    // 172. At the middle font, 130 × 1.5 = 195.
    EXPECT_EQ(table.columnWidth(2), 172);
    EXPECT_EQ(table.columnWidth(3), 115);
    // Changing the font size recomputes the widths of columns set up earlier.
    UiStateMgr::instance()->setFontSize(FontMiddle, nullptr);
    EXPECT_EQ(table.columnWidth(0), 130);
    EXPECT_EQ(table.columnWidth(2), 195);
    EXPECT_EQ(table.columnWidth(3), 130);
}

QRgb cellPixel(const QImage& image, QTableWidget* table, int row, int column) {
    const QRect cell = table->visualRect(table->model()->index(row, column));
    // Near the cell's left edge: background, clear of the centred text.
    const QPoint at = table->viewport()->mapTo(table, QPoint(cell.left() + 4, cell.center().y()));
    // Masking with 0xffffff drops the alpha byte, so only the RGB value is compared.
    return image.pixel(at) & 0xffffff;
}

// The look under the application's style sheet, and the whole-row hover.
TEST_F(SliceCfgListWgtTest, PictureShowsHeaderCellsAndTheHoveredRow) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* editor = new SliceRangeCfgWgt(&window);
    layout->addWidget(editor);
    editor->initValueData(200, 0, "℃");
    editor->setValueHeaderText("Temperature");
    editor->setCfg({{1, 5, 210}, {6, 10, 205}, {11, 20, 200}});
    window.resize(420, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTableWidget* table = editor->table();

    const QImage plain = table->grab().toImage();
    saveTestImage(window.grab().toImage(), "slice-range-editor");
    const QRect header = table->horizontalHeader()->geometry();
    for (int column = 0; column < 3; ++column) {
        const int x = table->horizontalHeader()->sectionViewportPosition(column) + 4;
        // Each header section is sampled 4 pixels inside its left edge, which stays clear of the
        // header text.
        EXPECT_EQ(plain.pixel(header.left() + x, header.center().y()) & 0xffffff, 0xf0f1f2u);
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(cellPixel(plain, table, row, column), 0xffffffu) << row << "," << column;
        }
    }

    const QRect second = table->visualRect(table->model()->index(1, 1));
    QMouseEvent move(QEvent::MouseMove, second.center(), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &move);
    const QImage hovered = table->grab().toImage();
    saveTestImage(hovered, "slice-range-editor-hover");
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The pointer is over the middle cell only, yet all three cells of row 1 must show the
            // hover colour.
            EXPECT_EQ(cellPixel(hovered, table, row, column), row == 1 ? 0xe4f7f1u : 0xffffffu)
                << row << "," << column;
        }
    }

    QEvent leave(QEvent::Leave);
    // The hover colour must go once the pointer leaves the table.
    QApplication::sendEvent(table, &leave);
    const QImage left = table->grab().toImage();
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(cellPixel(left, table, 1, column), 0xffffffu);
    }

    // The delete button shows its disabled picture until a row is selected:
    // the minus in light grey, then in the glyph's dark grey.
    auto minus = [editor] {
        const QImage button = editor->deleteButton()->grab().toImage();
        return QColor(button.pixel(button.width() / 2, button.height() / 2));
    };
    // The minus glyph is sampled at the button's centre. Lightness above 190 means the light grey
    // disabled picture, and below 150 means the enabled dark grey one.
    EXPECT_GT(minus().lightness(), 190);
    table->selectRow(0);
    EXPECT_LT(minus().lightness(), 150);
}

} // namespace
