#pragma once

#include <QString>

namespace qxslicer {
struct ModelsFit;
}

// The sentences that tell the user, in the interface's language, why the
// slicer program does not take a job that reaches beyond the machine: from
// the verdict the window judges before slicing, and from the program's own
// reason when it refuses a job (its words are read back, not guessed).
class SliceFitText {
public:
    SliceFitText() = delete;

    // One line per way the job reaches beyond the machine, headed by what
    // reaches beyond: the models, a prime tower or what is laid round it, or
    // the finished print with the parts beside the plate.
    static QString beyondMachine(const qxslicer::ModelsFit& fit);
    // The program's reason for a failed slice: in the interface's language
    // where it is one of its refusals for where the print reaches
    // (qxslicer::fitReason), else as the program said it.
    static QString failureReason(const QString& reason);
};
