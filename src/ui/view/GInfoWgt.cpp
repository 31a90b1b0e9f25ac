/*
 * Builds the summary card of the G-code preview: file name, print time and filament per extruder,
 * a checkable "more" button, and a GInfoDetailWgt below it that the button opens. A finished
 * TaskLoadFile records whether the file was X3G and whether its name comes from the project.
 * updateWidgets then re-reads GraphMgr's estimates and comment values and passes the per-extruder
 * flags to the detail widget. The detail widget's answer decides whether the button is enabled.
 * Font size, theme and UI mode changes arrive from UiStateMgr. paintEvent draws the main part and
 * the open detail as two rounded cards joined by a small arrow, with one drop shadow around both.
 */
#include "src/ui/view/GInfoWgt.h"

#include "gcode/src/GcodeCommentValue.h"
#include "src/back/DatMachine.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/DropShadowProc.h"
#include "src/ui/view/GInfoDetailWgt.h"
#include "src/ui/view/GcodePanelRules.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>
#include <QVBoxLayout>

#include <typeinfo>

namespace {

// Filament lengths at or below this count as unused, which hides that extruder's row.
constexpr float kTiny = 0.000001f;
// The widest a value may grow at the small font size; at the larger ones in
// proportion to the column, so that a time such as "8 Stunden 15 Minuten"
// that fits at the small size fits at every size.
constexpr int kValueWidth = 200;

const DatMachine* machine() {
    return UiStateMgr::instance()->machine();
}

// Any dark theme gets the dark background and the _dark icon variants, while the hover and press
// icons are shared. Square top corners let the button sit flush under the grid as the card's
// bottom edge.
QString moreButtonStyle(bool dark) {
    const QString tone = dark ? "dark" : "light";
    return QString("QPushButton{border:none; background-color:%1;"
                   " border-top-left-radius:0px; border-top-right-radius:0px;"
                   " border-bottom-left-radius:4px; border-bottom-right-radius:4px;"
                   " image:url(:/gcode_moreinfo_%2);}"
                   "QPushButton:hover{image:url(:/gcode_moreinfo_hover);}"
                   "QPushButton:pressed,QPushButton:checked{image:url(:/gcode_moreinfo_press);}"
                   "QPushButton:disabled{image:url(:/gcode_moreinfo_disable_%2);}"
                   "QPushButton:checked{image:url(:/gcode_moreinfo_checked_%2);}"
                   "QPushButton:checked:hover{image:url(:/gcode_moreinfo_checked_hover);}"
                   "QPushButton:checked:pressed{image:url(:/gcode_moreinfo_checked_press);}"
                   "QPushButton:checked:disabled{image:url(:/gcode_moreinfo_checked_disable_%2);}")
        .arg(dark ? "#3d456b" : "#f5f5f5")
        .arg(tone);
}

// Case-insensitive, so "PART.GCODE" matches ".gcode".
bool endsWithAny(const QString& path, std::initializer_list<const char*> suffixes) {
    for (const char* suffix : suffixes) {
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

// The detail widget starts with no parent and becomes a child once setupLayout adds it to this
// widget's layout. The two handlers at the end apply the current font size and theme once, without
// waiting for a change signal.
GInfoWgt::GInfoWgt(QWidget* parent)
    : OverlayGBaseWgt(parent), m_moreBtn(new QPushButton), m_detail(new GInfoDetailWgt(nullptr)) {
    for (int i = 0; i < RowCount; ++i) {
        m_keys[i] = new QLabel;
        m_values[i] = new QLabel;
    }
    m_moreBtn->setCheckable(true);
    m_moreBtn->setObjectName("more");
    m_detail->hide();
    setupLayout();
    connectEvent();
    translate();
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
    onUiThemeTypeChanged(UiStateMgr::instance()->uiThemeType());
}

void GInfoWgt::setupLayout() {
    auto* grid = new QGridLayout;
    for (int i = 0; i < RowCount; ++i) {
        grid->addWidget(m_keys[i], i, 0);
        grid->addWidget(m_values[i], i, 1);
    }
    grid->setContentsMargins(20, 16, 20, 20);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(10);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    inner->addLayout(grid);
    inner->addWidget(m_moreBtn);
    // The outer margin equals the shadow radius, leaving paintEvent room to draw the shadow. The
    // spacing of 10 is the gap that mainPartBottom and paintEvent subtract.
    const int m = shadowRadius();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(m, m, m, m);
    box->setSpacing(10);
    box->addLayout(inner);
    box->addWidget(m_detail);
}

void GInfoWgt::connectEvent() {
    connect(m_moreBtn, &QPushButton::toggled, this, &GInfoWgt::onMoreBtnToggled);
    connect(TaskMgr::instance(), &TaskMgr::taskFinished, this, &GInfoWgt::onTaskFinished);
    auto* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this, [this](int size) { onFontSizeChanged(size); });
    connect(ui, &UiStateMgr::uiModeChanged, this, [this](int mode) { onUiModeChanged(mode); });
    connect(ui, &UiStateMgr::uiThemeTypeChanged, this,
            [this](int theme) { onUiThemeTypeChanged(theme); });
}

void GInfoWgt::translate() {
    const DatMachine* m = machine();
    m_keys[FileName]->setText(TextMgr::getAppendColon(TextId::GcodeSliceFileName));
    m_keys[PrintTime]->setText(TextMgr::getAppendColon(TextId::PrintEstimatedPrintTime));
    m_keys[MaterialRight]->setText(TextMgr::getAppendColon(m && m->dualExtruder
                                                               ? TextId::PrintEstimatedMaterialRight
                                                               : TextId::PrintEstimatedMaterial));
    m_keys[MaterialLeft]->setText(TextMgr::getAppendColon(TextId::PrintEstimatedMaterialLeft));
    if (UiStateMgr::instance()->uiMode() == UiModeGcode)
        updateWidgets();
}

// Open: the main card ends 10 pixels, the layout spacing, above the detail. Closed: it ends at the
// widget's bottom less the shadow margin. Adding y() converts either value to the parent's
// coordinates.
int GInfoWgt::mainPartBottom() const {
    if (m_moreBtn->isChecked())
        return y() + m_detail->y() - 10;
    return y() + height() - shadowRadius();
}

bool GInfoWgt::isDetailShown() const {
    return m_moreBtn->isChecked();
}

void GInfoWgt::onTaskFinished(TaskBase* task) {
    if (!task || typeid(*task) != typeid(TaskLoadFile))
        return;
    const auto* load = static_cast<const TaskLoadFile*>(task);
    // A task handed no files changed nothing here.
    if (load->files().isEmpty())
        return;
    // Only the first file decides the kind.
    const QString& path = load->files().front();
    if (endsWithAny(path, {".x3g"})) {
        // The details are open while the button is checked, on screen or not.
        if (m_moreBtn->isChecked())
            m_moreBtn->toggle();
        m_moreBtn->setEnabled(false);
        m_x3g = true;
    } else if (endsWithAny(path, {".g", ".gx", ".gcode"})) {
        m_moreBtn->setEnabled(true);
        m_x3g = false;
    } else {
        return;
    }
    // When set, updateGcodeName shows the project name instead of the G-code file's name.
    m_sliceResult = load->useSceneName();
    updateWidgets();
}

void GInfoWgt::updateGcodeName() {
    GraphMgr* graph = GraphMgr::instance();
    const QString name = m_sliceResult ? graph->getProjectName() : graph->getGcodeFileName();
    // Elided in the middle to 190 pixels, which keeps both the start of the name and its
    // extension.
    m_values[FileName]->setText(
        fontMetrics().elidedText(QFileInfo(name).fileName(), Qt::ElideMiddle, 190));
}

void GInfoWgt::updateWidgets() {
    updateGcodeName();
    GraphMgr* graph = GraphMgr::instance();
    graph::GcodeCommentValue c;
    graph->getGcodeCommentValue(c);
    const DatMachine* m = machine();
    float minutes = 0, right = 0, left = 0;
    graph->getGcodeEstimated(minutes, right, left, m && m->independentX ? 6.0f : 0.0f);

    using gcodepanel::calcWeight;
    using gcodepanel::decodeFileText;
    // The length is scaled by the file's filament cross-section area before calcWeight gets it,
    // together with the material name and density that the file declares.
    const float rightWeight = calcWeight(
        right * c.filamentArea0, decodeFileText(c.rightExtruderMaterial), c.rightMaterialDensity);
    const float leftWeight = calcWeight(
        left * c.filamentArea1, decodeFileText(c.leftExtruderMaterial), c.leftMaterialDensity);
    const bool hasRight = right > kTiny;
    const bool hasLeft = left > kTiny;
    // The text is written only when the extruder was used; a hidden row keeps its old text.
    if (hasRight)
        m_values[MaterialRight]->setText(gcodepanel::filamentText(rightWeight, right));
    m_keys[MaterialRight]->setVisible(hasRight);
    m_values[MaterialRight]->setVisible(hasRight);
    // The detail widget must learn both flags before updateLblVisible below, because its
    // per-extruder rows depend on them.
    m_detail->setRightVisible(hasRight);
    if (hasLeft)
        m_values[MaterialLeft]->setText(gcodepanel::filamentText(leftWeight, left));
    m_keys[MaterialLeft]->setVisible(hasLeft);
    m_values[MaterialLeft]->setVisible(hasLeft);
    m_detail->setLeftVisible(hasLeft);

    // An X3G job has no comment values: its details stay closed.
    m_moreBtn->setEnabled(!m_x3g && m_detail->updateLblVisible());
    // The key gets a per-side name on a dual-extruder machine or when the left extruder was used.
    m_keys[MaterialRight]->setText(TextMgr::getAppendColon((m && m->dualExtruder) || hasLeft
                                                               ? TextId::PrintEstimatedMaterialRight
                                                               : TextId::PrintEstimatedMaterial));
    updateEstimateTime(minutes);
    // Queued, so the resize runs from the event loop after this call returns and all the new texts
    // are in place.
    QMetaObject::invokeMethod(this, "adjustSize", Qt::QueuedConnection);
}

void GInfoWgt::updateEstimateTime(float minutes) {
    m_values[PrintTime]->setText(gcodepanel::estimateTimeText(minutes));
}

// Emitted on opening and on closing alike.
void GInfoWgt::onMoreBtnToggled(bool checked) {
    m_detail->setVisible(checked);
    QMetaObject::invokeMethod(this, "adjustSize", Qt::QueuedConnection);
    emit detailShown();
}

// Leaving G-code mode closes the details. setChecked emits toggled, so onMoreBtnToggled hides the
// detail widget.
void GInfoWgt::onUiModeChanged(int mode) {
    if (mode == UiModeGcode)
        updateWidgets();
    else if (m_moreBtn->isChecked())
        m_moreBtn->setChecked(false);
}

// The value width scales with the column: if the column at this size is 1.5 times the size-0
// column, the cap grows from 200 to 300 pixels.
void GInfoWgt::onFontSizeChanged(int size) {
    m_moreBtn->setFixedHeight(foldButtonHeight(size));
    setMinimumWidth(columnWidth(size) + 2 * shadowRadius());
    for (QLabel* value : m_values)
        value->setMaximumWidth(kValueWidth * columnWidth(size) / columnWidth(0));
    updateWidgets();
}

void GInfoWgt::onUiThemeTypeChanged(int theme) {
    m_moreBtn->setStyleSheet(moreButtonStyle(theme != 0));
}

// Draws into a transparent pixmap first so that DropShadowProc can shadow the combined shape.
// Example: at height 500, shadow 10 and detail height 200, the main card is 500 - 200 - 20 - 10 =
// 270 high. The arrow is 12 wide and 6 high, centred on the detail's top edge and pointing up.
void GInfoWgt::paintEvent(QPaintEvent*) {
    const int m = shadowRadius();
    QPixmap picture(size());
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setPen(Qt::NoPen);
        p.setBrush(backgroundColor());
        if (!m_detail->isVisible()) {
            p.drawRoundedRect(rect().adjusted(m, m, -m, -m), 4, 4);
        } else {
            const QRect detail = m_detail->geometry();
            p.drawRoundedRect(detail, 4, 4);
            p.drawRoundedRect(QRect(m, m, width() - 2 * m, height() - detail.height() - 2 * m - 10),
                              4, 4);
            const int centre = detail.center().x();
            const int top = detail.top();
            p.drawPolygon(QPolygon(
                {QPoint(centre - 6, top), QPoint(centre, top - 6), QPoint(centre + 6, top)}));
        }
    }
    QPainter painter(this);
    DropShadowProc::drawWithDropShadow(painter, picture, m, shadowColor());
}

// Sizing before the base show means the first frame already fits its contents.
void GInfoWgt::showEvent(QShowEvent* event) {
    adjustSize();
    QWidget::showEvent(event);
}

void GInfoWgt::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}
