#pragma once

#include <QString>

#include <cstddef>

// One rule of a widget style sheet: a selector (or selector list) and its
// declarations in order, written "name: value; name: value". Style sheets of
// the interface are kept as tables of these and joined when applied, so the
// look stays readable rule by rule.
struct StyleRule {
    const char* selector;
    const char* declarations;
};

// "selector { declarations; }" per rule, one rule a line.
QString joinStyleRules(const StyleRule* rules, std::size_t count);

template <std::size_t N>
QString joinStyleRules(const StyleRule (&rules)[N]) {
    return joinStyleRules(rules, N);
}
