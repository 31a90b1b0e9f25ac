// The save half of the open and save logic.

#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskSaveFile.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/dialogs/LoadDlgRules.h"
#include "src/ui/frame/CommandRefusal.h"
#include "src/ui/frame/FileSaveDlg.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/WaitBox.h"

#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include <memory>

namespace {

// How often a save that follows a running task looks whether it has ended.
const int kSaveAfterTaskPollMs = 50;

} // namespace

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
    ConfigMgr::syncHistory();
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
    // The path dialog may have let another task in: then the save to the
    // chosen path follows once it has ended, and nothing stops now for a
    // caller to wait on.
    if (TaskMgr::instance()->isBusy()) {
        CommandRefusal::runWhenIdle(parent, "save", [this, path, pathGiven] {
            if (!startSave(path, pathGiven, true)) {
                MsgBox::tellBusy(mainWnd());
            }
        });
        return false;
    }
    // The save question of a close may come while the G-code preview shows
    // a job over the document; the document is saved from its own view (the
    // project holds models, not the job).
    UiStateMgr* ui = UiStateMgr::instance();
    if (ui->uiMode() == UiModeGcode) {
        ui->setUiMode(UiModeModel, this);
    }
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
    // A task let in by the dialogs above holds the save back until it ends.
    const bool withThumbnail = kinds.proj.contains(suffix);
    if (!startSave(path, true, withThumbnail)) {
        CommandRefusal::runWhenIdle(parent, "save as", [this, path, withThumbnail] {
            if (!startSave(path, true, withThumbnail)) {
                MsgBox::tellBusy(mainWnd());
            }
        });
    }
}

void LoadDlgMgr::questionSaveAndWait(const QString& question, std::function<void(bool goOn)> then) {
    // The document, not what is shown: under the G-code preview it keeps its
    // changes, and a close or a new project would lose them all the same.
    if (!GraphMgr::instance()->isDocumentDirty()) {
        then(true);
        return;
    }
    // Answered from the keyboard too: each button has its accelerator, and
    // Escape or the window's close is Cancel.
    const int kCancel = 2;
    MsgBox::ask(
        mainWnd(), text(TextId::TitleInformation),
        question.isEmpty() ? text(TextId::MsgSaveChangesFileBefore) : question,
        text(TextId::DlgAnswerYes), text(TextId::DlgAnswerNo), text(TextId::DlgAnswerCancel),
        [this, then = std::move(then)](int answer) {
            if (answer == 1) {
                then(true);
            } else if (answer != 0) {
                then(false);
            } else {
                saveThen(then);
            }
        },
        kCancel);
}

void LoadDlgMgr::saveThen(const std::function<void(bool goOn)>& then) {
    m_saveSucceeded = true;
    // The save's own stop answers. The box and the wait for that stop are
    // made before the save is queued: a queued stop reaches only the
    // connections made before it was sent, and a small save ends before this
    // thread would otherwise have connected. A stop of an earlier task that
    // is still on its way was sent before, and never reaches this one. The
    // box shows the save's progress; a user who stops waiting, or a save that
    // outlasts the deadline, keeps the caller from going on while the save
    // finishes on its own.
    TaskMgr* tasks = TaskMgr::instance();
    TaskSaveFile* save = &saveTask();
    auto* box = new WaitBox(mainWnd(), save->description(), true);
    box->setAttribute(Qt::WA_DeleteOnClose);
    auto owed = std::make_shared<std::function<void(bool)>>(then);
    auto finish = [box, owed](bool goOn) {
        if (!*owed) {
            return;
        }
        const std::function<void(bool)> next = std::move(*owed);
        *owed = nullptr;
        // Hidden, not rejected: rejecting is the user's stop.
        box->hide();
        box->deleteLater();
        next(goOn);
    };
    connect(tasks, &TaskMgr::taskStoped, box, [this, save, finish](TaskBase* task) {
        if (task == save) {
            finish(m_saveSucceeded);
        }
    });
    auto start = [this, box, save, finish] {
        if (!saveProj()) {
            finish(false);
            return;
        }
        box->followTask(save);
    };
    connect(box, &QDialog::rejected, box, [finish] { finish(false); });
    QTimer::singleShot(WaitBox::deadline(kSaveWaitMs), box, [this, owed, finish] {
        if (!*owed) {
            return;
        }
        finish(false);
        MsgBox::information(mainWnd(), text(TextId::TitleInformation),
                            text(TextId::MsgWorkNotEndedYet));
    });
    if (const TaskBase* running = tasks->runningTask()) {
        // "Yes, save" while a task runs (a load, a cut): the save follows
        // that task, and the caller (the close, a new project) goes on once
        // the file is written. The box, modal, keeps the commands held for
        // the task from running before the save.
        box->followTask(running);
        auto* poll = new QTimer(box);
        connect(poll, &QTimer::timeout, box, [tasks, poll, start] {
            if (!tasks->isBusy()) {
                poll->stop();
                start();
            }
        });
        poll->start(kSaveAfterTaskPollMs);
    } else {
        start();
    }
    box->show();
}

void LoadDlgMgr::onSaveProjErrored(TaskBase* task) {
    if (task == &saveTask()) {
        m_saveSucceeded = false;
    }
}
