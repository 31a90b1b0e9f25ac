#include "printer/ConnectFixture.h"

#include "src/back/ConfigMgr.h"
#include "src/back/MainWndAid.h"
#include "src/printer/ComConnection.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/printer/ConnectMgr.h"

#include "support/UiTestApp.h"
#include "support/WorkerModels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QThread>

#include <stdexcept>

namespace connecttest {

LoopSim::LoopSim(const char* address, unsigned short p, const char* name, long long uploadRate)
    : sim([uploadRate] {
          comsim::SimOptions o;
          o.temp_rate = 0;
          o.print_rate = 0;
          o.upload_rate = uploadRate;
          return o;
      }()),
      ip(QString::fromLatin1(address)), port(p) {
    sim.update([name](comsim::PrinterState& s) { s.name = name; });
    std::string error;
    // Port 0 takes any free one: the one taken is the port to connect to.
    port = sim.listen_tcp(address, p, error);
    if (port == 0) {
        throw std::runtime_error("simulator cannot listen: " + error);
    }
}

QStringList LoopSim::requests() const {
    QStringList out;
    for (const std::string& r : sim.requests()) {
        out << QString::fromUtf8(r.data(), int(r.size())).trimmed();
    }
    return out;
}

void LoopSim::setFaults(const std::function<void(comsim::Faults&)>& change) {
    comsim::Faults f = sim.faults();
    change(f);
    sim.set_faults(f);
}

bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) {
            return done();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

Answerer::Answerer(std::function<bool(QWidget*)> handler) : other(std::move(handler)) {
    connect(&m_timer, &QTimer::timeout, this, &Answerer::tick);
    m_timer.start(20);
}

void Answerer::tick() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (modal == m_seen) {
            return;
        }
        m_seen = modal;
        boxes << box->windowTitle() + QLatin1Char('|') + box->text();
        // Queued: the box closes from the event loop, not inside this tick.
        QMetaObject::invokeMethod(box->buttons().value(0), "click", Qt::QueuedConnection);
        return;
    }
    if (modal != m_seen) {
        m_seen = modal;
        dialogs << QString::fromLatin1(modal->metaObject()->className());
    }
    if (other) {
        other(modal);
    }
}

ConnectFixture::App::App() {
    // The multi-printer window's pages follow the sliced result, whose owner
    // needs the graph facade as the 3-D view makes it.
    qxtest::viewFacade();
    ensureUiApp();
}

ConnectFixture::ConnectFixture() {
    // The connect dialog scans when it opens: its network search may use no
    // interface of this machine.
    qputenv("QX_DISCOVERY_INTERFACES", "qx-none");
    MainWndAid::instance()->mainWnd = &window;
    ConfigMgr::instance()->recentIpPort.clear();
    ConfigMgr::instance()->machineInfos.clear();
    ComConnectionTiming t;
    t.cmdTimeout = 300;
    t.connectTimeout = 2000;
    t.reconnectTimeout = 1000;
    t.transport.reconnect_ms = 1000;
    ComConnection::setTiming(t);
    // The coordinator and the sender listen to the manager they were made
    // with: all three start afresh.
    MultiSendMgr::resetForTests();
    ConnectMgr::resetForTests();
    MultiComMgr::resetForTests();
    menus = ConnectMenus::setup(&window, &connectAct, &disconnectAllAct, &recentAct, &multiCtrlAct);
}

ConnectFixture::~ConnectFixture() {
    ConnectMgr::instance()->setDlg(nullptr, nullptr, nullptr);
    MultiSendMgr::resetForTests();
    MultiComMgr::resetForTests();
    QCoreApplication::processEvents();
    ComConnection::setTiming(ComConnectionTiming());
    ComConnection::setUsbApi(nullptr);
    if (MainWndAid::instance()->mainWnd == &window) {
        MainWndAid::instance()->mainWnd = nullptr;
    }
}

QImage savePicture(QWidget* widget, const QString& name) {
    const QImage image = widget->grab().toImage();
    saveTestImage(image, name);
    return image;
}

} // namespace connecttest
