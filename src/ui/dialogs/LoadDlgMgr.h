#pragma once

#include "src/back/Singleton.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QImage;
class QWidget;
class TaskBase;
class TaskLoadFile;
class TaskRepairModel;
class TaskSaveFile;
enum class TextId : int;

namespace graph {
class Command;
class Model;
typedef std::vector<std::shared_ptr<Model>> ModelPtrs;
} // namespace graph

// The one way files enter the document and the document is saved: the open
// and save dialogs, the dispatcher every other caller uses (command line,
// drops, the desktop's open requests, recent files), the placing and repair
// offer for newly loaded models and the save question before the document is
// replaced or closed. Loads, repairs and saves run on the task thread through
// three task objects that live as long as the program.
//
// GUI thread only; made on first use and never destroyed.
class LoadDlgMgr : public QObject, public Singleton<LoadDlgMgr> {
    Q_OBJECT
    friend class Singleton<LoadDlgMgr>;

public:
    // The names the current UI mode opens together (see LoadDlgRules); shows
    // nothing.
    QStringList getAcceptedFileList(const QStringList& fileList);

    // The save dialog over `parent`, starting in the folder of the last file
    // opened or saved; the chosen path with its suffix completed, or empty.
    QString getSaveFileName(const QString& filter, QWidget* parent);

    // Before the document is replaced or closed: `then` runs once with true
    // when the caller may go on (nothing to save, "No", or a save that has
    // succeeded and ended), false otherwise. With nothing to save it runs at
    // once; otherwise the question and the save come back from the event
    // loop and this returns first. The save shows its progress in a box,
    // at most kSaveWaitMs; stopping that wait gives false. `text` empty: the
    // default question. The document asked about is the models' one, also
    // while the G-code preview shows a job over it; a save then leaves the
    // preview.
    void questionSaveAndWait(const QString& text, std::function<void(bool goOn)> then);
    static constexpr int kSaveWaitMs = 300000;

    // The task objects, for callers that follow the task thread's signals.
    static TaskLoadFile& loadTask();
    static TaskRepairModel& repairTask();
    static TaskSaveFile& saveTask();

public slots:
    // Open dialogs; true when a load was started (or a picture handed on).
    bool loadFile();
    bool loadModelFile();
    bool loadGFile(QWidget* parent);
    // The dispatcher; true when a load was started or a picture handed on.
    // While a task runs, the files are loaded once it has ended (the user is
    // told so) and the answer is false.
    bool loadFile(const QStringList& fileList);
    bool loadFile(const QString& fileName);
    // True when the repair started now; while the task thread is busy it
    // starts once the thread is idle, and the user is told so.
    bool repairModels(graph::ModelPtrs modelList);

    // True when the save was queued.
    bool saveProj();
    void saveFileAs();

    void onModelLoaded(graph::ModelPtrs idList);
    void onModelRepaired();
    // A failure of the save task marks the awaited save as failed.
    void onSaveProjErrored(TaskBase* task);

signals:
    // Once per file the load task opened, in order, when it has opened it;
    // not for a file that failed to load or that no reader takes.
    void fileLoaded(const QString& fileName);
    // A picture chosen for the picture-to-relief dialog.
    void imageSelected(const QString& fileName);

private slots:
    void onTaskStarted(TaskBase* task);
    void onTaskStoped(TaskBase* task);

private:
    // Saves the project and runs `then` once the save has ended, failed or
    // been given up.
    void saveThen(const std::function<void(bool goOn)>& then);
    // Queues the load of files the dispatcher has accepted.
    bool startLoad(const QStringList& fileList);
    // Leaves the G-code preview when `fileList` puts something on the plate.
    void leavePreviewFor(const QStringList& fileList);
    LoadDlgMgr();

    // The parent of the boxes that belong to no dialog of their own.
    static QWidget* mainWnd();
    static QString text(TextId id);
    // Runs the open dialog and opens what it accepts, once the task thread
    // is idle; true when a load was started now.
    bool openChosen(const QString& filter, QWidget* parent, bool several);
    bool openChosenNow(const QString& filter, QWidget* parent, bool several);
    // The dispatcher's work once the task thread is idle.
    bool loadFileNow(const QStringList& fileList);
    // What a load of these files waits under: the same files asked for twice
    // while a task runs load once.
    static QByteArray loadKey(const QStringList& fileList);
    // The models one file (or one picture) brought, as they entered the
    // document: `added` names the step that added them, `load` the task run
    // they came with.
    struct Arrival {
        graph::ModelPtrs models;
        const graph::Command* added = nullptr;
        int load = 0;
    };
    // What the user is asked after a load: a file's questions (`models`), or
    // the one notice of the load's models that found no room on the plate
    // (`beyond` of `placed`). `step` is the load's undo step. `offerPlatform`:
    // the file's models may be offered the middle of the plate, where they
    // fit; those that centring would not make fit are in the notice instead.
    struct Question {
        graph::ModelPtrs models;
        bool offerPlatform = false;
        int beyond = 0;
        int placed = 0;
        const graph::Command* step = nullptr;
    };
    // The load being placed: the steps of its files joined into one, and
    // its models counted for the notice.
    struct Placing {
        int load = -1;
        const graph::Command* step = nullptr;
        int beyond = 0;
        int placed = 0;
    };
    // Places the loads that have arrived and asks their questions, each once
    // no other modal dialog stands open (the first run's machine choice, an
    // advertisement): two modal boxes at once would leave the user guessing.
    void takeLoaded();
    // Lays a file's models on the plate (with the automatic layout), as part
    // of its load's one undo step, and counts for the load's notice those
    // that reach beyond the build volume. Without the automatic layout,
    // true when the file's models are to be offered the plate instead.
    bool place(const Arrival& arrival);
    // Ends the load being placed: its notice joins the questions.
    void endPlacing();
    // A file's questions: the plate (without the automatic layout), what
    // the file lost, the repair; or the load's notice.
    void ask(const Question& question);
    // A modal dialog is open that did not start the load.
    bool foreignModalOpen() const;
    // Starts the repair now, or once every loaded model is placed, the last
    // question of the load has been answered and the task thread is idle.
    void startRepair(const graph::ModelPtrs& models);
    void startPendingRepair();
    // Queues the save task, with the project thumbnail when asked; false
    // while the task thread is busy.
    bool startSave(const QString& path, bool pathGiven, bool withThumbnail);
    // The 256 x 256 thumbnail of a project file.
    static QImage projectThumbnail();

    bool m_saveSucceeded = false;
    // Repairs the user asked for while the task thread was busy, started on
    // its next stop.
    graph::ModelPtrs m_pendingRepair;
    // The modal dialog a load was started from (the model gallery), if any:
    // its loads ask over it.
    QPointer<QWidget> m_loadOwner;
    // Files whose models wait to be placed (while a task reads the
    // document), and questions that wait for the one open before them or
    // for a foreign modal dialog to close.
    std::deque<Arrival> m_unplaced;
    std::deque<Question> m_loaded;
    Placing m_placing;
    // Questions open now (a box of ask()).
    int m_asking = 0;
    // The task run models arrive with, and the last run whose end has come:
    // every model of a run has arrived once its end is in.
    int m_run = 0;
    int m_endedRun = 0;
    QTimer m_loadedWait;
};
