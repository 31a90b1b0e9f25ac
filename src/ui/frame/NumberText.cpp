#include "src/ui/frame/NumberText.h"

#include "src/back/TextMgr.h"

#include <QLocale>

namespace NumberText {

namespace {

void addMark(QString& marks, QChar mark) {
    if (!marks.contains(mark)) {
        marks += mark;
    }
}

bool isMinus(QChar c) {
    return c == QLatin1Char('-') || c == QChar(0x2212);
}

} // namespace

QString decimalMarks(const QLocale& fieldLocale) {
    QString marks(QLatin1Char('.'));
    const TextEnv& env = TextMgr::env();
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
    if (!digits) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace NumberText
