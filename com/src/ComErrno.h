#pragma once

namespace com {

// Result of every operation of the transport library; 0 is success.
enum com_errno {
    COM_OK = 0,
    COM_UNKNOWN_ERROR = 1,
    COM_INVALID_ARGS = 2,
    COM_INIT_LIB_FAILURE = 3,
    COM_LIST_DEV_FAILURE = 4,
    COM_CONNECT_FAILURE = 5,
    COM_INVALID_INFO = 6,
    COM_UNKNOWN_DEVICE = 7,
    COM_ACCESS_FAILURE = 8,
    COM_TIMEOUT = 9,
    COM_DISCONNECTED = 10,
    COM_ENDPOINT_HALTED = 11,
    COM_BUFFER_TOO_SMALL = 12,
    COM_COMMAND_FAILURE = 13,
    COM_FILE_FAILURE = 14,
    COM_CANCELED = 15,
    COM_OUT_OF_SPACE = 16,
    // The printer is under the control of another client ("Control failed.").
    COM_OCCUPIED = 17,
};

// Texts of the codes 0 to 16; code 17 has none.
extern const char* const com_error_str[17];

} // namespace com
