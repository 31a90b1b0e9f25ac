/*
 * Parses typed numbers strictly into doubles. decimalMarks gathers the characters a field accepts
 * as a decimal mark, and read and decimalsIn both take that set. read walks the trimmed text once,
 * rewriting it into C-locale form with '.' as its only mark, then converts it, turning an
 * out-of-range result into infinity or 0. decimalsIn calls read first, so it counts decimals only
 * in a text read accepts.
 */
#include "src/ui/frame/NumberText.h"

#include "src/back/TextMgr.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace NumberText {

namespace {

// Keeps the set free of duplicates, so a locale whose mark is already '.' adds nothing.
void addMark(QString& marks, QChar mark) {
    if (!marks.contains(mark)) {
        marks += mark;
    }
}

// Takes the hyphen-minus or the Unicode minus sign.
bool isMinus(QChar c) {
    return c == QLatin1Char('-') || c == QChar(0x2212);
}

} // namespace

QString decimalMarks(const QLocale& fieldLocale) {
    QString marks(QLatin1Char('.'));
    const TextEnv& env = TextMgr::env();
    // The interface language's mark is added only when the environment has a language to give.
    if (env.language) {
        addMark(marks, QLocale(env.language()).decimalPoint());
    }
    addMark(marks, fieldLocale.decimalPoint());
    return marks;
}

std::optional<double> read(const QString& text, const QString& marks) {
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    // At most one sign is taken, and '+' is just skipped. In "+-5" the second sign is neither a
    // digit nor a mark, so the text is refused.
    if (i < t.size() && (isMinus(t[i]) || t[i] == QLatin1Char('+'))) {
        negative = isMinus(t[i]);
        ++i;
    }
    QString plain; // the number in the C locale's writing
    bool digits = false;
    bool mark = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            plain += c;
            digits = true;
        } else if (!mark && marks.contains(c)) {
            plain += QLatin1Char('.');
            mark = true;
        } else {
            return std::nullopt;
        }
    }
    // A bare sign or mark ("-", ".") has no digits and is refused, while ".5" and "5." are kept.
    if (!digits) {
        return std::nullopt;
    }
    // Leading zeros make a number no larger, only its text longer.
    int zeros = 0;
    // Stops at the last zero before '.' or at the text's end: "007" becomes "7", "00.5" becomes
    // "0.5" and "000" becomes "0".
    while (zeros + 1 < plain.size() && plain[zeros] == QLatin1Char('0') &&
           plain[zeros + 1] != QLatin1Char('.')) {
        ++zeros;
    }
    plain.remove(0, zeros);
    bool ok = false;
    double value = QLocale::c().toDouble(plain, &ok);
    if (!ok) {
        // Only digits and one mark, so the number is out of the double's
        // reach: infinite when a digit before the mark is not 0, else as
        // good as 0.
        const QString whole = plain.section(QLatin1Char('.'), 0, 0);
        const bool large =
            std::any_of(whole.begin(), whole.end(), [](QChar c) { return c != QLatin1Char('0'); });
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    // The sign is applied last, so "-0" gives negative zero and an overlong negative number gives
    // minus infinity.
    return negative ? -value : value;
}

int decimalsIn(const QString& text, const QString& marks) {
    // A refused text gives 0 before any mark is looked for, so the mark in "a.5" is never counted.
    if (!read(text, marks)) {
        return 0;
    }
    const QString t = text.trimmed();
    int mark = -1;
    // read has already allowed a single mark, so the first character found in the set is that
    // mark.
    for (int i = 0; i < t.size() && mark < 0; ++i) {
        if (marks.contains(t[i])) {
            mark = i;
        }
    }
    if (mark < 0) {
        return 0;
    }
    int last = t.size() - 1;
    // Walks back over trailing zeros, never past the mark: "2.50" stops at '5' for 1, and "3.00"
    // stops at the mark for 0.
    while (last > mark && t[last] == QLatin1Char('0')) {
        --last;
    }
    return last - mark;
}

} // namespace NumberText
