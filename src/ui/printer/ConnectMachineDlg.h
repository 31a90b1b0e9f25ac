#pragma once

#include "src/ui/printer/ComScanThd.h"

#include "com/src/ComFact.h"

#include <QDialog>
#include <QEventLoop>
#include <QMap>
#include <QStringList>

#include <vector>

class ImgPushBtn;
class Ip4Edit;
class QLabel;
class QListWidget;
class QPushButton;
class QSpacerItem;
class QTabWidget;

// The one dialog that connects printers: an address page for a typed IPv4
// address and port, and a scan page listing the printers found on USB and on
// the local networks, each with its own connect button, plus "Connect All".
// Scans and connection attempts wait in local event loops that hold back user
// input, so the window keeps painting. Only ConnectMgr runs it.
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

    bool connectByUsb(const com::usb_dev& dev);
    // False when the address was already connected (`id` is then its
    // connection), or the attempt failed.
    bool connectByNetwork(const QString& ip, unsigned short port, int& id);

    // Shows a scan's result; the scan calls it with what its thread found.
    void showScanResult(const std::vector<com::usb_dev>& usbDevs,
                        const std::vector<com::wifi_dev>& wifiDevs);

    QTabWidget* tabs() const { return m_tabs; }
    Ip4Edit* ipEdit() const { return m_ipEdit; }
    QListWidget* scanList() const { return m_list; }
    QPushButton* connectButton() const { return m_connectBtn; }
    ImgPushBtn* rescanButton() const { return m_rescanBtn; }

signals:
    void ipPortConnected(QString ipPort);

public slots:
    Q_INVOKABLE void onScan();
    void onCurrentPageChanged(int page);
    void onConnect();
    void onPageMultiMachine(int row);
    void onConnectFinished(int id, bool succeed, bool occupied);
    void adjustSize(int fontSize);

protected:
    void changeEvent(QEvent* event) override;

private:
    void translate();
    void connectAll();
    // Hides the dialog and shows the printer list.
    void showPrinters();

    QTabWidget* m_tabs;
    QLabel* m_ipLabel;
    Ip4Edit* m_ipEdit;
    QListWidget* m_list;
    QPushButton* m_connectBtn;
    ImgPushBtn* m_rescanBtn;
    QSpacerItem* m_spacer;
    ComScanThd m_scan;
    std::vector<com::usb_dev> m_usbDevs;
    std::vector<com::wifi_dev> m_wifiDevs;
    QMap<int, QString> m_pending; // "Connect All": connection id -> description
    QStringList m_occupied;
    QStringList m_failed;
    QEventLoop m_loop;
    int m_waitId = -1; // the single attempt the loop waits for
    bool m_closing = false;
    bool m_lastResult = false;
};
