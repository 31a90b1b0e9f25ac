// The four preview panels drawn over what this build's slicer program makes
// of a 20 mm cube, saved as a picture and checked pixel by pixel.
#include "src/ui/view/GInfoDetailWgt.h"
#include "src/ui/view/GInfoWgt.h"
#include "src/ui/view/GPreviewLegendWgt.h"
#include "src/ui/view/GPreviewWgt.h"
#include "src/ui/view/GTextWgt.h"

#include "gcode/src/GTimeParam.h"
#include "graph/src/ExtruderType.h"
#include "graph/src/RenderMode.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/MeshLoader.h"
#include "qxmesh/src/Simple3DObject.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/Utils.h"
#include "src/ui/view/GColorItem.h"
#include "support/SlicerProgramRun.h"
#include "support/UiTestApp.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The value of the header comment `key` (";layer_height:") in `gcode`.
std::string headerValue(const std::string& gcode, const std::string& key) {
    // Reads line by line; rfind(key, 0) == 0 is a starts-with test. The first matching line wins,
    // and a missing key gives an empty string.
    std::istringstream lines(gcode);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(key, 0) == 0)
            return line.substr(key.size());
    }
    return std::string();
}

QRgb pixelAt(const QImage& image, const QWidget& host, const QWidget& w, QPoint at) {
    const QPoint p = w.mapTo(&host, at);
    // Maps the point from the child widget into host coordinates, where the grabbed picture's
    // pixels lie, and masks off alpha to compare with colours masked the same way.
    return image.pixel(p) & 0xffffff;
}

TEST(GcodePanelsPicture, PanelsOverASlicedCube) {
    ensureUiApp();
    makeGlCurrent();
    QTemporaryDir dir;
    const std::string model = dir.filePath("cube.qxm").toStdString();
    // One 20 mm cube with an identity placement, saved to the temporary directory as input for the
    // slicer program.
    qxmesh::MeshList cube{{qxmesh::Simple3DObject::makeCube(20), qxmesh::Matrix4::identity}};
    ASSERT_EQ(qxmesh::MeshLoader::saveMesh(model, cube, true, nullptr, nullptr), 0);
    const graph::test::SlicerProgramRun run =
        graph::test::sliceWithProgram(model, dir.path().toStdString());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_GT(run.layers, 10);
    // These header values are the texts the detail panel's rows are expected to show.
    const std::string layerHeight = headerValue(run.gcode, ";layer_height:");
    const std::string shells = headerValue(run.gcode, ";perimeter_shells:");
    const std::string density = headerValue(run.gcode, ";fill_density:");
    ASSERT_FALSE(layerHeight.empty());
    ASSERT_FALSE(shells.empty());
    ASSERT_FALSE(density.empty());

    QWidget host;
    // A dark stand-in for the 3-D view; a palette, so the panels' own
    // sheets stay as they are.
    QPalette dark = host.palette();
    dark.setColor(QPalette::Window, QColor("#202428"));
    host.setPalette(dark);
    // With autoFillBackground on, the host paints its Window colour behind the panels in the grab.
    host.setAutoFillBackground(true);
    host.resize(1300, 900);
    // The panels are children of host, so host owns and deletes them, and grab() includes them.
    auto* preview = new GPreviewWgt(&host);
    auto* legend = new GPreviewLegendWgt(&host);
    auto* info = new GInfoWgt(&host);
    auto* text = new GTextWgt(&host);

    GraphMgr* graph = GraphMgr::instance();
    graph->setRenderMode(graph::RM_GCODE_PREVIEW);
    graph->setGcodeRenderMode(graph::GRM_STRUCTURE);
    const QString gcode = dir.filePath("sliced.gcode");
    // The slicer program's output in dir is loaded into the graph; the emitted taskFinished with a
    // matching TaskLoadFile is what tells the panels about it.
    ASSERT_EQ(graph->loadGcode(gcode, "cube.gcode", graph::GTimeParam(), nullptr, nullptr), 0);
    TaskLoadFile task;
    task.setArgs({gcode}, graph::GTimeParam(), graph::ET_RIGHT, false);
    emit TaskMgr::instance()->taskFinished(&task);
    // The setters are 1-based: the middle layer, and step 20 in it for the text panel's current
    // row.
    graph->setGcodeCurrentLayer(run.layers / 2);
    graph->setGcodeCurrentLayerItem(20);
    text->onCurrentGcodeChanged();
    // Checking the more button opens the detail panel whose rows are checked below.
    info->moreButton()->setChecked(true);

    host.show();
    // Events are processed before and after the moves, so that the panels have their final sizes
    // before preview->height() places the others and before the grab.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    preview->move(0, 0);
    legend->move(0, preview->height());
    info->move(420, preview->height());
    text->move(820, 0);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QImage picture = host.grab().toImage();
    saveTestImage(picture, "gcode-panels");

    // The key's swatches carry the path colours exactly.
    const char* const colors[] = {"#ffd510", "#f47300", "#f40000", "#0f9f00", "#fbb992",
                                  "#188690", "#457cfa", "#540b67", "#958d4a", "#a9a9a9",
                                  "#1f148d", "#e43600", "#8b2222"};
    // The swatches are checked in findChildren order against the 13 expected colours, each sampled
    // at (8, 8) inside its swatch label.
    const auto items = legend->findChildren<GColorItem*>();
    ASSERT_EQ(items.size(), 13);
    for (int i = 0; i < 13; ++i) {
        const QLabel* swatch = items[i]->findChild<QLabel*>("swatch");
        ASSERT_NE(swatch, nullptr);
        EXPECT_EQ(pixelAt(picture, host, *swatch, QPoint(8, 8)), QColor(colors[i]).rgb() & 0xffffff)
            << colors[i];
    }

    // The current line lies on its band, left of the line numbers.
    ASSERT_GE(text->currentRow(), 0);
    const QLabel* number = text->numberLabel(text->currentRow());
    // x lies just past the shadow, inside the band and left of the number label; y is the middle
    // of the current row's number label.
    const QPoint inBand(text->shadowRadius() + 4,
                        number->mapTo(text, QPoint(0, 0)).y() + number->height() / 2);
    EXPECT_EQ(pixelAt(picture, host, *text, inBand), 0x0cd89cu);
    EXPECT_FALSE(text->textLabel(text->currentRow())->text().isEmpty());

    // A time above zero, and the settings the file declares.
    const QString time = info->valueLabel(GInfoWgt::PrintTime)->text();
    EXPECT_FALSE(time.startsWith("0 ")) << time.toStdString();
    EXPECT_TRUE(time.endsWith("Minutes")) << time.toStdString();
    GInfoDetailWgt* d = info->detail();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->valueLabel(GInfoDetailWgt::LayerHeight)->text(),
              Utils::toString(std::stof(layerHeight), 2) + "mm");
    EXPECT_EQ(d->valueLabel(GInfoDetailWgt::ShellCount)->text(), QString::fromStdString(shells));
    EXPECT_EQ(d->valueLabel(GInfoDetailWgt::FillDensity)->text(),
              Utils::toString(std::stof(density), 2) + "%");
    // Each of the three declared rows must be visible, not only filled.
    for (auto row :
         {GInfoDetailWgt::LayerHeight, GInfoDetailWgt::ShellCount, GInfoDetailWgt::FillDensity})
        EXPECT_TRUE(d->valueLabel(row)->isVisible()) << row;
}

} // namespace
