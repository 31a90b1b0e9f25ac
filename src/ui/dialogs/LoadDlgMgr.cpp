#include "src/ui/dialogs/LoadDlgMgr.h"

#include "gcode/src/GTimeParam.h"
#include "src/back/ConfigMgr.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskMgr.h"
#include "src/back/TaskRepairModel.h"
#include "src/back/TaskSaveFile.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/dialogs/LoadDlgRules.h"
#include "src/ui/frame/CommandRefusal.h"
#include "src/ui/frame/MsgBox.h"

#include "graph/src/Model.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

namespace {

// What a load left out, in one box: a file cut short first, then the faces
// and lines that could not be read.
QString lossText(const qxmesh::MeshLoadReport& lost) {
    QStringList parts;
    if (lost.missingFaces > 0) {
        parts << TextMgr::get(TextId::MsgModelCutShort)
                     .arg(static_cast<qulonglong>(lost.missingFaces));
    }
    // Only what was lost is counted: a 3MF file has no lines to skip.
    const auto faces = static_cast<qulonglong>(lost.droppedFaces);
    const auto lines = static_cast<qulonglong>(lost.skippedLines);
    if (faces > 0 && lines > 0) {
        parts << TextMgr::get(TextId::MsgModelPartlyRead).arg(faces).arg(lines);
    } else if (faces > 0) {
        parts << TextMgr::get(TextId::MsgModelPartlyReadFaces).arg(faces);
    } else if (lines > 0) {
        parts << TextMgr::get(TextId::MsgModelPartlyReadLines).arg(lines);
    }
    return parts.join(QStringLiteral("\n\n"));
}

// The repair question, naming under its line the models it is about: a load
// of several files or a 3MF of many objects would otherwise leave the user
// guessing which one to look at.
QString defectQuestion(const graph::ModelPtrs& defective) {
    // A load of hundreds of broken objects names the first few.
    const int kNamed = 8;
    GraphMgr* graph = GraphMgr::instance();
    QStringList lines{TextMgr::get(TextId::MsgErrorsOccuredModel), QString()};
    for (int i = 0; i < int(defective.size()) && i < kNamed; ++i) {
        lines << TextMgr::get(TextId::MsgDefectiveModelName).arg(graph->getModelName(defective[i]));
    }
    if (int(defective.size()) > kNamed) {
        lines << QStringLiteral("\u2026");
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QWidget* LoadDlgMgr::mainWnd() {
    return MainWndAid::instance()->mainWnd;
}

QString LoadDlgMgr::text(TextId id) {
    return TextMgr::get(id);
}

// Made on first use and never freed: a task object must outlive every run
// the task thread may still be busy with when the program ends.
TaskLoadFile& LoadDlgMgr::loadTask() {
    static TaskLoadFile* task = new TaskLoadFile;
    return *task;
}

TaskRepairModel& LoadDlgMgr::repairTask() {
    static TaskRepairModel* task = new TaskRepairModel;
    return *task;
}

TaskSaveFile& LoadDlgMgr::saveTask() {
    static TaskSaveFile* task = new TaskSaveFile;
    return *task;
}

LoadDlgMgr::LoadDlgMgr() : QObject(nullptr) {
    GraphMgr* graph = GraphMgr::instance();
    connect(graph, &GraphMgr::modelLoaded, this, &LoadDlgMgr::onModelLoaded);
    connect(graph, &GraphMgr::modelRepaired, this, &LoadDlgMgr::onModelRepaired);
    // Emitted on the task thread; this object lives on the GUI thread, so
    // both arrive queued, the error before the stop.
    TaskMgr* tasks = TaskMgr::instance();
    connect(tasks, &TaskMgr::taskErrored, this, &LoadDlgMgr::onSaveProjErrored);
    connect(tasks, &TaskMgr::taskStarted, this, &LoadDlgMgr::onTaskStarted);
    connect(tasks, &TaskMgr::taskStoped, this, &LoadDlgMgr::onTaskStoped);
    // Only a file that opened joins the recent files: one that failed would
    // only fail again from there.
    connect(&loadTask(), &TaskLoadFile::fileOpened, this, &LoadDlgMgr::fileLoaded);
    // Looks again whether the foreign dialog has closed.
    const int kModalPollMs = 100;
    m_loadedWait.setSingleShot(true);
    m_loadedWait.setInterval(kModalPollMs);
    connect(&m_loadedWait, &QTimer::timeout, this, &LoadDlgMgr::takeLoaded);
}

// --- Opening ----------------------------------------------------------------

QStringList LoadDlgMgr::getAcceptedFileList(const QStringList& fileList) {
    return LoadDlgRules::acceptedFiles(fileList, UiStateMgr::instance()->uiMode(),
                                       FileKinds::fromGraph());
}

bool LoadDlgMgr::loadFile() {
    const int uiMode = UiStateMgr::instance()->uiMode();
    return openChosen(LoadDlgRules::openFilter(uiMode, FileKinds::fromGraph()), mainWnd(), true);
}

bool LoadDlgMgr::loadModelFile() {
    return openChosen(LoadDlgRules::modelOpenFilter(FileKinds::fromGraph()), mainWnd(), true);
}

bool LoadDlgMgr::loadGFile(QWidget* parent) {
    return openChosen(LoadDlgRules::gcodeOpenFilter(FileKinds::fromGraph()), parent, false);
}

bool LoadDlgMgr::openChosen(const QString& filter, QWidget* parent, bool several) {
    // The dialog opens once the task thread is idle: a load chosen while a
    // task runs could not start.
    auto started = std::make_shared<bool>(false);
    CommandRefusal::runWhenIdle(parent, several ? "open files" : "open job",
                                [this, filter, parent, several, started] {
                                    *started = openChosenNow(filter, parent, several);
                                });
    return *started;
}

bool LoadDlgMgr::openChosenNow(const QString& filter, QWidget* parent, bool several) {
    ConfigMgr* config = ConfigMgr::instance();
    QFileDialog dialog(parent, text(TextId::TitleSelectFileForLoading),
                       Utils::existingFolder(config->loadFileDir), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    QStringList files = dialog.selectedFiles();
    // The G-code dialog of a printer takes what it offers as it is.
    if (several) {
        files = getAcceptedFileList(files);
        if (files.isEmpty()) {
            MsgBox::warning(parent, text(TextId::TitleInformation),
                            text(TextId::MsgNotSupportOpenMultiple));
            return false;
        }
    }
    if (!loadFile(files)) {
        return false;
    }
    // Written with the next save of the history group.
    config->loadFileDir = QFileInfo(files.first()).absolutePath();
    return true;
}

bool LoadDlgMgr::loadFile(const QString& fileName) {
    return loadFile(QStringList{fileName});
}

bool LoadDlgMgr::loadFile(const QStringList& fileList) {
    if (fileList.isEmpty()) {
        return false;
    }
    // Files dropped or handed on while a task runs are loaded once it ends.
    auto started = std::make_shared<bool>(false);
    CommandRefusal::runWhenIdle(mainWnd(), loadKey(fileList).constData(),
                                [this, fileList, started] { *started = loadFileNow(fileList); });
    return *started;
}

QByteArray LoadDlgMgr::loadKey(const QStringList& fileList) {
    return "load " + fileList.join(QLatin1Char('\n')).toUtf8();
}

bool LoadDlgMgr::loadFileNow(const QStringList& fileList) {
    const FileKinds kinds = FileKinds::fromGraph();
    for (const QString& file : fileList) {
        const QString suffix = LoadDlgRules::suffixOf(file);
        if (kinds.proj.contains(suffix)) {
            // A project replaces the document: the load follows the answer.
            questionSaveAndWait(QString(), [this, fileList](bool goOn) {
                if (goOn) {
                    startLoad(fileList);
                }
            });
            return true;
        }
        if (kinds.img.contains(suffix)) {
            leavePreviewFor({file});
            emit imageSelected(file);
            return true;
        }
    }
    return startLoad(fileList);
}

void LoadDlgMgr::leavePreviewFor(const QStringList& fileList) {
    // What comes onto the plate is shown there, as "Close Preview" shows
    // it; left under the preview it would come to sight only once the user
    // closed it.
    UiStateMgr* ui = UiStateMgr::instance();
    if (ui->uiMode() == UiModeGcode &&
        LoadDlgRules::leavesPreview(fileList, FileKinds::fromGraph())) {
        ui->setUiMode(UiModeModel, this);
    }
}

bool LoadDlgMgr::startLoad(const QStringList& fileList) {
    QWidget* parent = mainWnd();
    TaskMgr* tasks = TaskMgr::instance();
    UiStateMgr* ui = UiStateMgr::instance();
    const graph::ExtruderType extruder = LoadDlgRules::newModelExtruder();
    graph::GTimeParam timeParam;
    DataMgr::getTimeParam(ui->machineId(), timeParam);

    // The save question above may have let another task in, perhaps this
    // very one: its arguments may only change while the thread is idle. The
    // load then waits for it.
    TaskLoadFile& task = loadTask();
    if (tasks->isBusy()) {
        CommandRefusal::runWhenIdle(parent, loadKey(fileList).constData(),
                                    [this, fileList] { startLoad(fileList); });
        return false;
    }
    leavePreviewFor(fileList);
    task.setArgs(fileList, timeParam, extruder, false);
    m_loadOwner = QApplication::activeModalWidget();
    if (!tasks->doTask(&task)) {
        MsgBox::tellBusy(parent);
        return false;
    }
    return true;
}

// --- After a load -----------------------------------------------------------

void LoadDlgMgr::onModelLoaded(graph::ModelPtrs idList) {
    // The facade has just added the models: the newest step of the models'
    // history is theirs, also while the Supports panel shows its own.
    const GraphMgr::ModelHistoryScope document;
    Arrival arrival;
    arrival.added = idList.empty() ? nullptr : GraphMgr::instance()->undoStep(0);
    arrival.models = std::move(idList);
    arrival.load = m_run;
    m_unplaced.push_back(std::move(arrival));
    takeLoaded();
}

bool LoadDlgMgr::foreignModalOpen() const {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != m_loadOwner.data();
}

void LoadDlgMgr::takeLoaded() {
    // Every file's models are placed as they come, also while the question
    // of an earlier one is open: the models of a load of several files stand
    // apart while the user reads it. A task that reads the document (a
    // repair, a slice) holds the placing edits back: the models wait where
    // the reader left them and are placed at the task thread's next stop.
    while (!m_unplaced.empty() && !GraphMgr::instance()->documentInUse()) {
        Arrival arrival = std::move(m_unplaced.front());
        m_unplaced.pop_front();
        if (arrival.load != m_placing.load) {
            endPlacing();
            m_placing.load = arrival.load;
        }
        Question question;
        question.offerPlatform = place(arrival);
        question.models = std::move(arrival.models);
        question.step = m_placing.step;
        m_loaded.push_back(std::move(question));
    }
    // Every model of the run is in and placed: the load's notice follows
    // its files' questions.
    if (m_unplaced.empty() && m_placing.load >= 0 && m_placing.load <= m_endedRun) {
        endPlacing();
    }
    while (!m_loaded.empty()) {
        // Also the question of an earlier load, still open: the next one
        // waits for its answer.
        if (foreignModalOpen()) {
            m_loadedWait.start();
            return;
        }
        const Question question = std::move(m_loaded.front());
        m_loaded.pop_front();
        ++m_asking;
        ask(question);
        --m_asking;
    }
    startPendingRepair();
}

bool LoadDlgMgr::place(const Arrival& arrival) {
    GraphMgr* graph = GraphMgr::instance();
    // Turned, placed and joined where the models came in, whatever panel the
    // user opened since.
    const GraphMgr::ModelHistoryScope document;
    const graph::ModelPtrs& models = arrival.models;
    bool offer = false;
    if (ConfigMgr::instance()->autoLayout) {
        // Each new model lies on its largest face before it is placed.
        for (const auto& model : models) {
            graph->levelModel(model);
        }
        int beyond = 0;
        graph->layoutModelList(models, beyond);
        m_placing.beyond += beyond;
    } else if (!models.empty()) {
        // The user places the models. "Put it on the platform" moves the
        // file's models together, as they stand to one another, to the middle
        // of the plate: it is offered only where that makes them fit. Models
        // larger than the machine, or a file's objects that together are, fit
        // nowhere so: the load's notice counts those of them that lie beyond.
        offer = !graph->isModelListPosFitPlatform(models) && graph->isModelListFitMachine(models);
        if (!offer) {
            m_placing.beyond +=
                int(std::count_if(models.begin(), models.end(), [graph](const auto& model) {
                    return !graph->isModelListInMachine({model});
                }));
        }
    }
    m_placing.placed += int(models.size());
    // The file's models, their turns and their places are one step, and
    // one with the files before it in the same load, unless the user edited
    // something in between.
    if (arrival.added && graph->joinUndoSteps(arrival.added)) {
        if (m_placing.step && graph->undoStep(1) == m_placing.step) {
            graph->joinUndoSteps(m_placing.step);
        }
        m_placing.step = graph->undoStep(0);
    }
    return offer;
}

void LoadDlgMgr::endPlacing() {
    if (m_placing.beyond > 0) {
        Question notice;
        notice.beyond = m_placing.beyond;
        notice.placed = m_placing.placed;
        notice.step = m_placing.step;
        m_loaded.push_back(std::move(notice));
    }
    m_placing = Placing();
}

void LoadDlgMgr::ask(const Question& question) {
    GraphMgr* graph = GraphMgr::instance();
    QWidget* parent = mainWnd();
    if (question.models.empty()) {
        if (question.beyond > 0) {
            MsgBox::information(
                parent, text(TextId::TitleInformation),
                text(TextId::MsgModelsBeyondPlatform).arg(question.beyond).arg(question.placed));
        }
        return;
    }
    const graph::ModelPtrs& idList = question.models;
    // Asked again: the user may have moved the models since they were placed.
    if (question.offerPlatform && !ConfigMgr::instance()->autoLayout &&
        !graph->isModelListPosFitPlatform(idList) && graph->isModelListFitMachine(idList) &&
        MsgBox::question(parent, text(TextId::TitleInformation),
                         text(TextId::MsgModelOffPlatformPut)) == QMessageBox::Yes) {
        // Put on the plate as part of the load, when nothing came between.
        const GraphMgr::ModelHistoryScope document;
        if (graph->centerAndPlatformModelList(idList, true) && question.step &&
            graph->undoStep(1) == question.step) {
            graph->joinUndoSteps(question.step);
        }
    }

    // What the file lost is told first; the gaps it left come up as defects
    // below. The models of one box come from one file, which it names: of
    // several files loaded at once, each may have lost something.
    const qxmesh::MeshLoadReport lost = graph->loadReport(idList);
    if (!lost.empty()) {
        const QString source = idList.empty() ? QString() : idList.front()->localFilePath();
        MsgBox::warning(parent, text(TextId::TitleWarning),
                        source.isEmpty() ? lossText(lost)
                                         : source + QStringLiteral("\n\n") + lossText(lost));
    }

    graph::ModelPtrs defective;
    for (const auto& model : idList) {
        if (graph->isModelError(model)) {
            defective.push_back(model);
        }
    }
    if (defective.empty()) {
        return;
    }
    const int answer = MsgBox::question(parent, text(TextId::TitleWarning),
                                        defectQuestion(defective), text(TextId::ToolRepairModel),
                                        text(TextId::ToolDeleteModel), text(TextId::ToolIgnore));
    if (answer == 0) {
        startRepair(defective);
    } else if (answer == 1) {
        const GraphMgr::ModelHistoryScope document;
        graph->deleteModelList(idList);
    }
}

void LoadDlgMgr::startRepair(const graph::ModelPtrs& models) {
    for (const auto& model : models) {
        if (std::find(m_pendingRepair.begin(), m_pendingRepair.end(), model) ==
            m_pendingRepair.end()) {
            m_pendingRepair.push_back(model);
        }
    }
    // The question usually comes while the load that brought the models still
    // runs, and the models of its other files still wait for their places
    // and their questions: the repair reads the document, and its progress
    // and result would stand over a question still to come, so it starts
    // once every model of the load is placed, its last question answered and
    // the task thread idle.
    startPendingRepair();
}

void LoadDlgMgr::startPendingRepair() {
    TaskMgr* tasks = TaskMgr::instance();
    // Not before the load's last question is answered: one still to come
    // would open over the repair's progress and its result.
    if (m_pendingRepair.empty() || !m_loaded.empty() || !m_unplaced.empty() || m_asking > 0 ||
        m_endedRun != m_run || tasks->isBusy()) {
        return;
    }
    // A model deleted meanwhile (by a later answer, or by the user) is not
    // the document's any more: the repair would bring it back.
    const graph::ModelPtrs present = GraphMgr::instance()->presentOf(m_pendingRepair);
    m_pendingRepair.clear();
    if (present.empty()) {
        return;
    }
    repairTask().setModelList(present);
    if (!tasks->doTask(&repairTask())) {
        m_pendingRepair = present;
    }
}

void LoadDlgMgr::onTaskStarted(TaskBase*) {
    // Models arriving from here on came with this run (a load's files or a
    // relief).
    ++m_run;
}

void LoadDlgMgr::onTaskStoped(TaskBase*) {
    m_endedRun = m_run;
    takeLoaded();
}

bool LoadDlgMgr::repairModels(graph::ModelPtrs modelList) {
    // Asked for while a task runs, the repair starts once it has ended.
    auto started = std::make_shared<bool>(false);
    CommandRefusal::runWhenIdle(mainWnd(), "repair", {modelList, TextId::MenuRepairModels},
                                [this, modelList, started] {
                                    startRepair(modelList);
                                    *started = TaskMgr::instance()->runningTask() == &repairTask();
                                });
    return *started;
}

namespace {

// What the repair did: "repaired" only when it gave no part back and left no
// repaired model defective (the window still marks such a model's edges).
QString repairedText(const GraphMgr::RepairOutcome& outcome) {
    if (outcome.partsGivenBack > 0) {
        return TextMgr::get(TextId::MsgModelPartsKeptUnrepaired).arg(outcome.partsGivenBack);
    }
    if (outcome.defectsLeft) {
        return TextMgr::get(TextId::MsgModelDefectsRemain);
    }
    return TextMgr::get(TextId::MsgModelRepaired);
}

} // namespace

void LoadDlgMgr::onModelRepaired() {
    MsgBox::information(mainWnd(), text(TextId::TitleInformation),
                        repairedText(GraphMgr::instance()->lastRepair()));
}
