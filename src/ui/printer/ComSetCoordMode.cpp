/*
 * Passes the absolute flag to set_coordinate_mode; false selects relative positioning.
 */
#include "src/ui/printer/ComSetCoordMode.h"

#include "com/src/Com.h"

int ComSetCoordMode::call(com::Com& com, int timeout) {
    return com.set_coordinate_mode(absolute, timeout);
}
