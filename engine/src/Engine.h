#pragma once

#include "engine/src/Slicer.h"

#include <atomic>

namespace engine {

// One slicing job: the state a cancel and the progress reports need.
class Engine {
public:
    explicit Engine(std::shared_ptr<SliceScene> scene) : m_scene(std::move(scene)) {}
    virtual ~Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    virtual int slice(const QString& target, const ModelList& models, const SliceProfile& profile,
                      const graph::GTimeParam& timeParam, const QImage* thumb0,
                      const QImage* thumb1, graph::GcodeInfo& info) = 0;
    // Asks the running job to stop; read once per pass of its monitoring loop.
    int terminal() {
        m_cancel = true;
        return 0;
    }
    void setUserData(void* userData) { m_userData = userData; }
    void setCallback(ProgressCallback callback) { m_callback = callback; }
    // Why the job failed, in the words of the step that failed; empty when it
    // did not. Read on the job's thread once slice has returned.
    const QString& failureReason() const { return m_failure; }

protected:
    void report(int percent) const {
        if (m_callback) {
            m_callback(percent, m_userData);
        }
    }

    std::atomic<bool> m_cancel{false};
    QString m_failure;
    ProgressCallback m_callback = nullptr;
    void* m_userData = nullptr;
    std::shared_ptr<SliceScene> m_scene;
};

} // namespace engine
