#pragma once

#include <QString>

#include <vector>

class QWidget;

// What the number field tests share: finding every number field of a window,
// typing into one as the user does, and reading what it holds and tells.
// A number field is a number box (NumberBox) or a line edit a NumberField
// watches.
namespace numberfields {

// What a field tells after an ended edit: no note, or the note of a number
// rounded, limited to its range, or refused as no number. Checks that the
// field's window shows the field's own note.
enum class Note { None, Rounded, Limited, Refused };
Note noteOf(QWidget* field);

// The number fields among `root` and its children, each once.
std::vector<QWidget*> fieldsOf(QWidget* root);

// Types over the number the field shows, as the user does; typeEnter ends
// the edit with Enter, type leaves it pending.
void type(QWidget* field, const QString& text);
void typeEnter(QWidget* field, const QString& text);

// What a field holds: a box's value, a field's text.
QString heldBy(QWidget* field);

// A field's range and the decimals it keeps.
struct Range {
    double low = 0;
    double high = 0;
    int decimals = 0;
};
Range rangeOf(QWidget* field);

// `value` as a field would write it after an ended edit, in heldBy's terms.
QString heldAs(QWidget* field, double value);

// Puts `value` into a field as the program sets a value.
void setHeld(QWidget* field, double value);

// Puts the top of its range into a field, as the program sets a value, and
// gives the text of a number a third of the way up its range (the first
// characters of what is typed then make a number the field takes).
QString setTopAndGetInside(QWidget* field);

} // namespace numberfields
