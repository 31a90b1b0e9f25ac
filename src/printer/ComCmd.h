#pragma once

#include <atomic>
#include <limits>

namespace com {
class Com;
}
struct ComRet;

// One thing asked of a printer. A command runs on its printer's connection
// thread, calls the transport and keeps what came back in a result record of
// its own, which lives as long as the command. Commands are made with new and
// belong to the connection's queue once queued.
class ComCmd {
public:
    virtual ~ComCmd();
    // Runs the command and returns its record, never null. Printer-side failures
    // travel in the record's code; exceptions of the transport (a log that
    // cannot be written, no memory) pass through to the connection thread.
    virtual ComRet* exec(com::Com* com) = 0;
    // True when the other command has exactly this command's dynamic class.
    virtual bool isSameType(const ComCmd* other) const;

    // Time limit in milliseconds of every command's transport call. The firmware
    // update stores into it while every connection thread reads it, hence atomic.
    static std::atomic<int> defTimeout;
    // "No value given" for an axis or feed rate.
    static constexpr float invalidFlt = std::numeric_limits<float>::max();
    // True for a value that was given, false for invalidFlt.
    static constexpr bool isGiven(float value) { return value != invalidFlt; }
};
