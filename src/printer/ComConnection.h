#pragma once

#include "src/printer/ComCmdQue.h"
#include "src/printer/ComRet.h"

#include "src/back/WaitEvent.h"

#include "com/src/Com.h"
#include "com/src/ComWifi.h"
#include "com/src/UsbApi.h"

#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <mutex>

class ComCmd;

// The address of a connection; fields of the other kind are zero or empty.
struct ComConnectionInfo {
    bool isUsb = false;
    com::usb_dev usbDev{};
    QString ip;
    unsigned short port = 0;
};

// Why a connect failed, as far as the program can tell: the address is none,
// nothing accepts connections at its port, nothing answers there at all, or
// something answers but not as a printer does. Unknown for every other
// failure, and for USB printers.
enum class ConnectFailure { Unknown, BadAddress, Refused, NoAnswer, NotPrinter };

// The waits of the connection layer, in one place: printers expect the
// defaults, tests shorten them.
struct ComConnectionTiming {
    int cmdTimeout = 3000; // every command's transport call (ComCmd::defTimeout)
    int connectTimeout = 5000;
    int reconnectTimeout = 5000;
    int pollMs = 1000;        // status, temperatures and progress are asked this often
    com::ComTiming transport; // drain, packet and upload waits of the transports made
};

// One open printer, on a thread of its own: makes the transport, takes control
// of the printer, reads its first state, then runs queued commands one at a
// time and polls the printer every second, reconnects a network printer that
// stops answering and ends when the failures pass their limits or a disconnect
// is asked for. Every outcome leaves as a signal, emitted on this thread.
//
// The GUI thread makes the object, starts it, puts commands and asks for the
// end; it destroys the object only after the thread has finished. The transport
// is made, used and destroyed on the connection thread; other threads reach it
// only under m_comMutex, for the few calls the transport allows from outside.
class ComConnection : public QThread {
    Q_OBJECT

public:
    explicit ComConnection(const com::usb_dev& dev);
    ComConnection(const QString& ip, unsigned short port);
    ~ComConnection() override;

    // Starts the thread; connecting happens there.
    void connect();
    // Asks the thread to end; noticed within about 100 ms after the command that runs.
    void disconnect();
    bool isSetDisconnect() const;
    // Asks the thread to end and cuts short whatever it waits for on its
    // printer (a reply, room to send, the close of a cancelled upload): the
    // running command fails at once and the link closes without the release
    // exchange, which a printer takes as its release. For the program's end,
    // once a printer has had its time to let go.
    void cutOff();
    // Takes cmd in every case; false (and cmd destroyed) when no transport is open.
    // A duplicate that the queue drops still gives true.
    [[nodiscard]] bool putCmd(ComCmd* cmd, int priority, bool unique);
    // Cancels the upload in progress; false when no transport is open.
    bool abortStartPrint();
    void getConnectionInfo(ComConnectionInfo& info) const;
    void getProtocolVersion(QString& version) const;

    static void setTiming(const ComConnectionTiming& timing);
    static ComConnectionTiming timing();
    // The USB backend of the transports made from now on; null means libusb.
    // Tests put a simulated bus here.
    static void setUsbApi(com::UsbApi* api);
    // The backend set there, or null; the device utilities list and open
    // printers through the same one.
    static com::UsbApi* usbApi();

    // The failure of a network connect whose link opened as `link` and whose
    // control exchange ended with `code` (a com_errno, not 0 and not occupied).
    static ConnectFailure connectFailureOf(com::ComWifi::LinkOpen link, int code);

signals:
    // Why the connect failed (a ConnectFailure), just before a
    // connectFinished that is neither a success nor an occupied printer.
    void connectFailed(int failure);
    void connectFinished(bool succeed, bool occupied);
    void connectionError(QString msg);
    void connectStateChanged(bool connected);
    void disconnectFinished();
    void abortPrintDone(ComRet ret);
    void continePrintDone(ComRet ret);
    void getFileListDone(ComFileList ret);
    void getFileInfoDone(ComFileInfo ret);
    void pausePrintDone(ComRet ret);
    void sendGcodeDone(ComSendRet ret);
    void extruderDistUpdated(ComExtruderDist dist);
    void infoUpdated(ComInfo info);
    void posUpdated(ComPos pos);
    void printInfoUpdated(ComPrintInfo printInfo);
    void statusUpdated(ComStatus status);
    void tempUpdated(ComTemp temp);

protected:
    void run() override;

private:
    void runCom();
    bool initConection(bool& occupied, ConnectFailure& failure);
    bool initMachineState();
    bool cmdLoop();
    void checkStatus();
    int disposeRet(ComCmd* cmd, ComRet* ret);
    // Gives control back and destroys the transport; never throws, so every
    // ending path still reaches its signals.
    void closeTransport() noexcept;

    const bool m_isUsb;
    const com::usb_dev m_usbDev{};
    const QString m_ip;
    const unsigned short m_port = 0;

    // Standard, so that ThreadSanitizer sees it.
    mutable std::mutex m_comMutex;
    com::Com* m_com = nullptr;
    WaitEvent m_disconnect{false};
    ComCmdQue m_queue;
    QElapsedTimer m_pollClock; // connection thread only
};
