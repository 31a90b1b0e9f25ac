/*
 * Fills a two-column grid of key and value labels, one row per Row, from the comment values
 * GraphMgr reads out of the loaded G-code. The constructor builds the labels, lays them out and
 * listens for finished tasks so that each TaskLoadFile refills the values. translate renames the
 * keys, and it re-reads the values only in G-code mode. Row visibility is set separately by
 * updateLblVisible, which GInfoWgt calls. That visibility depends on the m_leftVisible and
 * m_rightVisible flags kept by setLeftVisible and setRightVisible. Those setters also rename the
 * right-hand keys, so a single extruder reads as plain material and temperature.
 */
#include "src/ui/view/GInfoDetailWgt.h"

#include "gcode/src/GcodeCommentValue.h"
#include "src/back/DatMachine.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/view/GcodePanelRules.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

#include <typeinfo>

namespace {

// Anything at or below 0.0001 counts as no value, so a zero or a rounding residue in the file
// hides the row: a layer height of 0.00005 is not shown.
bool usable(float value) {
    return double(value) > 0.0001;
}

QString celsius(int degrees) {
    return QString::number(degrees) + TextMgr::get(TextId::SymCelsius);
}

// No machine chosen counts as a single extruder.
bool twoExtruders() {
    const DatMachine* machine = UiStateMgr::instance()->machine();
    return machine && machine->dualExtruder;
}

} // namespace

GInfoDetailWgt::GInfoDetailWgt(QWidget* parent) : QWidget(parent), m_grid(new QGridLayout) {
    for (int i = 0; i < RowCount; ++i) {
        m_keys[i] = new QLabel;
        m_values[i] = new QLabel;
    }
    // Names come from the file: never read them as markup.
    for (Row row : {MachineType, MaterialRight, MaterialLeft})
        m_values[row]->setTextFormat(Qt::PlainText);
    // Must run after the loop above, since it places every label in the grid.
    setupLayout();
    connect(TaskMgr::instance(), &TaskMgr::taskFinished, this, &GInfoDetailWgt::onTaskFinished);
    translate();
}

void GInfoDetailWgt::setupLayout() {
    for (int i = 0; i < RowCount; ++i) {
        m_grid->addWidget(m_keys[i], i, 0);
        m_grid->addWidget(m_values[i], i, 1);
    }
    m_grid->setContentsMargins(20, 16, 20, 16);
    m_grid->setVerticalSpacing(0);
    m_grid->setHorizontalSpacing(40);
    setLayout(m_grid);
}

QString GInfoDetailWgt::appendColon(TextId id) {
    return TextMgr::get(id) + " :";
}

void GInfoDetailWgt::translate() {
    // Only the keys that never depend on the extruder flags are listed; MaterialRight and
    // RightTemperature are named below from m_leftVisible.
    static const std::pair<Row, TextId> fixed[] = {
        {MachineType, TextId::ConnMachineType},
        {MaterialLeft, TextId::ConnMaterialLeft},
        {LayerHeight, TextId::SetLayerHeight},
        {ShellCount, TextId::SetShellCount},
        {FillDensity, TextId::SetFillDensity},
        {FillPattern, TextId::SetFillPattern},
        {PrintSpeed, TextId::SetPrintSpeed},
        {TravelSpeed, TextId::SetTravelSpeed},
        {LeftTemperature, TextId::SetLeftExtruderTemperature},
        {PlatformTemperature, TextId::SetPlatformTemperature},
    };
    for (const auto& [row, text] : fixed)
        m_keys[row]->setText(appendColon(text));
    // With the left extruder in use the right rows carry per-side names; otherwise they get the
    // names of a single extruder.
    m_keys[MaterialRight]->setText(
        appendColon(m_leftVisible ? TextId::ConnMaterialRight : TextId::GcodeMaterial));
    m_keys[RightTemperature]->setText(
        appendColon(m_leftVisible ? TextId::SetRightExtruderTemperature : TextId::SetTemperature));
    // Outside G-code mode there is no loaded file to read, so the values are left as they were.
    if (UiStateMgr::instance()->uiMode() == UiModeGcode)
        updateInfos();
}

void GInfoDetailWgt::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

void GInfoDetailWgt::onTaskFinished(TaskBase* task) {
    // typeid compares the exact dynamic type, so only a TaskLoadFile itself refreshes, and a null
    // task is ignored.
    if (task && typeid(*task) == typeid(TaskLoadFile))
        updateInfos();
}

void GInfoDetailWgt::updateInfos() {
    graph::GcodeCommentValue c;
    GraphMgr::instance()->getGcodeCommentValue(c);
    using gcodepanel::decodeFileText;
    using gcodepanel::materialText;
    // Machine type and the numeric rows are always overwritten, but a material or extruder
    // temperature the file lacks keeps the earlier text; updateLblVisible hides those rows.
    m_values[MachineType]->setText(decodeFileText(c.machineType));
    if (!c.rightExtruderMaterial.empty())
        m_values[MaterialRight]->setText(materialText(decodeFileText(c.rightExtruderMaterial)));
    if (c.rightExtruderTemperature > 0)
        m_values[RightTemperature]->setText(celsius(c.rightExtruderTemperature));
    if (!c.leftExtruderMaterial.empty())
        m_values[MaterialLeft]->setText(materialText(decodeFileText(c.leftExtruderMaterial)));
    if (c.leftExtruderTemperature > 0)
        m_values[LeftTemperature]->setText(celsius(c.leftExtruderTemperature));
    m_values[LayerHeight]->setText(Utils::toString(c.layerHeight, 2) + "mm");
    m_values[ShellCount]->setText(QString::number(c.perimeterShells));
    // The file stores the density as a fraction, so it is scaled by 100 first: 0.2 is shown as 20
    // percent.
    m_values[FillDensity]->setText(Utils::toString(c.fillDensity * 100.0f, 2) + "%");
    m_values[PrintSpeed]->setText(QString::number(c.basePrintSpeed) + "mm/s");
    m_values[TravelSpeed]->setText(QString::number(c.travelSpeed) + "mm/s");
    m_values[PlatformTemperature]->setText(celsius(c.platformTemperature));
    m_values[FillPattern]->setText(gcodepanel::patternText(decodeFileText(c.fillPattern)));
}

bool GInfoDetailWgt::updateLblVisible() {
    GraphMgr* graph = GraphMgr::instance();
    // For an X3G file the rows keep whatever visibility they had, and the caller is told there is
    // nothing to show.
    if (gcodepanel::isX3gSuffix(*graph, QFileInfo(graph->getGcodeFileName()).suffix(),
                                Qt::CaseSensitive))
        return false;
    graph::GcodeCommentValue c;
    graph->getGcodeCommentValue(c);
    const bool pattern =
        !gcodepanel::patternText(gcodepanel::decodeFileText(c.fillPattern)).isEmpty();
    // Indexed by Row, so the order must follow the enum; the per-extruder rows also need their
    // column flag.
    const bool shown[RowCount] = {
        !c.machineType.empty(),
        !c.rightExtruderMaterial.empty() && m_rightVisible,
        !c.leftExtruderMaterial.empty() && m_leftVisible,
        usable(c.layerHeight),
        c.perimeterShells >= 1,
        usable(c.fillDensity),
        pattern,
        c.basePrintSpeed >= 1,
        c.travelSpeed >= 1,
        c.rightExtruderTemperature >= 1 && m_rightVisible,
        c.leftExtruderTemperature >= 1 && m_leftVisible,
        c.platformTemperature >= 1,
    };
    for (int i = 0; i < RowCount; ++i) {
        m_keys[i]->setVisible(shown[i]);
        m_values[i]->setVisible(shown[i]);
    }
    // The extruder temperatures and the column flags alone make no details.
    return pattern || !c.machineType.empty() || !c.rightExtruderMaterial.empty() ||
           !c.leftExtruderMaterial.empty() || usable(c.layerHeight) || c.perimeterShells > 0 ||
           usable(c.fillDensity) || c.basePrintSpeed > 0 || c.travelSpeed > 0 ||
           c.platformTemperature > 0;
}

// Changing the flag only renames keys; the rows' visibility follows at the next updateLblVisible.
void GInfoDetailWgt::setLeftVisible(bool visible) {
    if (visible == m_leftVisible)
        return;
    m_leftVisible = visible;
    updateWidgets();
}

void GInfoDetailWgt::setRightVisible(bool visible) {
    if (visible == m_rightVisible)
        return;
    m_rightVisible = visible;
    updateWidgets();
}

// When the left extruder is hidden on a two-extruder machine, the keys keep whatever names they
// already had.
void GInfoDetailWgt::updateWidgets() {
    if (m_leftVisible) {
        m_keys[MaterialRight]->setText(appendColon(TextId::ConnMaterialRight));
        m_keys[RightTemperature]->setText(appendColon(TextId::SetRightExtruderTemperature));
    } else if (!twoExtruders()) {
        m_keys[MaterialRight]->setText(appendColon(TextId::GcodeMaterial));
        m_keys[RightTemperature]->setText(appendColon(TextId::SetExtruderTemperature));
    }
}
