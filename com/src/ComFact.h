#pragma once

#include "com/src/UsbApi.h"

#include <cstdint>
#include <string>
#include <vector>

namespace com {

class Com;

// A network printer that answered a discovery search.
struct wifi_dev {
    char name[128];    // NUL-terminated, at most 127 characters
    char ip[16];       // the sender of the reply, dotted IPv4 text
    uint16_t port;     // TCP port of the printer's control connection
    uint16_t reserved; // the reply's second value, not interpreted
    uint16_t pid;      // model code, compared with the machines' product ids
    uint16_t occupied; // non-zero while another client controls the printer
};

// A serial device a controller board may sit on.
struct serial_dev {
    char path[132];
};

// Lists the printers each kind of link reaches and makes the transport for a
// chosen one. Stateless; every object made belongs to the caller.
class ComFact {
public:
    ComFact() = default;
    // Lists and opens USB printers through another backend than libusb (tests).
    explicit ComFact(UsbApi& usb) : m_usb(&usb) {}
    ~ComFact() = default;

    // The USB printers of the device table, each opened to read its strings: a
    // com_errno; 5 when some known device could not be opened (the others are
    // listed), 8 when a device descriptor could not be read (the listing stops).
    int list_dev(std::vector<usb_dev>& devices);

    // Searches the local networks for printers, for about half a second; see
    // NetDiscovery.h. 0, or 1 when no interface could send the search.
    int list_dev(std::vector<wifi_dev>& devices);
    // The USB modem devices of "/dev" ("ttyACM*"); 1 when "/dev" cannot be read.
    int list_dev(std::vector<serial_dev>& devices);
    // The same for another folder and name prefix.
    static int list_serial(const std::string& folder, const std::string& prefix,
                           std::vector<serial_dev>& devices);

    // Throw what the transports' constructors throw ("open log file failure",
    // "not specify vid, pid or serial", "init libusb failed").
    Com* create_com(const usb_dev& device, const std::string& log_folder, bool log_flag);
    // The first printer with the pair.
    Com* create_com(unsigned short vid, unsigned short pid, const std::string& log_folder,
                    bool log_flag);
    Com* create_com(const std::string& address, unsigned short port, const std::string& log_folder,
                    bool log_flag);
    Com* create_com(const serial_dev& device, const std::string& log_folder, bool log_flag);

private:
    UsbApi* m_usb = &real_usb_api();
};

} // namespace com
