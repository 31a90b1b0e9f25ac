#include "src/back/ModelGalleryThd.h"

#include "src/back/GraphMgr.h"
#include "src/back/TextMgr.h"
#include "src/back/WorkerGlContext.h"

#include "qxmesh/src/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QGLContext>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// The copy is written beside its destination under this suffix and renamed
// over it, so a failed copy never leaves a torn or missing file behind.
const char* const kPartSuffix = ".part";

QString fileError(const QString& path, const QString& error) {
    return path + QLatin1Char(' ') + error;
}

bool sameFile(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Copies src to dst, replacing a file there; an error text, empty on success.
QString copyReplacing(const QString& src, const QString& dst) {
    // A gallery file added again is already in place; removing the
    // destination first would delete the source.
    if (sameFile(src, dst)) {
        return QString();
    }
    const QString part = dst + QLatin1String(kPartSuffix);
    if (QFile::exists(part) && !QFile::remove(part)) {
        QFile stale(part);
        return fileError(dst, stale.errorString());
    }
    QFile source(src);
    if (!source.copy(part)) {
        return fileError(dst, source.errorString());
    }
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(dst).constData()) != 0) {
        const QString error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(part);
        return fileError(dst, error);
    }
    return QString();
}

} // namespace

ModelGalleryThd::ModelGalleryThd() = default;

ModelGalleryThd::~ModelGalleryThd() = default;

void ModelGalleryThd::init(QGLContext* ctx) {
    if (isRunning()) {
        return;
    }
    m_exit = false;
    m_request.set(false);
    qRegisterMetaType<graph::ModelPtrs>("ModelPtrs");
    moveToThread(this);

    m_context = WorkerGlContext::make(ctx, this);
    if (m_context) {
        start(QThread::InheritPriority);
        while (!m_contextReady.get()) {
            m_contextReady.waitTrue(ULONG_MAX);
        }
        return;
    }
    qxmesh::logAt(qxmesh::LogLevel::Warning,
                  "Gallery thread: no OpenGL context shared with the view; it reads without one\n");
    start(QThread::InheritPriority);
}

bool ModelGalleryThd::preProcModel(const QString& src, const QString& dst) {
    // Nothing would answer a file handed to a worker that does not run.
    if (m_request.get() || m_exit || !isRunning()) {
        return false;
    }
    m_src = src;
    m_dst = dst;
    m_request.set(true);
    return true;
}

bool ModelGalleryThd::isBusy() const {
    // exit() raises the flag to wake the worker; that is no file.
    return m_request.get() && !m_exit;
}

void ModelGalleryThd::waitIdle(unsigned long ms) {
    if (m_request.get()) {
        m_request.waitFlse(ms);
    }
}

bool ModelGalleryThd::exit(int ms) {
    m_exit = true;
    m_request.set(true);
    return wait(static_cast<unsigned long>(ms < 0 ? 0 : ms));
}

void ModelGalleryThd::updateCall(int percent, void* thread) {
    // 0.95 of the reading's percentage, truncated: 100 is kept for the end.
    emit static_cast<ModelGalleryThd*>(thread)->progressUpdated(percent * 95 / 100);
}

void ModelGalleryThd::run() {
    if (m_context) {
        WorkerGlContext::makeCurrent(m_context, "Gallery thread");
    }
    // Set in every case: init waits for it.
    m_contextReady.set(true);

    for (;;) {
        // exit() may come while a file is in work, when raising the flag
        // wakes nobody: the exit flag is read before every wait.
        while (!m_request.get() && !m_exit) {
            m_request.waitTrue(ULONG_MAX);
        }
        if (m_exit) {
            break;
        }
        // The paths are copied before the request is cleared: from then on
        // the GUI thread may store the next ones.
        const QString src = m_src;
        const QString dst = m_dst;
        emit progressUpdated(-1);
        graph::ModelPtrs models;
        const QString error = process(src, dst, models);
        // Idle before the answer, so that its receiver can hand over the
        // next file at once.
        m_request.set(false);
        emit procFinished(models, error);
    }

    if (m_context) {
        m_context->doneCurrent();
    }
}

QString ModelGalleryThd::process(const QString& src, const QString& dst, graph::ModelPtrs& models) {
    GraphMgr* graph = GraphMgr::instance();
    if (graph->readModel(src, models, &ModelGalleryThd::updateCall, this) != 0) {
        // Whatever a failed read made is of no use to anyone.
        models.clear();
        return TextMgr::get(TextId::MsgLoadFileFailed) + QLatin1Char(' ') + src;
    }
    const QString error = copyReplacing(src, dst);
    if (!error.isEmpty()) {
        return error;
    }
    // New models, outside the document: placed without an undo step and
    // without the document's signals.
    graph->placeNewModelList(models);
    emit progressUpdated(100);
    return QString();
}
