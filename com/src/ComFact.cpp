/*
 * Enumerates printers over three kinds of link and builds the matching Com transport. USB listing
 * goes through the UsbApi in m_usb, which is the libusb-backed one unless a test passes another,
 * and opens each recognised device to read its string descriptors. Network listing hands off to
 * discover_printers with default options. Serial listing scans a folder for character devices by
 * name prefix. Each create_com returns a new object the caller must delete, and USB transports are
 * given the same UsbApi as the listing.
 */
#include "com/src/ComFact.h"

#include "com/src/ComSerial.h"
#include "com/src/ComUsb.h"
#include "com/src/ComWifi.h"
#include "com/src/NetDiscovery.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace com {

int ComFact::list_dev(std::vector<wifi_dev>& devices) {
    return discover_printers(devices, DiscoveryOptions());
}

int ComFact::list_dev(std::vector<usb_dev>& devices) {
    UsbApi& api = *m_usb;
    // Every successful init is paired with the exit at the end or on the list failure below. When
    // init or listing fails, the caller's vector is returned untouched.
    if (api.init() != 0)
        return COM_INIT_LIB_FAILURE;
    std::vector<usb_device_ref*> list;
    if (api.get_device_list(list) < 0) {
        api.exit();
        return COM_LIST_DEV_FAILURE;
    }
    // The vector is cleared only once a device list exists, so earlier failures leave old results
    // in place.
    devices.clear();
    int rc = COM_OK;
    for (usb_device_ref* device : list) {
        usb_dev record{};
        record.bus = api.get_bus_number(device);
        record.address = api.get_device_address(device);
        usb_descriptor descriptor;
        if (api.get_device_descriptor(device, descriptor) != 0) {
            fprintf(stderr, "libusb_get_device_descriptor fail\n");
            rc = COM_ACCESS_FAILURE;
            // Stops the whole listing, but the device list is still freed and the library exited
            // below, and records gathered so far are kept.
            break;
        }
        // Devices that get_dev_info rejects are skipped without being opened.
        if (!get_dev_info(descriptor.vid, descriptor.pid))
            continue;
        // Each device opened itself: with two printers of one model, opening by
        // the ids would read the first one's strings twice.
        usb_handle_ref* handle = nullptr;
        const int opened = api.open(device, handle);
        if (opened != 0 || !handle) {
            fprintf(stderr, "libusb_open_device_with_vid_pid %X:%X failed: %s\n", descriptor.vid,
                    descriptor.pid, api.strerror(opened));
            // The error is remembered but listing goes on, so the call can return 5 with other
            // printers listed.
            rc = COM_CONNECT_FAILURE;
            continue;
        }
        int got =
            ComUsb::read_string(api, handle, descriptor.manufacturer_index, record.manufacturer);
        // A failed string read is only logged; the record is still listed.
        if (got < 0)
            fprintf(stderr, "libusb_get_string_descriptor_ascii manufacturer error: %s\n",
                    api.strerror(got));
        got = ComUsb::read_string(api, handle, descriptor.product_index, record.product);
        if (got < 0)
            fprintf(stderr, "libusb_get_string_descriptor_ascii  product error: %s\n",
                    api.strerror(got));
        got = ComUsb::read_string(api, handle, descriptor.serial_index, record.serial);
        if (got < 0)
            fprintf(stderr, "libusb_get_string_descriptor_ascii serial error: %s\n",
                    api.strerror(got));
        api.close(handle);
        record.vid = descriptor.vid;
        record.pid = descriptor.pid;
        devices.push_back(record);
    }
    api.free_device_list(list);
    api.exit();
    return rc;
}

int ComFact::list_dev(std::vector<serial_dev>& devices) {
    // USB modem boards appear on Linux as /dev/ttyACM<n>.
    return list_serial("/dev", "ttyACM", devices);
}

int ComFact::list_serial(const std::string& folder, const std::string& prefix,
                         std::vector<serial_dev>& devices) {
    devices.clear();
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return 1;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // Names shorter than the prefix compare unequal and are skipped.
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string path = folder + "/" + name;
        struct stat st;
        // stat follows links: udev's names for a board are links to its device.
        if (stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode))
            continue;
        serial_dev device{};
        // Example: "/dev/ttyACM0" is 12 characters and fits the 132-byte field. A path of 132 or
        // more characters is skipped rather than truncated, which keeps the NUL.
        if (path.size() >= sizeof device.path)
            continue;
        snprintf(device.path, sizeof device.path, "%s", path.c_str());
        devices.push_back(device);
    }
    closedir(dir);
    // Unreadable or vanished entries are silently skipped, so success may come with an empty list.
    return 0;
}

Com* ComFact::create_com(const usb_dev& device, const std::string& log_folder, bool log_flag) {
    // A record filled by hand may lack its NUL.
    char serial[sizeof device.serial + 1] = {};
    // The whole field is copied into a buffer one byte longer, so the last byte stays zero.
    memcpy(serial, device.serial, sizeof device.serial);
    return new ComUsb(serial, device.vid, device.pid, log_folder, log_flag, *m_usb);
}

Com* ComFact::create_com(unsigned short vid, unsigned short pid, const std::string& log_folder,
                         bool log_flag) {
    return new ComUsb(vid, pid, log_folder, log_flag, *m_usb);
}

Com* ComFact::create_com(const std::string& address, unsigned short port,
                         const std::string& log_folder, bool log_flag) {
    return new ComWifi(address, port, log_folder, log_flag);
}

Com* ComFact::create_com(const serial_dev& device, const std::string& log_folder, bool log_flag) {
    // A record filled by hand may lack its NUL.
    const std::string path(device.path, strnlen(device.path, sizeof device.path));
    return new ComSerial(path, log_folder, log_flag);
}

} // namespace com
