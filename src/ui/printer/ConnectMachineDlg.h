#pragma once

#include "src/ui/printer/ComScanThd.h"

#include "com/src/ComFact.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <vector>

class ImgPushBtn;
class Ip4Edit;
class QLabel;
class QListWidget;
class QPushButton;
class QSpacerItem;
class QTabWidget;
class WaitBox;

// The one dialog that connects printers: an address page for a typed IPv4
// address and port, and a scan page listing the printers found on USB and on
// the local networks, each with its own connect button, plus "Connect All".
// A scan and the connection attempts run elsewhere and come back as queued
// results: the dialog never waits. While attempts are under way a box says
// so and lets the user give them up. Only ConnectMgr runs it.
class ConnectMachineDlg : public QDialog {
    Q_OBJECT

public:
    enum Page { AddressPage = 0, ScanPage = 1 };
    static constexpr unsigned short kDefaultPort = 8899;

    explicit ConnectMachineDlg(QWidget* parent);
    ~ConnectMachineDlg() override;

    // `closing`: close after "Connect All" whatever its outcome; `ipPort`:
    // "a.b.c.d:port" to show on the address page, or empty.
    int exec(bool closing, const QString& ipPort);

    // What follows an attempt once its result is in.
    enum class After {
        Stay,         // the address page: close only on success or with the closing flag
        ShowPrinters, // a row's button: show the printer list whatever came of it
    };
    // Starts an attempt; false when the printer is already connected (the
    // user has been told) and nothing was started.
    bool connectByUsb(const com::usb_dev& dev, After after);
    // Starts an attempt; false when the address is already connected (`id`
    // is then its connection) and nothing was started.
    bool connectByNetwork(const QString& ip, unsigned short port, int& id, After after);
    // Whether attempts are under way (single or "Connect All").
    bool isConnecting() const { return m_waitId != -1 || !m_pending.isEmpty(); }
    bool isScanning() const { return !m_scan.isNull(); }

    // Shows a scan's result; the scan calls it with what its thread found.
    void showScanResult(const std::vector<com::usb_dev>& usbDevs,
                        const std::vector<com::wifi_dev>& wifiDevs);

    QTabWidget* tabs() const { return m_tabs; }
    Ip4Edit* ipEdit() const { return m_ipEdit; }
    QListWidget* scanList() const { return m_list; }
    QPushButton* connectButton() const { return m_connectBtn; }
    ImgPushBtn* rescanButton() const { return m_rescanBtn; }
    // The box shown while attempts are under way.
    WaitBox* waitBox() const { return m_waitBox; }

    // The text of the box that tells a failed attempt at `ipPort` (empty for
    // a USB printer) whose connection told `failure` (a ConnectFailure): the
    // failure and, where the program knows it, why.
    static QString connectFailedText(int failure, const QString& ipPort);

signals:
    void ipPortConnected(QString ipPort);

public slots:
    Q_INVOKABLE void onScan();
    void onCurrentPageChanged(int page);
    void onConnect();
    void onPageMultiMachine(int row);
    void onConnectFinished(int id, bool succeed, bool occupied);
    void adjustSize(int fontSize);

    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();
    void connectAll();
    // Shows the box while the attempts run; their results end it.
    void startWaiting();
    void stopWaiting();
    // The user gave the attempts up: they are closed, nothing follows.
    void cancelConnecting();
    // The end of "Connect All": every attempt has answered.
    void finishConnectAll();
    // Hides the dialog and shows the printer list.
    void showPrinters();

    QTabWidget* m_tabs;
    QLabel* m_ipLabel;
    Ip4Edit* m_ipEdit;
    QListWidget* m_list;
    QPushButton* m_connectBtn;
    ImgPushBtn* m_rescanBtn;
    QSpacerItem* m_spacer;
    // The running scan; it deletes itself when it ends, also after the
    // dialog has gone.
    QPointer<ComScanThd> m_scan;
    WaitBox* m_waitBox;
    std::vector<com::usb_dev> m_usbDevs;
    std::vector<com::wifi_dev> m_wifiDevs;
    QMap<int, QString> m_pending; // "Connect All": connection id -> description
    QStringList m_occupied;
    QStringList m_failed;
    int m_waitId = -1;     // the single attempt under way
    QString m_waitIpPort;  // its "address:port" when it is a network one
    int m_waitFailure = 0; // why it failed, when its connection said so
    After m_waitAfter = After::Stay;
    bool m_closing = false;
    bool m_lastResult = false;
};
