#include "src/back/MachineChoice.h"

#include "src/back/DataMgr.h"

#include <cstdio>
#include <stdexcept>

const DatMachine& machineOrBuiltIn(int machineId) {
    try {
        return DataMgr::machine(machineId);
    } catch (const std::runtime_error&) {
        const DatMachine& builtIn = DataMgr::instance()->machines.front();
        std::printf("No machine %d in the built-in data, using machine %d\n", machineId,
                    builtIn.id);
        return builtIn;
    }
}

const DatMachine& configuredMachine() {
    // The user configuration does not keep a machine yet: the built-in one.
    return machineOrBuiltIn(DataMgr::instance()->machines.front().id);
}
