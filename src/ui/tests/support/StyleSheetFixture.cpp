/*
 * Turns style sheet text and fixture lines into lists of selectors and declarations. White space
 * is normalised throughout, so two rule lists compare equal as values.
 */
#include "support/StyleSheetFixture.h"

#include <QFile>

namespace {

QStringList declarations(const QString& text) {
    QStringList out;
    // Empty pieces, such as the one after a final semicolon, are dropped: "a: 1; b:  2;" gives "a:
    // 1" and "b: 2".
    for (const QString& d : text.split(QLatin1Char(';'))) {
        const QString s = d.simplified();
        if (!s.isEmpty()) {
            out << s;
        }
    }
    return out;
}

} // namespace

StyleSheetRules parseStyleSheet(const QString& sheet) {
    StyleSheetRules rules;
    for (const QString& chunk : sheet.split(QLatin1Char('}'))) {
        const int open = chunk.indexOf(QLatin1Char('{'));
        // The text after the last '}', or any chunk without '{', holds no rule and is skipped.
        if (open < 0) {
            continue;
        }
        rules.append({chunk.left(open).simplified(), declarations(chunk.mid(open + 1))});
    }
    return rules;
}

StyleSheetRules readStyleFixture(const QString& file, const QString& section) {
    QFile f(QStringLiteral(QX_TEST_DATA_DIR "/stylesheets/") + file);
    StyleSheetRules rules;
    // A file that cannot be opened gives an empty list, not a failure.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return rules;
    }
    // With no section name, lines count from the start of the file, but every "== " line still
    // switches by comparing its name with the empty section.
    bool inSection = section.isEmpty();
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("== "))) {
            inSection = line.mid(3).trimmed() == section;
            continue;
        }
        const int bar = line.indexOf(QLatin1String(" | "));
        // bar > 0 needs a selector before " | ": "p | color: red; margin: 0" gives ("p", {"color:
        // red", "margin: 0"}).
        if (inSection && bar > 0) {
            rules.append({line.left(bar).simplified(), declarations(line.mid(bar + 3))});
        }
    }
    return rules;
}
