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
        out = fitUtf8(out, m_limit);
    }
    int lead = 0;
    while (lead < out.size() && out.at(lead).isSpace()) {
        ++lead;
    }
    input = out.mid(lead);
}

QString FileNameValidator::fitUtf8(const QString& text, int bytes) {
    int used = 0;
    int n = 0;
    while (n < text.size()) {
        // A character outside the basic plane is a surrogate pair: whole or not at all.
        const int width =
            n + 1 < text.size() && text.at(n).isHighSurrogate() && text.at(n + 1).isLowSurrogate()
                ? 2
                : 1;
        const int size = utf8Size(text.mid(n, width));
        if (used + size > bytes) {
            break;
        }
        used += size;
        n += width;
    }
    return text.left(n);
}
