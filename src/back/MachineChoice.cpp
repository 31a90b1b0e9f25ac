/*
 * Looks up a machine by id and, when DataMgr::machine throws std::runtime_error, logs one warning
 * and returns the first built-in machine instead; configuredMachine applies this lookup to the id
 * in ConfigMgr.
 */
#include "src/back/MachineChoice.h"

#include "qxmesh/src/Log.h"
#include "src/back/ConfigMgr.h"
#include "src/back/DataMgr.h"

#include <stdexcept>

const DatMachine& machineOrBuiltIn(int machineId) {
    try {
        return DataMgr::machine(machineId);
    } catch (const std::runtime_error&) {
        const DatMachine& builtIn = DataMgr::instance()->machines().front();
        qxmesh::logAt(qxmesh::LogLevel::Warning,
                      "No machine %d in the built-in data, using machine %d\n", machineId,
                      builtIn.id);
        return builtIn;
    }
}

const DatMachine& configuredMachine() {
    return machineOrBuiltIn(ConfigMgr::instance()->machineId);
}
