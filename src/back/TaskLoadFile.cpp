#include "src/back/TaskLoadFile.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"

#include "qxmesh/src/FailureReason.h"

#include <QFileInfo>

namespace {

QStringList gcodeSuffixes(GraphMgr& graph) {
    return graph.getGcodeExtList() + graph.getXGcodeExtList() + graph.getX3gExtList();
}

QString lowerSuffix(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

} // namespace

TaskLoadFile::TaskLoadFile() = default;

TaskLoadFile::~TaskLoadFile() = default;

void TaskLoadFile::setArgs(const QStringList& files, const graph::GTimeParam& param,
                           graph::ExtruderType extruder, bool flag) {
    m_files = files;
    m_extruder = extruder;
    m_useSceneName = flag;
    m_timeParam = param;

    GraphMgr& graph = *GraphMgr::instance();
    const QStringList gcode = gcodeSuffixes(graph);
    const QString baseName = QFileInfo(graph.getSceneName()).completeBaseName();
    m_showNames.clear();
    for (const QString& file : m_files) {
        const QString suffix = lowerSuffix(file);
        if (m_useSceneName && gcode.contains(suffix)) {
            m_showNames.append(QStringLiteral("%1.%2").arg(baseName, suffix));
        } else {
            m_showNames.append(file);
        }
    }
}

bool TaskLoadFile::blocksNewProj() const {
    return true;
}

bool TaskLoadFile::readsDocument() const {
    return false;
}

QString TaskLoadFile::description() const {
    return TextMgr::get(TextId::TaskLoadingFile);
}

void TaskLoadFile::updateCall(int percent, void* task) {
    auto* self = static_cast<TaskLoadFile*>(task);
    self->report(percent,
                 self->description() + QLatin1Char(' ') + self->m_showNames.value(self->m_cur));
}

bool TaskLoadFile::checkRet(int result, const QString& reason) {
    if (result == 0) {
        emit fileOpened(m_files.value(m_cur));
        return true;
    }
    // The reason goes under the message, so the user knows what to mend.
    QString text =
        TextMgr::get(TextId::MsgLoadFileFailed) + QLatin1Char(' ') + m_files.value(m_cur);
    if (!reason.isEmpty()) {
        text += QLatin1Char('\n') + reason;
    }
    const TaskError error = TaskError::fromResult(TaskError::LoadFile, text, result);
    if (!m_failures.isEmpty()) {
        m_failures += QStringLiteral("\n\n");
    }
    m_failures += error.text;
    return false;
}

void TaskLoadFile::run() {
    GraphMgr& graph = *GraphMgr::instance();
    const QStringList projects = graph.getProjExtList();
    const QStringList models = graph.getModelExtList() + graph.getSlcExtList();
    const QStringList gcode = gcodeSuffixes(graph);

    m_failures.clear();
    // The files' models are picked together once all are in, also when the
    // run ends early.
    struct RunEnd {
        GraphMgr& graph;
        ~RunEnd() { graph.endLoadRun(); }
    } const runEnd{graph};
    // Loads build new objects only; they enter the document on the GUI thread.
    for (m_cur = 0; m_cur < m_files.size(); ++m_cur) {
        const QString& path = m_files[m_cur];
        const QString& name = m_showNames.value(m_cur, path);
        updateCall(-1, this);
        const QString suffix = lowerSuffix(path);
        // What the readers found wrong with the file, told with its failure.
        const qxmesh::FailureReason why;
        int result = 0;
        if (projects.contains(suffix)) {
            result = graph.loadProj(path, &TaskLoadFile::updateCall, this);
        } else if (models.contains(suffix)) {
            result = graph.loadModel(path, m_extruder, &TaskLoadFile::updateCall, this, true);
        } else if (gcode.contains(suffix)) {
            result = graph.loadGcode(path, name, m_timeParam, &TaskLoadFile::updateCall, this);
        } else {
            continue; // no model, project or job: skipped
        }
        checkRet(result, QString::fromStdString(why.text()));
    }
    m_cur = 0;
    // The task ends with one error: every file that failed is told in it,
    // in the order of the list, not only the last.
    if (!m_failures.isEmpty()) {
        emit errored(TaskError{TaskError::LoadFile, m_failures});
    }
}
