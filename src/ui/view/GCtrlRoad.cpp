/*
 * Builds a GCtrlRoad whose callbacks forward to the slicing aid, the upload and connection
 * managers, the print aid and the main-window aid. The slicing aid is captured once; the other
 * objects are looked up at each call. The bar itself never names these owners.
 */
#include "src/ui/view/GCtrlRoad.h"

#include "src/back/MainWndAid.h"
#include "src/printer/MultiComMgr.h"
#include "src/printer/MultiSendMgr.h"
#include "src/ui/printer/ConnectMgr.h"
#include "src/ui/printer/PrintDlgAid.h"
#include "src/ui/slice/SliceDlgAid.h"

#include <QObject>

// The slicing result's owner and the printer connections are wired here and
// nowhere else in the bar, so each arrives by changing this one function.
GCtrlRoad GCtrlRoad::current() {
    SliceDlgAid* slice = SliceDlgAid::instance();
    GCtrlRoad road;
    road.tmpGcodeValid = [slice] { return slice->tmpGcodeValid(); };
    road.canSendTmpGcode = [slice] { return slice->canSendTmpGcode(); };
    road.loadTmpGcode = [slice] { slice->loadTmpGcode(); };
    road.exportTmpGcode = [slice] { slice->exportTmpGcode(); };
    // Both signals run the same callback, with the receiver as context, so the connections end
    // when the receiver is destroyed.
    road.watchResult = [slice](QObject* receiver, std::function<void()> changed) {
        QObject::connect(slice, &SliceDlgAid::sliceProcFinished, receiver, changed);
        QObject::connect(slice, &SliceDlgAid::tmpGcodeRemoved, receiver, changed);
    };

    road.uploadBusy = [] { return MultiSendMgr::instance()->isBusy(); };
    road.checkAndSetCurrent = [] { return ConnectMgr::instance()->checkAndSetCurrent(); };
    road.checkGcodePrintable = [] { return PrintDlgAid::instance()->checkGcodePrintable(nullptr); };
    road.getGcodeSendName = [slice](QString& path, QString& name, QWidget* parent) {
        return slice->getGcodeSendName(path, name, parent);
    };
    // Emits the main-window aid's signal instead of calling a function.
    road.execMultiCtrl = [] { emit MainWndAid::instance()->execMultiCtrl(); };
    road.currentConnection = [] { return MultiComMgr::instance()->getCurrentConnection(); };
    road.startPrint = [](const QString& path, const QString& name, int connection) {
        PrintDlgAid::instance()->startPrint(path, name, connection);
    };
    return road;
}
