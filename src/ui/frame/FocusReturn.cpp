#include "src/ui/frame/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class Watcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The box the user was in loses the activation as it hides (before its
        // hide event, when no window holds it any more); a box left for
        // another program loses it while still shown, and leaves it there.
        if (event->type() == QEvent::WindowDeactivate && watched->isWidgetType()) {
            auto* closed = static_cast<QWidget*>(watched);
            const Qt::WindowType type = closed->windowType();
            if (closed->isWindow() && (type == Qt::Dialog || type == Qt::Sheet) &&
                closed->parentWidget() && closed->isHidden()) {
                QPointer<QWidget> under = closed->parentWidget()->window();
                QPointer<QWidget> gone = closed;
                // Once the hiding is over: a box that follows at once (the
                // next question) takes the keyboard itself.
                QTimer::singleShot(0, this, [under, gone] { giveBack(under, gone); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void giveBack(QWidget* under, QWidget* gone) {
        if (!under || !under->isVisible()) {
            return;
        }
        QWidget* active = QApplication::activeWindow();
        if (active && active != gone && active->isVisible()) {
            return; // another window holds the keyboard
        }
        QWidget* target = QApplication::activeModalWidget();
        if (!target || target == gone || !target->isVisible()) {
            target = under;
        }
        if (target == active) {
            return;
        }
        // Asks the window system (which answers with the focus at once when
        // no window manager stands between) and tells the program, whose
        // shortcuts follow its own active window.
        target->activateWindow();
        QApplication::setActiveWindow(target);
    }
};

QPointer<Watcher> watcher;

} // namespace

namespace FocusReturn {

void install() {
    if (!watcher && qApp) {
        watcher = new Watcher;
        watcher->setParent(qApp);
        qApp->installEventFilter(watcher);
    }
}

} // namespace FocusReturn
