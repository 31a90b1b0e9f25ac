/*
 * Builds the wiping-tower panel: four spin boxes set up from kBoxes, a restore-defaults button,
 * four mutually exclusive edit buttons and a back button. Box changes write straight into
 * ConfigMgr's prime-tower settings. The number box also switches the scene between one and two
 * towers, clearing the placed ones first. The constructor's order matters: connectEvent runs
 * before onMachineIdChanged and loadConfig, so setting the values runs the handlers that tie the
 * base-size and thickness ranges to the size. Leaving tower editing syncs the settings to the
 * configuration file.
 */
#include "src/ui/view/PrimeTowerDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskBase.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/view/OverlayRules.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

struct BoxRow {
    TextId label;
    double min, max;
    int decimals;
    const char* suffix;
};

// Label, range, decimals and suffix of each box, indexed by Box; the number box takes 1 or 2 with
// no decimals.
const BoxRow kBoxes[PrimeTowerDlg::BoxCount] = {
    {TextId::SupNumber, 1, 2, 0, ""},
    {TextId::SupSize, 10, 100, 1, "mm"},
    {TextId::SupBaseSize, 10, 100, 1, "mm"},
    {TextId::SupShellThickness, 1, 5, 1, "mm"},
};

// Image resource names in Edit order; each also has Hover, Press and Disable variants.
const char* const kEditImages[PrimeTowerDlg::EditCount] = {"menu-add", "menu-addR", "menu-addL",
                                                           "menu-del"};

CfgPrimeTower& cfg() {
    return ConfigMgr::instance()->primeTowerCfg;
}

// False when no machine is set, which hides the number row and keeps one tower.
bool dualMachine() {
    const DatMachine* machine = UiStateMgr::instance()->machine();
    return machine && machine->dualExtruder;
}

} // namespace

PrimeTowerDlg::PrimeTowerDlg(QWidget* parent)
    : OverlayTitleWgt(parent, true), m_restoreBtn(new QPushButton), m_backBtn(new QPushButton) {
    for (int i = 0; i < BoxCount; ++i) {
        m_labels[i] = new QLabel;
        m_boxes[i] = new DblNumberBox;
    }
    for (QWidget*& separator : m_separators) {
        separator = new QWidget;
    }
    for (QPushButton*& b : m_edits) {
        b = new QPushButton;
    }
    initialize();
    translate();
    setupLayout();
    connectEvent();
    onMachineIdChanged();
    loadConfig();
}

void PrimeTowerDlg::initialize() {
    for (QWidget* separator : m_separators) {
        separator->setStyleSheet("QWidget{background-color: #e1e2e6; min-height: 1px;}");
    }
    m_backBtn->setStyleSheet(StyleSheetMgr::buttonBorder1());
    for (int i = 0; i < BoxCount; ++i) {
        m_boxes[i]->setRange(kBoxes[i].min, kBoxes[i].max);
        m_boxes[i]->setSingleStep(1);
        m_boxes[i]->setDecimals(kBoxes[i].decimals);
        m_boxes[i]->setSuffix(kBoxes[i].suffix);
    }
    for (int i = 0; i < EditCount; ++i) {
        const QString image = QString(":/") + kEditImages[i];
        m_edits[i]->setStyleSheet(
            StyleSheetMgr::buttonImg(image, image + "Hover", image + "Press", image + "Disable"));
        m_edits[i]->setFixedSize(52, 52);
        m_edits[i]->setCheckable(true);
        m_edits[i]->setAutoExclusive(true);
    }
    // 300 px of content plus a shadow margin on each side.
    setMinimumWidth(2 * overlay::kShadowMargin + 300);
}

void PrimeTowerDlg::translate() {
    m_title = TextMgr::get(TextId::MenuWipingTower);
    for (int i = 0; i < BoxCount; ++i) {
        m_labels[i]->setText(TextMgr::get(kBoxes[i].label));
    }
    m_restoreBtn->setText(TextMgr::get(TextId::ToolRestoreDefaults));
    m_backBtn->setText(TextMgr::get(TextId::ToolBack));
    update();
}

void PrimeTowerDlg::setupLayout() {
    auto* layout = new QVBoxLayout(this);
    const int margin = overlay::kShadowMargin + 20;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);
    // The base class paints the title in this band, so the layout starts below it.
    layout->addSpacing(titleHeight());
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(14);
    for (int i = 0; i < BoxCount; ++i) {
        grid->addWidget(m_labels[i], i, 0);
        grid->addWidget(m_boxes[i], i, 1);
    }
    layout->addLayout(grid);
    layout->addSpacing(24);
    layout->addWidget(m_restoreBtn, 0, Qt::AlignRight);
    layout->addSpacing(14);
    layout->addWidget(m_separators[0]);
    auto* edits = new QHBoxLayout;
    edits->setContentsMargins(0, 0, 0, 0);
    edits->setSpacing(0);
    // Screen order is Add, AddLeft, AddRight, not Edit order; Delete sits apart at the right.
    for (Edit e : {Add, AddLeft, AddRight}) {
        edits->addWidget(m_edits[e]);
    }
    edits->addStretch();
    edits->addWidget(m_edits[Delete]);
    layout->addLayout(edits);
    layout->addWidget(m_separators[1]);
    layout->addSpacing(20);
    layout->addWidget(m_backBtn, 1);
}

void PrimeTowerDlg::connectEvent() {
    using Spin = QDoubleSpinBox;
    // A size change moves the base size's minimum and the thickness's maximum.
    connect(m_boxes[Size], qOverload<double>(&Spin::valueChanged), this,
            &PrimeTowerDlg::onSizeValueChanged);
    connect(m_boxes[Number], qOverload<double>(&Spin::valueChanged), this,
            &PrimeTowerDlg::onPrimeTowerNumberChanged);
    connect(m_restoreBtn, &QPushButton::clicked, this, &PrimeTowerDlg::onSetDef);
    // Member pointers let one lambda write each size box into its own settings field. The number
    // box is not in this list because onPrimeTowerNumberChanged writes it.
    const std::pair<Box, double CfgPrimeTower::*> stored[] = {
        {Size, &CfgPrimeTower::size},
        {BaseSize, &CfgPrimeTower::baseSize},
        {Thickness, &CfgPrimeTower::thickness}};
    for (const auto& s : stored) {
        double CfgPrimeTower::*field = s.second;
        connect(m_boxes[s.first], qOverload<double>(&Spin::valueChanged), this,
                [field](double v) { cfg().*field = v; });
    }
    for (QPushButton* b : m_edits) {
        connect(b, &QPushButton::toggled, this, &PrimeTowerDlg::onEditBtnToggled);
    }
    UiStateMgr* ui = UiStateMgr::instance();
    connect(m_backBtn, &QPushButton::clicked, this,
            [this, ui] { ui->setUiMode(UiModeModel, this); });
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { adjustSize(); }); });
    connect(ui, &UiStateMgr::machineIdChanged, this, &PrimeTowerDlg::onMachineIdChanged);
    connect(ui, &UiStateMgr::uiModeChanged, this,
            [this](int mode, int lastMode) { onUiModeChanged(mode, lastMode); });
    // Towers are objects of the document: the panel greys while a task reads
    // it (a slice started from here), as the plate's clicks wait then too.
    TaskMgr* tasks = TaskMgr::instance();
    // Start and stop both re-read documentInUse, so the enabled state follows the document and not
    // a count of tasks.
    auto followTasks = [this] { setEnabled(!GraphMgr::instance()->documentInUse()); };
    connect(tasks, &TaskMgr::taskStarted, this, followTasks);
    connect(tasks, &TaskMgr::taskStoped, this, followTasks);
}

void PrimeTowerDlg::loadConfig() {
    // A copy: setting Size can clamp BaseSize through onSizeValueChanged, and that writes the
    // setting before its stored value is read.
    const CfgPrimeTower values = cfg();
    if (dualMachine()) {
        m_boxes[Number]->setValue(values.number);
    }
    m_boxes[Size]->setValue(values.size);
    m_boxes[BaseSize]->setValue(values.baseSize);
    m_boxes[Thickness]->setValue(values.thickness);
}

void PrimeTowerDlg::onSizeValueChanged(double size) {
    // The base can't be smaller than the tower. Raising the size to 40 lifts a base of 30 to 40,
    // which also writes that setting.
    m_boxes[BaseSize]->setMinimum(size);
    // The thickness is capped at half the size, cut to one decimal. Size 13.3 gives floor(66.5) /
    // 10 = 6.6, and size 10 gives 5; this replaces kBoxes' range.
    m_boxes[Thickness]->setRange(1, std::floor(size * 5) / 10);
}

void PrimeTowerDlg::onPrimeTowerNumberChanged() {
    const bool two = m_boxes[Number]->value() == 2;
    GraphMgr* graph = GraphMgr::instance();
    // Only a real change of tower count on a two-extruder machine rebuilds the scene; placed
    // towers are cleared before the mode flips.
    if (dualMachine() && two != graph->isDoublePrimeTower()) {
        graph->clearPrimeTower(false);
        graph->setDoublePrimeTower(two);
    }
    // Stored even on a one-extruder machine.
    cfg().number = static_cast<int>(m_boxes[Number]->value());
    updateTowerNumber();
}

void PrimeTowerDlg::updateTowerNumber() {
    const bool dual = dualMachine() && cfg().number == 2;
    m_edits[Add]->setVisible(!dual);
    m_edits[AddRight]->setVisible(dual);
    m_edits[AddLeft]->setVisible(dual);
    // The current choice is kept where it still applies: AddLeft in double mode, or Delete in
    // either mode. Otherwise AddRight (double) or Add (single) is checked, and auto-exclusion
    // unchecks the rest.
    if ((dual && m_edits[AddLeft]->isChecked()) || m_edits[Delete]->isChecked()) {
        return;
    }
    m_edits[dual ? AddRight : Add]->setChecked(true);
}

void PrimeTowerDlg::onEditBtnToggled(bool checked) {
    // Auto-exclusive buttons also emit toggled(false) for the one they uncheck; only the newly
    // checked one acts.
    if (!checked) {
        return;
    }
    for (int i = 0; i < EditCount; ++i) {
        if (sender() == m_edits[i]) {
            // A button's index is taken as its edit mode, so Edit's order must match
            // PrimeTowerEditMode.
            UiStateMgr::instance()->setPrimeTowerEditMode(PrimeTowerEditMode(i), this);
        }
    }
}

void PrimeTowerDlg::onSetDef() {
    // Defaults come from DataMgr. Setting the boxes writes them into the settings through the
    // connected handlers, in the same order as loadConfig.
    const CfgPrimeTower& def = DataMgr::instance()->primeTowerCfg();
    if (dualMachine()) {
        m_boxes[Number]->setValue(def.number);
    }
    m_boxes[Size]->setValue(def.size);
    m_boxes[BaseSize]->setValue(def.baseSize);
    m_boxes[Thickness]->setValue(def.thickness);
}

void PrimeTowerDlg::onMachineIdChanged() {
    const bool dual = dualMachine();
    if (dual) {
        m_boxes[Number]->setValue(cfg().number);
    }
    m_labels[Number]->setVisible(dual);
    m_boxes[Number]->setVisible(dual);
    updateTowerNumber();
    // The number row may have appeared or gone, so the panel fits itself again.
    adjustSize();
}

void PrimeTowerDlg::onUiModeChanged(int mode, int lastMode) {
    // Entering tower editing takes the number from the scene's tower mode
    // and never removes a placed tower: a double-tower scene with only one
    // tower placed keeps it.
    if (mode == UiModePrimeTower && dualMachine() && GraphMgr::instance()->getPrimeTowerCnt() > 0) {
        cfg().number = GraphMgr::instance()->isDoublePrimeTower() ? 2 : 1;
        // Blocked so that onPrimeTowerNumberChanged doesn't run and clear the towers already
        // placed.
        const QSignalBlocker block(m_boxes[Number]);
        m_boxes[Number]->setValue(cfg().number);
        updateTowerNumber();
    }
    if (lastMode == UiModePrimeTower) {
        // The settings go to the configuration file only when tower editing ends.
        ConfigMgr::syncPrimeTower();
    }
}

void PrimeTowerDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
        // Translated texts change widths; the resize waits until the change has been handled.
        QTimer::singleShot(0, this, [this] { adjustSize(); });
    }
    OverlayTitleWgt::changeEvent(event);
}

void PrimeTowerDlg::showEvent(QShowEvent* event) {
    adjustSize();
    OverlayTitleWgt::showEvent(event);
}
