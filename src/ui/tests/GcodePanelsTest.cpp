// The G-code preview panels over the real graph facade, with small G-code
// files shown in the preview and load tasks handed to the panels as the task
// thread hands them over when a load finishes.
#include "src/ui/view/GInfoDetailWgt.h"
#include "src/ui/view/GInfoWgt.h"
#include "src/ui/view/GPreviewLegendWgt.h"
#include "src/ui/view/GPreviewWgt.h"
#include "src/ui/view/GTextWgt.h"

#include "gcode/src/GTimeParam.h"
#include "graph/src/ColorManager.h"
#include "graph/src/ExtruderType.h"
#include "graph/src/RenderMode.h"
#include "graph/src/Singleton.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/UiStateRules.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/view/GColorItem.h"
#include "src/ui/view/GComboBox.h"
#include "support/GcodeFixture.h"
#include "support/UiTestApp.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>

namespace {

class GcodePanelsTest : public testing::Test {
protected:
    // graph is the GraphMgr instance, shared rather than made for each check, so each check sets
    // the modes it relies on.
    void SetUp() override {
        ensureUiApp();
        makeGlCurrent();
        graph = GraphMgr::instance();
    }

    // Tells every panel that a load of `files` finished.
    static void finishLoad(const QStringList& files, bool sliceResult = false) {
        // The task only needs to live for the emit: every check after finishLoad expects the
        // panels to have reacted by the time emit returns.
        TaskLoadFile task;
        // sliceResult marks the file as a fresh slicing result, which makes the info panel show
        // the project's name instead of the file's.
        task.setArgs(files, graph::GTimeParam(), graph::ET_RIGHT, sliceResult);
        emit TaskMgr::instance()->taskFinished(&task);
    }

    // Shows `text` in the preview as `name` and reports the finished load.
    void show(const std::string& text, const QString& name = "job.gcode") {
        // The fixture loads the text into the graph itself; finishLoad only tells the panels about
        // it.
        ASSERT_TRUE(fixture.load(text, name));
        finishLoad({fixture.path()});
    }

    GraphMgr* graph = nullptr;
    GcodeFixture fixture;
};

template <typename T>
T* child(QWidget& panel, const char* name) {
    // A missing child is recorded as a non-fatal failure naming it; the pointer is returned either
    // way.
    T* found = panel.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST_F(GcodePanelsTest, PreviewPanelSendsModesAndKeepsLayerAndStepInStep) {
    GPreviewWgt panel(nullptr);
    auto* combo = child<GComboBox>(panel, "renderMode");
    auto* layerSpin = child<QSpinBox>(panel, "layerSpin");
    auto* layerSlider = child<QSlider>(panel, "layerSlider");
    auto* stepSpin = child<QSpinBox>(panel, "stepSpin");
    auto* stepSlider = child<QSlider>(panel, "stepSlider");

    // Three layers of 4, 6 and 9 steps. The spin box and slider count layers from 1, while the
    // graph counts from 0.
    show(GcodeFixture::layeredJob({4, 6, 9}));
    EXPECT_EQ(layerSpin->minimum(), 1);
    EXPECT_EQ(layerSlider->maximum(), 3);
    EXPECT_EQ(layerSpin->value(), 3) << "a load starts at the top layer";
    EXPECT_EQ(graph->getGcodeCurrentLayer(), 2);
    EXPECT_EQ(stepSpin->maximum(), 9);
    EXPECT_EQ(stepSlider->value(), 9) << "with the whole layer shown";
    // The suffix carries the height of the layer shown, 0.6mm for the third layer.
    EXPECT_EQ(layerSpin->suffix(), " / 0.6mm");

    const struct {
        int index;
        graph::GcodeRenderMode mode;
    } modes[] = {{2, graph::GRM_SPEED},
                 {3, graph::GRM_HEIGHT},
                 {1, graph::GRM_EXTRUDER},
                 {0, graph::GRM_STRUCTURE}};
    // Combo index to mode is 0 structure, 1 extruder, 2 speed, 3 height; the order visited makes
    // every step a real change.
    for (const auto& m : modes) {
        combo->setCurrentIndex(m.index);
        EXPECT_EQ(graph->getGcodeRenderMode(), m.mode) << m.index;
    }

    // The slider moves the spin box without its signal: one layer change.
    QSignalSpy spinChanges(layerSpin, QOverload<int>::of(&QSpinBox::valueChanged));
    layerSlider->setValue(2);
    EXPECT_EQ(spinChanges.count(), 0);
    EXPECT_EQ(layerSpin->value(), 2);
    EXPECT_EQ(graph->getGcodeCurrentLayer(), 1);
    // Changing layer sets the step range to the new layer's 6 steps and shows all of them.
    EXPECT_EQ(stepSpin->maximum(), 6);
    EXPECT_EQ(stepSpin->value(), 6);

    // The step controls count from 1, the graph's item from 0: 2 becomes item 1 and 4 becomes item
    // 3.
    stepSlider->setValue(2);
    EXPECT_EQ(stepSpin->value(), 2);
    EXPECT_EQ(graph->getGcodeCurrentLayerItem(), 1);
    stepSpin->setValue(4);
    EXPECT_EQ(stepSlider->value(), 4);
    EXPECT_EQ(graph->getGcodeCurrentLayerItem(), 3);

    // Typing a layer resets the step to the full layer too.
    layerSpin->setValue(1);
    EXPECT_EQ(layerSlider->value(), 1);
    EXPECT_EQ(graph->getGcodeCurrentLayer(), 0);
    EXPECT_EQ(stepSlider->maximum(), 4);
    EXPECT_EQ(stepSpin->value(), 4);

    // A layer typed beyond the job: the note's range is of layer numbers,
    // not each end with the height of the layer shown.
    layerSpin->selectAll();
    // Typing past the maximum and pressing Return makes the number box clamp to 3 and leave a
    // notice.
    QTest::keyClicks(layerSpin, "99");
    QTest::keyClick(layerSpin, Qt::Key_Return);
    EXPECT_EQ(layerSpin->value(), 3);
    EXPECT_EQ(graph->getGcodeCurrentLayer(), 2);
    // The cast relies on layerSpin actually being an IntNumberBox behind its QSpinBox pointer.
    EXPECT_EQ(static_cast<IntNumberBox*>(layerSpin)->notice().toStdString(),
              "Only values from 1 to 3 are possible; 3 / 0.6mm is used.");
}

TEST_F(GcodePanelsTest, PreviewPanelIgnoresOtherLoadsAndResetsOnEnteringThePreview) {
    GPreviewWgt panel(nullptr);
    auto* combo = child<GComboBox>(panel, "renderMode");
    auto* travel = child<QCheckBox>(panel, "travel");
    auto* layerSpin = child<QSpinBox>(panel, "layerSpin");
    auto* name = child<QLabel>(panel, "fileName");
    // Two layers, so the layer spin shows 2 after this load.
    show(GcodeFixture::layeredJob({3, 3}), "first.gcode");
    const QString shown = name->text();
    ASSERT_FALSE(shown.isEmpty());

    // A model, a project or an empty list changes nothing.
    for (const QStringList& files :
         {QStringList{"/tmp/part.stl"}, QStringList{"/tmp/p.qxproj"}, QStringList{}}) {
        // Loads of other file types, or of nothing, leave the name and the layer as they were.
        finishLoad(files);
        EXPECT_EQ(name->text(), shown);
        EXPECT_EQ(layerSpin->value(), 2);
    }

    // Without a preview the layer count is 0: both controls at 0..0.
    graph->setRenderMode(graph::RM_MODEL_EDIT);
    // A G-code load reported while the graph is not previewing finds no layers, so the controls
    // collapse to 0.
    finishLoad({"/tmp/gone.gcode"});
    EXPECT_EQ(layerSpin->minimum(), 0);
    EXPECT_EQ(layerSpin->maximum(), 0);
    EXPECT_EQ(layerSpin->value(), 0);

    // The panel's choices reach each new preview; entering the preview mode
    // resets them.
    combo->setCurrentIndex(2);
    travel->setChecked(true);
    show(GcodeFixture::layeredJob({3}));
    EXPECT_EQ(graph->getGcodeRenderMode(), graph::GRM_SPEED);
    EXPECT_TRUE(graph->isGcodeTravelVisible());
    // Entering the G-code UI mode puts combo and travel back to their defaults and sends those
    // defaults to the graph.
    panel.onUiModeChanged(UiModeGcode);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(graph->getGcodeRenderMode(), graph::GRM_STRUCTURE);
    EXPECT_FALSE(travel->isChecked());
    EXPECT_FALSE(graph->isGcodeTravelVisible());
}

// Texts of the first count colour items in findChildren order, fewer if the legend has fewer.
QStringList legendTexts(GPreviewLegendWgt& legend, int count) {
    QStringList texts;
    const auto items = legend.findChildren<GColorItem*>();
    for (int i = 0; i < count && i < items.size(); ++i)
        texts << items[i]->text();
    return texts;
}

TEST_F(GcodePanelsTest, LegendFollowsTheModeAndSpreadsTheHeightColoursOverItsScale) {
    GPreviewLegendWgt legend(nullptr);
    const auto items = legend.findChildren<GColorItem*>();
    ASSERT_EQ(items.size(), GPreviewLegendWgt::kItems);
    auto* title = child<QLabel>(legend, "title");

    // The graph is taken out of preview mode first, so the height mode checked next has no loaded
    // file behind it.
    graph->setRenderMode(graph::RM_MODEL_EDIT);
    graph->setGcodeRenderMode(graph::GRM_STRUCTURE);
    legend.onGcodeRenderModeChanged(graph::GRM_STRUCTURE);
    EXPECT_EQ(title->text(), "Structure");
    EXPECT_EQ(legendTexts(legend, 13).join(','),
              "Infill,Solid Fill,Bridge,Inner Shell,Outer Shell,Supports,Brim,Raft,"
              "Wiping Tower,Wall,Travel,Retraction,Others");

    // Nothing loaded: the height title shows, the texts stay.
    legend.onGcodeRenderModeChanged(graph::GRM_HEIGHT);
    EXPECT_EQ(title->text(), "Variable Layer Height(mm)");
    EXPECT_EQ(legendTexts(legend, 2).join(','), "Infill,Solid Fill");

    const struct {
        std::vector<double> heights;
        const char* scale;
        float lowZ, highZ; // heights at the ends of the renderer's ramp
    } cases[] = {
        {{0.1, 0.3, 0.2}, "0.4,0.37,0.34,0.31,0.28,0.25,0.22,0.19,0.16,0.13,0.1", 0.1f, 0.4f},
        {{0.25, 0.25}, "0.4,0.38,0.36,0.34,0.32,0.3,0.28,0.26,0.24,0.22,0.2", 0.2f, 0.4f},
    };
    auto* colors = graph::Singleton<graph::ColorManager>::instance();
    for (const auto& c : cases) {
        // Each case loads one layer of three steps for each listed height.
        show(GcodeFixture::layeredJob(std::vector<int>(c.heights.size(), 3), "", c.heights));
        EXPECT_EQ(legendTexts(legend, 11).join(','), c.scale);
        // step is a tenth of the renderer's ramp, and each probe sits 0.2 step inside a band. For
        // 0.1..0.4 the step is 0.03: 0.106 is band 0, 0.136 is band 1 and 0.394 is band 9, so the
        // ramp's ten bands cover exactly the legend's scale.
        const float step = (c.highZ - c.lowZ) * 0.1f;
        EXPECT_EQ(colors->gcodeHeightColorIndex(c.lowZ + 0.2f * step), 0);
        EXPECT_EQ(colors->gcodeHeightColorIndex(c.lowZ + 1.2f * step), 1);
        EXPECT_EQ(colors->gcodeHeightColorIndex(c.highZ - 0.2f * step), 9);
    }

    legend.onGcodeRenderModeChanged(graph::GRM_SPEED);
    EXPECT_EQ(title->text(), "Speed(mm/s)");
    // Speed labels run in ten steps of 15 mm/s from 150 down, with 1 instead of 0 at the bottom.
    EXPECT_EQ(legendTexts(legend, 11).join(','), "150,135,120,105,90,75,60,45,30,15,1");

    legend.onGcodeRenderModeChanged(graph::GRM_EXTRUDER);
    EXPECT_EQ(legendTexts(legend, 2).join(','), "Left Extruder,Right Extruder");
    // Extruder mode leaves only the first two items visible within the legend.
    for (int i = 0; i < GPreviewLegendWgt::kItems; ++i)
        EXPECT_EQ(items[i]->isVisibleTo(&legend), i < 2) << i;
}

// A job on the right extruder with the given header, 10 m of filament in all.
std::string tenMetreJob(const std::string& header) {
    // Two extruding moves with E at 5000 and then 10000. The panels expect 10m, which matches E
    // read as an absolute length in millimetres.
    return header + ";layer:0.2\nG1 X0 Y0 Z0.2 F1200\nG1 X100 Y0 E5000\nG1 X0 Y0 E10000\n";
}

TEST_F(GcodePanelsTest, InfoPanelShowsTimeFilamentAndOpensTheDetails) {
    GInfoWgt info(nullptr);
    // An unknown material with a declared density: the weight comes from the file's density, 29.83
    // g for 10 m at 1.24.
    show(tenMetreJob(";right_extruder_material:NoSuchMaterial\n"
                     ";right_extruder_material_density:1.24\n"
                     ";layer_height:0.2\n"));
    EXPECT_EQ(info.valueLabel(GInfoWgt::FileName)->text(), "job.gcode");
    EXPECT_EQ(info.valueLabel(GInfoWgt::MaterialRight)->text(), "29.83g / 10m");
    // Only the right extruder is used, so the left material row is hidden.
    EXPECT_FALSE(info.keyLabel(GInfoWgt::MaterialLeft)->isVisibleTo(&info));
    EXPECT_TRUE(info.valueLabel(GInfoWgt::PrintTime)->text().endsWith("Minutes"));

    // Without the density line there is no weight, only the length.
    show(tenMetreJob(";right_extruder_material:NoSuchMaterial\n;layer_height:0.2\n"));
    EXPECT_EQ(info.valueLabel(GInfoWgt::MaterialRight)->text(), "10m");
    ASSERT_TRUE(info.moreButton()->isEnabled());

    // detailShown must fire once when the details open.
    QSignalSpy shown(&info, &GInfoWgt::detailShown);
    info.moreButton()->setChecked(true);
    EXPECT_TRUE(info.detail()->isVisibleTo(&info));
    EXPECT_EQ(shown.count(), 1);

    // An X3G load closes and disables the details; the next G-code load with a header enables the
    // button again.
    finishLoad({"/tmp/part.X3G"});
    EXPECT_FALSE(info.moreButton()->isChecked());
    EXPECT_FALSE(info.detail()->isVisibleTo(&info));
    EXPECT_FALSE(info.moreButton()->isEnabled());
    show(tenMetreJob(";layer_height:0.2\n"), "next.gcode");
    EXPECT_TRUE(info.moreButton()->isEnabled());

    // A file that declares nothing has no details to open.
    show(tenMetreJob(""), "bare.gcode");
    EXPECT_FALSE(info.moreButton()->isEnabled());

    // A fresh slicing result shows under the document's name.
    ASSERT_TRUE(fixture.load(tenMetreJob(""), "tmp-slice.gcode"));
    // With sliceResult true, the name shown is the project's file name, not the temporary file's.
    finishLoad({fixture.path()}, true);
    EXPECT_EQ(info.valueLabel(GInfoWgt::FileName)->text(),
              QFileInfo(graph->getProjectName()).fileName());
}

TEST_F(GcodePanelsTest, DetailsShowTheDeclaredSettings) {
    GInfoWgt info(nullptr);
    GInfoDetailWgt* d = info.detail();
    // The machine name has angle brackets; the PlainText check below makes sure they are shown as
    // written rather than read as markup.
    show(tenMetreJob(";machine_type:Qv <X1>\n"
                     ";right_extruder_material:custom_material_2\n"
                     ";layer_height:0.2\n"
                     ";perimeter_shells:3\n"
                     ";fill_density:15\n"
                     ";fill_pattern:grid\n"
                     ";base_print_speed:60\n"
                     ";travel_speed:120\n"
                     ";right_extruder_temperature:210\n"
                     ";platform_temperature:0\n"));
    using R = GInfoDetailWgt;
    const struct {
        R::Row row;
        const char* value; // nullptr: hidden
    } rows[] = {
        {R::MachineType, "Qv <X1>"},   {R::MaterialRight, "Custom Material"},
        {R::MaterialLeft, nullptr},    {R::LayerHeight, "0.2mm"},
        {R::ShellCount, "3"},          {R::FillDensity, "15%"},
        {R::FillPattern, "Grid"},      {R::PrintSpeed, "60mm/s"},
        {R::TravelSpeed, "120mm/s"},   {R::RightTemperature, "210℃"},
        {R::LeftTemperature, nullptr}, {R::PlatformTemperature, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        // Key and value must both be visible exactly when a value is expected.
        EXPECT_EQ(d->keyLabel(r.row)->isVisibleTo(d), r.value != nullptr);
        EXPECT_EQ(d->valueLabel(r.row)->isVisibleTo(d), r.value != nullptr);
        if (r.value) {
            EXPECT_EQ(d->valueLabel(r.row)->text(), QString::fromUtf8(r.value));
        }
    }
    // A zero platform temperature hides the row, but its value label still holds 0℃.
    EXPECT_EQ(d->valueLabel(R::PlatformTemperature)->text(), QString::fromUtf8("0℃"));
    EXPECT_EQ(d->valueLabel(R::MachineType)->textFormat(), Qt::PlainText);
    // One extruder used on a machine with one: the plain keys.
    EXPECT_EQ(d->keyLabel(R::MaterialRight)->text(), "Material :");
    EXPECT_EQ(d->keyLabel(R::RightTemperature)->text(), "Extruder Temperature :");

    // rectilinear and a capitalised Grid give no pattern text, so the row hides.
    for (const char* pattern : {"rectilinear", "Grid"}) {
        show(tenMetreJob(std::string(";layer_height:0.2\n;fill_pattern:") + pattern + "\n"));
        EXPECT_FALSE(d->keyLabel(R::FillPattern)->isVisibleTo(d)) << pattern;
    }

    // A name written in UTF-8 stays whole.
    show(tenMetreJob(";machine_type:Qv S\xc3\xa9rie\n"));
    EXPECT_EQ(d->valueLabel(R::MachineType)->text(), QString::fromUtf8("Qv Série"));
}

TEST_F(GcodePanelsTest, TextPanelShowsTheLinesAroundTheCurrentStep) {
    GTextWgt text(nullptr);
    // Big enough that every row is shown, down to row 17.
    text.resize(600, 500);
    std::string job = GcodeFixture::layeredJob({30});
    // A final comment line with < and &; the rows hold rich text, so these must appear escaped.
    job += "; a<b & c\n";
    show(job);
    // With 30 items and item 20 current, the window starts at item 12: the current line is row 8
    // and row 17 holds item 29.
    graph->setGcodeCurrentLayerItem(21); // item 20
    text.onCurrentGcodeChanged();
    EXPECT_EQ(text.currentRow(), 8);
    EXPECT_TRUE(text.textLabel(8)->text().contains("L0 I20"));
    // The comment highlight colour appears only on the current row, and the command word opens the
    // row in its own font colour.
    EXPECT_TRUE(text.textLabel(8)->text().contains("#adf4df")) << "the current row's comment";
    EXPECT_FALSE(text.textLabel(7)->text().contains("#adf4df"));
    EXPECT_TRUE(text.textLabel(8)->text().startsWith("<font color=\"#4d88ff\">G1</font>"));
    EXPECT_TRUE(text.textLabel(17)->text().contains("L0 I29"));

    // The last line of the file, a comment with markup characters.
    graph->setGcodeCurrentLayerItem(32);
    text.onCurrentGcodeChanged();
    const int last = text.currentRow();
    ASSERT_GE(last, 0);
    EXPECT_TRUE(text.textLabel(last)->text().contains("; a&lt;b &amp; c"));
    // The appended comment is the file's last line, so the rows below it have nothing to show, not
    // even a line number.
    EXPECT_TRUE(text.textLabel(last + 1)->text().isEmpty()) << "rows past the file stay empty";
    EXPECT_TRUE(text.numberLabel(last + 1)->text().isEmpty());
    EXPECT_TRUE(text.positionLabel()->text().contains("X: 9, Y: 1, Z: 0.2"));

    // Before the first move no position is known: 0 is shown.
    ASSERT_TRUE(fixture.load(";layer:0.2\nG1 Y10 Z0.2 F1200\n"));
    graph->setGcodeCurrentLayerItem(2);
    text.onCurrentGcodeChanged();
    EXPECT_TRUE(text.positionLabel()->text().contains("X: 0, Y: 10, Z: 0.2"))
        << text.positionLabel()->text().toStdString();

    // Nothing shown: empty rows.
    graph->setRenderMode(graph::RM_MODEL_EDIT);
    // Out of preview mode the panel clears its rows and reports -1 as the current row.
    text.onCurrentGcodeChanged();
    EXPECT_EQ(text.currentRow(), -1);
    EXPECT_TRUE(text.textLabel(0)->text().isEmpty());
}

// A view too low for all eighteen lines: the panel keeps to the height it is
// given with fewer rows, the current line in the middle one, and shows all
// of them again once the room is back.
TEST_F(GcodePanelsTest, TextPanelShortOfRoomShowsFewerRowsAroundTheCurrentLine) {
    GTextWgt text(nullptr);
    show(GcodeFixture::layeredJob({30}));
    graph->setGcodeCurrentLayerItem(21); // item 20
    text.onCurrentGcodeChanged();
    // adjustSize gives the height with all rows; the last check expects that height back once the
    // limit is lifted.
    text.adjustSize();
    const int full = text.height();
    ASSERT_EQ(text.rowsShown(), GTextWgt::kRows);

    const struct {
        int limit;
        int rows; // shown at most; the middle one is current
    } cases[] = {{full - 1, GTextWgt::kRows - 1},
                 {full * 2 / 3, GTextWgt::kRows - 1},
                 {40, GTextWgt::kMinRows},
                 {INT_MAX, GTextWgt::kRows}};
    for (const auto& c : cases) {
        text.setHeightLimit(c.limit);
        const int rows = text.rowsShown();
        SCOPED_TRACE(c.limit);
        // The minimum and the unlimited cases fix the count exactly. Otherwise fewer rows may be
        // shown, but the panel must fit within its limit.
        if (c.limit == INT_MAX || c.rows == GTextWgt::kMinRows) {
            EXPECT_EQ(rows, c.rows);
        } else {
            EXPECT_LE(rows, c.rows);
            EXPECT_GT(rows, GTextWgt::kMinRows);
            EXPECT_LE(text.height(), c.limit);
        }
        // (rows - 1) / 2 is the middle row: 8 for both 17 and 18 rows, which matches the unlimited
        // window's current row.
        EXPECT_EQ(text.currentRow(), (rows - 1) / 2);
        EXPECT_TRUE(text.textLabel(text.currentRow())->text().contains("L0 I20"));
        // Rows beyond the shown count are hidden, not removed, so all kRows labels still exist.
        for (int r = 0; r < GTextWgt::kRows; ++r) {
            EXPECT_EQ(text.textLabel(r)->isVisibleTo(&text), r < rows) << r;
        }
    }
    EXPECT_EQ(text.height(), full);
}

// Every picture the info and text panels' buttons name in their sheets.
TEST_F(GcodePanelsTest, ButtonPicturesExistInBothThemes) {
    GInfoWgt info(nullptr);
    GTextWgt text(nullptr);
    QPushButton* close = text.findChild<QPushButton*>("close");
    ASSERT_NE(close, nullptr);
    // Each theme replaces the sheets, and every image URL in them must load as a resource.
    for (int theme : {0, 1}) {
        info.onUiThemeTypeChanged(theme);
        text.onUiThemeTypeChanged(theme);
        const QString sheets = info.moreButton()->styleSheet() + close->styleSheet();
        // Captures the resource path inside url(...), which must start with ":/".
        const QRegularExpression url("url\\((:/[^)]+)\\)");
        int seen = 0;
        for (auto m = url.globalMatch(sheets); m.hasNext(); ++seen) {
            const QString name = m.next().captured(1);
            EXPECT_FALSE(QImage(name).isNull()) << name.toStdString();
        }
        EXPECT_EQ(seen, 11) << "eight states of the more button, three of the close strip";
    }
}

} // namespace
