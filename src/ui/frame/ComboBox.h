#pragma once

#include <QColor>
#include <QComboBox>
#include <QStyledItemDelegate>

class QFrame;

// Paints a combo box's items as one block with rounded corners only at the
// top of the first and the bottom of the last item; the selected item is
// tinted.
class ItemDelegate : public QStyledItemDelegate {
public:
    explicit ItemDelegate(QObject* parent = nullptr);

    void setColors(const QColor& normal, const QColor& selected);
    QColor normalColor() const { return m_normal; }
    QColor selectedColor() const { return m_selected; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QColor m_normal{Qt::white};
    QColor m_selected{QStringLiteral("#eceef4")};
};

// The drop-down list of the dialogs and panels: a flat white field whose list
// opens right under it (above it when the screen has no room below) with the
// field's width, and whose tool tip follows the mouse.
class ComboBox : public QComboBox {
    Q_OBJECT

public:
    ComboBox();

    void setItemBackgroundColor(const QColor& normal, const QColor& selected);
    ItemDelegate* itemDelegate() const { return m_delegate; }

    // Collapses the spacers of the frame's layout, which would otherwise
    // leave empty room above and below the list.
    static void removeExtraSpaceMac(QFrame* frame);

    void showPopup() override;

    // The list's frame: the first child of the box that is a frame.
    QFrame* popupFrame() const;

protected:
    bool event(QEvent* e) override;

private:
    ItemDelegate* m_delegate;
};
