#include "src/back/SliceMgr.h"

#include "src/back/GraphSliceScene.h"

#include "qxmesh/src/Log.h"

#include <QMutexLocker>

namespace {

// The engine's own words when it makes no slicer.
const char* const kNoSlicer = "Fail To Create Slicer Instance!";
// A result the engine counts as failed, with no text of its own.
constexpr int kFailed = -1;

std::shared_ptr<engine::SliceScene> documentScene() {
    try {
        return GraphSliceScene::make();
    } catch (...) {
        // The factory has said why; without a scene the engine makes no
        // slicer, and every slice fails.
        return nullptr;
    }
}

} // namespace

SliceMgr::SliceMgr() : SliceMgr(documentScene()) {}

SliceMgr::SliceMgr(std::shared_ptr<engine::SliceScene> scene)
    : m_slicer(engine::EngineFactory::createSlicer(std::move(scene))) {}

SliceMgr::~SliceMgr() = default;

int SliceMgr::slice(std::vector<std::shared_ptr<graph::Model>>& models,
                    engine::SliceProfile& profile, const graph::GTimeParam& param,
                    const QImage* image, const QImage* image2, const QString& path,
                    graph::GcodeInfo& info, engine::ProgressCallback cb, void* user) {
    int result = kFailed;
    QString text;
    QString reason;
    if (m_slicer) {
        result = m_slicer->slice(path, models, profile, param, image, image2, info, cb, user);
        // Negative codes are failures too.
        if (static_cast<unsigned>(result) > 1u) {
            text = m_slicer->getErrorString(result);
            reason = m_slicer->getFailureReason();
            qxmesh::logAt(qxmesh::LogLevel::Error, "Slicing failed: %s%s%s\n", qPrintable(text),
                          reason.isEmpty() ? "" : ": ", qPrintable(reason));
        }
    } else {
        text = QString::fromLatin1(kNoSlicer);
    }
    QMutexLocker lock(&m_errorLock);
    m_errorString = text;
    m_errorReason = reason == text ? QString() : reason;
    return result;
}

void SliceMgr::abortSlice() {
    if (m_slicer) {
        m_slicer->stopSlice();
    }
}

QString SliceMgr::errorString() const {
    QMutexLocker lock(&m_errorLock);
    return m_errorString;
}

QString SliceMgr::errorReason() const {
    QMutexLocker lock(&m_errorLock);
    return m_errorReason;
}
