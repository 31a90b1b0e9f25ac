#include "src/ui/view/GCtrlRoad.h"

#include "src/back/MainWndAid.h"
#include "src/back/MissingFeatures.h"

// The slicing result's owner and the printer connections are wired here and
// nowhere else in the bar, so each arrives by changing this one function.
GCtrlRoad GCtrlRoad::current() {
    GCtrlRoad road;
    // No slice result exists yet in this build: the bar's slice and save
    // buttons stay disabled, and the preview button asks for a result that
    // is not there.
    road.tmpGcodeValid = [] { return false; };
    road.canSendTmpGcode = [] { return false; };
    road.loadTmpGcode = [] {};
    road.exportTmpGcode = [] {};
    road.watchResult = [](QObject*, std::function<void()>) {};

    // No upload runs before the multi-printer sender exists.
    road.uploadBusy = [] { return false; };
    // The first step the missing connection road would take says so, and the
    // road ends there.
    road.checkAndSetCurrent = [] {
        MissingFeatures::tell(MissingFeature::Print, MainWndAid::instance()->mainWnd);
        return false;
    };
    road.checkGcodePrintable = [] { return false; };
    road.getGcodeSendName = [](QString&, QString&, QWidget*) { return false; };
    road.execMultiCtrl = [] { emit MainWndAid::instance()->execMultiCtrl(); };
    road.currentConnection = [] { return -1; };
    road.startPrint = [](const QString&, const QString&, int) {};
    return road;
}
