#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// A style sheet as its rules: selector and declarations in order, white
// space between them normalised, so that two sheets compare rule by rule.
using StyleSheetRules = QVector<QPair<QString, QStringList>>;

StyleSheetRules parseStyleSheet(const QString& sheet);

// The rules of a fixture file of tests/data/stylesheets: one rule a line,
// "selector | declaration; declaration". With a section name, only the lines
// after "== section" up to the next section.
StyleSheetRules readStyleFixture(const QString& file, const QString& section = QString());
