#include "com/src/ComFact.h"

#include "com/src/ComSerial.h"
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
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string path = folder + "/" + name;
        struct stat st;
        // stat follows links: udev's names for a board are links to its device.
        if (stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode))
            continue;
        serial_dev device{};
        if (path.size() >= sizeof device.path)
            continue;
        snprintf(device.path, sizeof device.path, "%s", path.c_str());
        devices.push_back(device);
    }
    closedir(dir);
    return 0;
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
