/*
 * Queued command that turns the stepper motors on or off according to enable.
 */
#include "src/ui/printer/ComEnableMotor.h"

#include "com/src/Com.h"

int ComEnableMotor::call(com::Com& com, int timeout) {
    return enable ? com.enable_stepper_motor(timeout) : com.disable_stepper_motor(timeout);
}
