/*
 * Builds the supports panel and keeps it, the user's support settings and the scene in step. The
 * size rows and the touch-platform box write into ConfigMgr's supportCfg on every change, with
 * kRows tying each box to its field. The settings are saved through ConfigMgr::syncSupport only
 * when the UI leaves support mode. The type buttons set cfg().type and show that type's rows,
 * asking first when the scene holds supports of the other type. m_syncing marks changes the panel
 * makes itself so they skip that question. Auto and clear run through CommandRefusal with targets
 * and values taken at the press, and generation uses the single TaskGenSupport from supportTask.
 * The three edit buttons form a group with at most one checked, which sets UiStateMgr's support
 * edit mode.
 */
#include "src/ui/view/SupportDlg.h"

#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TaskGenSupport.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/CommandRefusal.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/view/OverlayRules.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// One row of sizes: its label, tooltip, range, step, decimals, suffix and
// the settings field it edits.
struct BoxRow {
    TextId label;
    TextId tip;
    double min, max;
    int decimals;
    const char* suffix;
    // One pointer to member serves both ways: loadConfig reads the stored value through it, and
    // the box's valueChanged handler writes through it.
    double CfgSupport::*field;
};

// Entries must follow the Row enum's order, since rows are indexed by it; rows 1 to 3 belong to
// tree supports and row 4 to linear ones.
const BoxRow kRows[SupportDlg::RowCount] = {
    {TextId::SupOverhangThreshold, TextId::TipOverhangThreshold, 20, 85, 0, "\u00b0",
     &CfgSupport::overhagThresh},
    {TextId::SupPostDiameter, TextId::TipPostDiameter, 1, 6, 1, "mm", &CfgSupport::treePostSize},
    {TextId::SupBaseDiameter, TextId::TipBaseDiameter, 3, 10, 1, "mm", &CfgSupport::treeBaseSize},
    {TextId::SupBaseHeight, TextId::TipBaseHeight, 0, 10, 1, "mm", &CfgSupport::treeBaseHeight},
    {TextId::SupPillarSize, TextId::TipPillarSize, 1, 8, 1, "mm", &CfgSupport::linePillarSize},
};

// Parallel to kRows, e.g. the overhang box moves by 5 within 20 to 85.
constexpr double kSteps[SupportDlg::RowCount] = {5, 1, 1, 1, 1};

// The two halves of the type control: one segmented button.
QString typeButtonSheet(const QString& image, bool left) {
    // The left half squares its right corners and drops its right border, and the right half does
    // the mirror, so the two meet on one 1px line.
    const QString corners = left ? "border-top-right-radius: 0px; border-bottom-right-radius: 0px;"
                                 : "border-top-left-radius: 0px; border-bottom-left-radius: 0px;";
    const QString side = left ? "border-right-width: 0px;" : "border-left-width: 0px;";
    // Example: ("support-treelike", true) uses :/support-treelike normally and
    // :/support-treelikePress when pressed or checked.
    return QString("QPushButton{background-color: white; background-image: url(:/%1);"
                   "background-repeat: no-repeat; background-position: center;"
                   "border: 1px solid #dfe2e5; %2}"
                   "QPushButton:pressed, QPushButton:checked{background-color: #0cd89c;"
                   "background-image: url(:/%1Press); %3}")
        .arg(image, corners, side);
}

QString imgButtonSheet(const QString& image) {
    // The four states follow the naming scheme, e.g. "menu-add" gives :/menu-addHover,
    // :/menu-addPress and :/menu-addDisable.
    return StyleSheetMgr::buttonImg(":/" + image, ":/" + image + "Hover", ":/" + image + "Press",
                                    ":/" + image + "Disable");
}

CfgSupport& cfg() {
    // A reference, so every write made through cfg() changes the shared settings directly.
    return ConfigMgr::instance()->supportCfg;
}

QWidget* mainWnd() {
    return MainWndAid::instance()->mainWnd;
}

} // namespace

SupportDlg::SupportDlg(QWidget* parent)
    : OverlayTitleWgt(parent, true), m_typeLabel(new QLabel), m_treeBtn(new QPushButton),
      m_linearBtn(new QPushButton), m_touchBox(new QCheckBox), m_manualLabel(new QLabel),
      m_addBtn(new QPushButton), m_delBtn(new QPushButton), m_extruderBtn(new QPushButton),
      m_autoBtn(new QPushButton), m_clearBtn(new QPushButton), m_backBtn(new QPushButton) {
    // The arrays are filled before initialize and the rest use them.
    for (int i = 0; i < RowCount; ++i) {
        m_labels[i] = new QLabel;
        m_boxes[i] = new DblNumberBox;
    }
    for (QWidget*& separator : m_separators) {
        separator = new QWidget;
    }
    initialize();
    translate();
    setupLayout();
    connectEvent();
    // Runs after connectEvent, so setting the boxes also writes their values back through the
    // handlers.
    loadConfig();
    updateSetExtruderBtn();
}

TaskGenSupport& SupportDlg::supportTask() {
    // Function-local static: created on the first call, after which every caller gets the same
    // task.
    static TaskGenSupport* task = new TaskGenSupport;
    return *task;
}

void SupportDlg::initialize() {
    m_treeBtn->setStyleSheet(typeButtonSheet("support-treelike", true));
    m_linearBtn->setStyleSheet(typeButtonSheet("support-linear", false));
    for (QWidget* separator : m_separators) {
        separator->setStyleSheet("QWidget{background-color: #e1e2e6; min-height: 1px;}");
    }
    const QString images[] = {"menu-add", "menu-del", "menu-extruder"};
    QPushButton* edits[] = {m_addBtn, m_delBtn, m_extruderBtn};
    for (int i = 0; i < 3; ++i) {
        edits[i]->setStyleSheet(imgButtonSheet(images[i]));
        edits[i]->setFixedSize(52, 52);
        // Exclusivity is handled in onEditModeTollged rather than by autoExclusive, which would
        // forbid unchecking the last checked button and so leaving every mode off.
        edits[i]->setCheckable(true);
    }
    for (QPushButton* b : {m_treeBtn, m_linearBtn}) {
        b->setCheckable(true);
        // Exactly one type stays checked; checking one unchecks the other, and that other emits
        // toggled(false).
        b->setAutoExclusive(true);
        b->setMinimumHeight(StyleSheetMgr::baseWgtHeight());
    }
    m_backBtn->setStyleSheet(StyleSheetMgr::buttonBorder1());
    for (int i = 0; i < RowCount; ++i) {
        m_boxes[i]->setRange(kRows[i].min, kRows[i].max);
        m_boxes[i]->setSingleStep(kSteps[i]);
        m_boxes[i]->setDecimals(kRows[i].decimals);
        m_boxes[i]->setSuffix(QString::fromUtf8(kRows[i].suffix));
        // A typed value outside the range becomes its nearest end.
        m_boxes[i]->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    }
    // Panel starts with no click mode in the 3-D view.
    UiStateMgr::instance()->setSupportEditMode(SupportNone, this);
}

void SupportDlg::translate() {
    m_title = TextMgr::get(TextId::TitleSupportsOptions);
    m_typeLabel->setText(TextMgr::get(TextId::SupSupportsType));
    m_treeBtn->setToolTip(TextMgr::get(TextId::TipTreelikeSupports));
    m_linearBtn->setToolTip(TextMgr::get(TextId::TipLinearSupports));
    for (int i = 0; i < RowCount; ++i) {
        m_labels[i]->setText(TextMgr::get(kRows[i].label));
        m_labels[i]->setToolTip(TextMgr::get(kRows[i].tip));
        m_boxes[i]->setToolTip(TextMgr::get(kRows[i].tip));
    }
    m_touchBox->setText(TextMgr::get(TextId::SupTouchPlatformOnly));
    m_touchBox->setToolTip(TextMgr::get(TextId::TipTouchPlatformOnly));
    m_manualLabel->setText(TextMgr::get(TextId::SupManually));
    m_autoBtn->setText(TextMgr::get(TextId::ToolAutoSupports));
    m_clearBtn->setText(TextMgr::get(TextId::ToolClearSupports));
    m_backBtn->setText(TextMgr::get(TextId::ToolBack));
    // Schedules a repaint, since m_title is not a child widget's text and does not appear on
    // screen by itself.
    update();
}

void SupportDlg::setupLayout() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    // Column 1 is an empty 20px gap; the boxes span columns 2 and 3, under the two type buttons.
    grid->setColumnMinimumWidth(1, 20);
    grid->addWidget(m_typeLabel, 0, 0);
    grid->addWidget(m_treeBtn, 0, 2);
    grid->addWidget(m_linearBtn, 0, 3);
    for (int i = 0; i < RowCount; ++i) {
        grid->addWidget(m_labels[i], i + 1, 0);
        grid->addWidget(m_boxes[i], i + 1, 2, 1, 2);
    }
    // Row RowCount + 1, i.e. 6, under the last size row, spanning all four columns.
    grid->addWidget(m_touchBox, RowCount + 1, 0, 1, 4);

    auto* manual = new QHBoxLayout;
    manual->addWidget(m_manualLabel);
    manual->addStretch();
    for (QPushButton* b : {m_addBtn, m_delBtn, m_extruderBtn}) {
        manual->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    const int margin = overlay::kShadowMargin + 20;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(14);
    layout->addSpacing(titleHeight());
    layout->addLayout(grid);
    layout->addWidget(m_separators[0]);
    layout->addLayout(manual);
    layout->addWidget(m_separators[1]);
    layout->addSpacing(10);
    layout->addWidget(m_autoBtn);
    layout->addWidget(m_clearBtn);
    layout->addSpacing(10);
    layout->addWidget(m_backBtn);
}

void SupportDlg::connectEvent() {
    for (QPushButton* b : {m_treeBtn, m_linearBtn}) {
        // Both buttons feed one slot, which tells them apart by sender().
        connect(b, &QPushButton::toggled, this, &SupportDlg::onSupportTypeToggled);
    }
    for (QPushButton* b : {m_addBtn, m_delBtn, m_extruderBtn}) {
        connect(b, &QPushButton::toggled, this, &SupportDlg::onEditModeTollged);
    }
    connect(m_autoBtn, &QPushButton::clicked, this, &SupportDlg::onAutoSupport);
    connect(m_clearBtn, &QPushButton::clicked, this, &SupportDlg::onClearSupport);
    UiStateMgr* ui = UiStateMgr::instance();
    connect(m_backBtn, &QPushButton::clicked, this,
            [this, ui] { ui->setUiMode(UiModeModel, m_backBtn); });
    for (int i = 0; i < RowCount; ++i) {
        double CfgSupport::*field = kRows[i].field;
        // qOverload picks the double signal; each handler writes its own field on every step or
        // keystroke.
        connect(m_boxes[i], qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                [field](double v) { cfg().*field = v; });
    }
    connect(m_touchBox, &QCheckBox::toggled, this, [](bool on) { cfg().touchPlatOnly = on; });

    GraphMgr* graph = GraphMgr::instance();
    connect(graph, &GraphMgr::frameModeChanged, this, &SupportDlg::updateSetExtruderBtn);
    // Undo/redo or a project load may change the scene's support type; syncSupportType follows it
    // without asking.
    connect(graph, &GraphMgr::undoRedoEdit, this, &SupportDlg::syncSupportType);
    connect(graph, &GraphMgr::projLoaded, this, &SupportDlg::syncSupportType);
    TaskMgr* tasks = TaskMgr::instance();
    // The panel greys for any task, not only a generation.
    connect(tasks, &TaskMgr::taskStarted, this, [this] { setEnabled(false); });
    connect(tasks, &TaskMgr::taskStoped, this, [this] { setEnabled(true); });
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this] { QTimer::singleShot(0, this, [this] { adjustSize(); }); });
    connect(ui, &UiStateMgr::machineIdChanged, this, &SupportDlg::updateSetExtruderBtn);
    connect(ui, &UiStateMgr::uiModeChanged, this,
            [this](int mode, int lastMode) { onUiModeChanged(mode, lastMode); });
}

void SupportDlg::loadConfig() {
    // Set so that confirmTypeChange asks nothing while the stored type is loaded.
    m_syncing = true;
    (cfg().type != 0 ? m_linearBtn : m_treeBtn)->setChecked(true);
    // The rows of the stored type, even when the button was already checked.
    onSupportTypeToggled(true);
    m_syncing = false;
    // Each setValue emits valueChanged, which writes the box's value back into cfg(), clamped to
    // its range; e.g. a stored overhang of 90 comes back as 85.
    const CfgSupport values = cfg();
    for (int i = 0; i < RowCount; ++i) {
        m_boxes[i]->setValue(values.*kRows[i].field);
    }
    m_touchBox->setChecked(values.touchPlatOnly);
}

bool SupportDlg::confirmTypeChange(QObject* button) {
    GraphMgr* graph = GraphMgr::instance();
    // Nothing needs asking when the panel is following the scene or the scene has no supports.
    if (m_syncing || graph->getModelSupportCnt() == 0) {
        return true;
    }
    const bool sceneTree = graph->getCurrentSupportType() == 0;
    // Asks only when the chosen type differs from the scene's, e.g. tree supports in the scene (0)
    // and linear pressed: false != true.
    if ((button == m_treeBtn) != sceneTree) {
        const int answer = MsgBox::question(mainWnd(), TextMgr::get(TextId::TitleInformation),
                                            TextMgr::get(TextId::MsgDifferentTypesSupportsCannot));
        if (answer == QMessageBox::No) {
            return false;
        }
        // On Yes, the scene's supports are removed before the type switches.
        graph->removeModelSupport(true);
    }
    return true;
}

void SupportDlg::onSupportTypeToggled(bool checked) {
    // sender() is null on the direct call from loadConfig; the checked button then stands in as
    // the source.
    QObject* from = sender() ? sender() : (m_treeBtn->isChecked() ? m_treeBtn : m_linearBtn);
    // The button being unchecked sends toggled(false) and is ignored; only the newly checked one
    // acts.
    if (!checked || (from != m_treeBtn && from != m_linearBtn)) {
        return;
    }
    // Every user change of the type asks, whether by mouse or keyboard; a
    // refused change puts the other button back.
    if (!confirmTypeChange(from)) {
        // Checking the other button re-enters this slot with that button as sender. m_syncing lets
        // it pass without asking, so cfg().type and the rows follow the restored type.
        m_syncing = true;
        (from == m_treeBtn ? m_linearBtn : m_treeBtn)->setChecked(true);
        m_syncing = false;
        return;
    }
    const bool tree = from == m_treeBtn;
    // Stored as 0 for tree and 1 for linear.
    cfg().type = tree ? 0 : 1;
    for (Row r : {PostDiameter, BaseDiameter, BaseHeight}) {
        m_labels[r]->setVisible(tree);
        m_boxes[r]->setVisible(tree);
    }
    m_labels[PillarSize]->setVisible(!tree);
    m_boxes[PillarSize]->setVisible(!tree);
    // The rows' grid learns of the rows shown and hidden from the event
    // loop: measured before, the panel would keep room for the rows just
    // hidden, and its separator lines would take that room as grey bars.
    for (int i = 0; i < layout()->count(); ++i) {
        // Only nested layouts (the grid and the manual row) return non-null here, and each is
        // invalidated so the next adjustSize measures the current visibility.
        if (QLayout* inner = layout()->itemAt(i)->layout()) {
            inner->invalidate();
        }
    }
    adjustSize();
}

void SupportDlg::onEditModeTollged(bool checked) {
    QPushButton* edits[] = {m_addBtn, m_delBtn, m_extruderBtn};
    if (checked) {
        for (QPushButton* b : edits) {
            if (b != sender() && b->isChecked()) {
                // Blocked so that unchecking the others does not re-enter this slot.
                const QSignalBlocker block(b);
                b->setChecked(false);
            }
        }
    }
    SupportEditMode mode = SupportNone;
    // The index is cast straight to SupportEditMode, so add, delete and extruder must be the
    // enum's values 0, 1 and 2; with none checked the mode stays SupportNone.
    for (int i = 0; i < 3; ++i) {
        if (edits[i]->isChecked()) {
            mode = SupportEditMode(i);
        }
    }
    UiStateMgr::instance()->setSupportEditMode(mode, this);
}

void SupportDlg::updateSetExtruderBtn() {
    const DatMachine* machine = UiStateMgr::instance()->machine();
    // Offered only for a dual-extruder machine while the frame mode is 0.
    const bool offered =
        machine && machine->dualExtruder && int(GraphMgr::instance()->getFrameMode()) == 0;
    if (!offered && m_extruderBtn->isChecked()) {
        // The uncheck emits toggled and resets the edit mode, so a hidden button leaves no click
        // mode active.
        m_extruderBtn->setChecked(false);
    }
    m_extruderBtn->setVisible(offered);
    m_extruderBtn->setEnabled(offered);
}

namespace {

// What "Auto Supports" or "Clear Supports" acts on, taken when it is
// pressed: the picked models outside the click modes, else all models.
GraphMgr::Models supportTargets() {
    GraphMgr* graph = GraphMgr::instance();
    GraphMgr::Models models;
    // In a click mode the picks belong to the editing, so all models are taken.
    if (UiStateMgr::instance()->supportEditMode() == SupportNone &&
        graph->getPickedModelCnt() > 0) {
        graph->getPickedModelList(models);
    } else {
        graph->getModelList(models);
    }
    return models;
}

void generateSupports(const GraphMgr::Models& models, const CfgSupport& values) {
    CommandRefusal::startTask(mainWnd(), &SupportDlg::supportTask(),
                              [&] { SupportDlg::supportTask().setArgs(models, values); });
}

} // namespace

void SupportDlg::onAutoSupport() {
    // The panel greys while a task runs; a press that came first is carried
    // out once the task has ended, for the models and with the values of the
    // press.
    const CommandRefusal::Chosen chosen{supportTargets(), TextId::ToolAutoSupports};
    // Copied at the press, so later edits to the boxes do not reach this generation.
    const CfgSupport values = cfg();
    CommandRefusal::runWhenIdle(
        mainWnd(), "auto supports", chosen,
        [this, chosen, values] {
            const GraphMgr::Models& models = chosen.models;
            int supports = 0;
            {
                // The support count is taken while the PickScope over models is alive; the scope
                // ends before any generation starts.
                const GraphMgr::PickScope shown(models);
                supports = GraphMgr::instance()->getPickedModelSupportCnt();
            }
            // The models have no supports, so generation starts without a question.
            if (supports == 0) {
                generateSupports(models, values);
                return;
            }
            // The supports stay unless the new generation can start right
            // after the answer; a task that started meanwhile holds both back.
            CommandRefusal::askWhenIdle(
                mainWnd(), "auto supports", chosen,
                [] {
                    // Only Yes goes on; any other answer leaves the supports and starts nothing.
                    return MsgBox::question(mainWnd(), TextMgr::get(TextId::TitleInformation),
                                            TextMgr::get(TextId::MsgAutoSupportsDeleteCurrent)) ==
                           QMessageBox::Yes;
                },
                [models, values] {
                    {
                        const GraphMgr::PickScope shown(models);
                        // Removes the old supports of the same models, then generates with the
                        // values from the press.
                        GraphMgr::instance()->removePickedModelSupport(true);
                    }
                    generateSupports(models, values);
                },
                this);
        },
        nullptr, this);
}

void SupportDlg::onClearSupport() {
    // Targets are taken at the press, not when the removal runs.
    const GraphMgr::Models models = supportTargets();
    CommandRefusal::runWhenIdle(mainWnd(), "clear supports", {models, TextId::ToolClearSupports},
                                [models] {
                                    const GraphMgr::PickScope shown(models);
                                    GraphMgr::instance()->removePickedModelSupport(true);
                                });
}

void SupportDlg::syncSupportType() {
    m_syncing = true;
    (GraphMgr::instance()->getCurrentSupportType() != 0 ? m_linearBtn : m_treeBtn)
        ->setChecked(true);
    m_syncing = false;
}

void SupportDlg::onUiModeChanged(int, int lastMode) {
    // Only leaving support mode writes the settings out; edits before that change only the
    // settings held in memory.
    if (lastMode == UiModeSupport) {
        ConfigMgr::syncSupport();
    }
}

void SupportDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
        // Resized from the event loop after the new texts are set.
        QTimer::singleShot(0, this, [this] { adjustSize(); });
    }
    OverlayTitleWgt::changeEvent(event);
}

void SupportDlg::showEvent(QShowEvent* event) {
    // The panel is fitted to its contents each time it is shown.
    adjustSize();
    OverlayTitleWgt::showEvent(event);
}
