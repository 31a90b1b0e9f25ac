#pragma once

#include "src/back/TaskBase.h"

#include <QString>
#include <QStringList>

// Installs a firmware file on a printer: over USB through the device utilities
// when no serial port is given, else by flashing the controller board on the
// port with avrdude. Not abortable; made once by the firmware dialog and
// reused, with setArgs before every run.
class TaskFirmware : public TaskBase {
    Q_OBJECT
public:
    // Where avrdude comes from: the application folder's "avrdude" folder with
    // its program and configuration, else the system's program from the PATH
    // with its own configuration (config empty). program is empty when neither
    // exists.
    struct Avrdude {
        QString program;
        QString config;
    };
    static Avrdude findAvrdude(const QString& appDir);
    // The command line that writes the Intel HEX file to an ATmega2560 behind
    // an STK500v2 boot loader on the port.
    static QStringList avrdudeArgs(const Avrdude& avrdude, const QString& port,
                                   const QString& file);

    // Stores the arguments and forgets the marks of an earlier run.
    void setArgs(const QString& file, int pid, const QString& port);
    QString description() const override;
    // Talks to a printer only; the document is not touched.
    bool readsDocument() const override;
    void run() override;

    // The transport's upload callback: reports the percent (kept within 0 to
    // 100) with the description and, when the speed is above 0, "(<KB/s>KB/S)".
    static void updateCall(int percent, float speed, void* task);
    // Runs avrdude to its end: 0 when it exited with 0 after drawing at least
    // 100 progress marks (the signature read and the whole write) and never
    // reported a time-out, else 1. A program silent for the silence limit is
    // killed.
    int callAvrdude();
    // Counts the progress marks of one piece of avrdude's output and reports
    // them; false when the piece (or the end of the one before with it) says
    // "timeout", and the run must stop.
    bool parseAvrdudeProgress(const QString& output);

    int marks() const { return m_marks; }
    // How long avrdude may stay silent before it is taken for hung. A real
    // flash prints marks all the while; one on a silent port may never end.
    void setSilenceLimit(int ms) { m_silenceLimitMs = ms; }

private:
    QString m_file;
    int m_pid = 0;
    QString m_port;
    int m_marks = 0;
    QString m_tail; // the end of the last piece, for a word split across two
    int m_silenceLimitMs = 60000;
};
