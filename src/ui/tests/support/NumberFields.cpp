/*
 * Reads and drives the number fields of a window, where a field is a spin box or a QLineEdit that
 * NumberField::of finds a watcher for. Each function tells the kinds apart by casts, double box
 * first, then integer box, and treats whatever is left as a watched line edit without checking, so
 * callers pass only widgets fieldsOf gave. heldBy and heldAs write values in the same terms, so a
 * test can compare what a field holds with what it should hold after an edit.
 */
#include "support/NumberFields.h"

#include "src/ui/frame/FieldNote.h"
#include "src/ui/frame/NumberBox.h"
#include "src/ui/frame/NumberField.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace numberfields {

Note noteOf(QWidget* field) {
    QString notice;
    if (auto* d = dynamic_cast<DblNumberBox*>(field)) {
        notice = d->notice();
    } else if (auto* i = dynamic_cast<IntNumberBox*>(field)) {
        notice = i->notice();
    } else if (auto* edit = qobject_cast<QLineEdit*>(field); edit && NumberField::of(edit)) {
        notice = NumberField::of(edit)->notice();
    } else {
        ADD_FAILURE() << "not a number field";
        return Note::None;
    }
    // With no notice, a note may still be shown in the window, but only for some other field.
    const FieldNote* shown = FieldNote::shownIn(field->window());
    if (notice.isEmpty()) {
        EXPECT_TRUE(!shown || shown->field() != field);
        return Note::None;
    }
    EXPECT_TRUE(shown && shown->field() == field && shown->text() == notice)
        << notice.toStdString();
    // The kind comes from how the notice begins: "Not a number…" is Refused, "Rounded to…" is
    // Rounded, and any other text counts as Limited.
    return notice.startsWith("Not a number") ? Note::Refused
           : notice.startsWith("Rounded to") ? Note::Rounded
                                             : Note::Limited;
}

std::vector<QWidget*> fieldsOf(QWidget* root) {
    std::vector<QWidget*> out;
    for (QAbstractSpinBox* box : root->findChildren<QAbstractSpinBox*>()) {
        out.push_back(box);
    }
    // A line edit counts only when a NumberField watches it, so the plain editors inside spin
    // boxes stay out.
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        if (NumberField::of(edit)) {
            out.push_back(edit);
        }
    }
    return out;
}

void type(QWidget* field, const QString& text) {
    if (auto* box = qobject_cast<QAbstractSpinBox*>(field)) {
        box->selectAll();
    } else if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->selectAll();
    }
    // Everything is selected first, so Delete empties the field and the typed text replaces the
    // whole number instead of being added to it.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

void typeEnter(QWidget* field, const QString& text) {
    type(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

QString heldBy(QWidget* field) {
    if (auto* d = qobject_cast<QDoubleSpinBox*>(field)) {
        // 17 significant digits give every double its own text, so two values that differ anywhere
        // compare unequal.
        return QString::number(d->value(), 'g', 17);
    }
    if (auto* i = qobject_cast<QSpinBox*>(field)) {
        return QString::number(i->value());
    }
    return static_cast<QLineEdit*>(field)->text();
}

Range rangeOf(QWidget* field) {
    if (auto* d = qobject_cast<QDoubleSpinBox*>(field)) {
        return {d->minimum(), d->maximum(), d->decimals()};
    }
    if (auto* i = qobject_cast<QSpinBox*>(field)) {
        return {double(i->minimum()), double(i->maximum()), 0};
    }
    const NumberField* number = NumberField::of(static_cast<QLineEdit*>(field));
    return {number->lowest(), number->highest(), number->decimalsShown()};
}

QString heldAs(QWidget* field, double value) {
    if (auto* d = qobject_cast<QDoubleSpinBox*>(field)) {
        // As the box keeps a value: rounded to its decimals.
        return QString::number(QString::number(value, 'f', d->decimals()).toDouble(), 'g', 17);
    }
    if (qobject_cast<QSpinBox*>(field)) {
        // int() cuts toward zero: 2.9 gives "2" and -2.9 gives "-2".
        return QString::number(int(value));
    }
    return NumberField::of(static_cast<QLineEdit*>(field))->textOf(value);
}

void setHeld(QWidget* field, double value) {
    if (auto* d = qobject_cast<QDoubleSpinBox*>(field)) {
        d->setValue(value);
    } else if (auto* i = qobject_cast<QSpinBox*>(field)) {
        i->setValue(int(value));
    } else {
        auto* edit = static_cast<QLineEdit*>(field);
        edit->setText(NumberField::of(edit)->textOf(value));
    }
}

QString setTopAndGetInside(QWidget* field) {
    const Range r = rangeOf(field);
    setHeld(field, r.high);
    // For a range of 0 to 300 with 1 decimal, the field is set to 300 and the text returned is
    // "100.0".
    return QString::number(r.low + (r.high - r.low) / 3, 'f', r.decimals);
}

} // namespace numberfields
