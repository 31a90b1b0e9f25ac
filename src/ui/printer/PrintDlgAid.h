#pragma once

#include "src/back/Singleton.h"
#include "src/back/TextId.h"
#include "src/printer/HeldJob.h"

#include <QList>
#include <QString>

class QWidget;

// The last checks between a G-code file and a printer, and the start of a
// job on one printer. GUI thread only.
class PrintDlgAid : public Singleton<PrintDlgAid> {
    friend class Singleton<PrintDlgAid>;

public:
    // What the printability rules look at.
    struct Facts {
        float filamentLeft = 0;    // the left extruder's estimated filament
        int toolCount = 0;         // of the printers the job goes to
        int frameMode = 0;         // 0 normal, 1 duplicate, 2 mirror
        bool independentX = false; // the chosen machine prints duplicate and mirror jobs
        bool inFrame = false;      // the print box fits the build volume
    };
    // The warning that refuses the file, in the rules' order, or nothing.
    static bool refusal(const Facts& facts, TextId& message);
    // A printer stores a job under at most this many UTF-8 bytes.
    static constexpr int kMaxNameBytes = 36;

    // True when the G-code to send can print on the printers `printers`
    // (none: the current printer); otherwise one warning box over `parent`
    // (the main window when null).
    bool checkGcodePrintable(QWidget* parent, const QList<int>& printers = {});
    bool checkGcodePrintableNotLoaded(QWidget* parent, const QList<int>& printers = {});
    // Uploads `path` to printer `id` under the file-name part of `name` and
    // starts it; true when the send began.
    bool startPrint(const QString& path, const QString& name, int id);
    // Where a job to send comes from: the program's own slicing result, or
    // a file another program may write over (a job the user loaded).
    static JobOrigin originOf(const QString& path);

private:
    PrintDlgAid() = default;
    bool check(const Facts& facts, QWidget* parent);
};
