/*
 * The same request as ComJog, but sent through jog_to with the same flags.
 */
#include "src/ui/printer/ComJogTo.h"

#include "com/src/Com.h"

int ComJogTo::call(com::Com& com, int timeout) {
    return com.jog_to(isGiven(x), isGiven(y), isGiven(z), isGiven(e), isGiven(f), x, y, z, e, f,
                      timeout);
}
