/*
 * Lists the G-code lines around the preview's current step, with the current position under them.
 * It creates kRows number and text label pairs up front and lays them out in a grid. fitRows hides
 * trailing rows until the panel's size hint fits the height limit, and updateTexts fills the
 * visible rows through gcodepanel::getGcodeTexts, which also sets the current row. paintEvent
 * draws the rounded background and the band behind the current row into a pixmap, then paints it
 * with a drop shadow. GraphMgr's load and current-G-code signals, font size changes and theme
 * changes each trigger a refresh.
 */
#include "src/ui/view/GTextWgt.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/DropShadowProc.h"
#include "src/ui/view/GcodePanelRules.h"

#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cfloat>

namespace {

// "<font color=...>" spans; the line feed and spaces between parameters and
// comment show as one blank.
QString span(const char* color, const char* placeholder) {
    // span("#999999", "%1") yields <font color="#999999">%1</font>, leaving %1 free for a later
    // arg.
    return QString("<font color=\"%1\">%2</font>").arg(color, placeholder);
}

const char* const kBand = "#0cd89c";

} // namespace

GTextWgt::GTextWgt(QWidget* parent)
    : OverlayGBaseWgt(parent), m_grid(new QGridLayout), m_inner(new QVBoxLayout),
      m_closeBtn(new QPushButton), m_separator(new QWidget), m_titleLbl(new QLabel),
      m_posLbl(new QLabel) {
    // Rows are only hidden and shown afterwards, never created or deleted.
    for (int i = 0; i < kRows; ++i) {
        m_numLbls.push_back(new QLabel);
        m_textLbls.push_back(new QLabel);
    }
    m_closeBtn->setObjectName("close");
    initialize();
    setupLayout();
    connectEvent();
    onFontSizeChanged(UiStateMgr::instance()->fontSize());
    onUiThemeTypeChanged(UiStateMgr::instance()->uiThemeType());
}

void GTextWgt::initialize() {
    for (int i = 0; i < kRows; ++i) {
        m_numLbls[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_numLbls[i]->setStyleSheet("margin:0px; padding:0px;");
        m_textLbls[i]->setStyleSheet("margin:0px; padding:0px;");
    }
    m_separator->setFixedHeight(1);
    m_separator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    m_separator->setAttribute(Qt::WA_StyledBackground);
}

void GTextWgt::setupLayout() {
    m_grid->setVerticalSpacing(2);
    m_grid->setColumnStretch(1, 1);
    for (int i = 0; i < kRows; ++i) {
        m_grid->addWidget(m_numLbls[i], i, 0);
        m_grid->addWidget(m_textLbls[i], i, 1);
    }
    auto* position = new QHBoxLayout;
    position->addWidget(m_titleLbl);
    position->addWidget(m_posLbl);
    position->addStretch();
    m_inner->setContentsMargins(16, 10, 16, 10);
    m_inner->setSpacing(6);
    m_inner->addLayout(m_grid);
    m_inner->addWidget(m_separator);
    m_inner->addLayout(position);
    const int m = shadowRadius();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(m, m, m, m);
    outer->setSpacing(0);
    outer->addWidget(m_closeBtn);
    outer->addLayout(m_inner);
}

void GTextWgt::connectEvent() {
    connect(m_closeBtn, &QPushButton::clicked, this, &QWidget::hide);
    GraphMgr* graph = GraphMgr::instance();
    connect(graph, &GraphMgr::currentGcodeChanged, this, &GTextWgt::onCurrentGcodeChanged);
    connect(graph, &GraphMgr::gcodeLoaded, this, &GTextWgt::onCurrentGcodeChanged);
    auto* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::fontSizeChanged, this, [this](int size) { onFontSizeChanged(size); });
    connect(ui, &UiStateMgr::uiThemeTypeChanged, this,
            [this](int theme) { onUiThemeTypeChanged(theme); });
}

bool GTextWgt::isDark() const {
    return UiStateMgr::instance()->uiThemeType() != 0;
}

void GTextWgt::onCurrentGcodeChanged() {
    GraphMgr* graph = GraphMgr::instance();
    // The binary X3G format has no text lines: keep the rows as they are.
    if (gcodepanel::isX3gSuffix(*graph, QFileInfo(graph->getGcodeFileName()).suffix(),
                                Qt::CaseInsensitive))
        return;
    updateTexts();
    updateCurPos();
}

void GTextWgt::onFontSizeChanged(int size) {
    // The fold button height also serves as the gap between the number and text columns.
    const int step = foldButtonHeight(size);
    m_closeBtn->setFixedHeight(step);
    m_grid->setHorizontalSpacing(step);
    // Width is the column width plus a shadow margin on each side.
    setFixedWidth(columnWidth(size) + 2 * shadowRadius());
    fitRows();
}

void GTextWgt::setHeightLimit(int limit) {
    // An unchanged limit skips the refit.
    if (limit == m_heightLimit)
        return;
    m_heightLimit = limit;
    fitRows();
}

void GTextWgt::fitRows() {
    // Rows are dropped one at a time from the full count. If 12 rows are the first to fit, 12 stay
    // shown; if even kMinRows overflow, kMinRows stay anyway.
    int rows = kRows;
    showRows(rows);
    while (rows > kMinRows && sizeHint().height() > m_heightLimit)
        showRows(--rows);
    // Texts are refetched only when the count changes, since getGcodeTexts is asked for exactly
    // m_rows lines.
    if (rows != m_rows) {
        m_rows = rows;
        updateTexts();
    }
    adjustSize();
}

void GTextWgt::showRows(int rows) {
    for (int i = 0; i < kRows; ++i) {
        m_numLbls[i]->setVisible(i < rows);
        m_textLbls[i]->setVisible(i < rows);
    }
    // The size hint is asked at once, before the layouts hear of the change.
    m_grid->invalidate();
    m_inner->invalidate();
    layout()->invalidate();
}

void GTextWgt::onUiThemeTypeChanged(int theme) {
    const bool dark = theme != 0;
    m_closeBtn->setStyleSheet(
        QString("QPushButton{padding-right:10px; background-color:%1;"
                " border-top-left-radius:4px; border-top-right-radius:4px;"
                " border-bottom-left-radius:0px; border-bottom-right-radius:0px;"
                " image:url(:/gcode_hideGText_%2); image-position:center right;}"
                "QPushButton:hover{image:url(:/gcode_hideGText_hover);}"
                "QPushButton:pressed{image:url(:/gcode_hideGText_press);}")
            .arg(dark ? "#3d456b" : "#f5f5f5", dark ? "dark" : "light"));
    m_separator->setStyleSheet(dark ? "background-color: #20242f;" : "background-color: #e1e2e6;");
    updateTexts();
    updateCurPos();
}

void GTextWgt::getTextFormat(bool current, bool dark, QString& numberFormat, QString& lineFormat) {
    // Parameters are white on the current row or in the dark theme; comments are light green on
    // the current row, grey elsewhere.
    const char* params = current || dark ? "#ffffff" : "#333333";
    const char* comment = current ? "#adf4df" : "#999999";
    numberFormat = span(comment, "%1");
    lineFormat =
        span("#4d88ff", "%1") + span(params, "%2") + "\n               " + span(comment, "%3");
}

void GTextWgt::updateTexts() {
    std::vector<std::string> texts;
    std::vector<int> lines;
    // getGcodeTexts fills one text and one line number per row and sets m_curRow.
    gcodepanel::getGcodeTexts(*GraphMgr::instance(), m_rows, texts, lines, m_curRow);

    const QFontMetrics metrics(font());
    int numberWidth = 0;
    // The widest line number's pixel width sets the number column.
    for (int line : lines) {
        const QRect box = metrics.boundingRect(QString::number(line));
        numberWidth = std::max(numberWidth, box.right() - box.left() + 1);
    }
    const QMargins outer = layout()->contentsMargins();
    const QMargins inner = m_inner->contentsMargins();
    // The text gets the panel width less the number column, the column gap and both margin pairs.
    const int textWidth = width() - numberWidth - m_grid->horizontalSpacing() - outer.left() -
                          outer.right() - inner.left() - inner.right();

    const bool dark = isDark();
    const int filled = int(texts.size());
    for (int j = 0; j < filled; ++j) {
        QString numberFormat, lineFormat;
        getTextFormat(j == m_curRow, dark, numberFormat, lineFormat);
        // The text is escaped before it is elided, so markup in a G-code comment shows literally;
        // the tooltip carries the full line only when it was cut.
        const QString escaped = gcodepanel::decodeFileText(texts[j]).toHtmlEscaped();
        const QString elided = metrics.elidedText(escaped, Qt::ElideRight, textWidth);
        QString command, params, comment;
        gcodepanel::splitText(elided, command, params, comment);
        m_textLbls[j]->setText(lineFormat.arg(command, params, comment));
        m_textLbls[j]->setToolTip(elided != escaped ? escaped : QString());
        m_numLbls[j]->setText(numberFormat.arg(lines[j]));
    }
    // Rows past the fetched lines are cleared, so lines from earlier text do not linger.
    for (int j = filled; j < m_rows; ++j) {
        m_textLbls[j]->clear();
        m_textLbls[j]->setToolTip(QString());
        m_numLbls[j]->clear();
    }
    // A repaint moves the band to the new current row.
    update();
}

void GTextWgt::updateCurPos() {
    float x = 0, y = 0, z = 0;
    GraphMgr::instance()->getGcodeCurrentPos(x, y, z);
    // The largest float stands for "no position known".
    auto shown = [](float v) { return v == FLT_MAX ? 0.0 : double(v); };
    // Dark theme uses white text, light theme dark grey, for both the title and the coordinates.
    const char* color = isDark() ? "#ffffff" : "#333333";
    m_titleLbl->setText(span(color, "%1").arg(TextMgr::get(TextId::GcodePosition)));
    m_posLbl->setText(QString("<font color=\"%1\">X: %2, Y: %3, Z: %4</font>")
                          .arg(color)
                          .arg(shown(x))
                          .arg(shown(y))
                          .arg(shown(z)));
}

void GTextWgt::paintEvent(QPaintEvent* event) {
    const int m = shadowRadius();
    // The panel is drawn into a transparent pixmap inset by the shadow margin, then handed to
    // DropShadowProc with that margin.
    QPixmap picture(size());
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(backgroundColor());
        p.drawRoundedRect(rect().adjusted(m, m, -m, -m), 4, 4);
        // The band spans the inner width at the current row's number label top and height;
        // antialiasing is off so its edges stay sharp.
        if (m_curRow != -1) {
            const QLabel* row = m_numLbls[m_curRow];
            const QPoint top = row->mapTo(this, QPoint(0, 0));
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(
                QRect(QPoint(m, top.y()), QPoint(width() - 1 - m, top.y() + row->height() - 1)),
                QColor(kBand));
        }
    }
    QPainter painter(this);
    DropShadowProc::drawWithDropShadow(painter, picture, m, shadowColor());
    painter.end();
    QWidget::paintEvent(event);
}

void GTextWgt::showEvent(QShowEvent* event) {
    // adjustSize runs before showing, so the panel opens at its layout's size.
    adjustSize();
    QWidget::showEvent(event);
}

void GTextWgt::changeEvent(QEvent* event) {
    // Of this panel's texts, only the position title comes from TextMgr.
    if (event->type() == QEvent::LanguageChange)
        updateCurPos();
    QWidget::changeEvent(event);
}
