#pragma once

#include "src/back/TextId.h"

#include <QMetaType>
#include <QString>

// The failure of a task, shown to the user in a critical box titled "Error".
struct TaskError {
    // Codes 1 to 3 come from the task thread when an exception escapes a
    // task; the others from the tasks themselves.
    enum Code : int {
        None = 0,
        Unknown = 1,
        Standard = 2,
        OutOfMemory = 3,
        GenSupport = 4,
        LoadFile = 5,
        LoadAnaglyph = 6,
        SaveFile = 7,
        Slice = 8,
        Firmware = 9,
        RepairModel = 10,
        CutModel = 11,
        SplitModel = 12,
    };

    int code = None;
    QString text;

    // The graph library's long operations return 2 when they ran out of
    // memory; the error of such a run then carries the advice on a second
    // line. `message` is the task's own text, read in the current language.
    static TaskError fromResult(Code code, const QString& message, int graphResult);
    // The advice shown when memory ran out, in the current language.
    static QString outOfMemoryText();
};

Q_DECLARE_METATYPE(TaskError)
