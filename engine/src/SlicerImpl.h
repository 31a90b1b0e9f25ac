#pragma once

#include "engine/src/Slicer.h"

#include <QMap>

#include <mutex>

namespace engine {

class Engine;

class SlicerImpl : public Slicer {
public:
    explicit SlicerImpl(std::shared_ptr<SliceScene> scene);
    ~SlicerImpl() override;

    int slice(const QString& target, const ModelList& models, const SliceProfile& profile,
              const graph::GTimeParam& timeParam, const QImage* thumb0, const QImage* thumb1,
              graph::GcodeInfo& info, ProgressCallback callback, void* userData) override;
    int stopSlice() override;
    QString getErrorString(int code) const override;
    QString getFailureReason() const override;

private:
    static void initErrorMap();

    static QMap<int, QString> errorMap;
    std::shared_ptr<SliceScene> m_scene;
    // The job of the moment; stopSlice reaches it from another thread, so it
    // is swapped and read under the lock and kept alive by whoever holds it.
    std::shared_ptr<Engine> m_engine;
    QString m_failure; // of the last job
    mutable std::mutex m_engineLock;
};

} // namespace engine
