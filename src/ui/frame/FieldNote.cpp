/*
 * Shows one note per window next to a field. showFor finds the window's note by its object name
 * among the window's direct children, or makes one. It then sizes the note, scrolls the field into
 * view, places the note and restarts the hide timer. dismiss hides the note only when it belongs
 * to the given field. A note whose time runs out is hidden, not deleted, so the same label serves
 * the next field. tellNumber turns a number field's edit outcome into the note's text.
 */
#include "src/ui/frame/FieldNote.h"

#include "src/back/TextMgr.h"

#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace {

const char kNoteName[] = "qx_fieldNote";
constexpr int kMaxWidth = 320;
constexpr int kGap = 2;

FieldNote* noteOf(const QWidget* window) {
    return window
               ? window->findChild<FieldNote*>(QLatin1String(kNoteName), Qt::FindDirectChildrenOnly)
               : nullptr;
}

// Scrolls every scroll area that holds `field` so that it shows with
// `below` pixels of room under it: a note about a field out of sight would
// float over another row and leave the user guessing which field it means.
void bringIntoView(QWidget* field, int below) {
    // Walks outward up to the window, so nested scroll areas each scroll their own part.
    for (QWidget* p = field->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(p)) {
            const QWidget* content = scroll->widget();
            if (content && content->isAncestorOf(field)) {
                // Whole when it fits; the top of the field first.
                const QRect r(field->mapTo(content, QPoint(0, 0)), field->size());
                const int room = scroll->viewport()->height();
                // Example: for a 24-pixel field, 32 pixels wanted below it and a 200-pixel
                // viewport, the margin is 32. The point top+28 with a vertical margin of 28 then
                // keeps top through top+56 in view.
                const int margin = std::max(0, std::min(below, room - r.height()));
                scroll->ensureVisible(r.center().x(), r.top() + (r.height() + margin) / 2,
                                      r.width() / 2 + kGap, (r.height() + margin) / 2);
            }
        }
    }
}

} // namespace

FieldNote::FieldNote(QWidget* window) : QLabel(window), m_timer(new QTimer(this)) {
    setObjectName(QLatin1String(kNoteName));
    setStyleSheet("QLabel{background-color: #fff6d5; color: #333333; border: 1px solid #e0b84d;"
                  " border-radius: 3px; padding: 4px 6px;}");
    // Clicks go through to the widgets under the note.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
}

void FieldNote::showFor(QWidget* field, const QString& text) {
    QWidget* window = field->window();
    FieldNote* note = noteOf(window);
    if (!note) {
        note = new FieldNote(window);
    }
    note->m_field = field;
    note->setText(text);
    // One line where it fits, else lines of the widest note.
    note->setWordWrap(false);
    note->setMinimumWidth(0);
    note->setMaximumWidth(QWIDGETSIZE_MAX);
    note->adjustSize();
    const int widest = std::min(kMaxWidth, window->width());
    if (note->width() > widest) {
        note->setWordWrap(true);
        note->setFixedWidth(widest);
        note->resize(widest, note->heightForWidth(widest));
    }
    // Scrolled before place, which then reads the field's position after scrolling.
    bringIntoView(field, note->height() + kGap);
    note->place();
    note->raise();
    note->show();
    note->m_timer->start(kShowMs);
}

void FieldNote::dismiss(QWidget* field) {
    FieldNote* note = noteOf(field->window());
    if (note && note->m_field == field) {
        note->m_timer->stop();
        note->hide();
    }
}

FieldNote* FieldNote::shownIn(const QWidget* window) {
    FieldNote* note = noteOf(window);
    return note && !note->isHidden() ? note : nullptr;
}

QString FieldNote::tellNumber(QWidget* field, Number outcome, const QString& low,
                              const QString& high, const QString& used) {
    if (outcome == Number::Taken) {
        dismiss(field);
        return QString();
    }
    QString text;
    switch (outcome) {
    case Number::Rounded:
        text = TextMgr::get(TextId::MsgNumberRounded).arg(used);
        break;
    case Number::Limited:
        text = TextMgr::get(TextId::MsgNumberLimited).arg(low, high, used);
        break;
    default:
        text = TextMgr::get(TextId::MsgNumberNotRead).arg(low, high);
        break;
    }
    showFor(field, text);
    return text;
}

void FieldNote::place() {
    const QWidget* window = parentWidget();
    QPoint at = m_field->mapTo(window, QPoint(0, m_field->height() + kGap));
    // Example: with a window 400 high, the field's bottom at 380 and a note 30 high, 382 + 30
    // overflows, so the note goes above the field, at the field's top − 32.
    if (at.y() + height() > window->height()) {
        at.setY(m_field->mapTo(window, QPoint(0, 0)).y() - height() - kGap);
    }
    at.setX(std::max(0, std::min(at.x(), window->width() - width())));
    at.setY(std::max(0, at.y()));
    move(at);
}
