/*
 * Joins the rules in table order, each as selector, braces and declarations closed by a semicolon;
 * a zero count gives an empty sheet.
 */
#include "src/ui/frame/StyleRules.h"

QString joinStyleRules(const StyleRule* rules, std::size_t count) {
    QString sheet;
    for (std::size_t i = 0; i < count; ++i) {
        sheet += QLatin1String(rules[i].selector);
        sheet += QLatin1String(" { ");
        sheet += QLatin1String(rules[i].declarations);
        sheet += QLatin1String("; }\n");
    }
    return sheet;
}
