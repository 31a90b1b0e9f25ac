#pragma once

#include <QString>

#include <vector>

// A setting of a sliced job that the slicing engine did not honour, as the
// job's header names it: ";not_honoured:<path> = <value> (<reason>)".
struct NotHonouredSetting {
    QString path; // the slicer setting, "infill.solidCombineCnt"
    QString text; // what follows the key: path, value and reason
};

// The settings a job's header names as not honoured. The job is a gx file
// (its G-code from the offset its header gives) or plain G-code; only the
// header before ";start" is read. Empty when the file cannot be read.
std::vector<NotHonouredSetting> readNotHonoured(const QString& jobPath);

// What the sliced result tells the user: one line per setting, named as the
// expert dialog's row that edits it, else by the header's own words.
QString notHonouredMessage(const std::vector<NotHonouredSetting>& settings);
