#pragma once

#include "engine/src/SliceProfile.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace engine {

// The slicer program's process. It runs in a process group of its own, so
// that ending it also ends every process it started.
class SlicerProcess : public QProcess {
public:
    // Kills the whole group and waits for the program to end.
    void killGroup();

protected:
    void setupChildProcess() override;
};

// Runs a program with the job's profile and follows its standard output line
// by line. Destroying the caller kills the program.
class Caller {
public:
    Caller();
    virtual ~Caller();
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

    // Starts the profile's program with getCommandParameter(param); 0 when it
    // runs within 30 s, -1 otherwise.
    virtual int start(const QString& param, const SliceProfile& profile);
    // Kills the program and everything it started.
    virtual int terminal();
    // Blocks until the program has ended.
    virtual int wait();
    // False once the program has ended. Otherwise waits a moment for a line
    // of output, hands a complete line to parseProgress and gives the
    // progress read so far.
    virtual bool isRunning(float& progress);
    // The program ended by itself with exit code 0.
    virtual bool isNormalExit() const;
    virtual QStringList getCommandParameter(const QString& param) const;

    // Why the program did not start, or did not end well: the last line it
    // wrote on standard error that is not a warning (its reason, without the
    // program's name before it), else how it ended. Empty while it runs well.
    QString failureReason() const;

protected:
    virtual void beginParseProgress();
    virtual void parseProgress(const QByteArray& line);
    // Starts the profile's program with these arguments; 0 or -1.
    int launch(const QStringList& arguments);
    // Writes every whole line the program has put on standard error to the
    // log, and keeps its reason.
    void readErrors();
    // Logs and keeps why the program was not started; returns -1.
    int refuseStart(const QString& reason);

    float m_progress = 0;
    SlicerProcess m_process;
    SliceProfile m_profile;

private:
    QByteArray m_errorText; // standard error not yet a whole line
    QString m_reason;       // the last line that is not a warning
    QString m_startError;
};

} // namespace engine
