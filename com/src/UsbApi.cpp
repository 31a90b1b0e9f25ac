/*
 * Implements UsbApi by forwarding each call to libusb on its default context, casting the opaque
 * usb_device_ref and usb_handle_ref pointers to libusb's own device and handle types and back.
 * Result codes are returned unchanged, and the static_assert ties them to the usb_result values,
 * so callers can compare against those constants and pass any code to strerror.
 */
#include "com/src/UsbApi.h"

#include <libusb.h>

namespace com {

// Compares by integer value, so the assert stops the build if either enum changes a shared code.
constexpr bool same(usb_result ours, libusb_error theirs) {
    return static_cast<int>(ours) == static_cast<int>(theirs);
}
static_assert(same(USB_ERROR_TIMEOUT, LIBUSB_ERROR_TIMEOUT) &&
                  same(USB_ERROR_PIPE, LIBUSB_ERROR_PIPE) &&
                  same(USB_ERROR_OVERFLOW, LIBUSB_ERROR_OVERFLOW) &&
                  same(USB_ERROR_NO_DEVICE, LIBUSB_ERROR_NO_DEVICE) &&
                  same(USB_ERROR_ACCESS, LIBUSB_ERROR_ACCESS) &&
                  same(USB_ERROR_OTHER, LIBUSB_ERROR_OTHER),
              "the results are passed through from libusb");

namespace {

libusb_device* dev(usb_device_ref* device) {
    return reinterpret_cast<libusb_device*>(device);
}

libusb_device_handle* hdl(usb_handle_ref* handle) {
    return reinterpret_cast<libusb_device_handle*>(handle);
}

class LibUsb : public UsbApi {
public:
    // A null context selects libusb's default context, shared by every call here; init has to come
    // before the others and exit after them.
    int init() override { return libusb_init(nullptr); }
    void exit() override { libusb_exit(nullptr); }
    int get_device_list(std::vector<usb_device_ref*>& devices) override {
        devices.clear();
        libusb_device** list = nullptr;
        // A negative count is a libusb error code and is returned as is, leaving the vector empty.
        const ssize_t n = libusb_get_device_list(nullptr, &list);
        if (n < 0)
            return static_cast<int>(n);
        // Each device keeps the reference the list gave it until free_device_list.
        for (ssize_t i = 0; i < n; ++i)
            devices.push_back(reinterpret_cast<usb_device_ref*>(list[i]));
        // Passing 0 keeps the per-device references, so the vector entries stay valid after the
        // array itself is freed; free_device_list drops them one by one.
        libusb_free_device_list(list, 0);
        return static_cast<int>(n);
    }
    void free_device_list(std::vector<usb_device_ref*>& devices) override {
        for (usb_device_ref* device : devices)
            libusb_unref_device(dev(device));
        devices.clear();
    }
    int get_device_descriptor(usb_device_ref* device, usb_descriptor& descriptor) override {
        libusb_device_descriptor d;
        const int rc = libusb_get_device_descriptor(dev(device), &d);
        if (rc != 0)
            return rc;
        descriptor.vid = d.idVendor;
        descriptor.pid = d.idProduct;
        descriptor.manufacturer_index = d.iManufacturer;
        descriptor.product_index = d.iProduct;
        descriptor.serial_index = d.iSerialNumber;
        return 0;
    }
    uint8_t get_bus_number(usb_device_ref* device) override {
        return libusb_get_bus_number(dev(device));
    }
    uint8_t get_device_address(usb_device_ref* device) override {
        return libusb_get_device_address(dev(device));
    }
    int open(usb_device_ref* device, usb_handle_ref*& handle) override {
        libusb_device_handle* h = nullptr;
        const int rc = libusb_open(dev(device), &h);
        // handle is set even when rc is an error; h then keeps its initial null.
        handle = reinterpret_cast<usb_handle_ref*>(h);
        return rc;
    }
    usb_handle_ref* open_device_with_vid_pid(uint16_t vid, uint16_t pid) override {
        // Null both when no device matches and when opening fails; the first match is the one
        // opened.
        return reinterpret_cast<usb_handle_ref*>(
            libusb_open_device_with_vid_pid(nullptr, vid, pid));
    }
    int get_string_descriptor_ascii(usb_handle_ref* handle, uint8_t index, unsigned char* data,
                                    int length) override {
        return libusb_get_string_descriptor_ascii(hdl(handle), index, data, length);
    }
    int claim_interface(usb_handle_ref* handle, int interface_number) override {
        return libusb_claim_interface(hdl(handle), interface_number);
    }
    int release_interface(usb_handle_ref* handle, int interface_number) override {
        return libusb_release_interface(hdl(handle), interface_number);
    }
    int set_auto_detach_kernel_driver(usb_handle_ref* handle, bool enable) override {
        return libusb_set_auto_detach_kernel_driver(hdl(handle), enable ? 1 : 0);
    }
    int bulk_transfer(usb_handle_ref* handle, unsigned char endpoint, unsigned char* data,
                      int length, int& transferred, unsigned int timeout) override {
        // Cleared first so a call that fails before moving data reports 0.
        transferred = 0;
        return libusb_bulk_transfer(hdl(handle), endpoint, data, length, &transferred, timeout);
    }
    int clear_halt(usb_handle_ref* handle, unsigned char endpoint) override {
        return libusb_clear_halt(hdl(handle), endpoint);
    }
    void close(usb_handle_ref* handle) override { libusb_close(hdl(handle)); }
    const char* strerror(int result) override { return libusb_strerror(result); }
};

} // namespace

UsbApi& real_usb_api() {
    // Never destroyed: a printer scan may still be listing the bus on its
    // thread while the program ends, after the statics have gone.
    static LibUsb* const api = new LibUsb;
    // Each call returns the same instance, created once on first use, with the static
    // initialization guarded across threads.
    return *api;
}

} // namespace com
