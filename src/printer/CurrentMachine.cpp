/*
 * id() asks the replacement function when one is set, otherwise the UI state's machine id.
 */
#include "src/printer/CurrentMachine.h"

#include "src/back/UiStateMgr.h"

namespace {
int (*g_source)() = nullptr;
}

namespace CurrentMachine {

int id() {
    return g_source ? g_source() : UiStateMgr::instance()->machineId();
}

void setSource(int (*source)()) {
    g_source = source;
}

} // namespace CurrentMachine
