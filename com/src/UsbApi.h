#pragma once

#include <cstdint>
#include <vector>

namespace com {

// USB vendor ids of the printer maker (two) and of its partner, with the
// partner's two printer models.
constexpr uint16_t usb_vid_maker = 0x3A2D;
constexpr uint16_t usb_vid_maker_second = 0x3A2E;
constexpr uint16_t usb_vid_partner = 0x4C61;
constexpr uint16_t usb_pid_partner_first = 0x0101;
constexpr uint16_t usb_pid_partner_second = 0x0102;

// One printer found on USB. The strings are NUL-terminated, at most 128 bytes.
struct usb_dev {
    uint8_t bus;
    uint8_t address;
    char manufacturer[132];
    char product[132];
    char serial[132];
    uint16_t vid;
    uint16_t pid;
};

// Results of the USB calls, with libusb's values so that the real side passes
// them through unchanged.
enum usb_result {
    USB_SUCCESS = 0,
    USB_ERROR_IO = -1,
    USB_ERROR_INVALID_PARAM = -2,
    USB_ERROR_ACCESS = -3,
    USB_ERROR_NO_DEVICE = -4,
    USB_ERROR_NOT_FOUND = -5,
    USB_ERROR_BUSY = -6,
    USB_ERROR_TIMEOUT = -7,
    USB_ERROR_OVERFLOW = -8,
    USB_ERROR_PIPE = -9,
    USB_ERROR_INTERRUPTED = -10,
    USB_ERROR_NO_MEM = -11,
    USB_ERROR_NOT_SUPPORTED = -12,
    USB_ERROR_OTHER = -99,
};

// What the transport reads of a device descriptor.
struct usb_descriptor {
    uint16_t vid = 0;
    uint16_t pid = 0;
    uint8_t manufacturer_index = 0;
    uint8_t product_index = 0;
    uint8_t serial_index = 0;
};

// Opaque devices and open handles of a backend.
struct usb_device_ref;
struct usb_handle_ref;

// The few USB calls the transport makes, so that the transport can be exercised
// without a USB bus. The real backend calls libusb-1.0 on its default context;
// tests use a backend of simulated devices.
class UsbApi {
public:
    virtual ~UsbApi() = default;
    // The default context, counted: every successful init needs one exit.
    virtual int init() = 0;
    virtual void exit() = 0;
    // The attached devices, each referenced until free_device_list; a count or
    // a negative result.
    virtual int get_device_list(std::vector<usb_device_ref*>& devices) = 0;
    virtual void free_device_list(std::vector<usb_device_ref*>& devices) = 0;
    virtual int get_device_descriptor(usb_device_ref* device, usb_descriptor& descriptor) = 0;
    virtual uint8_t get_bus_number(usb_device_ref* device) = 0;
    virtual uint8_t get_device_address(usb_device_ref* device) = 0;
    virtual int open(usb_device_ref* device, usb_handle_ref*& handle) = 0;
    // The first attached device with the pair, or null.
    virtual usb_handle_ref* open_device_with_vid_pid(uint16_t vid, uint16_t pid) = 0;
    // The bytes written (without a terminator the device is trusted to send), or a
    // negative result.
    virtual int get_string_descriptor_ascii(usb_handle_ref* handle, uint8_t index,
                                            unsigned char* data, int length) = 0;
    virtual int claim_interface(usb_handle_ref* handle, int interface_number) = 0;
    virtual int release_interface(usb_handle_ref* handle, int interface_number) = 0;
    virtual int set_auto_detach_kernel_driver(usb_handle_ref* handle, bool enable) = 0;
    // A time-out of 0 waits without limit.
    virtual int bulk_transfer(usb_handle_ref* handle, unsigned char endpoint, unsigned char* data,
                              int length, int& transferred, unsigned int timeout) = 0;
    virtual int clear_halt(usb_handle_ref* handle, unsigned char endpoint) = 0;
    virtual void close(usb_handle_ref* handle) = 0;
    virtual const char* strerror(int result) = 0;
};

// The backend over libusb-1.0 that the program uses.
UsbApi& real_usb_api();

} // namespace com
