#pragma once

#include "com/src/UsbApi.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace comsim {

class PrinterSim;

// One device on the simulated bus. A device with a simulator carries it on its
// bulk endpoints: every OUT endpoint writes into a link of the simulator and
// 0x81 reads from it.
struct FakeUsbDevice {
    uint8_t bus = 1;
    uint8_t address = 1;
    uint16_t vid = 0;
    uint16_t pid = 0;
    std::string manufacturer;
    std::string product;
    std::string serial;
    bool cannot_open = false;
    bool descriptor_fails = false;
    PrinterSim* sim = nullptr;
};

// Misbehaviour of an endpoint, until it is set to None again; a stall also ends
// when the halt is cleared.
enum class UsbFault { None, Timeout, Stall, Overflow, Unplug };

// What one bulk transfer carried.
struct FakeTransfer {
    unsigned char endpoint;
    std::string bytes;
};

// A USB backend of simulated devices, with libusb's result codes, that records
// every transfer and counts what it handed out so that tests can see leaks.
class FakeUsb : public com::UsbApi {
public:
    FakeUsb() = default;
    ~FakeUsb() override;

    // Attaches a device; its number for the queries below.
    int add(const FakeUsbDevice& device);
    void set_fault(int device, unsigned char endpoint, UsbFault fault);
    std::vector<FakeTransfer> transfers(int device) const;
    // Bytes that went out on one endpoint of the device, in order.
    std::string sent(int device, unsigned char endpoint) const;
    int opens(int device) const;
    int halts_cleared(int device) const;
    // Outstanding: contexts not exited, device references not freed, handles not
    // closed, interfaces claimed and not released.
    int contexts() const;
    int device_refs() const;
    int handles() const;
    int claims() const;

    bool fail_init = false;
    bool fail_list = false;

    int init() override;
    void exit() override;
    int get_device_list(std::vector<com::usb_device_ref*>& devices) override;
    void free_device_list(std::vector<com::usb_device_ref*>& devices) override;
    int get_device_descriptor(com::usb_device_ref* device,
                              com::usb_descriptor& descriptor) override;
    uint8_t get_bus_number(com::usb_device_ref* device) override;
    uint8_t get_device_address(com::usb_device_ref* device) override;
    int open(com::usb_device_ref* device, com::usb_handle_ref*& handle) override;
    com::usb_handle_ref* open_device_with_vid_pid(uint16_t vid, uint16_t pid) override;
    int get_string_descriptor_ascii(com::usb_handle_ref* handle, uint8_t index, unsigned char* data,
                                    int length) override;
    int claim_interface(com::usb_handle_ref* handle, int interface_number) override;
    int release_interface(com::usb_handle_ref* handle, int interface_number) override;
    int set_auto_detach_kernel_driver(com::usb_handle_ref* handle, bool enable) override;
    int bulk_transfer(com::usb_handle_ref* handle, unsigned char endpoint, unsigned char* data,
                      int length, int& transferred, unsigned int timeout) override;
    int clear_halt(com::usb_handle_ref* handle, unsigned char endpoint) override;
    void close(com::usb_handle_ref* handle) override;
    const char* strerror(int result) override;

private:
    struct Device {
        FakeUsbDevice spec;
        std::map<unsigned char, UsbFault> faults;
        std::vector<FakeTransfer> transfers;
        int opens = 0;
        int halts_cleared = 0;
    };
    struct Handle {
        int device;
        int fd;
        bool claimed = false;
    };
    int index_of(com::usb_device_ref* device) const;
    Handle* handle_of(com::usb_handle_ref* handle) const;
    int open_index(int index, com::usb_handle_ref*& handle);

    mutable std::mutex m_mutex;
    std::deque<Device> m_devices;
    std::vector<Handle*> m_handles;
    int m_contexts = 0;
    int m_refs = 0;
};

} // namespace comsim
