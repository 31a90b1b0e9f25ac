/*
 * Sends the name to set_machine_name as a UTF-8 encoded std::string.
 */
#include "src/ui/printer/ComSetName.h"

#include "com/src/Com.h"

int ComSetName::call(com::Com& com, int timeout) {
    return com.set_machine_name(m_name.toUtf8().toStdString(), timeout);
}
