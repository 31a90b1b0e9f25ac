#include "src/ui/view/GCtrlRoad.h"

#include "src/back/MainWndAid.h"
#include "src/back/MissingFeatures.h"
#include "src/ui/frame/MsgBox.h"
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
    road.watchResult = [slice](QObject* receiver, std::function<void()> changed) {
        QObject::connect(slice, &SliceDlgAid::sliceProcFinished, receiver, changed);
        QObject::connect(slice, &SliceDlgAid::tmpGcodeRemoved, receiver, changed);
    };

    // No upload runs before the multi-printer sender exists.
    road.uploadBusy = [] { return false; };
    // The first step the missing connection road would take says so, and the
    // road ends there.
    road.checkAndSetCurrent = [] {
        MsgBox::tellMissing(MainWndAid::instance()->mainWnd, MissingFeature::Print);
        return false;
    };
    road.checkGcodePrintable = [] { return false; };
    road.getGcodeSendName = [slice](QString& path, QString& name, QWidget* parent) {
        return slice->getGcodeSendName(path, name, parent);
    };
    road.execMultiCtrl = [] { emit MainWndAid::instance()->execMultiCtrl(); };
    road.currentConnection = [] { return -1; };
    road.startPrint = [](const QString&, const QString&, int) {};
    return road;
}
