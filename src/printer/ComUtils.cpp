#include "src/printer/ComUtils.h"

#include "src/printer/ComCmd.h"
#include "src/printer/ComConnection.h"

#include "src/back/DataMgr.h"
#include "src/back/PathMgr.h"

#include "com/src/Com.h"
#include "com/src/ComErrno.h"
#include "com/src/ComUsb.h"

#include <QCryptographicHash>
#include <QFile>

#include <cstring>
#include <memory>

namespace {

constexpr int kConnectTimeout = 3000;
constexpr int kFirmwareCmdTimeout = 3000;
constexpr int kUploadTimeout = 10000;

struct FirmwareFile {
    int pid;
    const char* path;
};

// Where each model expects its firmware file over USB.
constexpr FirmwareFile kFirmwareFiles[] = {
    {1, "0:/sys/sulvane.bin"},    {2, "0:/sys/mirrot.bin"},
    {3, "0:/sys/tessik.bin"},     {4, "0:/sys/tessik2.bin"},
    {5, "0:/sys/calbrek.bin"},    {6, "0:/sys/calbrek2.bin"},
    {7, "0:/sys/mirrotPlus.bin"}, {9, "0:/sys/tessik2s.bin"},
    {10, "0:/sys/sulvanex.bin"},  {14, "1:/sys/drovantp.bin"},
    {17, "1:/sys/hx2.bin"},       {26, "0:/sys/hxt.bin"},
    {231, "0:/sys/drovantm.bin"}, {238, "0:/sys/mirrotBrennholt.bin"},
};

com::ComFact factory() {
    com::UsbApi* usb = ComConnection::usbApi();
    return usb ? com::ComFact(*usb) : com::ComFact();
}

std::string logFolder() {
    return PathMgr::instance()->appTempDir.toUtf8().toStdString();
}

// A record's text field up to its terminator, never past the field.
template <size_t N>
QString latin1(const char (&field)[N]) {
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, N)));
}

// A USB transport to the first printer with the ids, connected with the
// control handshake; null when there is none or it does not answer.
std::unique_ptr<com::Com> connectUsb(com::ComFact& fact, unsigned short vid, unsigned short pid) {
    std::unique_ptr<com::Com> com(fact.create_com(vid, pid, logFolder(), true));
    if (com && com->connect(kConnectTimeout, true, false) != com::COM_OK)
        com.reset();
    return com;
}

// The file's lower-case MD5 in hexadecimal, or a null string when it cannot
// be read to its end.
QString md5Of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file) || !file.atEnd())
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

// The devices of one kind the factory finds whose product id (a network
// printer's model code) belongs to a known machine, in the factory's order.
template <class Dev>
void listKnown(std::vector<Dev>& devs) {
    std::vector<Dev> found;
    factory().list_dev(found);
    devs.clear();
    for (const Dev& dev : found) {
        if (ComUtils::isKnownPid(dev.pid))
            devs.push_back(dev);
    }
}

} // namespace

void ComUtils::listDev(std::vector<com::usb_dev>& devs) {
    std::lock_guard<std::mutex> lock(m_listLock);
    listKnown(devs);
}

void ComUtils::listDev(std::vector<com::wifi_dev>& devs) {
    std::lock_guard<std::mutex> lock(m_listLock);
    listKnown(devs);
}

void ComUtils::listDev(std::vector<com::serial_dev>& devs) {
    std::lock_guard<std::mutex> lock(m_listLock);
    devs.clear();
    if (m_serialFolder.isEmpty())
        factory().list_dev(devs);
    else
        com::ComFact::list_serial(m_serialFolder.toStdString(), "ttyACM", devs);
}

void ComUtils::setSerialFolder(const QString& folder) {
    std::lock_guard<std::mutex> lock(m_listLock);
    m_serialFolder = folder;
}

QString ComUtils::getDevDescription(const com::usb_dev& dev) {
    return QStringLiteral("USB: %1").arg(latin1(dev.product));
}

QString ComUtils::addressText(const QString& ip, unsigned short port, bool shared) {
    return shared ? QStringLiteral("%1:%2").arg(ip).arg(port) : ip;
}

namespace {

bool sharesAddress(const std::vector<com::wifi_dev>& devs, std::size_t index) {
    for (std::size_t i = 0; i < devs.size(); ++i) {
        if (i != index && strncmp(devs[i].ip, devs[index].ip, sizeof devs[i].ip) == 0)
            return true;
    }
    return false;
}

} // namespace

QString ComUtils::devAddress(const std::vector<com::wifi_dev>& devs, std::size_t index) {
    const com::wifi_dev& dev = devs.at(index);
    return addressText(latin1(dev.ip), dev.port, sharesAddress(devs, index));
}

QString ComUtils::getDevDescription(const com::wifi_dev& dev, bool sharedAddress) {
    const QString name = latin1(dev.name);
    const QString address = addressText(latin1(dev.ip), dev.port, sharedAddress);
    if (name.isEmpty())
        return QStringLiteral("IP: %1").arg(address);
    return QStringLiteral("%1 - IP: %2").arg(name, address);
}

QString ComUtils::getDevDescription(const std::vector<com::wifi_dev>& devs, std::size_t index) {
    return getDevDescription(devs.at(index), sharesAddress(devs, index));
}

bool ComUtils::isKnownPid(int pid) {
    for (const DatMachine& m : DataMgr::instance()->machines()) {
        if (m.pid == pid || m.extraPids.count(pid) != 0)
            return true;
    }
    return false;
}

const char* ComUtils::firmwarePath(int pid) {
    for (const FirmwareFile& f : kFirmwareFiles) {
        if (f.pid == pid)
            return f.path;
    }
    return nullptr;
}

int ComUtils::clearFirmwareParameters(const QString& path) {
    com::serial_dev dev{};
    const QByteArray utf8 = path.toUtf8();
    // A longer path cut to the record's size could name another device.
    if (utf8.isEmpty() || static_cast<size_t>(utf8.size()) >= sizeof dev.path)
        return com::COM_UNKNOWN_ERROR;
    memcpy(dev.path, utf8.constData(), static_cast<size_t>(utf8.size()));

    com::ComFact fact = factory();
    std::unique_ptr<com::Com> com(fact.create_com(dev, logFolder(), true));
    if (!com)
        return com::COM_UNKNOWN_ERROR;
    if (com->connect(kConnectTimeout, false, false) != com::COM_OK)
        return com::COM_UNKNOWN_ERROR;
    const int result = com->clear_firmware_parameters();
    com->disconnect();
    return result;
}

int ComUtils::updateFirmware(const QString& file, int pid,
                             void (*callback)(int percent, float speed, void* user), void* user) {
    ComCmd::defTimeout.store(kFirmwareCmdTimeout);
    // The transport refuses a zero id by throwing; no model has one.
    if (pid <= 0 || pid > 0xFFFF)
        return com::COM_UNKNOWN_ERROR;
    com::ComFact fact = factory();
    std::unique_ptr<com::Com> com;
    // The first model is found under two vendor ids; the device table's first
    // row holds the other one.
    if (pid == 1)
        com = connectUsb(fact, com::qx_device_list[0].vid, com::qx_device_list[0].pid);
    if (!com)
        com = connectUsb(fact, com::usb_vid_maker, static_cast<unsigned short>(pid));
    if (!com)
        return com::COM_UNKNOWN_ERROR;

    int result = com::COM_UNKNOWN_ERROR;
    const QString md5 = md5Of(file);
    const char* printerPath = firmwarePath(pid);
    if (!md5.isNull() && printerPath) {
        result = com->update_firmware(file.toUtf8().toStdString(), printerPath, callback, user,
                                      md5.toStdString(), kUploadTimeout);
    }
    com->disconnect();
    return result;
}
