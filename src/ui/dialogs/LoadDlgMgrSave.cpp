// The save half of the open and save logic.

#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskSaveFile.h"
#include "src/back/TextMgr.h"
#include "src/back/Utils.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/dialogs/LoadDlgRules.h"
#include "src/ui/frame/FileSaveDlg.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/WaitBox.h"

#include <QFileInfo>
#include <QImage>
#include <QMessageBox>

QImage LoadDlgMgr::projectThumbnail() {
    QImage thumbnail;
    GraphMgr::instance()->getModelThumb(thumbnail, 256, 256, true, true, 0.0f);
    return thumbnail;
}

bool LoadDlgMgr::startSave(const QString& path, bool pathGiven, bool withThumbnail) {
    // The task's arguments may only change while the thread is idle.
    TaskMgr* tasks = TaskMgr::instance();
    if (tasks->isBusy()) {
        return false;
    }
    QImage thumbnail;
    if (withThumbnail) {
        thumbnail = projectThumbnail();
    }
    saveTask().setFileName(thumbnail, path, pathGiven);
    return tasks->doTask(&saveTask());
}

QString LoadDlgMgr::getSaveFileName(const QString& filter, QWidget* parent) {
    ConfigMgr* config = ConfigMgr::instance();
    FileSaveDlg dialog(parent, text(TextId::TitleSelectPathForSaving), config->loadFileDir, filter);
    dialog.selectFile(LoadDlgRules::proposedSaveName(GraphMgr::instance()->getSceneName(), filter));
    if (dialog.exec() != 1) {
        return QString();
    }
    const QString path = dialog.getSelectedFile();
    config->loadFileDir = QFileInfo(path).absolutePath();
    // Logged when the file cannot be written; the setting holds for this run.
    static_cast<void>(ConfigMgr::syncHistory());
    return path;
}

bool LoadDlgMgr::saveProj() {
    QWidget* parent = mainWnd();
    TaskMgr* tasks = TaskMgr::instance();
    if (tasks->isBusy()) {
        MsgBox::tellBusy(parent);
        return false;
    }
    QString path;
    const bool pathGiven = GraphMgr::instance()->isProjNew();
    if (pathGiven) {
        path = getSaveFileName(Utils::toQtFilter(FileKinds::fromGraph().proj), parent);
        if (path.isEmpty()) {
            return false;
        }
    }
    // The path dialog may have let another task in: then nothing is queued,
    // and nothing will stop for a caller to wait on.
    if (!startSave(path, pathGiven, true)) {
        MsgBox::tellBusy(parent);
        return false;
    }
    return true;
}

void LoadDlgMgr::saveFileAs() {
    QWidget* parent = mainWnd();
    TaskMgr* tasks = TaskMgr::instance();
    if (tasks->isBusy()) {
        MsgBox::tellBusy(parent);
        return;
    }
    GraphMgr* graph = GraphMgr::instance();
    const FileKinds kinds = FileKinds::fromGraph();
    const QString filter =
        LoadDlgRules::saveAsFilter(graph->getModelCnt(), graph->hasSlc(), true, kinds);
    if (filter.isEmpty()) {
        return;
    }
    const QString path = getSaveFileName(filter, parent);
    if (path.isEmpty()) {
        return;
    }
    const QString suffix = QFileInfo(path).suffix();
    const LoadDlgRules::SupportWarning warning = LoadDlgRules::saveAsSupportWarning(
        graph->getCurrentSupportType(), graph->getModelSupportCnt(), suffix, kinds.proj);
    if (warning != LoadDlgRules::SupportWarning::None) {
        const TextId question = warning == LoadDlgRules::SupportWarning::Tree
                                    ? TextId::MsgIfModelTreelikeSupport
                                    : TextId::MsgIfModelLinearSupports;
        if (MsgBox::question(parent, text(TextId::TitleInformation),
                             text(question).arg(QLatin1Char('.') + suffix)) != QMessageBox::Yes) {
            return;
        }
    }
    if (!startSave(path, true, kinds.proj.contains(suffix))) {
        MsgBox::tellBusy(parent);
    }
}

bool LoadDlgMgr::questionSaveAndWait(const QString& question) {
    if (!GraphMgr::instance()->isDirty()) {
        return true;
    }
    const int answer =
        MsgBox::question(mainWnd(), text(TextId::TitleInformation),
                         question.isEmpty() ? text(TextId::MsgSaveChangesFileBefore) : question,
                         text(TextId::DlgYes), text(TextId::DlgNo), text(TextId::ToolCancel));
    if (answer == 1) {
        return true;
    }
    if (answer != 0) {
        return false;
    }
    // The wait ends with the save's own stop: a stop of an earlier task may
    // still be on its way when the save is queued. It shows the save's
    // progress and lets the window draw; a user who stops waiting, or a save
    // that outlasts the deadline, keeps the caller from going on while the
    // save finishes on its own.
    TaskSaveFile* save = &saveTask();
    WaitBox box(mainWnd(), save->description(), true);
    bool stopped = false;
    connect(TaskMgr::instance(), &TaskMgr::taskStoped, &box,
            [&box, &stopped, save](TaskBase* task) {
                if (task == save) {
                    stopped = true;
                    box.check();
                }
            });
    m_saveSucceeded = true;
    if (!saveProj()) {
        return false;
    }
    box.followTask(save);
    if (box.wait([&stopped] { return stopped; }, kSaveWaitMs) != WaitBox::Done) {
        return false;
    }
    return m_saveSucceeded;
}

void LoadDlgMgr::onSaveProjErrored(TaskBase* task) {
    if (task == &saveTask()) {
        m_saveSucceeded = false;
    }
}
