#include "src/ui/view/CommandRefusal.h"

#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/ui/frame/MsgBox.h"

namespace CommandRefusal {

bool refuseWhileBusy(QWidget* parent, bool otherWork) {
    if (!otherWork && !TaskMgr::instance()->isBusy()) {
        return false;
    }
    MsgBox::information(parent, TextMgr::get(TextId::TitleInformation),
                        TextMgr::get(TextId::MsgLastTaskProgressPending));
    return true;
}

bool refuseMissing(MissingFeature feature, QWidget* parent) {
    if (!MissingFeatures::lacks(feature)) {
        return false;
    }
    MsgBox::information(parent, TextMgr::get(TextId::TitleInformation),
                        MissingFeatures::sentence(feature));
    return true;
}

} // namespace CommandRefusal
