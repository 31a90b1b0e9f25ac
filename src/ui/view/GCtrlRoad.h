#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

// What the G-code bar asks of the slicing result and of the road to the
// printer. The bar only decides when to ask; the owners of the result and of
// the connections answer. current() wires today's owners; a test hands the
// bar recording stand-ins instead.
struct GCtrlRoad {
    // The temporary result of the last slice.
    std::function<bool()> tmpGcodeValid;
    std::function<bool()> canSendTmpGcode;
    std::function<void()> loadTmpGcode;
    std::function<void()> exportTmpGcode;
    // Calls `changed` on the receiver's thread whenever the result appears
    // or goes away.
    std::function<void(QObject* receiver, std::function<void()> changed)> watchResult;

    // The road to the printer, in the order the bar walks it.
    std::function<bool()> uploadBusy;
    std::function<bool()> checkAndSetCurrent;
    std::function<bool()> checkGcodePrintable;
    std::function<bool(QString& path, QString& name, QWidget* parent)> getGcodeSendName;
    std::function<void()> execMultiCtrl;
    std::function<int()> currentConnection;
    std::function<void(const QString& path, const QString& name, int connection)> startPrint;

    static GCtrlRoad current();
};
