/*
 * Builds the G-code preview's control panel: a colouring combo, three visibility check boxes, and
 * a layer row and a step row that each pair a number box with a slider. Each user change goes
 * straight to the GraphMgr facade. When a G-code load finishes, onTaskFinished fills in the file
 * name and the layer range, then replays every control's current setting to the facade. A layer
 * change runs through updateLayerValue, which then resets the step row to the new layer's full
 * item count through updateStep. Values set from code are written under QSignalBlocker, so they do
 * not re-enter the change slots.
 */
#include "src/ui/view/GPreviewWgt.h"

#include "graph/src/GcodeRenderMode.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/view/GComboBox.h"
#include "src/ui/view/GcodePanelRules.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <typeinfo>

namespace {

// Pixel sizes of the panel's controls for one font size, one row of the table in sizesFor.
struct Sizes {
    int panelHeight; // without the shadow margins
    int comboWidth, controlHeight, checkHeight;
    int captionWidth, spinWidth, sliderWidth;
};

// Font sizes 0 and 1 pick their own rows; any other value, negative or above 2, gets the last row,
// so the index never leaves the three-entry table.
const Sizes& sizesFor(int fontSize) {
    static const Sizes sizes[] = {
        {115, 136, 22, 18, 42, 136, 152},
        {130, 160, 24, 20, 50, 160, 180},
        {160, 200, 30, 24, 65, 200, 234},
    };
    return sizes[fontSize == 0 || fontSize == 1 ? fontSize : 2];
}

} // namespace

GPreviewWgt::GPreviewWgt(QWidget* parent)
    : OverlayGBaseWgt(parent), m_modeCmb(new GComboBox), m_curLayerOnlyChk(new QCheckBox),
      m_retractionChk(new QCheckBox), m_travelChk(new QCheckBox), m_fileNameLbl(new QLabel),
      m_layerLbl(new QLabel), m_layerSpb(new IntNumberBox), m_layerSld(new QSlider),
      m_stepLbl(new QLabel), m_stepSpb(new IntNumberBox), m_stepSld(new QSlider) {
    // Order matters: translate names the combo items initialize added, and the sizes are applied
    // once the layout holds the widgets.
    initialize();
    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
}

void GPreviewWgt::initialize() {
    // Item i carries the render mode of kRenderModeItems[i] as its data; translate relies on that
    // index match to set the texts, which start empty.
    for (const auto& item : gcodepanel::kRenderModeItems)
        m_modeCmb->addItem(QString(), item.mode);
    m_modeCmb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_layerSld->setOrientation(Qt::Horizontal);
    m_stepSld->setOrientation(Qt::Horizontal);
    // With nothing loaded, both rows read 0 over a 0..0 range.
    m_layerSpb->setRange(0, 0);
    m_layerSld->setRange(0, 0);
    m_stepSpb->setRange(0, 0);
    m_stepSld->setRange(0, 0);
    m_modeCmb->setObjectName("renderMode");
    m_curLayerOnlyChk->setObjectName("currentLayerOnly");
    m_retractionChk->setObjectName("retraction");
    m_travelChk->setObjectName("travel");
    m_fileNameLbl->setObjectName("fileName");
    m_layerSpb->setObjectName("layerSpin");
    // Its suffix is the shown layer's height, not a unit.
    m_layerSpb->setSuffixDescribesValue(true);
    m_layerSld->setObjectName("layerSlider");
    m_stepSpb->setObjectName("stepSpin");
    m_stepSld->setObjectName("stepSlider");
}

void GPreviewWgt::translate() {
    for (int i = 0; i < m_modeCmb->count(); ++i)
        m_modeCmb->setItemText(i, TextMgr::get(TextId(gcodepanel::kRenderModeItems[i].textId)));
    m_curLayerOnlyChk->setText(TextMgr::get(TextId::GcodeOnlyCurrentLayer));
    m_retractionChk->setText(TextMgr::get(TextId::GcodeRetraction));
    m_travelChk->setText(TextMgr::get(TextId::GcodeTravel));
    m_layerLbl->setText(TextMgr::get(TextId::GcodeLayers) + " :");
    m_stepLbl->setText(TextMgr::get(TextId::GcodeSteps) + " :");
}

void GPreviewWgt::setupLayout() {
    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(m_modeCmb);
    left->addSpacing(8);
    left->addWidget(m_curLayerOnlyChk);
    left->addWidget(m_retractionChk);
    left->addWidget(m_travelChk);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFixedWidth(1);
    line->setStyleSheet("background:#232732;");

    auto* layerRow = new QHBoxLayout;
    layerRow->addWidget(m_layerLbl);
    layerRow->addWidget(m_layerSpb);
    layerRow->addWidget(m_layerSld);
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(m_stepLbl);
    stepRow->addWidget(m_stepSpb);
    stepRow->addWidget(m_stepSld);
    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(m_fileNameLbl);
    right->addLayout(layerRow);
    right->addLayout(stepRow);

    // The shadow radius is added to every margin, so the drawn shadow lies outside the controls.
    const int m = shadowRadius();
    auto* box = new QHBoxLayout(this);
    box->setSpacing(24);
    box->setContentsMargins(m + 24, m + 20, m + 24, m + 20);
    box->addLayout(left);
    box->addWidget(line);
    box->addLayout(right);
}

void GPreviewWgt::connectEvent() {
    // Each row's number box and slider share one slot, which tells them apart by sender().
    connect(m_modeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GPreviewWgt::onShowModeChanged);
    connect(m_curLayerOnlyChk, &QCheckBox::stateChanged, this, &GPreviewWgt::onCurLayerOnlyChanged);
    connect(m_retractionChk, &QCheckBox::stateChanged, this, &GPreviewWgt::onRetractionChanged);
    connect(m_travelChk, &QCheckBox::stateChanged, this, &GPreviewWgt::onTravelChanged);
    connect(m_layerSpb, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &GPreviewWgt::onLayerChanged);
    connect(m_layerSld, &QSlider::valueChanged, this, &GPreviewWgt::onLayerChanged);
    connect(m_stepSpb, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &GPreviewWgt::onStepChanged);
    connect(m_stepSld, &QSlider::valueChanged, this, &GPreviewWgt::onStepChanged);
    connect(TaskMgr::instance(), &TaskMgr::taskFinished, this, &GPreviewWgt::onTaskFinished);
    auto* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this, [this](int size) { onFontSizeChanged(size); });
    connect(ui, &UiStateMgr::uiModeChanged, this, [this](int mode) { onUiModeChanged(mode); });
}

// adjustSize is requested through the event queue, so it runs after the current handler returns
// and the new sizes or texts are in place.
void GPreviewWgt::adjustLater() {
    QMetaObject::invokeMethod(this, "adjustSize", Qt::QueuedConnection);
}

void GPreviewWgt::onFontSizeChanged(int size) {
    const Sizes& s = sizesFor(size);
    const int m = shadowRadius();
    // For example, font size 1 and a shadow radius r give a fixed height of 2r + 130.
    setFixedHeight(2 * m + s.panelHeight);
    m_modeCmb->setMinimumWidth(s.comboWidth);
    m_modeCmb->setFixedHeight(s.controlHeight);
    for (QCheckBox* check : {m_curLayerOnlyChk, m_retractionChk, m_travelChk})
        check->setFixedHeight(s.checkHeight);
    m_fileNameLbl->setFixedHeight(s.controlHeight);
    for (QLabel* caption : {m_layerLbl, m_stepLbl})
        caption->setMinimumSize(s.captionWidth, s.controlHeight);
    for (QSpinBox* spin : {m_layerSpb, m_stepSpb})
        spin->setFixedSize(s.spinWidth, s.controlHeight);
    for (QSlider* slider : {m_layerSld, m_stepSld})
        slider->setFixedSize(s.sliderWidth, s.controlHeight);
    adjustLater();
}

void GPreviewWgt::onShowModeChanged() {
    GraphMgr::instance()->setGcodeRenderMode(
        graph::GcodeRenderMode(m_modeCmb->currentData().toInt()));
}

void GPreviewWgt::onCurLayerOnlyChanged() {
    GraphMgr::instance()->setGcodeCurrentLayerOnly(m_curLayerOnlyChk->isChecked());
}

void GPreviewWgt::onRetractionChanged() {
    GraphMgr::instance()->setGcodeRetractionVisible(m_retractionChk->isChecked());
}

void GPreviewWgt::onTravelChanged() {
    GraphMgr::instance()->setGcodeTravelVisible(m_travelChk->isChecked());
}

void GPreviewWgt::onTaskFinished(TaskBase* task) {
    // typeid matches only an exact TaskLoadFile, not a subclass; a null task is ignored.
    if (!task || typeid(*task) != typeid(TaskLoadFile))
        return;
    const auto* load = static_cast<const TaskLoadFile*>(task);
    // A task handed no files loaded nothing the panel could show.
    if (load->files().isEmpty())
        return;
    GraphMgr* graph = GraphMgr::instance();
    // Only the first file's lower-cased suffix is checked against the three G-code suffix lists.
    const QStringList suffixes =
        graph->getGcodeExtList() + graph->getXGcodeExtList() + graph->getX3gExtList();
    if (!suffixes.contains(QFileInfo(load->files().front()).suffix().toLower()))
        return; // a model or a project
    const QStringList& names = load->showNames();
    // The first show name wins; without one, the first file's name is used.
    updateGcodeInfo(names.isEmpty() ? QFileInfo(load->files().front()).fileName() : names.front());
    // The new preview picks up the choices the controls still hold.
    onShowModeChanged();
    onCurLayerOnlyChanged();
    onRetractionChanged();
    onTravelChanged();
}

void GPreviewWgt::updateGcodeInfo(const QString& name) {
    // Elided in the middle to the label's current width with the panel's font.
    m_fileNameLbl->setText(fontMetrics().elidedText(name, Qt::ElideMiddle, m_fileNameLbl->width()));
    const int layers = GraphMgr::instance()->getGcodeLayerCnt();
    {
        const QSignalBlocker spin(m_layerSpb);
        const QSignalBlocker slider(m_layerSld);
        // For example, 120 layers give 1..120; no layers give 0..0.
        const int low = layers != 0 ? 1 : 0;
        m_layerSpb->setRange(low, layers);
        m_layerSld->setRange(low, layers);
    }
    // Starting on the top layer shows the whole print.
    updateLayerValue(layers);
    adjustLater();
}

void GPreviewWgt::updateLayerValue(int layer) {
    GraphMgr* graph = GraphMgr::instance();
    // The layer is set before the height is read, so the height belongs to this layer; a height of
    // 0.2 gives the suffix " / 0.2mm".
    graph->setGcodeCurrentLayer(layer);
    const float height = graph->getGcodeCurrentHeight();
    {
        // Without the blockers, setValue would fire onLayerChanged and call this again.
        const QSignalBlocker slider(m_layerSld);
        const QSignalBlocker spin(m_layerSpb);
        m_layerSld->setValue(layer);
        m_layerSpb->setValue(layer);
        m_layerSpb->setSuffix(QString(" / %1mm").arg(double(height)));
    }
    updateStep();
}

void GPreviewWgt::updateStep() {
    GraphMgr* graph = GraphMgr::instance();
    const int items = graph->getGcodeCurrentLayerItemCount();
    // The step is set to the item count, and both controls get range 0..items at that value, so
    // the whole layer is drawn.
    graph->setGcodeCurrentLayerItem(items);
    const QSignalBlocker slider(m_stepSld);
    const QSignalBlocker spin(m_stepSpb);
    m_stepSld->setRange(0, items);
    m_stepSpb->setRange(0, items);
    m_stepSld->setValue(items);
    m_stepSpb->setValue(items);
}

void GPreviewWgt::onLayerChanged() {
    // Called without a sender, for example directly, it changes nothing.
    if (sender() == m_layerSld)
        updateLayerValue(m_layerSld->value());
    else if (sender() == m_layerSpb)
        updateLayerValue(m_layerSpb->value());
}

void GPreviewWgt::onStepChanged() {
    // The other control is mirrored under a blocker; both share the range from updateStep, so the
    // slider's value is the one passed on.
    if (sender() == m_stepSld) {
        const QSignalBlocker spin(m_stepSpb);
        m_stepSpb->setValue(m_stepSld->value());
    } else if (sender() == m_stepSpb) {
        const QSignalBlocker slider(m_stepSld);
        m_stepSld->setValue(m_stepSpb->value());
    }
    GraphMgr::instance()->setGcodeCurrentLayerItem(m_stepSld->value());
}

void GPreviewWgt::onUiModeChanged(int mode) {
    // Leaving the G-code mode keeps the controls; entering it resets them, and only the controls
    // whose value actually changes emit a signal to the facade.
    if (mode != UiModeGcode)
        return;
    m_modeCmb->setCurrentIndex(0);
    m_curLayerOnlyChk->setChecked(false);
    m_retractionChk->setChecked(false);
    m_travelChk->setChecked(false);
    adjustLater();
}

// A language change renames all texts, which may change the panel's width.
void GPreviewWgt::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
        adjustLater();
    }
    QWidget::changeEvent(event);
}
