/*
 * The public slicing entry. createSlicer builds a SlicerImpl over the document, and each slice
 * call runs a new QXEngine on the calling thread. stopSlice and getFailureReason reach the job
 * from other threads through m_engine and m_failure, both guarded by m_engineLock. The error texts
 * live in one static map that is filled once.
 */
#include "engine/src/SlicerImpl.h"

#include "qxmesh/src/Log.h"

#include "engine/src/QXEngine.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

// Shared by every instance and filled once by initErrorMap.
QMap<int, QString> SlicerImpl::errorMap;

Slicer* EngineFactory::createSlicer(std::shared_ptr<SliceScene> scene) {
    try {
        return new SlicerImpl(std::move(scene));
    } catch (...) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Create Slicer Instance!\n");
        return nullptr;
    }
}

SlicerImpl::SlicerImpl(std::shared_ptr<SliceScene> scene) : m_scene(std::move(scene)) {
    if (!m_scene) {
        throw std::invalid_argument("no scene to slice");
    }
    initErrorMap();
}

SlicerImpl::~SlicerImpl() = default;

void SlicerImpl::initErrorMap() {
    static std::once_flag filled;
    // call_once keeps two slicers made at the same time from filling the shared map concurrently.
    std::call_once(filled, [] {
        // Code 1 (cancel) has no entry, so getErrorString gives an empty string for it, as it does
        // for unknown codes.
        errorMap.insert(0, QString());
        errorMap.insert(-1, QStringLiteral("Unknown Fail"));
        errorMap.insert(2, QStringLiteral("Gcode Converter Fail"));
        errorMap.insert(3, QStringLiteral("File Operation Fail"));
        errorMap.insert(4, QStringLiteral("Process Operation Fail"));
        errorMap.insert(5, QStringLiteral("Parse Config File Fail"));
    });
}

int SlicerImpl::slice(const QString& target, const ModelList& models, const SliceProfile& profile,
                      const graph::GTimeParam& timeParam, const QImage* thumb0,
                      const QImage* thumb1, graph::GcodeInfo& info, ProgressCallback callback,
                      void* userData) {
    // A new engine per job; it is held by a shared_ptr so stopSlice can keep it alive while
    // m_engine is replaced.
    auto engine = std::make_shared<QXEngine>(m_scene);
    engine->setUserData(userData);
    engine->setCallback(callback);
    {
        std::lock_guard<std::mutex> lock(m_engineLock);
        m_engine = engine;
        // Cleared for the run, so getFailureReason reports an empty string until the job ends.
        m_failure.clear();
    }
    // Runs without the lock, so stopSlice can take it and cancel the job meanwhile.
    const int result = engine->slice(target, models, profile, timeParam, thumb0, thumb1, info);
    std::lock_guard<std::mutex> lock(m_engineLock);
    // The reason is empty when the job succeeded or was cancelled.
    m_failure = engine->failureReason();
    return result;
}

int SlicerImpl::stopSlice() {
    // Copied under the lock and used outside it, so terminal never runs while the lock is held.
    std::shared_ptr<Engine> engine;
    {
        std::lock_guard<std::mutex> lock(m_engineLock);
        engine = m_engine;
    }
    if (engine) {
        engine->terminal();
    }
    return 0;
}

QString SlicerImpl::getErrorString(int code) const {
    return errorMap.value(code);
}

QString SlicerImpl::getFailureReason() const {
    std::lock_guard<std::mutex> lock(m_engineLock);
    return m_failure;
}

} // namespace engine
