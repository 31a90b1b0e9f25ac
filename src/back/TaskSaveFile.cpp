#include "src/back/TaskSaveFile.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"

#include "graph/src/ThreadOwner.h"
#include "qxmesh/src/MeshFileHelpers.h"

#include <QFileInfo>

#include <utility>

TaskSaveFile::TaskSaveFile() = default;

TaskSaveFile::~TaskSaveFile() = default;

void TaskSaveFile::setFileName(QImage& thumbnail, const QString& path, bool flag) {
    m_path = path;
    m_pathGiven = flag;
    std::swap(m_thumbnail, thumbnail);
}

QString TaskSaveFile::description() const {
    return TextMgr::get(TextId::TaskSavingFile);
}

void TaskSaveFile::updateCall(int percent, void* task) {
    auto* self = static_cast<TaskSaveFile*>(task);
    self->report(percent, self->description() + QLatin1Char(' ') + self->m_path);
}

void TaskSaveFile::run() {
    updateCall(-1, this);
    graph::DocumentLease lease;
    GraphMgr& graph = *GraphMgr::instance();
    bool saved = false;
    if (m_pathGiven) {
        // Chosen among the formats that can be written: the loadable list
        // holds formats (STEP) that cannot. A path of no writable format is a
        // failed save, never a silent success.
        const QString suffix = QFileInfo(m_path).suffix().toLower();
        if (graph.getSaveAsModelExtList().contains(suffix)) {
            saved = graph.saveModel(m_path, &TaskSaveFile::updateCall, this);
        } else if (graph.getProjExtList().contains(suffix)) {
            saved = graph.saveProj(m_path, m_thumbnail, &TaskSaveFile::updateCall, this);
        }
    } else {
        saved = graph.saveProj(m_thumbnail, &TaskSaveFile::updateCall, this);
    }
    if (!saved) {
        const QString what = m_pathGiven ? m_path : graph.getProjectName();
        emit errored(TaskError{TaskError::SaveFile, failureText(what)});
    }
}

QString TaskSaveFile::failureText(const QString& path) {
    // A read-only file is never replaced.
    if (qxmesh::readOnlyFile(QFile::encodeName(path).toStdString())) {
        return TextMgr::get(TextId::MsgSaveNotWritable).arg(path);
    }
    // Files are replaced through a new file beside them, never written over
    // in place: a folder that takes no new file is the reason to name.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (folder.isDir() && !folder.isWritable()) {
        return TextMgr::get(TextId::MsgSaveFolderTakesNoFile).arg(path);
    }
    return TextMgr::get(TextId::MsgSaveFileFailed) + QLatin1Char(' ') + path;
}
