#include "src/ui/frame/FocusRing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace {

// Focus that came from the keyboard: the user now looks for it.
bool byKeyboard(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

// A control the ring can stand around: not a window of its own and not the
// 3-D view, whose whole area has the focus for its keys.
bool ringable(const QWidget* w) {
    return w && !w->isWindow() && !qobject_cast<const QGraphicsView*>(w) &&
           !qobject_cast<const QGraphicsView*>(w->parentWidget());
}

// Where the ring around `target` stands: its parent, or the nearest
// ancestor that holds the ring whole (the buttons of a bar fill it, and the
// bar would clip the ring to a line), short of the window.
QWidget* hostOf(QWidget* target) {
    const int m = FocusRing::kMargin;
    QWidget* host = target->parentWidget();
    while (!host->isWindow() && host->parentWidget()) {
        const QRect ring(target->mapTo(host, QPoint(-m, -m)), target->size() + QSize(2 * m, 2 * m));
        if (host->rect().contains(ring)) {
            break;
        }
        host = host->parentWidget();
    }
    return host;
}

// The application's filter: it follows the focus, the presses and Enter,
// and keeps one ring, a child of the focused control's host, made again
// where a closed window took the last one with it.
class Watcher : public QObject {
public:
    Watcher() : QObject(qApp) {}

    QWidget* ringed() const {
        return m_target && m_ring && !m_ring->isHidden() ? m_target.data() : nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every event of the program passes here: only the few below cost
        // more than the switch, and the ring itself takes none of them (it
        // never has the focus and lets the mouse through).
        switch (event->type()) {
        case QEvent::FocusIn: {
            if (byKeyboard(static_cast<QFocusEvent*>(event)->reason())) {
                m_keyboard = true;
            }
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && m_keyboard) {
                follow(widget);
            }
            break;
        }
        case QEvent::FocusOut:
        case QEvent::Hide:
            if (watched == m_target) {
                drop();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_keyboard = false;
            drop();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            // The control, or what carries it within the ring's host.
            if (m_target &&
                (watched == m_target || (watched->isWidgetType() &&
                                         static_cast<QWidget*>(watched)->isAncestorOf(m_target)))) {
                place();
            }
            break;
        case QEvent::KeyPress:
            return showBeforePress(watched, static_cast<QKeyEvent*>(event)) ||
                   enterOnFocusedButton(watched, static_cast<QKeyEvent*>(event));
        default:
            break;
        }
        return false;
    }

private:
    void follow(QWidget* target) {
        if (!ringable(target)) {
            drop();
            return;
        }
        m_target = target;
        if (!m_ring) {
            m_ring = new FocusRing(hostOf(target));
        }
        place();
    }

    void place() {
        if (!m_target || !m_ring || !m_target->isVisible()) {
            drop();
            return;
        }
        QWidget* host = hostOf(m_target);
        if (m_ring->parentWidget() != host) {
            m_ring->setParent(host);
        }
        const int m = FocusRing::kMargin;
        m_ring->setGeometry(
            QRect(m_target->mapTo(host, QPoint(0, 0)), m_target->size()).adjusted(-m, -m, m, m));
        m_ring->raise();
        m_ring->show();
    }

    void drop() {
        m_target = nullptr;
        if (m_ring) {
            m_ring->hide();
        }
    }

    // Space, or Enter outside a dialog, on a focused button the ring is not
    // around (the mouse focused it) only shows the ring: the key acts on
    // what the user sees focused, with the next press.
    bool showBeforePress(QObject* watched, const QKeyEvent* key) {
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if ((key->key() != Qt::Key_Space && !enter) || (key->modifiers() & ~Qt::KeypadModifier) ||
            watched == ringed()) {
            return false;
        }
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->hasFocus() || !button->isEnabled() || !ringable(button) ||
            (enter && qobject_cast<QDialog*>(button->window()))) {
            return false;
        }
        m_keyboard = true;
        follow(button);
        return ringed() == button;
    }

    // Enter on a button shown focused presses it, as Space does: once for
    // a held key, whose repeats are taken and do nothing. In a dialog the
    // dialog's own Enter rules hold.
    bool enterOnFocusedButton(QObject* watched, const QKeyEvent* key) {
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) || watched != ringed()) {
            return false;
        }
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled() || qobject_cast<QDialog*>(button->window())) {
            return false;
        }
        if (!key->isAutoRepeat()) {
            button->animateClick();
        }
        return true;
    }

    QPointer<QWidget> m_target;
    // A plain widget pointer: the ring is compared while a closing window
    // destroys it.
    QPointer<QWidget> m_ring;
    bool m_keyboard = false;
};

Watcher* watcher = nullptr;

} // namespace

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The ring is its line and nothing else. A plain widget takes the
    // background a style sheet gives plain widgets (the expert slicing
    // dialog's pages paint theirs so), which would fill the ring and hide
    // the control it stands around.
    setAttribute(Qt::WA_NoSystemBackground);
    setObjectName(QStringLiteral("qx_focusRing"));
}

void FocusRing::install() {
    if (!watcher && qApp) {
        watcher = new Watcher;
        qApp->installEventFilter(watcher);
        QObject::connect(watcher, &QObject::destroyed, [] { watcher = nullptr; });
    }
}

QWidget* FocusRing::ringed() {
    return watcher ? watcher->ringed() : nullptr;
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(kColor), kWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal half = kWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 4, 4);
}
