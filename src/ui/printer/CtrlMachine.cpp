/*
 * Answers machine records by id from a replaceable lookup, falling back to DataMgr. Whenever
 * neither source knows the id, it hands out one shared record whose id is -1.
 */
#include "src/ui/printer/CtrlMachine.h"

#include "src/back/DataMgr.h"
#include "src/back/UiStateMgr.h"

#include <stdexcept>

namespace {

CtrlMachine::Lookup& lookup() {
    static CtrlMachine::Lookup l;
    return l;
}

const DatMachine& unknownMachine() {
    static const DatMachine m = [] {
        DatMachine d{};
        d.id = -1;
        return d;
    }();
    return m;
}

} // namespace

namespace CtrlMachine {

const DatMachine& machine(int id) {
    // A set lookup replaces DataMgr completely: when it returns null, DataMgr is not asked.
    if (lookup()) {
        const DatMachine* m = lookup()(id);
        return m ? *m : unknownMachine();
    }
    try {
        return DataMgr::machine(id);
    } catch (const std::runtime_error&) {
        return unknownMachine();
    }
}

const DatMachine& uiMachine() {
    return machine(UiStateMgr::instance()->machineId());
}

void setLookup(Lookup l) {
    lookup() = std::move(l);
}

} // namespace CtrlMachine
