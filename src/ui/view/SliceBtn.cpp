/*
 * Drives the start/stop slicing button from TaskMgr's start and stop signals. Only a TaskSlice
 * flips m_slicing, and each flip refreshes the text, the icons and the pressed colour together. A
 * click never changes the state itself: it either requests a slice through MainWndAid or asks
 * TaskAbortMgr about aborting, and the button turns when the task actually starts or stops. The
 * icons depend on both m_slicing and the UI theme, so state and theme changes both go through
 * resetIcon. Resizes after text or font changes are queued to the event loop.
 */
#include "src/ui/view/SliceBtn.h"

#include "src/back/MainWndAid.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskSlice.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/dialogs/TaskAbortMgr.h"

#include <QEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QWheelEvent>

#include <typeinfo>

namespace {

// Only a slice changes the button; loads, saves and the rest leave it alone.
bool isSliceTask(const TaskBase* task) {
    // A null task is rejected before it is dereferenced.
    return task && typeid(*task) == typeid(TaskSlice);
}

} // namespace

SliceBtn::SliceBtn(QWidget* parent, bool roundRight)
    : OverlayIconBtn(":/gcode_start", ":/gcode_startPress", ":/gcode_startDisableLight", true, true,
                     roundRight, roundRight) {
    // The base constructor is given no parent, so the button is attached here.
    setParent(parent);
    translate();
    connectEvent();
    // Replaces the light disabled icon given to the base when the current theme is dark.
    resetIcon();
}

// Any non-zero theme counts as dark, e.g. iconsFor(true, 2) gives the stop icons with the dark
// disabled one.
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
    // Queued rather than called now, so the size is measured from the event loop after this
    // handler; adjustSize is Q_INVOKABLE so that invokeMethod can find it by name.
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
        // Asks whether to abort the slice and returns; the button turns back
        // with the slice's stop.
        TaskAbortMgr::instance()->askAbortSlice();
    } else {
        // m_slicing stays false here; it turns true only when TaskMgr reports that the slice has
        // started.
        emit MainWndAid::instance()->execSlice();
    }
}

void SliceBtn::onTaskStarted(TaskBase* task) {
    if (!isSliceTask(task)) {
        return;
    }
    m_slicing = true;
    translate();
    resetIcon();
    // Red when pressed while a slice runs; the green set on stop is the idle colour.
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
    // Accepted after the base has handled it, so the press is not passed on to the parent widget
    // beneath.
    event->accept();
}

void SliceBtn::wheelEvent(QWheelEvent* event) {
    // QWidget's default handler ignores the wheel, and the buttons' own wheel handling is skipped;
    // accepting afterwards keeps the wheel from reaching the view behind.
    QWidget::wheelEvent(event);
    event->accept();
}
