/*
 * Sends both distances, flagging each axis whose value is not ComCmd::invalidFlt.
 */
#include "src/ui/printer/ComSetExtruderDist.h"

#include "com/src/Com.h"

int ComSetExtruderDist::call(com::Com& com, int timeout) {
    return com.set_machine_extrdist(m_x != invalidFlt, m_y != invalidFlt, m_x, m_y, timeout);
}
