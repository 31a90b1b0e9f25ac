/*
 * Drives a printer over USB through a replaceable UsbApi backend. Each constructor records a
 * serial number and/or vendor and product ids and initialises the backend. connect opens the
 * matching device from the model table, picks the command and data endpoints by product id and
 * claims interface 0, and the destructor disconnects and shuts the backend down. Every read,
 * write, drain and upload goes through transfer, which cuts one bulk transfer into short slices so
 * an interrupt is seen between them. m_handle is the shared state: it is set only after a
 * successful claim, and every transfer refuses to run without it.
 */
#include "com/src/ComUsb.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace com {

namespace {

using Clock = std::chrono::steady_clock;

// At most this many descriptor bytes are kept; read_string asks the device for one more, 129, and
// clamps the count back to this.
constexpr int kStringMax = 128;
// Largest single read: receive_transfer and com_clear_buffer never ask the device for more than
// this many bytes at once.
constexpr int kBlock = 4096;
// Added to the caller's time-out for the wait after the M29 step of an upload, whether or not the
// upload was cancelled.
constexpr int kM29Extra = 10000;

// Builds a table record with the fixed manufacturer text, the product text, an empty serial and
// the two ids; being a macro, it is not scoped by the namespace around it.
#define QX_USB_ROW(vid, pid, product)                                                              \
    { "Quovin", product, "", vid, pid }

} // namespace

// Nineteen models plus the terminating all-zero record fill all 20 slots. Adding a model therefore
// means enlarging the array, and get_dev_info stops at the terminator.
const usb_dev_info qx_device_list[20] = {
    QX_USB_ROW(usb_vid_maker_second, 1, "Quovin One"),
    QX_USB_ROW(usb_vid_maker, 1, "Quovin One"),
    QX_USB_ROW(usb_vid_maker, 2, "Quovin Two"),
    QX_USB_ROW(usb_vid_maker, 3, "Quovin Mini"),
    QX_USB_ROW(usb_vid_maker, 4, "Quovin Dual"),
    QX_USB_ROW(usb_vid_maker, 5, "Quovin Pro"),
    QX_USB_ROW(usb_vid_maker, 6, "Quovin Pro Dual"),
    QX_USB_ROW(usb_vid_maker, 7, "Quovin Max"),
    QX_USB_ROW(usb_vid_maker, 9, "Quovin Light"),
    QX_USB_ROW(usb_vid_maker, 10, "Quovin Edu"),
    QX_USB_ROW(usb_vid_maker, 12, "Quovin Max Dual"),
    QX_USB_ROW(usb_vid_maker, 17, "Quovin Lite"),
    QX_USB_ROW(usb_vid_maker, 0xEE, "Quovin Studio"),
    QX_USB_ROW(usb_vid_maker, 0x102, "Quovin Studio 2"),
    QX_USB_ROW(usb_vid_maker, 0xE7, "Quovin Resin"),
    QX_USB_ROW(usb_vid_maker, 0x0E, "Quovin Go"),
    {"Korvath Tool Corporation", "Korvath K1", "", usb_vid_partner, usb_pid_partner_first},
    {"Korvath Tool Corporation", "Korvath K2", "", usb_vid_partner, usb_pid_partner_second},
    // The model the application drives.
    QX_USB_ROW(usb_vid_maker, 0xBD, "Quovin 3D"),
    {"", "", "", 0, 0},
};

// Linear search of the table. A pair of 0,0 is never matched, because the terminator ends the loop
// before any comparison with it.
const usb_dev_info* get_dev_info(unsigned short vid, unsigned short pid) {
    for (const usb_dev_info& info : qx_device_list) {
        if (info.vid == 0 && info.pid == 0)
            break;
        if (info.vid == vid && info.pid == pid)
            return &info;
    }
    return nullptr;
}

// Reads into a zeroed local buffer first, so field is only written with the clamped copy. Example:
// rc 129 keeps 128 bytes and zeroes bytes 128 to 131. rc -3 leaves field all zeros and still
// returns -3, so callers must test the result, not the text.
int ComUsb::read_string(UsbApi& api, usb_handle_ref* handle, uint8_t index, char (&field)[132]) {
    unsigned char text[sizeof field] = {};
    // The device decides what it sends: the count is bounded here and the
    // terminator written here, never taken from it.
    const int rc = api.get_string_descriptor_ascii(handle, index, text, kStringMax + 1);
    const int length = rc < 0 ? 0 : std::min(rc, kStringMax);
    memcpy(field, text, static_cast<size_t>(length));
    memset(field + length, 0, sizeof field - static_cast<size_t>(length));
    return rc;
}

// Serial-only link: vid and pid stay 0, so connect accepts any table model whose serial matches.
// snprintf cuts a serial longer than 131 characters.
ComUsb::ComUsb(const char* serial, const std::string& log_folder, bool log_flag, UsbApi& api)
    : Com(log_folder, log_flag), m_api(api) {
    if (!serial)
        throw std::runtime_error("not specify serial");
    snprintf(m_serial, sizeof m_serial, "%s", serial);
    init_context();
}

// Id-only link: the serial stays empty, so connect opens the first device with exactly these ids.
ComUsb::ComUsb(unsigned short vid, unsigned short pid, const std::string& log_folder, bool log_flag,
               UsbApi& api)
    : Com(log_folder, log_flag), m_api(api), m_vid(vid), m_pid(pid) {
    if (vid == 0 || pid == 0)
        throw std::runtime_error("not specify vid or pid");
    init_context();
}

// Serial plus ids: only a device with both ids and the serial is accepted.
ComUsb::ComUsb(const char* serial, unsigned short vid, unsigned short pid,
               const std::string& log_folder, bool log_flag, UsbApi& api)
    : Com(log_folder, log_flag), m_api(api), m_vid(vid), m_pid(pid) {
    if (!serial || vid == 0 || pid == 0)
        throw std::runtime_error("not specify vid, pid or serial");
    snprintf(m_serial, sizeof m_serial, "%s", serial);
    init_context();
}

// Each object initialises the backend once and its destructor calls exit once, so init and exit
// stay paired per object.
void ComUsb::init_context() {
    if (m_api.init() != 0)
        throw std::runtime_error("init libusb failed");
}

// Disconnect runs first because it may still send the release request, which needs the backend
// alive.
ComUsb::~ComUsb() {
    disconnect();
    m_api.exit();
}

// Releases and closes only when a device is open. It always clears the endpoints and the receive
// buffer, so bytes from an old link never reach a new one.
void ComUsb::close_device() {
    if (m_handle) {
        m_api.release_interface(m_handle, 0);
        m_api.close(m_handle);
        m_handle = nullptr;
    }
    m_commandEndpoint = 0;
    m_dataEndpoint = 0;
    reset_receive_buffer();
}

// Walks every listed device and skips those not in the table or not matching a set vid or pid. It
// opens each remaining candidate and compares its serial descriptor with m_serial. It returns
// COM_OK with an open, unclaimed handle and that device's pid, or COM_DISCONNECTED when nothing
// matches. It stops with COM_ACCESS_FAILURE at the first unreadable descriptor. The list is freed
// on every path after it was obtained.
int ComUsb::find_by_serial(usb_handle_ref*& handle, uint16_t& pid) {
    handle = nullptr;
    std::vector<usb_device_ref*> devices;
    if (m_api.get_device_list(devices) < 0)
        return COM_LIST_DEV_FAILURE;
    int rc = COM_DISCONNECTED;
    for (usb_device_ref* device : devices) {
        usb_descriptor descriptor;
        if (m_api.get_device_descriptor(device, descriptor) != 0) {
            rc = COM_ACCESS_FAILURE;
            break;
        }
        if (!get_dev_info(descriptor.vid, descriptor.pid))
            continue;
        if ((m_vid != 0 && m_vid != descriptor.vid) || (m_pid != 0 && m_pid != descriptor.pid))
            continue;
        // This very device, not the first one of its model: two printers of one
        // model differ only in their serial numbers.
        usb_handle_ref* candidate = nullptr;
        const int opened = m_api.open(device, candidate);
        if (opened != 0 || !candidate) {
            fprintf(stderr, "libusb_open_device_with_vid_pid %X:%X failed: %s\n", descriptor.vid,
                    descriptor.pid, m_api.strerror(opened));
            continue;
        }
        char serial[132];
        // A candidate whose serial cannot be read or differs is closed before moving on, so only
        // the returned handle stays open.
        if (read_string(m_api, candidate, descriptor.serial_index, serial) < 0 ||
            strcmp(serial, m_serial) != 0) {
            m_api.close(candidate);
            continue;
        }
        handle = candidate;
        pid = descriptor.pid;
        rc = COM_OK;
        break;
    }
    m_api.free_device_list(devices);
    return rc;
}

int ComUsb::connect(int timeout, bool handshake, bool /*reconnect_check*/) {
    // Any earlier link is released and closed first, and a stale interrupt is cleared so the new
    // link's transfers are not stopped at once.
    disconnect();
    clear_interrupt();
    observe_io(LinkIo::open);
    usb_handle_ref* handle = nullptr;
    uint16_t pid = m_pid; // chooses the endpoints
    if (m_serial[0] != '\0') {
        // find_by_serial replaces pid with the found device's id. This matters for the serial-only
        // constructor, where m_pid is 0.
        const int rc = find_by_serial(handle, pid);
        if (rc != COM_OK)
            return rc;
    } else {
        // Without a serial, only a table model with both ids set is opened.
        if (m_vid == 0 || m_pid == 0 || !get_dev_info(m_vid, m_pid))
            return COM_DISCONNECTED;
        handle = m_api.open_device_with_vid_pid(m_vid, m_pid);
        if (!handle)
            return COM_CONNECT_FAILURE;
    }
    // Example: product id 6 sends commands on 0x02 and data on 0x04, while 0xBD, or any id not
    // listed, uses 0x01 and 0x03. Replies are read on 0x81 for every model.
    switch (pid) {
    case 4:
    case 6:
    case 7:
    case 9:
    case 12:
    case 0xEE:
        m_commandEndpoint = 0x02;
        m_dataEndpoint = 0x04;
        break;
    default:
        m_commandEndpoint = 0x01;
        m_dataEndpoint = 0x03;
        break;
    }
    // Asked before the claim: the kernel's driver is detached when the claim happens.
    m_api.set_auto_detach_kernel_driver(handle, true);
    // On a failed claim the handle is closed here because m_handle is not set yet. Setting
    // m_handle only after the claim keeps close_device from releasing an interface that was never
    // claimed.
    if (m_api.claim_interface(handle, 0) != 0) {
        m_api.close(handle);
        m_commandEndpoint = 0;
        m_dataEndpoint = 0;
        return COM_CONNECT_FAILURE;
    }
    m_handle = handle;
    // Fresh receive buffer for the new link, and the link is reported opened before any handshake
    // traffic.
    reset_receive_buffer();
    note_link_opened();
    if (!handshake)
        return COM_OK;

    // Handshake: the control request, then its replies read within the same time-out; either
    // failure ends the connect with that code.
    int rc = write_request("~M601 S0\r\n", timeout);
    if (rc == COM_OK)
        rc = read_control_replies(false, true, timeout);
    if (rc != COM_OK) {
        // Control was not given to us: a release request would take it from
        // whichever client holds it.
        close_device();
        return rc;
    }
    return COM_OK;
}

int ComUsb::disconnect() {
    // The release request is only sent over an open device; the result is COM_OK either way.
    if (m_handle)
        release_control(true);
    close_device();
    return COM_OK;
}

int ComUsb::get_com_stat() {
    // 0 while a device is open, 1 otherwise.
    return m_handle ? 0 : 1;
}

// done counts the bytes moved across all slices, and prefix starts each log line.
int ComUsb::transfer(unsigned char endpoint, char* data, int length, int& done, int timeout,
                     const char* prefix) {
    done = 0;
    if (!m_handle) {
        log_message("%s: device is not opened", prefix);
        return COM_UNKNOWN_ERROR;
    }
    // Bit 7 of the endpoint address marks an IN endpoint; for example 0x81 reads and 0x01 writes.
    const bool in = (endpoint & 0x80) != 0;
    // end is the overall deadline. With a time-out of 0 or less there is none, and the loop waits
    // slice by slice until data, an error or an interrupt.
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeout);
    for (;;) {
        if (!pause(0)) {
            log_message("%s: interrupted", prefix);
            return COM_DISCONNECTED;
        }
        int slice = slice_ms;
        if (timeout > 0) {
            const long long left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            // Slices shrink to the time left but never go below 1 ms. Example: a 120 ms time-out
            // gives slices of 50, 50 and about 20 ms.
            slice = static_cast<int>(std::max<long long>(1, std::min<long long>(slice, left)));
        }
        int moved = 0;
        observe_io(in ? LinkIo::read : LinkIo::write);
        const int rc =
            m_api.bulk_transfer(m_handle, endpoint, reinterpret_cast<unsigned char*>(data) + done,
                                length - done, moved, static_cast<unsigned int>(slice));
        // Bytes moved in a slice that ended by time-out still count, so the next slice resumes
        // after them.
        done += std::max(moved, 0);
        if (rc == USB_ERROR_TIMEOUT) {
            // A timed-out slice is a success once an IN transfer has any bytes or an OUT transfer
            // has all of them. Otherwise the loop retries until the deadline, and only then
            // reaches the time-out case below.
            if ((in && done > 0) || (!in && done == length))
                return COM_OK;
            if (timeout <= 0 || Clock::now() < end)
                continue;
        }
        switch (rc) {
        case USB_SUCCESS:
            // A partial OUT that made progress continues from done. A successful IN returns with
            // whatever count came, even below length.
            if (!in && done < length && moved > 0)
                continue;
            return COM_OK;
        case USB_ERROR_PIPE:
            log_message("%s: device has halted", prefix);
            // The halt is cleared before returning so the endpoint can be used again.
            m_api.clear_halt(m_handle, endpoint);
            return COM_ENDPOINT_HALTED;
        case USB_ERROR_OVERFLOW:
            log_message("%s: device buffer overflow", prefix);
            return COM_BUFFER_TOO_SMALL;
        case USB_ERROR_TIMEOUT:
            log_message("%s: timeout", prefix);
            return COM_TIMEOUT;
        case USB_ERROR_NO_DEVICE:
            // The device is gone, so the link is noted closed before the error is returned.
            note_link_closed();
            log_message("%s: no device", prefix);
            return COM_DISCONNECTED;
        default:
            log_message("%s: other error, error code: %d", prefix, rc);
            return COM_UNKNOWN_ERROR;
        }
    }
}

// On any error bytes_written stays 0, even if part of the data went out; only the bytes actually
// sent are logged.
int ComUsb::com_write(const char* data, int length, int& bytes_written, int timeout) {
    static const char prefix[] = "com_write: ";
    bytes_written = 0;
    int done = 0;
    const int rc =
        transfer(m_commandEndpoint, const_cast<char*>(data), length, done, timeout, prefix);
    if (rc != COM_OK)
        return rc;
    bytes_written = done;
    log_bytes(prefix, data, done);
    return COM_OK;
}

int ComUsb::receive_transfer(char* dst, int capacity, int& received, int timeout,
                             const char* prefix) {
    // Capped at kBlock bytes per call, whatever capacity the caller offers.
    const int rc =
        transfer(read_endpoint, dst, std::min(capacity, kBlock), received, timeout, prefix);
    // The line reader has no use for a bigger buffer: an overflow is a failed read.
    return rc == COM_BUFFER_TOO_SMALL ? COM_UNKNOWN_ERROR : rc;
}

// Repeats transfers until length bytes have come, since one IN transfer may return early with
// fewer. On an error bytes_read still counts the bytes received before it.
int ComUsb::com_read(char* buffer, int length, int& bytes_read, int timeout) {
    static const char prefix[] = "com_read: ";
    bytes_read = 0;
    while (bytes_read < length) {
        int got = 0;
        const int rc =
            transfer(read_endpoint, buffer + bytes_read, length - bytes_read, got, timeout, prefix);
        bytes_read += got;
        if (rc != COM_OK)
            return rc;
    }
    return COM_OK;
}

int ComUsb::com_clear_buffer(int timeout) {
    static const char prefix[] = "com_clear_buffer: ";
    // Buffered bytes are dropped first, then the device's pending input is read and discarded.
    reset_receive_buffer();
    char junk[kBlock];
    for (int round = 0; round < clear_rounds; ++round) {
        int got = 0;
        const int rc = transfer(read_endpoint, junk, kBlock, got, timeout, prefix);
        if (rc != COM_OK)
            return rc == COM_TIMEOUT ? COM_OK : rc;
        log_bytes(prefix, junk, got);
    }
    // All ten transfers brought data and the device is still talking, which is reported as a
    // time-out.
    return COM_TIMEOUT;
}

class ComUsb::BulkChannel : public Com::UploadChannel {
public:
    explicit BulkChannel(ComUsb& link) : m_link(link) {}

    // Sends one upload block on the data endpoint. A lost device clears close_file so the upload
    // skips the closing request. A transfer that ended with fewer bytes than asked returns
    // COM_BUFFER_TOO_SMALL.
    int send_block(const char* data, int length, int timeout, bool& close_file) override {
        int done = 0;
        const int rc = m_link.transfer(m_link.m_dataEndpoint, const_cast<char*>(data), length, done,
                                       timeout, "com_send_file: ");
        if (rc == COM_DISCONNECTED)
            close_file = false;
        if (rc != COM_OK)
            return rc;
        return done < length ? COM_BUFFER_TOO_SMALL : COM_OK;
    }

private:
    ComUsb& m_link;
};

int ComUsb::com_send_file(const std::string& local_path, const std::string& printer_name,
                          progress_callback callback, void* user, int percent_range,
                          const std::string& m29_argument, int timeout) {
    BulkChannel channel(*this);
    UploadRules rules;
    rules.log_prefix = "com_send_file: ";
    // Example: a 5000 ms time-out waits up to 15000 ms after the M29 step, cancelled or not.
    rules.m29_wait = timeout + kM29Extra;
    rules.m29_wait_cancelled = timeout + kM29Extra;
    rules.send_m29_argument = true;
    rules.closing_failure_first = false;
    return upload(rules, channel, local_path, printer_name, callback, user, percent_range,
                  m29_argument, timeout);
}

// No query is made; the list is only emptied.
int ComUsb::get_file_list(std::vector<std::string>& names, int) {
    names.clear();
    return COM_OK;
}

// The name is ignored and the image is only emptied.
int ComUsb::get_file_info(const std::string&, std::vector<unsigned char>& image, int) {
    image.clear();
    return COM_OK;
}

} // namespace com
