#pragma once

#include <QString>

// The job of a multi-printer send under a name of the batch's own, so that
// the printers still waiting for their turn get the job as it was sent,
// whatever becomes of the file it came from: a sliced result is removed by
// the next plate edit, a load or an undo, and the next slice writes a new one
// under the same name.
//
// The name is "send<n>_<pid>.<suffix>" in the program's temporary folder: a
// hard link where the folder allows it (no bytes are copied, and the GUI
// thread does not wait), else a copy. The process id stays the last part of
// the name, as in every temporary file of the program, so that a later start
// removes the files of a program that was killed. GUI thread only.
class HeldJob {
public:
    explicit HeldJob(const QString& source);
    // Removes the batch's own name; the source stays as it is.
    ~HeldJob();
    HeldJob(const HeldJob&) = delete;
    HeldJob& operator=(const HeldJob&) = delete;

    // The file the uploads read: the batch's own, or the source itself where
    // neither a link nor a copy could be made (the log says why).
    const QString& path() const { return m_path; }
    bool held() const { return m_held; }

    // The names start with this.
    static const char* const kPrefix;

private:
    QString m_path;
    bool m_held = false;
};
