#pragma once

#include "src/back/TaskBase.h"

#include "engine/src/SliceProfile.h"
#include "gcode/src/GTimeParam.h"
#include "graph/src/GcodeInfo.h"

#include <QImage>

#include <atomic>
#include <memory>
#include <vector>

namespace graph {
class Model;
}

// Slices models through SliceMgr; the only task that can be aborted. Its
// owner fills it, starts it and reads gcodeInfo() after taskFinished.
class TaskSlice : public TaskBase {
    Q_OBJECT
public:
    TaskSlice();
    ~TaskSlice() override;

    // Copies the arguments. Each given thumbnail is taken over by swapping
    // (the caller gets the task's previous picture back); a null pointer means
    // no thumbnail.
    void setArgs(const std::vector<std::shared_ptr<graph::Model>>& models,
                 const engine::SliceProfile& profile, const graph::GTimeParam& param,
                 const QString& path, QImage* image, QImage* image2);

    // The summary of the last slice; kept after the run.
    const graph::GcodeInfo& gcodeInfo() const { return m_gcodeInfo; }
    // What the task still holds between runs (nothing after a run).
    bool holdsModels() const { return !m_models.empty(); }
    bool holdsThumbnails() const { return !m_thumb0.isNull() || !m_thumb1.isNull(); }

    void abort() override;
    bool canAbort() const override;
    QString description() const override;
    void run() override;

    static void updateCall(int percent, void* task);

private:
    std::vector<std::shared_ptr<graph::Model>> m_models;
    engine::SliceProfile m_profile;
    graph::GTimeParam m_timeParam;
    QString m_path;
    QImage m_thumb0;
    QImage m_thumb1;
    graph::GcodeInfo m_gcodeInfo;
    // The user's abort, kept by the task: the engine forgets a stop request
    // made before it has taken the job.
    std::atomic<bool> m_abortRequested{false};
};
