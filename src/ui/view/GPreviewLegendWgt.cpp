/*
 * Shows the colour key for the current G-code render mode: a title over a column of GColorItem
 * rows. GraphMgr's render-mode signal drives onGcodeRenderModeChanged, which sets each row's
 * visibility and colour and then calls translate for the texts. In height mode the texts come from
 * the loaded file's layer-height range, and the rounded scale is written back to GraphMgr so that
 * the renderer colours by the same bounds. A finished load refreshes that range while height mode
 * is on.
 */
#include "src/ui/view/GPreviewLegendWgt.h"

#include "graph/src/GcodeRenderMode.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/view/GColorItem.h"
#include "src/ui/view/GcodePanelRules.h"

#include <QEvent>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <typeinfo>

namespace {

// Compared with int(graph::GcodeRenderMode), so the numbering must follow that enum. Any other
// value only updates m_mode.
enum Mode { Structure = 0, Extruder = 1, Height = 2, Speed = 3 };

struct Entry {
    TextId text;
    const char* color;
};

// The key's own order: brim before raft, the wiping tower before the wall.
const Entry kStructure[] = {
    {TextId::GcodeInfill, "#ffd510"},      {TextId::GcodeSolidFill, "#f47300"},
    {TextId::GcodeBridge, "#f40000"},      {TextId::GcodeInnerShell, "#0f9f00"},
    {TextId::GcodeOuterShell, "#fbb992"},  {TextId::GcodeSupports, "#188690"},
    {TextId::GcodeBrim, "#457cfa"},        {TextId::GcodeRaft, "#540b67"},
    {TextId::GcodeWipingTower, "#958d4a"}, {TextId::GcodeWall, "#a9a9a9"},
    {TextId::GcodeTravel, "#1f148d"},      {TextId::GcodeRetraction, "#e43600"},
    {TextId::GcodeOthers, "#8b2222"},
};

const Entry kExtruder[] = {
    {TextId::SetLeftExtruder, "#21b128"},
    {TextId::SetRightExtruder, "#d9af00"},
};

// Fastest or highest at the top, for both scales.
const char* const kScaleColors[] = {"#e93700", "#e97300", "#e9aa00", "#e9e600",
                                    "#a4e900", "#58dc00", "#00c000", "#00c063",
                                    "#00c0ac", "#007fe1", "#005fe1"};
// Paired by index with kScaleColors; both hold kScaleItems entries.
const char* const kSpeeds[] = {"150", "135", "120", "105", "90", "75", "60", "45", "30", "15", "1"};

constexpr int kScaleItems = 11;

} // namespace

// The initial mode goes through the same handler as the signal, after setupLayout, so the items
// are already in the layout.
GPreviewLegendWgt::GPreviewLegendWgt(QWidget* parent)
    : OverlayGBaseWgt(parent), m_titleLbl(new QLabel) {
    m_titleLbl->setObjectName("title");
    for (auto& item : m_items)
        item = new GColorItem(nullptr);
    const int mode = int(GraphMgr::instance()->getGcodeRenderMode());
    setupLayout();
    connectEvent();
    onGcodeRenderModeChanged(mode);
}

void GPreviewLegendWgt::setupLayout() {
    const int m = shadowRadius();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(m + 16, m + 16, m + 16, m + 16);
    box->setSpacing(8);
    box->addWidget(m_titleLbl);
    // A fixed extra gap between the title and the first row.
    box->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Minimum));
    for (GColorItem* item : m_items)
        box->addWidget(item);
}

void GPreviewLegendWgt::connectEvent() {
    connect(GraphMgr::instance(), &GraphMgr::gcodeRenderModeChanged, this,
            [this](graph::GcodeRenderMode mode) { onGcodeRenderModeChanged(int(mode)); });
    connect(TaskMgr::instance(), &TaskMgr::taskFinished, this, &GPreviewLegendWgt::onTaskFinished);
    connect(UiStateMgr::instance(), &UiStateMgr::fontSizeChanged, this, [this] { adjustSize(); });
}

void GPreviewLegendWgt::onGcodeRenderModeChanged(int mode) {
    m_mode = mode;
    switch (mode) {
    case Height:
    case Speed:
        // Both scales show the first kScaleItems rows and hide the rest.
        for (int i = 0; i < kItems; ++i) {
            m_items[i]->setVisible(i < kScaleItems);
            if (i < kScaleItems)
                m_items[i]->setColor(kScaleColors[i]);
        }
        break;
    case Extruder:
        // Only the first two rows are shown, left extruder then right.
        for (int i = 0; i < kItems; ++i)
            m_items[i]->setVisible(i < 2);
        for (int i = 0; i < 2; ++i)
            m_items[i]->setColor(kExtruder[i].color);
        break;
    case Structure:
        // Indexes kStructure by every item, so kItems must not exceed its 13 entries.
        for (int i = 0; i < kItems; ++i) {
            m_items[i]->setVisible(true);
            m_items[i]->setColor(kStructure[i].color);
        }
        break;
    default:
        break;
    }
    // Texts depend on m_mode, so they are set only after the mode is stored.
    translate();
}

void GPreviewLegendWgt::translate() {
    switch (m_mode) {
    case Structure:
        m_titleLbl->setText(TextMgr::get(TextId::GcodeStructure));
        for (int i = 0; i < kItems; ++i)
            m_items[i]->setText(TextMgr::get(kStructure[i].text));
        break;
    case Extruder:
        m_titleLbl->setText(TextMgr::get(TextId::GcodeExtruder));
        for (int i = 0; i < 2; ++i)
            m_items[i]->setText(TextMgr::get(kExtruder[i].text));
        break;
    case Speed:
        m_titleLbl->setText(TextMgr::get(TextId::GcodeSpeed) + "(mm/s)");
        for (int i = 0; i < kScaleItems; ++i)
            m_items[i]->setText(kSpeeds[i]);
        break;
    case Height:
        m_titleLbl->setText(TextMgr::get(TextId::SetVariableLayerHeight) + "(mm)");
        updateLayerHeight();
        break;
    default:
        break;
    }
    QMetaObject::invokeMethod(this, "adjustSize", Qt::QueuedConnection);
}

void GPreviewLegendWgt::updateLayerHeight() {
    float minimum = 0;
    float maximum = 0;
    GraphMgr* graph = GraphMgr::instance();
    // Without a loaded file the previous labels and the renderer's range stay in place.
    if (!graph->getGcodeHeightRange(minimum, maximum))
        return; // nothing loaded: the key and the renderer keep their scale
    // The rounded scale, not the raw range, goes back to the renderer, so its colours line up with
    // the labels shown.
    const gcodepanel::HeightScale scale = gcodepanel::heightScale(minimum, maximum);
    for (int i = 0; i < kScaleItems; ++i)
        m_items[i]->setText(scale.texts[i]);
    graph->setGcodeHeightRange(scale.minimum, scale.maximum);
}

void GPreviewLegendWgt::onTaskFinished(TaskBase* task) {
    // Only height mode depends on the file; the other modes' texts are fixed.
    if (task && typeid(*task) == typeid(TaskLoadFile) && m_mode == Height)
        updateLayerHeight();
}

void GPreviewLegendWgt::showEvent(QShowEvent* event) {
    adjustSize();
    QWidget::showEvent(event);
}

void GPreviewLegendWgt::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}
