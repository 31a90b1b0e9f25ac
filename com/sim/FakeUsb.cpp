/*
 * Simulates a libusb-style USB backend whose devices live in a deque and whose open handles are
 * heap objects. Tests attach devices with add, inject per-endpoint faults, and then read back
 * transfers, open counts and outstanding contexts, references, handles and claims. A device with a
 * PrinterSim gets a socket from it on each open, and bulk transfers move bytes over that socket.
 * Callers follow the libusb order: init, get_device_list, open, claim_interface, bulk_transfer,
 * release_interface, close, free_device_list, exit. One mutex guards all bookkeeping, but it is
 * dropped during socket I/O.
 */
#include "com/sim/FakeUsb.h"

#include "com/sim/PrinterSim.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace comsim {

using namespace com;

namespace {

// Fixed string-descriptor indexes that every device reports; get_string_descriptor_ascii maps them
// back to the manufacturer, product and serial strings.
constexpr uint8_t kManufacturerIndex = 1;
constexpr uint8_t kProductIndex = 2;
constexpr uint8_t kSerialIndex = 3;

// Waits for the link; true when it is ready before the time-out (0: no limit).
bool ready(int fd, short events, unsigned int timeout) {
    struct pollfd pfd = {fd, events, 0};
    for (;;) {
        // A timeout of 0 becomes -1, which makes poll wait without limit. After an EINTR the loop
        // restarts with the full timeout, so the total wait can exceed it.
        const int n = ::poll(&pfd, 1, timeout == 0 ? -1 : static_cast<int>(timeout));
        if (n >= 0)
            return n > 0;
        if (errno != EINTR)
            return false;
    }
}

} // namespace

// Handles that were never closed are released here, so counts taken before destruction still show
// them as leaks.
FakeUsb::~FakeUsb() {
    for (Handle* h : m_handles) {
        if (h->fd >= 0)
            ::close(h->fd);
        delete h;
    }
}

// The returned number is the deque index. A deque keeps existing elements at fixed addresses when
// it grows, so device references already handed out stay valid.
int FakeUsb::add(const FakeUsbDevice& device) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices.push_back(Device());
    m_devices.back().spec = device;
    return static_cast<int>(m_devices.size()) - 1;
}

void FakeUsb::set_fault(int device, unsigned char endpoint, UsbFault fault) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // An unknown device number throws std::out_of_range from at().
    m_devices.at(static_cast<size_t>(device)).faults[endpoint] = fault;
}

// Returns a copy taken under the lock, so callers can read it while transfers continue.
std::vector<FakeTransfer> FakeUsb::transfers(int device) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices.at(static_cast<size_t>(device)).transfers;
}

std::string FakeUsb::sent(int device, unsigned char endpoint) const {
    std::string bytes;
    // sent relies on transfers() for locking and takes no lock itself, because the mutex is not
    // recursive. For example, two OUT transfers of "ab" and "cd" on 0x01 give "abcd".
    for (const FakeTransfer& t : transfers(device))
        if (t.endpoint == endpoint)
            bytes += t.bytes;
    return bytes;
}

int FakeUsb::opens(int device) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices.at(static_cast<size_t>(device)).opens;
}

int FakeUsb::halts_cleared(int device) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devices.at(static_cast<size_t>(device)).halts_cleared;
}

int FakeUsb::contexts() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_contexts;
}

int FakeUsb::device_refs() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_refs;
}

int FakeUsb::handles() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(m_handles.size());
}

// Counts live handles whose interface is claimed. A handle that is closed while still claimed
// drops out of this count and out of handles().
int FakeUsb::claims() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(
        std::count_if(m_handles.begin(), m_handles.end(), [](Handle* h) { return h->claimed; }));
}

// When fail_init is set, the context count is left unchanged, so a failed init needs no matching
// exit.
int FakeUsb::init() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (fail_init)
        return USB_ERROR_OTHER;
    ++m_contexts;
    return USB_SUCCESS;
}

void FakeUsb::exit() {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Not guarded; an extra exit drives the count below zero, which a test sees as a nonzero
    // value.
    --m_contexts;
}

// Each reference is the address of the device's Device entry. On fail_list the output is already
// cleared and m_refs is untouched.
int FakeUsb::get_device_list(std::vector<usb_device_ref*>& devices) {
    std::lock_guard<std::mutex> lock(m_mutex);
    devices.clear();
    if (fail_list)
        return USB_ERROR_NO_MEM;
    for (Device& d : m_devices)
        devices.push_back(reinterpret_cast<usb_device_ref*>(&d));
    // Every listing adds its size, for example 2 devices listed twice gives 4, and only
    // free_device_list takes it back.
    m_refs += static_cast<int>(devices.size());
    return static_cast<int>(devices.size());
}

void FakeUsb::free_device_list(std::vector<usb_device_ref*>& devices) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Subtracts the size of the vector it is given, so the caller must pass back the list
    // unchanged to bring the count to zero.
    m_refs -= static_cast<int>(devices.size());
    devices.clear();
}

// A reference is valid only if it equals the address of a current Device. Any other pointer yields
// -1, which callers turn into USB_ERROR_INVALID_PARAM or 0.
int FakeUsb::index_of(usb_device_ref* device) const {
    for (size_t i = 0; i < m_devices.size(); ++i)
        if (reinterpret_cast<const usb_device_ref*>(&m_devices[i]) == device)
            return static_cast<int>(i);
    return -1;
}

// The cast is used only for comparison. A pointer that is not among the live handles, including
// one already closed, yields nullptr and is never dereferenced.
FakeUsb::Handle* FakeUsb::handle_of(usb_handle_ref* handle) const {
    Handle* h = reinterpret_cast<Handle*>(handle);
    return std::find(m_handles.begin(), m_handles.end(), h) != m_handles.end() ? h : nullptr;
}

int FakeUsb::get_device_descriptor(usb_device_ref* device, usb_descriptor& descriptor) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int i = index_of(device);
    if (i < 0)
        return USB_ERROR_INVALID_PARAM;
    const FakeUsbDevice& spec = m_devices[static_cast<size_t>(i)].spec;
    if (spec.descriptor_fails)
        return USB_ERROR_IO;
    descriptor.vid = spec.vid;
    descriptor.pid = spec.pid;
    // The strings themselves are looked up later by these indexes through an open handle.
    descriptor.manufacturer_index = kManufacturerIndex;
    descriptor.product_index = kProductIndex;
    descriptor.serial_index = kSerialIndex;
    return USB_SUCCESS;
}

uint8_t FakeUsb::get_bus_number(usb_device_ref* device) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int i = index_of(device);
    // An unknown device reports bus 0, and likewise address 0 below, with no error code.
    return i < 0 ? 0 : m_devices[static_cast<size_t>(i)].spec.bus;
}

uint8_t FakeUsb::get_device_address(usb_device_ref* device) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int i = index_of(device);
    return i < 0 ? 0 : m_devices[static_cast<size_t>(i)].spec.address;
}

// Expects m_mutex held by the caller. handle is reset first so every failure leaves it null.
int FakeUsb::open_index(int index, usb_handle_ref*& handle) {
    handle = nullptr;
    Device& d = m_devices[static_cast<size_t>(index)];
    if (d.spec.cannot_open)
        return USB_ERROR_ACCESS;
    int fd = -1;
    // The handle's descriptor is the caller's end of a socket pair from the simulator. A device
    // without a simulator keeps fd -1, and its bulk transfers then time out.
    if (d.spec.sim && d.spec.sim->open_link(fd) != 0)
        return USB_ERROR_IO;
    // Only successful opens are counted; cannot_open and link failures leave opens unchanged.
    ++d.opens;
    Handle* h = new Handle{index, fd};
    m_handles.push_back(h);
    handle = reinterpret_cast<usb_handle_ref*>(h);
    return USB_SUCCESS;
}

int FakeUsb::open(usb_device_ref* device, usb_handle_ref*& handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int i = index_of(device);
    if (i < 0) {
        handle = nullptr;
        return USB_ERROR_INVALID_PARAM;
    }
    return open_index(i, handle);
}

usb_handle_ref* FakeUsb::open_device_with_vid_pid(uint16_t vid, uint16_t pid) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (size_t i = 0; i < m_devices.size(); ++i) {
        if (m_devices[i].spec.vid == vid && m_devices[i].spec.pid == pid) {
            usb_handle_ref* handle = nullptr;
            // Only the first device with a matching vid and pid is tried, and any open failure
            // collapses to a null return.
            open_index(static_cast<int>(i), handle);
            return handle;
        }
    }
    return nullptr;
}

int FakeUsb::get_string_descriptor_ascii(usb_handle_ref* handle, uint8_t index, unsigned char* data,
                                         int length) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Handle* h = handle_of(handle);
    if (!h)
        return USB_ERROR_INVALID_PARAM;
    const FakeUsbDevice& spec = m_devices[static_cast<size_t>(h->device)].spec;
    // Any index other than the three fixed ones is rejected as an invalid parameter.
    const std::string* text = index == kManufacturerIndex ? &spec.manufacturer
                              : index == kProductIndex    ? &spec.product
                              : index == kSerialIndex     ? &spec.serial
                                                          : nullptr;
    if (!text)
        return USB_ERROR_INVALID_PARAM;
    if (text->empty())
        return USB_ERROR_PIPE; // a device without the string stalls the request
    // A careless device: as many bytes as fit, and no terminator.
    const int n = std::min(static_cast<int>(text->size()), length);
    std::copy(text->begin(), text->begin() + n, data);
    return n;
}

int FakeUsb::claim_interface(usb_handle_ref* handle, int interface_number) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Handle* h = handle_of(handle);
    // Only interface 0 exists. Claiming it again on the same handle succeeds and does not count
    // twice.
    if (!h || interface_number != 0)
        return USB_ERROR_NOT_FOUND;
    h->claimed = true;
    return USB_SUCCESS;
}

int FakeUsb::release_interface(usb_handle_ref* handle, int interface_number) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Handle* h = handle_of(handle);
    // Releasing an interface that is not claimed fails, so a double release is visible to tests.
    if (!h || interface_number != 0 || !h->claimed)
        return USB_ERROR_NOT_FOUND;
    h->claimed = false;
    return USB_SUCCESS;
}

// Only the handle is checked; the enable flag has no effect.
int FakeUsb::set_auto_detach_kernel_driver(usb_handle_ref* handle, bool) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return handle_of(handle) ? USB_SUCCESS : USB_ERROR_INVALID_PARAM;
}

int FakeUsb::bulk_transfer(usb_handle_ref* handle, unsigned char endpoint, unsigned char* data,
                           int length, int& transferred, unsigned int timeout) {
    // Reset at once so every early return reports zero bytes moved.
    transferred = 0;
    int fd = -1;
    int device = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Handle* h = handle_of(handle);
        if (!h)
            return USB_ERROR_INVALID_PARAM;
        if (!h->claimed)
            return USB_ERROR_IO;
        Device& d = m_devices[static_cast<size_t>(h->device)];
        // operator[] inserts None for an endpoint never configured. An injected fault fails every
        // call before any I/O and records nothing.
        switch (d.faults[endpoint]) {
        case UsbFault::None:
            break;
        case UsbFault::Timeout:
            return USB_ERROR_TIMEOUT;
        case UsbFault::Stall:
            return USB_ERROR_PIPE;
        case UsbFault::Overflow:
            return USB_ERROR_OVERFLOW;
        case UsbFault::Unplug:
            return USB_ERROR_NO_DEVICE;
        }
        // Descriptor and device number are copied out so the lock can be dropped during the
        // blocking socket I/O that follows.
        fd = h->fd;
        device = h->device;
    }
    if (fd < 0)
        return USB_ERROR_TIMEOUT; // nothing behind the endpoints
    std::string carried;
    int rc = USB_SUCCESS;
    // Bit 0x80 marks an IN endpoint. A single recv returns whatever has arrived, up to length
    // bytes, and a closed peer (0) or an error maps to NO_DEVICE.
    if (endpoint & 0x80) {
        if (!ready(fd, POLLIN, timeout)) {
            rc = USB_ERROR_TIMEOUT;
        } else {
            const ssize_t n = ::recv(fd, data, static_cast<size_t>(length), 0);
            if (n <= 0)
                rc = USB_ERROR_NO_DEVICE;
            else
                transferred = static_cast<int>(n);
        }
    } else {
        // OUT data is sent in a loop until all of it goes out; each wait for writability gets the
        // full timeout.
        while (transferred < length) {
            if (!ready(fd, POLLOUT, timeout)) {
                rc = USB_ERROR_TIMEOUT;
                break;
            }
            const ssize_t n = ::send(fd, data + transferred,
                                     static_cast<size_t>(length - transferred), MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                rc = USB_ERROR_NO_DEVICE;
                break;
            }
            transferred += static_cast<int>(n);
        }
    }
    // Partial data is recorded even when rc is an error. For example, a 10-byte write that sends 6
    // and then times out returns TIMEOUT with transferred 6 and logs those 6 bytes.
    if (transferred > 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_devices[static_cast<size_t>(device)].transfers.push_back(
            {endpoint,
             std::string(reinterpret_cast<char*>(data), static_cast<size_t>(transferred))});
    }
    return rc;
}

int FakeUsb::clear_halt(usb_handle_ref* handle, unsigned char endpoint) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Handle* h = handle_of(handle);
    if (!h)
        return USB_ERROR_INVALID_PARAM;
    Device& d = m_devices[static_cast<size_t>(h->device)];
    // Every call is counted, even when the endpoint was not stalled; only a Stall fault is
    // cleared, while other faults stay.
    ++d.halts_cleared;
    if (d.faults[endpoint] == UsbFault::Stall)
        d.faults[endpoint] = UsbFault::None;
    return USB_SUCCESS;
}

void FakeUsb::close(usb_handle_ref* handle) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Handle* h = handle_of(handle);
    if (!h)
        return;
    if (h->fd >= 0)
        ::close(h->fd);
    // The socket is closed and the handle forgotten, so later calls with the same pointer fail in
    // handle_of.
    m_handles.erase(std::find(m_handles.begin(), m_handles.end(), h));
    delete h;
}

// Codes not listed, including success, give "Other error".
const char* FakeUsb::strerror(int result) {
    switch (result) {
    case USB_ERROR_ACCESS:
        return "Access denied (insufficient permissions)";
    case USB_ERROR_TIMEOUT:
        return "Operation timed out";
    case USB_ERROR_PIPE:
        return "Pipe error";
    case USB_ERROR_NO_DEVICE:
        return "No such device (it may have been disconnected)";
    default:
        return "Other error";
    }
}

} // namespace comsim
