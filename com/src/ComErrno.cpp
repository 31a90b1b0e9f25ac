/*
 * Holds the message text for each com_errno code from 0 to 16, indexed by the code. COM_OCCUPIED
 * (17) has no entry, so callers must keep the index below 17.
 */
#include "com/src/ComErrno.h"

namespace com {

const char* const com_error_str[17] = {
    "success",
    "unknown error",
    "invalid arguments",
    "init lib failure",
    "list devices failure",
    "connect to printer failure",
    "invalid info from device",
    "unknown usb device",
    "access printer failure",
    "access printer timeout",
    "device disconnected",
    "the usb endpoint halted",
    "the device offered more data, or receive buf is too small",
    "printer execute command failure",
    "open or access file failure",
    "operation be canceled",
    "disk out of space",
};

} // namespace com
