#pragma once

#include "src/printer/ComCmd.h"
#include "src/printer/ComRet.h"

#include <QString>

// The commands of the printer detail dialog and its job tab. Each runs on the
// printer's connection thread and calls one transport operation with
// ComCmd::defTimeout; USB and serial printers answer the stored-file queries
// with an empty result and code 0.

// The paths of the files stored on the printer.
class ComGetFileList : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComFileList m_ret;
};

// The thumbnail of one stored file. The record carries the path and the
// request number back to the asker.
class ComGetFileInfo : public ComCmd {
public:
    ComGetFileInfo(const QString& path, int request);
    ComRet* exec(com::Com* com) override;

private:
    ComFileInfo m_ret;
};

// Starts a file stored on the printer ("~M23 <path>"). A path that would end
// the request line early is never sent: code 1.
class ComStartRemotePrint : public ComCmd {
public:
    explicit ComStartRemotePrint(const QString& path);
    ComRet* exec(com::Com* com) override;

private:
    QString m_path;
    ComRet m_ret;
};

// The print speed of the running job in percent ("~M663 S<percent>").
class ComSetPrintSpeed : public ComCmd {
public:
    explicit ComSetPrintSpeed(int percentage);
    ComRet* exec(com::Com* com) override;

private:
    int m_percentage;
    ComRet m_ret;
};

namespace DetailRules {
// True for a printer-side name that can travel in a request line: no CR, LF
// or NUL, which would end the line and start another command.
bool isSendableName(const QString& name);
} // namespace DetailRules
