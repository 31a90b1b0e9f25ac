#pragma once

#include "src/ui/printer/ConnectMenus.h"

#include "com/sim/PrinterSim.h"

#include <QAction>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace connecttest {

// A simulated printer serving TCP on one loopback address.
struct LoopSim {
    // `uploadRate`: upload bytes the printer takes per second, 0 no limit;
    // port 0 listens on any free port, which `port` then names.
    explicit LoopSim(const char* ip, unsigned short port = 8899, const char* name = "VK240",
                     long long uploadRate = 0);
    // Requests received, without line ends.
    QStringList requests() const;
    void setFaults(const std::function<void(comsim::Faults&)>& change);
    comsim::PrinterSim sim;
    QString ip;
    unsigned short port;
};

// Processes events until `done` holds or `ms` passed; its last value.
bool waitFor(const std::function<bool()>& done, int ms);

// Answers every modal widget as it comes: message boxes are recorded
// ("Title|Text") and closed with their first button; any other modal widget
// is handed to `other`, called on every tick until it returns true.
class Answerer : public QObject {
public:
    explicit Answerer(std::function<bool(QWidget*)> other = nullptr);
    QStringList boxes;
    QStringList dialogs; // class names of the other modal widgets, once each
    std::function<bool(QWidget*)> other;

private:
    void tick();
    QTimer m_timer;
    QPointer<QWidget> m_seen; // a deleted box's successor may take its address
};

// A main window with the printer menus and dialogs wired as the program
// wires them, fast connection timing, a clean recent list and no printer.
class ConnectFixture {
public:
    ConnectFixture();
    ~ConnectFixture();
    // Made first: widgets need the application.
    struct App {
        App();
    } app;
    QMainWindow window;
    QAction connectAct, disconnectAllAct, recentAct, multiCtrlAct;
    ConnectMenus menus;
};

// Saves the widget's picture under the build folder and returns it.
QImage savePicture(QWidget* widget, const QString& name);

} // namespace connecttest
