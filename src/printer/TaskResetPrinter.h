#pragma once

#include "src/back/TaskBase.h"

#include <QString>

// Clears the parameter memory of the controller board on a serial port. Not
// abortable; made once by the board-reset dialog and reused.
class TaskResetPrinter : public TaskBase {
    Q_OBJECT
public:
    void setArgs(const QString& port);
    QString description() const override;
    // Talks to a printer only; the document is not touched.
    bool readsDocument() const override;
    void run() override;

private:
    QString m_port;
};
