/*
 * Decides whether a command must be refused. When it is, an information box tells the user why:
 * either a task or the caller's own work is running, or a feature is missing. Each refuse function
 * returns true only after its box has been shown.
 */
#include "src/ui/view/CommandRefusal.h"

#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/ui/frame/MsgBox.h"

namespace CommandRefusal {

bool refuseWhileBusy(QWidget* parent, bool otherWork) {
    // With no task running and no other work, this returns false and shows no box.
    if (!otherWork && !TaskMgr::instance()->isBusy()) {
        return false;
    }
    tellBusy(parent);
    return true;
}

void tellBusy(QWidget* parent) {
    MsgBox::information(parent, TextMgr::get(TextId::TitleInformation),
                        TextMgr::get(TextId::MsgLastTaskProgressPending));
}

bool refuseMissing(MissingFeature feature, QWidget* parent) {
    // A feature that is present passes without a box.
    if (!MissingFeatures::lacks(feature)) {
        return false;
    }
    tellMissing(feature, parent);
    return true;
}

void tellMissing(MissingFeature feature, QWidget* parent) {
    MsgBox::information(parent, TextMgr::get(TextId::TitleInformation),
                        MissingFeatures::sentence(feature));
}

} // namespace CommandRefusal
