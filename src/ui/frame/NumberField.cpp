#include "src/ui/frame/NumberField.h"

#include "src/ui/frame/FieldNote.h"
#include "src/ui/frame/NumberText.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

NumberField::NumberField(QValidator* self) : m_self(self) {}

NumberField::~NumberField() = default;

double NumberField::rounded(double value) const {
    const double step = std::pow(10.0, decimalsShown());
    const double r = std::round(value * step) / step;
    return std::isfinite(r) ? r : value;
}

std::optional<double> NumberField::numberIn(const QString& text) const {
    if (m_emptyMeans && text.trimmed().isEmpty()) {
        return rounded(*m_emptyMeans);
    }
    const std::optional<double> number =
        NumberText::read(text, NumberText::decimalMarks(m_self->locale()));
    if (!number) {
        return std::nullopt;
    }
    return rounded(*number);
}

QValidator::State NumberField::judge(const QString& text) const {
    const std::optional<double> number = numberIn(text);
    // Within the range as it is shown: a hundredth of the last decimal step
    // keeps rounding from refusing an end.
    const double tolerance = 0.01 / std::pow(10.0, decimalsShown());
    if (number && *number >= rounded(lowest()) - tolerance &&
        *number <= rounded(highest()) + tolerance) {
        return QValidator::Acceptable;
    }
    return QValidator::Intermediate;
}

void NumberField::watch(QLineEdit* edit) {
    m_edit = edit;
    m_inForce = edit->text();
    edit->setValidator(m_self);
    edit->installEventFilter(m_self);
    // A text the program sets is the one in force; typing leaves the field
    // modified until the next such text.
    QObject::connect(edit, &QLineEdit::textChanged, m_self, [this](const QString& text) {
        if (m_edit && !m_edit->isModified()) {
            m_inForce = text;
        }
    });
    // Typing again takes the last note away; the edit is the window's
    // pending one.
    QObject::connect(edit, &QLineEdit::textEdited, m_self, [this] {
        m_notice.clear();
        if (m_edit) {
            FieldNote::dismiss(m_edit);
            PendingEdit::begin(m_edit, m_self, this);
        }
    });
}

QLineEdit* NumberField::watched() const {
    return m_edit;
}

NumberField* NumberField::of(const QLineEdit* edit) {
    auto* field = dynamic_cast<NumberField*>(const_cast<QValidator*>(edit->validator()));
    return field && field->m_edit == edit ? field : nullptr;
}

bool NumberField::endEdit() {
    if (!m_edit) {
        return false;
    }
    const Outcome outcome = pending();
    if (outcome == Outcome::Nothing) {
        return false;
    }
    settle(outcome);
    tell(outcome);
    // Those who read the field when its edit ends read it now.
    emit m_edit->editingFinished();
    return corrects(outcome);
}

void NumberField::dropEdit() {
    if (m_edit && m_edit->text() != m_inForce) {
        m_edit->setText(m_inForce);
    }
}

bool NumberField::corrects(Outcome outcome) {
    return outcome == Outcome::Rounded || outcome == Outcome::Limited ||
           outcome == Outcome::Refused;
}

NumberField::Outcome NumberField::pending() const {
    const QString text = m_edit->text();
    if (text == m_inForce) {
        return Outcome::Nothing;
    }
    if (!numberIn(text)) {
        return Outcome::Refused;
    }
    if (judge(text) != QValidator::Acceptable) {
        return Outcome::Limited;
    }
    const QString marks = NumberText::decimalMarks(m_self->locale());
    return NumberText::decimalsIn(text, marks) > decimalsShown() ? Outcome::Rounded
                                                                 : Outcome::Taken;
}

void NumberField::settle(Outcome outcome) {
    QString text;
    switch (outcome) {
    case Outcome::Nothing:
        return;
    case Outcome::Taken:
    case Outcome::Rounded:
        text = textOf(*numberIn(m_edit->text()));
        break;
    case Outcome::Limited:
        text = textOf(std::clamp(*numberIn(m_edit->text()), rounded(lowest()), rounded(highest())));
        break;
    case Outcome::Refused:
        text = m_inForce;
        break;
    }
    if (m_edit->text() != text) {
        m_edit->setText(text);
    }
    m_inForce = text;
}

void NumberField::tell(Outcome outcome) {
    if (outcome == Outcome::Nothing) {
        return;
    }
    const FieldNote::Number number = outcome == Outcome::Taken     ? FieldNote::Number::Taken
                                     : outcome == Outcome::Rounded ? FieldNote::Number::Rounded
                                     : outcome == Outcome::Limited ? FieldNote::Number::Limited
                                                                   : FieldNote::Number::Refused;
    m_notice =
        FieldNote::tellNumber(m_edit, number, textOf(lowest()), textOf(highest()), m_edit->text());
}

bool NumberField::filterEvent(QObject* watched, QEvent* event) {
    if (!m_edit || watched != m_edit) {
        return false;
    }
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        // A field that goes out of sight with an edit the user never ended
        // drops it, as Escape does.
        dropEdit();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            // What was typed goes; the Escape goes on to the window.
            dropEdit();
            return false;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter) {
            return false;
        }
        const Outcome outcome = pending();
        settle(outcome);
        tell(outcome);
        if (!corrects(outcome)) {
            return false;
        }
        // The corrected value is for the user to see first: the Enter ends
        // the edit and goes no further (a dialog's default button stays
        // unpressed).
        static_cast<QObject*>(m_edit.data())->event(event);
        event->accept();
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The field's own context menu keeps the edit going, as the line edit
        // itself does.
        const QWidget* popup = QApplication::activePopupWidget();
        if (reason == Qt::PopupFocusReason && popup && popup->parentWidget() == m_edit) {
            return false;
        }
        const Outcome outcome = pending();
        settle(outcome);
        tell(outcome);
        if (corrects(outcome) && reason == Qt::MouseFocusReason) {
            // The press that took the focus acts on a value the user has not
            // seen yet: it is held.
            PendingEdit::heldPressAfter(m_edit);
        }
    }
    return false;
}
