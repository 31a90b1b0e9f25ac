#pragma once

#include "engine/src/SliceScene.h"

#include <QString>

class QImage;

namespace engine {

struct SliceProfile;

using ProgressCallback = void (*)(int percent, void* userData);

// The slicing entry of the application: one job at a time on the task thread.
class Slicer {
public:
    virtual ~Slicer() = default;

    // Writes the models' files and the program's settings and parameters,
    // runs the slicer program and turns its output into target. info holds
    // print time and filament when the result is 0. Progress goes to the
    // callback, when given, in rising whole percents: 1 once the program runs,
    // 99 when it has ended, 100 when the target is written.
    // Results: 0 done, 1 cancelled, else an error code (getErrorString).
    virtual int slice(const QString& target, const ModelList& models, const SliceProfile& profile,
                      const graph::GTimeParam& timeParam, const QImage* thumb0,
                      const QImage* thumb1, graph::GcodeInfo& info, ProgressCallback callback,
                      void* userData) = 0;
    // Cancels the running job; safe from any thread. Returns 0.
    virtual int stopSlice() = 0;
    // The text of a result code; empty for 0, 1 and unknown codes.
    virtual QString getErrorString(int code) const = 0;
    // Why the last job failed, in the words of the step that failed (the
    // slicer program's own reason where it gave one); empty when the last job
    // did not fail. Safe from any thread.
    virtual QString getFailureReason() const = 0;
};

class EngineFactory {
public:
    // A new slicer over the document, owned by the caller; null (with a
    // message) when it cannot be made.
    static Slicer* createSlicer(std::shared_ptr<SliceScene> scene);
};

} // namespace engine
