/*
 * Opens or closes the servo through open_servo or close_servo, as open says.
 */
#include "src/ui/printer/ComTurnServo.h"

#include "com/src/Com.h"

int ComTurnServo::call(com::Com& com, int timeout) {
    return open ? com.open_servo(timeout) : com.close_servo(timeout);
}
