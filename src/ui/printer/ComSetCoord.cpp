/*
 * Forwards the coordinates to set_coordinate, each flagged by isGiven.
 */
#include "src/ui/printer/ComSetCoord.h"

#include "com/src/Com.h"

int ComSetCoord::call(com::Com& com, int timeout) {
    return com.set_coordinate(isGiven(x), isGiven(y), isGiven(z), isGiven(e), x, y, z, e, timeout);
}
