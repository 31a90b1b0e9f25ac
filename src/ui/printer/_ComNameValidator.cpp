/*
 * Refuses names over kMaxBytes bytes of UTF-8 or holding ';', a character below 0x20 or DEL, and
 * accepts all others.
 */
#include "src/ui/printer/_ComNameValidator.h"

_ComNameValidator::_ComNameValidator(QObject* parent) : QValidator(parent) {}

QValidator::State _ComNameValidator::validate(QString& input, int&) const {
    if (input.toUtf8().size() > kMaxBytes) {
        return Invalid;
    }
    for (const QChar c : input) {
        if (c == QLatin1Char(';') || c.unicode() < 0x20 || c.unicode() == 0x7F) {
            return Invalid;
        }
    }
    return Acceptable;
}
