#pragma once

#include "src/back/Singleton.h"
#include "src/back/TaskExportJob.h"
#include "src/back/TaskLoadFile.h"
#include "src/back/TaskSlice.h"

#include "gcode/src/GTimeParam.h"
#include "graph/src/GcodeInfo.h"

#include <QFile>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QFileInfo;
class QWidget;
class TaskBase;
struct PlateModel;

// Starts the slicing task and owns its result: a file of the temporary folder
// that the G-code preview shows, that can be exported, and that is sent to
// printers under a name the user confirms.
//
// While the slicer writes, the job is "slice_<pid>.<ext>"; once finished it
// is renamed to "preview_<pid>.<ext>" and held open. The result is removed by
// the next project edit, by loading another G-code file, by the next finished
// slice and when the main window closes. GUI thread only; the slice and the
// loading for preview run on the task thread.
class SliceDlgAid : public QObject, public Singleton<SliceDlgAid> {
    Q_OBJECT

public:
    using Models = std::vector<std::shared_ptr<graph::Model>>;

    // Removes an old job of the same name and starts the slice. False when
    // nothing started: the old job could not be removed (after a box saying
    // so) or the task thread refused the task.
    bool doSlice(const engine::SliceProfile& profile, const Models& models, bool loadForPreview,
                 QWidget* parent);
    bool startSlice(const QString& outputPath, const engine::SliceProfile& profile,
                    const Models& models, bool loadForPreview);

    // Both names of the job, for the main window's close.
    void cleanTmpGcode();
    bool tmpGcodeValid() const { return !m_previewPath.isEmpty(); }
    bool canSendTmpGcode() const;
    bool getTmpGcodeInfo(graph::GcodeInfo& info) const;
    // The result into the G-code preview, unless a task runs.
    void loadTmpGcode();
    // A copy of the result under a name the user chooses: the whole file, or
    // only its G-code for a ".g" or ".gcode" name. The copy runs on the task
    // thread (exportTask()); its failure is told as every task's is.
    void exportTmpGcode();
    // The save dialog's path, offered shortened while its name is too long
    // for a printer to show; false when the user cancelled.
    bool getSaveName(QString& path, bool x3g, QWidget* parent);
    // The file to send and the name it gets on the printer; false when the
    // user cancelled.
    bool getGcodeSendName(QString& path, QString& name, QWidget* parent);

    // The current result's path; empty when there is none.
    const QString& previewPath() const { return m_previewPath; }
    const QString& outputPath() const { return m_outputPath; }
    TaskSlice& sliceTask() { return m_taskSlice; }
    TaskExportJob& exportTask() { return m_taskExport; }

    static QString getFilter(bool x3g);
    // The name shortened to `limit` bytes of UTF-8 with its suffix, never cut
    // inside a character.
    static QString getShortName(const QFileInfo& info, int limit);
    // What the names of the slicing results in the temporary folder begin
    // with: "slice_<pid>", "preview_<pid>".
    static const char* const kSlicePrefix;
    static const char* const kPreviewPrefix;

public slots:
    void onTaskFinished(TaskBase* task);
    void removeTmpGcode();

signals:
    void sliceProcFinished();
    void tmpGcodeRemoved();

private slots:
    void onGcodeLoaded();

private:
    friend class Singleton<SliceDlgAid>;
    SliceDlgAid();

    // The job's name in the temporary folder, "<prefix>_<pid>.<ext>".
    static QString tmpPath(const QString& prefix, const QString& ext);
    void startLoad();
    // The plate's models with their names and meshes, the parts of groups
    // each by its own.
    static std::vector<PlateModel> plateModels();

    bool m_loadForPreview = false;
    graph::GTimeParam m_timeParam;
    QString m_outputPath;
    QString m_previewPath;
    QFile m_previewFile;
    graph::GcodeInfo m_info;
    TaskSlice m_taskSlice;
    TaskLoadFile m_taskLoad;
    TaskExportJob m_taskExport;
};
