#include "src/back/TaskSlice.h"

#include "src/back/SliceFitText.h"
#include "src/back/SliceMgr.h"
#include "src/back/TextMgr.h"

#include "graph/src/ThreadOwner.h"

#include <QFile>

#include <utility>

TaskSlice::TaskSlice() = default;

TaskSlice::~TaskSlice() = default;

void TaskSlice::setArgs(const std::vector<std::shared_ptr<graph::Model>>& models,
                        const engine::SliceProfile& profile, const graph::GTimeParam& param,
                        const QString& path, QImage* image, QImage* image2) {
    m_models = models;
    m_profile = profile;
    m_timeParam = param;
    m_path = path;
    const std::pair<QImage*, QImage*> thumbs[] = {{image, &m_thumb0}, {image2, &m_thumb1}};
    for (const auto& [given, own] : thumbs) {
        if (given) {
            std::swap(*given, *own);
        } else {
            *own = QImage();
        }
    }
    m_abortRequested = false;
}

void TaskSlice::abort() {
    m_abortRequested = true;
    SliceMgr::instance()->abortSlice();
}

bool TaskSlice::canAbort() const {
    return true;
}

QString TaskSlice::description() const {
    return TextMgr::get(TextId::TaskSlicingModel);
}

void TaskSlice::updateCall(int percent, void* task) {
    auto* self = static_cast<TaskSlice*>(task);
    // An abort that reached the engine before it took the job was cleared
    // by the job's start; asking again stops the program now instead of
    // letting it run to its end.
    if (self->m_abortRequested) {
        SliceMgr::instance()->abortSlice();
    }
    self->report(percent, self->description());
}

void TaskSlice::run() {
    report(0, description());
    constexpr int kCancelled = 1;
    int result = kCancelled;
    if (!m_abortRequested) {
        // The job reads the models and the scene's settings; the window
        // refuses edits while it runs.
        graph::DocumentLease lease;
        result = SliceMgr::instance()->slice(m_models, m_profile, m_timeParam,
                                             m_thumb0.isNull() ? nullptr : &m_thumb0,
                                             m_thumb1.isNull() ? nullptr : &m_thumb1, m_path,
                                             m_gcodeInfo, &TaskSlice::updateCall, this);
        if (result == 0 && m_abortRequested) {
            // The job got through before the stop reached it; a cancelled
            // slice leaves no output behind.
            QFile::remove(m_path);
        }
    }
    if (result == kCancelled || m_abortRequested) {
        emit aborted();
    } else if (result != 0) {
        // The reason goes under the message, so the user knows what to mend:
        // in the interface's language where the window knows it (the print
        // reaches beyond the machine), else the slicer's own words, in English.
        QString text = TextMgr::get(TextId::MsgWentWrongSlicing);
        const QString reason = SliceMgr::instance()->errorReason();
        if (!reason.isEmpty()) {
            text += QLatin1Char('\n') +
                    TextMgr::get(TextId::MsgFailureReason).arg(SliceFitText::failureReason(reason));
        }
        emit errored(TaskError{TaskError::Slice, text});
    }
    m_models.clear();
    m_thumb0 = QImage();
    m_thumb1 = QImage();
    m_abortRequested = false;
}
