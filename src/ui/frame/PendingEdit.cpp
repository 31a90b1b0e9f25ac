#include "src/ui/frame/PendingEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QMouseEvent>

namespace {

const char kDropsEdit[] = "qx_dropsEdit";

// Whether `widget` is `ancestor` or lies in it, also across windows of its
// own (the context menu of a field's text is a window whose parent is the
// field).
bool within(const QWidget* widget, const QWidget* ancestor) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == ancestor) {
            return true;
        }
    }
    return false;
}

bool dropsEdit(const QWidget* widget) {
    if (!widget) {
        return false;
    }
    if (widget->property(kDropsEdit).toBool()) {
        return true;
    }
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const auto* box =
        button ? qobject_cast<const QDialogButtonBox*>(button->parentWidget()) : nullptr;
    return box &&
           box->buttonRole(const_cast<QAbstractButton*>(button)) == QDialogButtonBox::RejectRole;
}

} // namespace

PendingEdit& PendingEdit::instance() {
    static PendingEdit* edit = new PendingEdit;
    if (!edit->m_installed && qApp) {
        qApp->installEventFilter(edit);
        edit->m_installed = true;
    }
    return *edit;
}

void PendingEdit::install() {
    instance();
}

void PendingEdit::begin(QWidget* field, QObject* owner, EditEnding* ending) {
    PendingEdit& p = instance();
    p.m_field = field;
    p.m_owner = owner;
    p.m_ending = ending;
}

void PendingEdit::heldPressAfter(QWidget* field) {
    PendingEdit& p = instance();
    p.m_heldWindow = field->window();
    p.m_holdNextPress = true;
}

bool PendingEdit::end() {
    PendingEdit& p = instance();
    if (!p.m_field || !p.m_owner || !p.m_ending) {
        return false;
    }
    return p.m_ending->endEdit();
}

void PendingEdit::setDropsEdit(QAbstractButton* button) {
    button->setProperty(kDropsEdit, true);
}

QWidget* PendingEdit::pressedWidget(QWidget* receiver, const QPoint& pos) {
    auto* view = receiver ? qobject_cast<QGraphicsView*>(receiver->parentWidget()) : nullptr;
    if (!view || view->viewport() != receiver) {
        return receiver;
    }
    auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(view->itemAt(pos));
    if (!proxy || !proxy->widget()) {
        return receiver;
    }
    QWidget* top = proxy->widget();
    const QPoint local = proxy->mapFromScene(view->mapToScene(pos)).toPoint();
    QWidget* child = top->childAt(local);
    return child ? child : top;
}

bool PendingEdit::inField(const QWidget* widget) const {
    return m_field && within(widget, m_field);
}

bool PendingEdit::holdsPress(QWidget* receiver, const QPoint& pos) {
    // The focus-out of this very press corrected the edit: the field said
    // so just before the press came here.
    if (m_holdNextPress) {
        m_holdNextPress = false;
        if (m_heldWindow && receiver->window() == m_heldWindow) {
            return true;
        }
    }
    if (!m_field || !m_owner || !m_ending) {
        return false;
    }
    QWidget* pressed = pressedWidget(receiver, pos);
    if (inField(pressed)) {
        return false; // the press belongs to the edit
    }
    if (dropsEdit(pressed)) {
        m_ending->dropEdit();
        return false;
    }
    return m_ending->endEdit();
}

bool PendingEdit::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* receiver = qobject_cast<QWidget*>(watched);
        if (!receiver) {
            break;
        }
        auto* mouse = static_cast<QMouseEvent*>(event);
        const Press press{int(event->type()), mouse->timestamp(), mouse->globalPos(),
                          mouse->button()};
        if (m_press == press) {
            break; // on its way to the parents of the widget it was decided for
        }
        m_press = press;
        m_heldButtons &= ~int(mouse->button());
        // The second click of a double click on a held press is held too:
        // the note of the first is still to be seen.
        const bool held =
            (event->type() == QEvent::MouseButtonDblClick && m_heldLast == mouse->button()) ||
            holdsPress(receiver, mouse->pos());
        m_heldLast = held ? mouse->button() : Qt::NoButton;
        if (held) {
            m_heldButtons |= mouse->button();
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        // A focus-out that held no press says nothing of the next one.
        m_holdNextPress = false;
        m_press.reset();
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_heldButtons & mouse->button()) {
            m_heldButtons &= ~int(mouse->button());
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        // No drag starts from a held press.
        if (m_heldButtons & static_cast<QMouseEvent*>(event)->buttons()) {
            return true;
        }
        break;
    case QEvent::Close: {
        // Closing the field's window leaves it as Escape does.
        const auto* window = qobject_cast<QWidget*>(watched);
        if (window && m_field && m_owner && m_ending && within(m_field, window)) {
            m_ending->dropEdit();
        }
        break;
    }
    case QEvent::Shortcut: {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && inField(widget)) {
            break;
        }
        if (widget && dropsEdit(widget)) {
            if (m_field && m_owner && m_ending) {
                m_ending->dropEdit();
            }
            break;
        }
        if (end()) {
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
