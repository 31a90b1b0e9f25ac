#pragma once

#include "src/back/Singleton.h"

#include "com/src/ComFact.h"

#include <QString>

#include <mutex>
#include <vector>

// What the application does with printers outside an open connection: finding
// the printers it can connect, describing them for lists, and the two
// maintenance operations that open a transport of their own (clearing a
// controller board's parameters over its serial port, installing a firmware
// file over USB).
//
// Threads: the listings run on the GUI thread, the connect dialog's scan
// thread and the firmware thread, one at a time under the listing lock (a
// network search lasts about half a second and holds it); the maintenance
// operations run on the task thread and take no lock. The caller makes sure no
// connection holds the printer they open.
//
// Results of type int are com::com_errno codes; transport exceptions (a log
// file that cannot be opened) pass to the caller.
class ComUtils : public Singleton<ComUtils> {
    friend class Singleton<ComUtils>;

public:
    // The printers of known machines, in the factory's order; a failed search
    // gives fewer devices, never an error.
    void listDev(std::vector<com::usb_dev>& devs);
    void listDev(std::vector<com::wifi_dev>& devs);
    // Every serial port that may carry a controller board; nothing is filtered.
    void listDev(std::vector<com::serial_dev>& devs);
    // The folder whose "ttyACM*" entries are the serial ports: "/dev" unless
    // a test lists links of its own (an empty text goes back to "/dev").
    void setSerialFolder(const QString& folder);

    // How every window tells a network printer apart: its IP address,
    // followed by ":" and the port when another printer of the same view (the
    // open connections, one scan's devices) has that address too, for two
    // printers behind one address differ only there.
    static QString addressText(const QString& ip, unsigned short port, bool shared);
    // The address of devs[index] by addressText, among the other devices of
    // `devs`.
    static QString devAddress(const std::vector<com::wifi_dev>& devs, std::size_t index);

    // "USB: <product>", "<name> - IP: <address>", or "IP: <address>" without a
    // name, the address as addressText gives it; the records' texts are taken
    // as Latin-1.
    static QString getDevDescription(const com::usb_dev& dev);
    static QString getDevDescription(const com::wifi_dev& dev, bool sharedAddress = false);
    static QString getDevDescription(const std::vector<com::wifi_dev>& devs, std::size_t index);

    // Whether a USB product id (or network model code) is the main or a
    // further product id of a machine of the built-in data.
    static bool isKnownPid(int pid);

    // Sets the first 512 parameter bytes of the board on the serial port to
    // 0xFF: 0, the transport's code, or 1 when the port cannot be opened or its
    // path does not fit a device record.
    int clearFirmwareParameters(const QString& path);

    // Uploads the firmware file to the USB printer with the product id and
    // makes it install it, reporting progress (percent, KB/s, user): 0, 16 when
    // the printer's storage is full, the transport's code, or 1 when the printer
    // cannot be reached, the file cannot be read or the model has no firmware
    // file over USB. Sets ComCmd::defTimeout to 3000.
    int updateFirmware(const QString& file, int pid,
                       void (*callback)(int percent, float speed, void* user), void* user);

    // The printer-side file of a model's firmware, or null.
    static const char* firmwarePath(int pid);

private:
    ComUtils() = default;

    std::mutex m_listLock;
    QString m_serialFolder; // under m_listLock; empty: "/dev"
};
