/*
 * Starts or stops the fan chosen by tool, which is passed to the library unchanged.
 */
#include "src/ui/printer/ComTurnFan.h"

#include "com/src/Com.h"

int ComTurnFan::call(com::Com& com, int timeout) {
    return on ? com.start_fan(tool, timeout) : com.stop_fan(tool, timeout);
}
