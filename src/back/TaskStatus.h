#pragma once

#include <QMetaType>
#include <QString>

// A progress report of a running task. A percent of -1 means the task knows no
// value: the status bar shows the text and leaves its progress bar alone.
struct TaskStatus {
    int percent = -1;
    QString text;
};

Q_DECLARE_METATYPE(TaskStatus)
