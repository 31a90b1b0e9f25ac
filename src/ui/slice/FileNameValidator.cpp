#include "src/ui/slice/FileNameValidator.h"

namespace {

bool isRefused(QChar c) {
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    return c.unicode() == 0 || refused.contains(c);
}

int utf8Size(const QString& s) {
    return s.toUtf8().size();
}

} // namespace

FileNameValidator::FileNameValidator(QObject* parent, int limit)
    : QValidator(parent), m_limit(limit) {}

QValidator::State FileNameValidator::validate(QString& input, int& /*pos*/) const {
    const int size = utf8Size(input);
    if (m_limit != 0 && size > m_limit) {
        return Invalid;
    }
    for (QChar c : input) {
        if (isRefused(c)) {
            return Invalid;
        }
    }
    // An empty name would send a file named only by its suffix.
    if (input.isEmpty()) {
        return Intermediate;
    }
    if (input.at(0).isSpace()) {
        // A leading blank must go, and at the limit nothing can follow it.
        return size == m_limit ? Invalid : Intermediate;
    }
    return Acceptable;
}

void FileNameValidator::fixup(QString& input) const {
    QString out;
    out.reserve(input.size());
    for (QChar c : input) {
        if (!isRefused(c)) {
            out.append(c);
        }
    }
    if (m_limit != 0) {
        while (!out.isEmpty() && utf8Size(out) > m_limit) {
            // A character outside the basic plane goes as a whole.
            const int n = out.size() >= 2 && out.at(out.size() - 1).isLowSurrogate() &&
                                  out.at(out.size() - 2).isHighSurrogate()
                              ? 2
                              : 1;
            out.chop(n);
        }
    }
    int lead = 0;
    while (lead < out.size() && out.at(lead).isSpace()) {
        ++lead;
    }
    input = out.mid(lead);
}
