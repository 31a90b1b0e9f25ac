#include "src/ui/view/SliceBtn.h"

#include "src/back/MainWndAid.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskSlice.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/MsgBox.h"

#include <QEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QWheelEvent>

#include <climits>
#include <typeinfo>

namespace {

// Only a slice changes the button; loads, saves and the rest leave it alone.
bool isSliceTask(const TaskBase* task) {
    return task && typeid(*task) == typeid(TaskSlice);
}

} // namespace

SliceBtn::SliceBtn(QWidget* parent, bool roundRight)
    : OverlayIconBtn(":/gcode_start", ":/gcode_startPress", ":/gcode_startDisableLight", true, true,
                     roundRight, roundRight) {
    setParent(parent);
    translate();
    connectEvent();
    resetIcon();
}

SliceBtn::Icons SliceBtn::iconsFor(bool slicing, int theme) {
    const bool dark = theme != 0;
    if (slicing) {
        return {":/gcode_stop", ":/gcode_stopPress",
                dark ? ":/gcode_stopDisableDark" : ":/gcode_stopDisableLight"};
    }
    return {":/gcode_start", ":/gcode_startPress",
            dark ? ":/gcode_startDisableDark" : ":/gcode_startDisableLight"};
}

void SliceBtn::translate() {
    setText(TextMgr::get(m_slicing ? TextId::ToolStopSlicing : TextId::ToolStartSlicing));
    QMetaObject::invokeMethod(this, "adjustSize", Qt::QueuedConnection);
}

void SliceBtn::connectEvent() {
    connect(this, &QPushButton::clicked, this, &SliceBtn::onClicked);
    connect(TaskMgr::instance(), &TaskMgr::taskStarted, this, &SliceBtn::onTaskStarted);
    connect(TaskMgr::instance(), &TaskMgr::taskStoped, this, &SliceBtn::onTaskStoped);
    auto* ui = UiStateMgr::instance();
    connect(ui, &UiStateMgr::uiThemeTypeChanged, this, &SliceBtn::resetIcon);
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this] { QMetaObject::invokeMethod(this, "adjustSize", Qt::QueuedConnection); });
}

void SliceBtn::resetIcon() {
    const Icons icons = iconsFor(m_slicing, UiStateMgr::instance()->uiThemeType());
    setIcons(icons.normal, icons.pressed, icons.disabled);
}

void SliceBtn::onClicked() {
    if (m_slicing) {
        abortSlicing();
    } else {
        emit MainWndAid::instance()->execSlice();
    }
}

void SliceBtn::abortSlicing() {
    // The one place that asks to stop a slice; the shared abort question of
    // the open and save road takes over here once it is in the tree.
    TaskMgr* tasks = TaskMgr::instance();
    TaskBase* asked = tasks->runningTask();
    if (MsgBox::question(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleInformation),
                         TextMgr::get(TextId::MsgSliceTaskProgressAbort)) != QMessageBox::Yes) {
        return;
    }
    // The slice may have ended while the box was open, and another task may
    // have started that the user was not asked about.
    if (asked && tasks->runningTask() == asked && tasks->canAbortTask()) {
        tasks->abortTask();
        tasks->waitTask(ULONG_MAX);
    }
}

void SliceBtn::onTaskStarted(TaskBase* task) {
    if (!isSliceTask(task)) {
        return;
    }
    m_slicing = true;
    translate();
    resetIcon();
    setPressedBackgroundColor("#fe556c");
}

void SliceBtn::onTaskStoped(TaskBase* task) {
    if (!isSliceTask(task)) {
        return;
    }
    m_slicing = false;
    translate();
    resetIcon();
    setPressedBackgroundColor("#0cd89c");
}

void SliceBtn::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        translate();
    }
    OverlayIconBtn::changeEvent(event);
}

void SliceBtn::mousePressEvent(QMouseEvent* event) {
    OverlayIconBtn::mousePressEvent(event);
    event->accept();
}

void SliceBtn::wheelEvent(QWheelEvent* event) {
    QWidget::wheelEvent(event);
    event->accept();
}
