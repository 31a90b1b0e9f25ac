#include "src/ui/frame/MainAction.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>

namespace {

const char kMainAction[] = "qx_mainAction";

// The button the dialog's Enter would press: the first visible default
// push button of the dialog itself, as the toolkit finds it.
QPushButton* pressedByEnter(const QDialog* dialog) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->window() == dialog && button->isDefault() && button->isVisible()) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

void MainAction::set(QPushButton* button) {
    button->setProperty(kMainAction, true);
    button->setDefault(true);
}

bool MainAction::isMain(const QPushButton* button) {
    return button->property(kMainAction).toBool() ||
           qobject_cast<const QDialogButtonBox*>(button->parentWidget());
}

void MainAction::install() {
    static MainAction* filter = nullptr;
    if (!filter && qApp) {
        filter = new MainAction;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}

bool MainAction::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        return false;
    }
    // Only an Enter no widget inside took reaches the dialog itself.
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog) {
        return false;
    }
    const QPushButton* button = pressedByEnter(dialog);
    if (button && !isMain(button)) {
        event->accept();
        return true;
    }
    return false;
}
