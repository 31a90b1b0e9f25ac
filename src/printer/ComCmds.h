#pragma once

#include "src/printer/ComCmd.h"
#include "src/printer/ComRet.h"

#include <string>

// The commands the connection layer makes itself: print control, the queries
// after connecting and the periodic polls. Each calls one transport operation
// with ComCmd::defTimeout and keeps its code.

// A command whose record is a plain ComRet and whose call takes only a time-out.
class ComPlainCmd : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

protected:
    virtual int call(com::Com& com, int timeout) = 0;

private:
    ComRet m_ret;
};

class ComAbortPrint : public ComPlainCmd {
protected:
    int call(com::Com& com, int timeout) override;
};

class ComContinuePrint : public ComPlainCmd {
protected:
    int call(com::Com& com, int timeout) override;
};

class ComPausePrint : public ComPlainCmd {
protected:
    int call(com::Com& com, int timeout) override;
};

class ComStopJog : public ComPlainCmd {
protected:
    int call(com::Com& com, int timeout) override;
};

class ComGetExtruderDist : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComExtruderDist m_ret;
};

// Only the one printer model this application drives is accepted: any other
// machine type gives code 1 although the printer answered.
class ComGetInfo : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComInfo m_ret;
};

class ComGetPos : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComPos m_ret;
};

class ComGetPrintInfo : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComPrintInfo m_ret;
};

class ComGetStatus : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComStatus m_ret;
};

class ComGetTemp : public ComCmd {
public:
    ComRet* exec(com::Com* com) override;

private:
    ComTemp m_ret;
};

// The rules the queries apply to what the printer reported, on their own so
// they can be checked without a printer.
namespace ComRules {
// The machine id of an accepted machine type, or 0 for any other type.
int machineIdOfType(const std::string& type);
// Whole percent of a job, truncated; 0 without a total.
int percentOf(int bytesDone, int bytesTotal);
// ComStatus::state of the "MachineStatus" and "MoveMode" texts.
int machineState(const std::string& status, const std::string& moveMode);
// ComStatus::light of the reported LED value.
int lightOf(int led);
} // namespace ComRules
