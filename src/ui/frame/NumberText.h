#pragma once

#include <QString>

#include <optional>

class QLocale;

// How every number field of the window reads what the user typed: a plain
// decimal number, an optional sign, digits and at most one decimal mark.
// Nothing else is taken: no group separators, no exponent, no blanks inside,
// so a stray character never joins digits into another number.
namespace NumberText {

// The decimal marks a field takes: the point, the decimal mark of the
// interface language and that of the field's own locale (which its shown
// value is written in).
QString decimalMarks(const QLocale& fieldLocale);

// The number `text` holds (blanks at both ends ignored), or nothing when it
// holds anything but such a number. `marks` are the characters read as the
// decimal mark. A number too large for a double is infinite, with its sign,
// so that it is beyond every range rather than no number; one too small is 0.
std::optional<double> read(const QString& text, const QString& marks);

// How many decimals the number `text` holds, trailing zeros not counted
// ("0,125" 3, "2.50" 1, "7" 0); 0 for a text that is no number. A field that
// keeps fewer rounds what was typed.
int decimalsIn(const QString& text, const QString& marks);

} // namespace NumberText
