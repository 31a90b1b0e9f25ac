#pragma once

#include "com/src/Com.h"
#include "com/src/UsbApi.h"

#include <cstdint>
#include <string>

namespace com {

// One printer model of the USB device table; the texts only name the model.
struct usb_dev_info {
    char manufacturer[132];
    char product[132];
    char serial[132];
    uint16_t vid;
    uint16_t pid;
};

// The printer models looked for on USB; the first record with vendor and
// product id 0 ends it.
extern const usb_dev_info qx_device_list[20];
// The table's record for the pair, or null.
const usb_dev_info* get_dev_info(unsigned short vid, unsigned short pid);

// A printer on USB: text requests on a bulk OUT endpoint, upload data on
// another, every reply on 0x81. Only models of the device table are opened.
// Each constructor throws std::runtime_error for missing ids or serial, and
// "init libusb failed". The backend is the real libusb unless a test gives its own.
class ComUsb : public Com {
public:
    ComUsb(const char* serial, const std::string& log_folder, bool log_flag,
           UsbApi& api = real_usb_api());
    ComUsb(unsigned short vid, unsigned short pid, const std::string& log_folder, bool log_flag,
           UsbApi& api = real_usb_api());
    ComUsb(const char* serial, unsigned short vid, unsigned short pid,
           const std::string& log_folder, bool log_flag, UsbApi& api = real_usb_api());
    ~ComUsb() override;

    // Finds and opens the printer (by serial number when the object has one,
    // else the first device with the ids) and claims interface 0. The handshake
    // takes control with "~M601 S0"; when it fails the device is closed without
    // the release request. The reconnect check is not used.
    int connect(int timeout, bool handshake, bool reconnect_check) override;
    // Gives control back with "~M602" and closes the device; always 0.
    int disconnect() override;
    int get_com_stat() override;
    int com_write(const char* data, int length, int& bytes_written, int timeout) override;
    int com_read(char* buffer, int length, int& bytes_read, int timeout) override;
    // Empties the receive buffer and drops input until the device is quiet for
    // the time-out (at most clear_rounds transfers).
    int com_clear_buffer(int timeout) override;
    int com_send_file(const std::string& local_path, const std::string& printer_name,
                      progress_callback callback, void* user, int percent_range,
                      const std::string& m29_argument, int timeout) override;
    // No stored-file queries over USB: the results are empty.
    int get_file_list(std::vector<std::string>& names, int timeout) override;
    int get_file_info(const std::string& name, std::vector<unsigned char>& image,
                      int timeout) override;

    static constexpr unsigned char read_endpoint = 0x81;
    static constexpr int clear_rounds = 10;
    // A bulk transfer waits at most this long at once, so that interrupt() is
    // noticed between two waits.
    static constexpr int slice_ms = 50;

    // Reads an ASCII string descriptor into a field of 132 bytes: at most 128
    // bytes, always NUL-terminated, whatever the device sends. The result of the call.
    static int read_string(UsbApi& api, usb_handle_ref* handle, uint8_t index, char (&field)[132]);

protected:
    int receive_transfer(char* dst, int capacity, int& received, int timeout,
                         const char* prefix) override;

private:
    class BulkChannel;
    void init_context();
    // One bulk transfer of the endpoint in slices; an IN transfer ends as soon
    // as some bytes came, an OUT one when all went. Results as com_errno.
    int transfer(unsigned char endpoint, char* data, int length, int& done, int timeout,
                 const char* prefix);
    int find_by_serial(usb_handle_ref*& handle, uint16_t& pid);
    void close_device();

    UsbApi& m_api;
    usb_handle_ref* m_handle = nullptr;
    char m_serial[132] = {};
    unsigned char m_commandEndpoint = 0;
    unsigned char m_dataEndpoint = 0;
    uint16_t m_vid = 0;
    uint16_t m_pid = 0;
};

} // namespace com
