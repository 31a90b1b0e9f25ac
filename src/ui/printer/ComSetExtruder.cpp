/*
 * Passes first to set_current_extruder: true for the first extruder, false for the second.
 */
#include "src/ui/printer/ComSetExtruder.h"

#include "com/src/Com.h"

int ComSetExtruder::call(com::Com& com, int timeout) {
    return com.set_current_extruder(first, timeout);
}
