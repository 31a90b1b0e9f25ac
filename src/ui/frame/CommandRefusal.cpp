#include "src/ui/frame/CommandRefusal.h"

#include "src/back/TaskMgr.h"
#include "src/ui/frame/MsgBox.h"

namespace CommandRefusal {

bool refuseWhileBusy(QWidget* parent, bool otherWork) {
    if (!otherWork && !TaskMgr::instance()->isBusy()) {
        return false;
    }
    MsgBox::tellBusy(parent);
    return true;
}

bool startTask(QWidget* parent, TaskBase* task) {
    if (TaskMgr::instance()->doTask(task)) {
        return true;
    }
    MsgBox::tellBusy(parent);
    return false;
}

bool askWhileIdle(QWidget* parent, const std::function<bool()>& ask) {
    return !refuseWhileBusy(parent) && ask() && !refuseWhileBusy(parent);
}

} // namespace CommandRefusal
