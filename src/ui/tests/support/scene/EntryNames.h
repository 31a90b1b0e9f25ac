#pragma once

#include "src/ui/view/ContextMenuRules.h"

#include <array>
#include <string>

namespace scenetest {

// Short names of the model menu's entries, in menu order.
inline const char* entryName(int entry) {
    static const char* const names[ctxmenu::ModelEntryCount] = {
        "Center", "Delete", "Copy",   "SelectAll", "Right", "Left",
        "Clear",  "Bind",   "Unbind", "Align",     "Split",
    };
    return names[entry];
}

// The enabled entries by name, in menu order, so that a failing check shows
// the whole menu.
inline std::string enabledNames(const std::array<bool, ctxmenu::ModelEntryCount>& enabled) {
    std::string out;
    for (int i = 0; i < ctxmenu::ModelEntryCount; ++i) {
        if (enabled[i]) {
            out += out.empty() ? "" : " ";
            out += entryName(i);
        }
    }
    return out;
}

} // namespace scenetest
