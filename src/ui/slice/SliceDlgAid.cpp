#include "src/ui/slice/SliceDlgAid.h"

#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/PathMgr.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/back/Utils.h"
#include "src/ui/dialogs/LoadDlgMgr.h"
#include "src/ui/frame/CommandRefusal.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/frame/TextInputDlg.h"
#include "src/ui/slice/FileNameValidator.h"
#include "src/ui/slice/SliceJobNotes.h"

#include "graph/src/MeshModel.h"
#include "graph/src/Model.h"
#include "graph/src/PublicFunc.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>

namespace {

// Longest file names a printer shows: X3G jobs and the rest.
constexpr int kX3gNameLimit = 30;
constexpr int kNameLimit = 36;
// Sent names: base, point and suffix within 36 bytes.
constexpr int kSendNameLimit = 35;

constexpr int kThumbWidth = 80;
constexpr int kThumbHeight = 60;
constexpr int kBigThumbSize = 320;
constexpr float kThumbMargin = 0.1f;

QWidget* mainWnd() {
    return MainWndAid::instance()->mainWnd;
}

void showError(const QString& text) {
    MsgBox::critical(mainWnd(), TextMgr::get(TextId::TitleError), text);
}

bool removeFailed(const QString& path) {
    return QFile::exists(path) && !QFile::remove(path);
}

QString lowerSuffix(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

} // namespace

SliceDlgAid::SliceDlgAid() {
    connect(TaskMgr::instance(), &TaskMgr::taskFinished, this, &SliceDlgAid::onTaskFinished);
    GraphMgr* g = GraphMgr::instance();
    connect(g, &GraphMgr::projEdited, this, &SliceDlgAid::removeTmpGcode);
    connect(g, &GraphMgr::gcodeLoaded, this, &SliceDlgAid::onGcodeLoaded, Qt::DirectConnection);
}

const char* const SliceDlgAid::kSlicePrefix = "slice";
const char* const SliceDlgAid::kPreviewPrefix = "preview";

QString SliceDlgAid::tmpPath(const QString& prefix, const QString& ext) {
    return Utils::joinPath(
        PathMgr::instance()->appTempDir,
        QStringLiteral("%1_%2.%3").arg(prefix).arg(QCoreApplication::applicationPid()).arg(ext));
}

bool SliceDlgAid::doSlice(const engine::SliceProfile& profile, const Models& models,
                          bool loadForPreview, QWidget* /*parent*/) {
    const int machineId = UiStateMgr::instance()->machineId();
    GraphMgr* g = GraphMgr::instance();
    const QString ext = machineId == 5 ? g->getX3gExtList().front() : g->getXGcodeExtList().front();
    const QString output = tmpPath(QLatin1String(kSlicePrefix), ext);
    if (removeFailed(output)) {
        showError(TextMgr::get(TextId::MsgFailedRemoveFileTry).arg(output));
        return false; // nothing started: the dialog stays open
    }
    DataMgr::getTimeParam(machineId, m_timeParam);
    return startSlice(output, profile, models, loadForPreview);
}

bool SliceDlgAid::startSlice(const QString& outputPath, const engine::SliceProfile& profile,
                             const Models& models, bool loadForPreview) {
    GraphMgr* g = GraphMgr::instance();
    QImage thumb;
    QImage bigThumb;
    const bool gx = g->getXGcodeExtList().contains(lowerSuffix(outputPath));
    const bool big = gx && UiStateMgr::instance()->machine()->bigThumbnail;
    if (gx) {
        g->getModelThumb(thumb, kThumbWidth, kThumbHeight, true, false, kThumbMargin);
    }
    if (big) {
        g->getModelThumb(bigThumb, kBigThumbSize, kBigThumbSize, true, false, kThumbMargin);
    }
    // The pre-slice questions let events in: a task may have come first.
    return CommandRefusal::startTask(mainWnd(), &m_taskSlice, [&] {
        m_taskSlice.setArgs(models, profile, m_timeParam, outputPath, gx ? &thumb : nullptr,
                            big ? &bigThumb : nullptr);
        m_loadForPreview = loadForPreview;
        m_outputPath = outputPath;
    });
}

void SliceDlgAid::onTaskFinished(TaskBase* task) {
    if (task != &m_taskSlice) {
        return;
    }
    const bool hadResult = tmpGcodeValid();
    // The preview's name is made from the folder and the job's own suffix,
    // so a folder whose name holds "slice" stays as it is.
    const QString preview =
        tmpPath(QLatin1String(kPreviewPrefix), QFileInfo(m_outputPath).suffix());
    m_previewFile.close();
    QFile old(preview);
    if (old.exists() && !old.remove()) {
        // The new job stays under its own name; the old result stays valid.
        showError(old.errorString());
        if (hadResult) {
            m_previewFile.open(QIODevice::ReadOnly);
        }
        return;
    }
    QFile written(m_outputPath);
    if (!written.rename(preview)) {
        showError(written.errorString());
        // The old result was removed above: nothing valid is left.
        if (hadResult) {
            m_previewPath.clear();
            emit tmpGcodeRemoved();
        }
        return;
    }
    m_outputPath = preview;
    m_previewPath = preview;
    if (m_loadForPreview) {
        startLoad();
    }
    m_previewFile.setFileName(m_previewPath);
    m_previewFile.open(QIODevice::ReadOnly);
    m_info = m_taskSlice.gcodeInfo();
    emit sliceProcFinished();

    // What the user must know before printing the job is told with the
    // result, and in the log: parts that would print in the air as a
    // warning, pauses the print never reaches and settings the slicing
    // engine left undone as information.
    const SliceJobNotes notes = readSliceJobNotes(m_previewPath);
    if (!notes.empty()) {
        const QString message = sliceJobMessage(notes, plateModels());
        if (notes.printsInAir()) {
            qWarning().noquote() << message;
            MsgBox::warning(mainWnd(), TextMgr::get(TextId::TitleWarning), message);
        } else {
            qInfo().noquote() << message;
            MsgBox::information(mainWnd(), TextMgr::get(TextId::TitleInformation), message);
        }
    }
}

std::vector<PlateModel> SliceDlgAid::plateModels() {
    GraphMgr* graph = GraphMgr::instance();
    GraphMgr::Models models;
    graph->getModelList(models);
    // A part of a group is named by its own name: the group holds models the
    // user loaded one by one.
    std::vector<PlateModel> plate;
    for (const std::shared_ptr<graph::Model>& model : graph::PublicFunc::allModels(models)) {
        const qxmesh::AABB& b = model->aabb();
        PlateModel m;
        m.name = graph->getModelName(model);
        const float edges[6] = {b.min.x, b.min.y, b.min.z, b.max.x, b.max.y, b.max.z};
        std::copy(std::begin(edges), std::end(edges), std::begin(m.box));
        if (const auto meshModel = graph::PublicFunc::modelToMeshModel(model)) {
            m.mesh = meshModel->mesh();
            m.toPlate = meshModel->fullTransformedMatrix();
        }
        plate.push_back(std::move(m));
    }
    return plate;
}

void SliceDlgAid::startLoad() {
    CommandRefusal::startTask(mainWnd(), &m_taskLoad, [this] {
        m_taskLoad.setArgs(QStringList{m_previewPath}, m_timeParam, graph::ET_NONE, true);
    });
}

void SliceDlgAid::removeTmpGcode() {
    if (!tmpGcodeValid()) {
        return;
    }
    m_previewFile.close();
    QFile::remove(m_previewPath);
    m_previewPath.clear();
    emit tmpGcodeRemoved();
}

void SliceDlgAid::onGcodeLoaded() {
    if (tmpGcodeValid() && GraphMgr::instance()->getGcodeFileName() != m_previewPath) {
        removeTmpGcode();
    }
}

void SliceDlgAid::cleanTmpGcode() {
    if (!m_outputPath.isEmpty() && QFile::exists(m_outputPath)) {
        QFile::remove(m_outputPath);
    }
    removeTmpGcode();
}

bool SliceDlgAid::canSendTmpGcode() const {
    return tmpGcodeValid() && !m_previewPath.endsWith(QLatin1String(".x3g"), Qt::CaseInsensitive);
}

bool SliceDlgAid::getTmpGcodeInfo(graph::GcodeInfo& info) const {
    if (!tmpGcodeValid()) {
        return false;
    }
    info = m_info;
    return true;
}

void SliceDlgAid::loadTmpGcode() {
    if (!tmpGcodeValid()) {
        return;
    }
    // Asked for while a task runs, the preview is loaded once it has ended.
    // An edit that ran meanwhile (a load, supports made) took the result
    // away: the preview is given up aloud rather than dropped unsaid.
    CommandRefusal::runWhenIdle(
        mainWnd(), "preview",
        CommandRefusal::asLongAs(TextId::GcodeSlicePreview, [this] { return tmpGcodeValid(); }),
        [this] { startLoad(); }, nullptr, this);
}

void SliceDlgAid::exportTmpGcode() {
    if (!tmpGcodeValid()) {
        return;
    }
    GraphMgr* g = GraphMgr::instance();
    const bool x3g = g->getX3gExtList().contains(QFileInfo(m_previewPath).suffix());
    QString path;
    if (!getSaveName(path, x3g, mainWnd())) {
        return;
    }
    // No file is removed here: the copy replaces the chosen file only once
    // it is complete, so a failed export leaves that file as it was.
    const bool gcodeOnly = g->getGcodeExtList().contains(lowerSuffix(path));
    // The save dialog is modal: no held command and no edit ran meanwhile;
    // a task started some other way is told by startTask.
    CommandRefusal::startTask(mainWnd(), &m_taskExport,
                              [&] { m_taskExport.setArgs(m_previewPath, path, gcodeOnly); });
}

bool SliceDlgAid::getSaveName(QString& path, bool x3g, QWidget* parent) {
    const QString filter = getFilter(x3g);
    path = LoadDlgMgr::instance()->getSaveFileName(filter, parent);
    const int limit = x3g ? kX3gNameLimit : kNameLimit;
    while (QFileInfo(path).fileName().toUtf8().size() > limit) {
        const QFileInfo info(path);
        const QString shortName = getShortName(info, limit);
        const QString text = x3g ? TextMgr::get(TextId::MsgFilenameTooLongShow)
                                       .arg(UiStateMgr::instance()->machine()->name, shortName)
                                 : TextMgr::get(TextId::MsgFileNameOver36).arg(shortName);
        if (MsgBox::question(parent, TextMgr::get(TextId::TitleInformation), text) ==
            QMessageBox::Yes) {
            const QString shortPath = info.dir().filePath(shortName);
            if (!QFile::exists(shortPath) ||
                MsgBox::question(
                    parent, TextMgr::get(TextId::TitleWarning),
                    TextMgr::get(TextId::MsgFileAlreadyExistsOverwrite).arg(shortPath)) ==
                    QMessageBox::Yes) {
                path = shortPath;
                break;
            }
        }
        path = LoadDlgMgr::instance()->getSaveFileName(filter, parent);
    }
    return !path.isEmpty();
}

QString SliceDlgAid::getFilter(bool x3g) {
    GraphMgr* g = GraphMgr::instance();
    if (x3g) {
        return Utils::toQtFilter(g->getX3gExtList());
    }
    return Utils::toQtFilter2(g->getXGcodeExtList()) + QStringLiteral(";;") +
           Utils::toQtFilter2(g->getGcodeExtList());
}

QString SliceDlgAid::getShortName(const QFileInfo& info, int limit) {
    const QString ext = QLatin1Char('.') + info.suffix();
    return FileNameValidator::fitUtf8(info.completeBaseName(), limit - ext.toUtf8().size()) + ext;
}

bool SliceDlgAid::getGcodeSendName(QString& path, QString& name, QWidget* parent) {
    GraphMgr* g = GraphMgr::instance();
    const bool preview = UiStateMgr::instance()->uiMode() == UiModeGcode;
    path = preview ? g->getGcodeFileName() : m_previewPath;
    if (!tmpGcodeValid()) {
        name = QFileInfo(path).fileName();
        return true;
    }
    // The name shown comes from the document; the suffix is the sent file's.
    const QString base =
        QFileInfo(preview ? g->getProjectName() : g->getSceneName()).completeBaseName();
    const QString suffix = QFileInfo(path).suffix();
    TextInputDlg dlg(parent, Qt::WindowCloseButtonHint);
    dlg.setWindowTitle(TextMgr::get(TextId::ToolSendGCode));
    dlg.setLabelText(TextMgr::getAppendColon(TextId::DlgGcodeFilename));
    dlg.setOkButtonText(TextMgr::get(TextId::ToolOK));
    dlg.setCancelButtonText(TextMgr::get(TextId::ToolCancel));
    FileNameValidator validator(&dlg, kSendNameLimit - suffix.toUtf8().size());
    dlg.setValidator(&validator);
    dlg.setTextValue(base); // fixed up by the validator
    dlg.resize(400, dlg.height());
    if (dlg.exec() != QDialog::Accepted || dlg.textValue().isEmpty()) {
        return false;
    }
    name = QStringLiteral("%1.%2").arg(dlg.textValue(), suffix);
    return true;
}
