/*
 * Gives the shared combo box its flat look and its popup placement. The constructor applies the
 * style sheet and installs the delegate that paints each row's background. It also makes the
 * popup's frame a translucent frameless popup and collapses its layout's spacers, so only the
 * rounded list shows. showPopup lets the base class open the list, then moves the frame under or
 * above the box at the box's width, and event shows the tool tip at the mouse.
 */
#include "src/ui/frame/ComboBox.h"

#include "src/ui/frame/StyleRules.h"
#include "src/ui/frame/UiResources.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QHelpEvent>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolTip>

namespace {

// "combobox-popup: 0" makes the list a plain list widget instead of the
// platform's menu, so the rest of the sheet reaches it.
const StyleRule kComboSheet[] = {
    {"QComboBox", "background-color: white; padding: 4px 4px 4px 4px; border: 1px solid "
                  "#dfe2e5; border-radius: 4px; combobox-popup: 0"},
    {"QComboBox:hover", "border-color: #0cd89c"},
    {"QComboBox:disabled", "background-color: #f0f1f2"},
    {"QComboBox::drop-down", "width: 24px; border: none"},
    {"QComboBox::down-arrow", "image: url(:/cmb-down)"},
    {"QComboBox::down-arrow:hover", "image: url(:/cmb-downHover)"},
    {"QComboBox::down-arrow:pressed", "image: url(:/cmb-downPress)"},
    {"QComboBox::down-arrow:disabled", "image: url(:/cmb-downDisable)"},
    {"QComboBox::down-arrow:on", "image: url(:/cmb-downOn)"},
    {"QComboBox QAbstractItemView", "background-color: transparent; margin: 0px; border: 1px "
                                    "solid #dfe2e5; border-radius: 4px; outline: 0px"},
    {"QComboBox QAbstractItemView::item", "color: #333333; background-color: transparent"},
};

// Pixels between the box and the list, kept on whichever side the list opens.
constexpr int kPopupGap = 3;

} // namespace

ItemDelegate::ItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void ItemDelegate::setColors(const QColor& normal, const QColor& selected) {
    m_normal = normal;
    m_selected = selected;
}

void ItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const QRect r = option.rect;
    QPainterPath path;
    // Winding fill makes the overlapping shapes one area, and simplified() then merges them into a
    // single outline.
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(r, 4, 4);
    // Rows after the first square off their top 4 pixels, and rows before the last square off
    // their bottom 4, covering the rounded corners. A middle row is a plain rectangle, while a
    // list of one row keeps all four corners round.
    if (index.row() != 0) {
        path.addRect(r.x(), r.y(), r.width(), 4);
    }
    const QAbstractItemModel* model = index.model();
    if (model && index.row() != model->rowCount(QModelIndex()) - 1) {
        path.addRect(r.x(), r.bottom() - 3, r.width(), 4);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path.simplified(),
                      (option.state & QStyle::State_Selected) ? m_selected : m_normal);
    painter->restore();
    // The base class draws the text and icon over the filled background.
    QStyledItemDelegate::paint(painter, option, index);
}

ComboBox::ComboBox() : QComboBox(nullptr), m_delegate(new ItemDelegate(this)) {
    initUiResources();
    setStyleSheet(joinStyleRules(kComboSheet));
    setItemDelegate(m_delegate);
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (QFrame* frame = popupFrame()) {
        // Only the rounded list shows; the frame around it stays invisible.
        frame->setAttribute(Qt::WA_TranslucentBackground);
        frame->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        removeExtraSpaceMac(frame);
    }
}

void ComboBox::setItemBackgroundColor(const QColor& normal, const QColor& selected) {
    m_delegate->setColors(normal, selected);
    // Both the box and the list's viewport repaint, so an open list shows the new colors at once.
    update();
    view()->viewport()->update();
}

void ComboBox::removeExtraSpaceMac(QFrame* frame) {
    QLayout* layout = frame ? frame->layout() : nullptr;
    if (!layout) {
        return;
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (QSpacerItem* spacer = layout->itemAt(i)->spacerItem()) {
            spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        }
    }
    // Spacers changed in place take effect only once the layout recomputes.
    layout->invalidate();
}

QFrame* ComboBox::popupFrame() const {
    return findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
}

void ComboBox::showPopup() {
    // The base class opens and places the frame first, and only then is its height known.
    QComboBox::showPopup();
    QFrame* frame = popupFrame();
    if (!frame) {
        return;
    }
    // Under the box whatever the current item; above it when the screen has
    // no room below, so that the list is never cut off at the bottom.
    const int h = frame->height();
    const QPoint below = mapToGlobal(QPoint(0, height() + kPopupGap));
    QPoint pos = below;
    const QScreen* s = screen();
    if (s) {
        const QRect avail = s->availableGeometry();
        const QPoint above = mapToGlobal(QPoint(0, -kPopupGap - h));
        const int roomBelow = avail.bottom() + 1 - below.y();
        const int roomAbove = above.y() + h - avail.top();
        // Take a screen area from y 0 to 1079, a box at y 1000 with height 30 and a list 200 high.
        // Below starts at 1033 with 47 pixels of room, above starts at 797 with 997 pixels of
        // room, so the list opens above.
        if (roomBelow < h && roomAbove > roomBelow) {
            pos = above;
        }
    }
    frame->move(pos);
    frame->resize(width(), h);
}

bool ComboBox::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        // At the mouse, not bound to an area of the box.
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), toolTip());
        // The event is consumed so the base class shows no tool tip of its own; an empty tool tip
        // hides any that is showing.
        return true;
    }
    return QComboBox::event(e);
}
