/*
 * A menu entry built from a caption label and an arrow label. setup lays both out once and fixes
 * the entry's place; after that, a change of hover or of justMoveTo re-applies the whole look
 * through applyStyle. Hovering switches to a green background, white text and the highlighted
 * arrow. Entering also reports whether this is the first entry, so that the owner can open or
 * close the submenu.
 */
#include "src/ui/printer/MoveToWgt.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

const QString kTopLeft = QStringLiteral("border-top-left-radius: 6px;");
const QString kTopRight = QStringLiteral("border-top-right-radius: 6px;");
const QString kBottomLeft = QStringLiteral("border-bottom-left-radius: 6px;");
const QString kBottomRight = QStringLiteral("border-bottom-right-radius: 6px;");
const QString kArrow = QStringLiteral("image:url(:/qmenu-arrow);");
const QString kArrowHover = QStringLiteral("image:url(:/qmenu-arrowSelect);");
const QString kCaption = QStringLiteral("color:black;padding-left:20px;");
const QString kCaptionHover = QStringLiteral("color:white;padding-left:20px;");
const QString kBackground = QStringLiteral("QWidget{background-color:#ffffff;}");
const QString kBackgroundHover = QStringLiteral("QWidget{background-color:#0cd89c;}");

constexpr int kArrowWidth = 32;

} // namespace

// The labels exist from here on, but only setup puts them in a layout, so setup has to run before
// the entry is shown.
MoveToWgt::MoveToWgt(QWidget* parent)
    : QWidget(parent), m_caption(new QLabel(this)), m_arrow(new QLabel(this)) {}

void MoveToWgt::setup(const QString& text, int position) {
    m_text = text;
    m_position = position;
    m_caption->setText(text);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_caption);
    layout->addWidget(m_arrow);
    m_arrow->setFixedWidth(kArrowWidth);
    // Only the first entry (position -1) shows the arrow; on the others it stays hidden.
    m_arrow->setVisible(position == -1);
    applyStyle(false);
}

void MoveToWgt::setText(const QString& text) {
    m_text = text;
    m_caption->setText(text);
}

void MoveToWgt::justMoveTo(bool only) {
    m_only = only;
    applyStyle(false);
}

// Each call replaces the whole style sheet of the entry and of both labels, so hover state and
// corners never pile up from earlier calls.
void MoveToWgt::applyStyle(bool hovered) {
    const QString& background = hovered ? kBackgroundHover : kBackground;
    const QString& caption = hovered ? kCaptionHover : kCaption;
    const QString& arrow = hovered ? kArrowHover : kArrow;
    // The labels fill the entry and carry the corners; a corner fragment after
    // the entry's rule would be a declaration outside any rule, which the
    // style sheet parser rejects together with the background.
    setStyleSheet(background);
    // The first entry shown alone gets all four corners: the caption takes the left pair and the
    // arrow the right pair. The first entry among others gets only the top pair, a middle entry
    // (0) none, and any other position the bottom pair on the caption alone, because the arrow is
    // hidden there and is not restyled.
    if (m_position == -1 && m_only) {
        m_caption->setStyleSheet(caption + kTopLeft + kBottomLeft);
        m_arrow->setStyleSheet(arrow + kTopRight + kBottomRight);
    } else if (m_position == -1) {
        m_caption->setStyleSheet(caption + kTopLeft);
        m_arrow->setStyleSheet(arrow + kTopRight);
    } else if (m_position == 0) {
        m_caption->setStyleSheet(caption);
    } else {
        m_caption->setStyleSheet(caption + kBottomLeft + kBottomRight);
    }
}

void MoveToWgt::enterEvent(QEvent* event) {
    applyStyle(true);
    // The submenu opens from the first entry; the others close it.
    emit _moveToMac(m_position == -1);
    QWidget::enterEvent(event);
}

void MoveToWgt::leaveEvent(QEvent* event) {
    applyStyle(false);
    QWidget::leaveEvent(event);
}

// A release goes to the widget that took the press, so a press that began on this entry emits the
// click even if the cursor has left it.
void MoveToWgt::mouseReleaseEvent(QMouseEvent* event) {
    emit _mouseClicked();
    QWidget::mouseReleaseEvent(event);
}
