/*
 * Queued command passing the three axis flags unchanged to homing.
 */
#include "src/ui/printer/ComHoming.h"

#include "com/src/Com.h"

int ComHoming::call(com::Com& com, int timeout) {
    return com.homing(x, y, z, timeout);
}
