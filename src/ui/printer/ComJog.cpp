/*
 * Forwards the jog to jog, with a given-flag from isGiven for each field.
 */
#include "src/ui/printer/ComJog.h"

#include "com/src/Com.h"

int ComJog::call(com::Com& com, int timeout) {
    return com.jog(isGiven(x), isGiven(y), isGiven(z), isGiven(e), isGiven(f), x, y, z, e, f,
                   timeout);
}
