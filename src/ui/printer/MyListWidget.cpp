#include "src/ui/printer/MyListWidget.h"

#include <QStyledItemDelegate>

namespace {

// A row fills its whole entry. The default delegate gives an entry's widget
// the entry's text rectangle, a few pixels in from the list's edge, and the
// rows would then not stand under the page's headings.
class WholeEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        editor->setGeometry(option.rect);
    }
};

} // namespace

MyListWidget::MyListWidget(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new WholeEntryDelegate(this));
}

void MyListWidget::mousePressEvent(QMouseEvent* event) {
    emit _hideRightMenu();
    QListWidget::mousePressEvent(event);
}

void MyListWidget::mouseReleaseEvent(QMouseEvent*) {}
