#include "src/ui/dialogs/TaskAbortMgr.h"

#include "src/back/MainWndAid.h"
#include "src/back/TaskBase.h"
#include "src/back/TaskExportJob.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskSaveFile.h"
#include "src/back/TaskSlice.h"
#include "src/back/TextMgr.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/WaitBox.h"

#include <QMessageBox>

bool TaskAbortMgr::abortAll() {
    const TaskBase* running = TaskMgr::instance()->runningTask();
    if (!running) {
        return true;
    }
    // An export stopped by the answer leaves the chosen file as it was.
    if (qobject_cast<const TaskSaveFile*>(running) || qobject_cast<const TaskExportJob*>(running)) {
        return questionAbort(TextMgr::get(TextId::MsgSavingFileTaskProgress));
    }
    if (qobject_cast<const TaskSlice*>(running)) {
        return questionAbort(TextMgr::get(TextId::MsgSliceTaskProgressAbort));
    }
    return abortCom(-1);
}

bool TaskAbortMgr::questionAbort(const QString& text) {
    TaskMgr* tasks = TaskMgr::instance();
    TaskBase* asked = tasks->runningTask();
    const auto ended = [tasks, asked] { return tasks->runningTask() != asked; };
    // Only the user answers: a task that ends while the question is open
    // leaves it open, and a key meant for it never reaches the next one.
    const int answer = MsgBox::question(MainWndAid::instance()->mainWnd,
                                        TextMgr::get(TextId::TitleInformation), text);
    if (answer != QMessageBox::Yes) {
        return false;
    }
    // The answer may have come as the task ended, and another may have
    // started that the user was not asked about.
    if (!asked || ended()) {
        return true;
    }
    tasks->abortTask();
    // A save cannot be aborted: the caller goes on only once the file is
    // complete, so that closing never cuts it short. The wait lets the window
    // draw and shows the task's progress; the user may stop waiting, and then
    // the caller does not go on.
    WaitBox box(MainWndAid::instance()->mainWnd, asked->description(), true);
    box.followTask(asked);
    connect(tasks, &TaskMgr::taskStoped, &box, &WaitBox::check);
    return box.wait(ended, kTaskEndWaitMs) == WaitBox::Done;
}

void TaskAbortMgr::askAbortSlice() {
    TaskMgr* tasks = TaskMgr::instance();
    TaskBase* asked = tasks->runningTask();
    if (m_sliceQuestionOpen || !qobject_cast<const TaskSlice*>(asked)) {
        return;
    }
    m_sliceQuestionOpen = true;
    const auto ended = [tasks, asked] { return tasks->runningTask() != asked; };
    // The slice's end leaves the question to the user, as every question.
    MsgBox::askYesNo(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleInformation),
                     TextMgr::get(TextId::MsgSliceTaskProgressAbort),
                     [this, tasks, ended](int answer) {
                         m_sliceQuestionOpen = false;
                         if (answer == QMessageBox::Yes && !ended()) {
                             tasks->abortTask();
                         }
                     });
}

void TaskAbortMgr::abortTask(const TaskBase* asked) {
    TaskMgr* tasks = TaskMgr::instance();
    // A press that reaches here after its task ended stops nothing else.
    if (asked && tasks->runningTask() == asked) {
        tasks->abortTask();
    }
}

bool TaskAbortMgr::abortCom(int) {
    const TaskBase* running = TaskMgr::instance()->runningTask();
    // Known by name: the firmware task is built with the printer dialogs.
    if (!running || !running->inherits("TaskFirmware")) {
        return true;
    }
    MsgBox::information(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleInformation),
                        TextMgr::get(TextId::MsgUpdateFirmwareTaskProgress));
    return false;
}
