#pragma once

// The one log every library writes its diagnostics to. The texts carry their
// own line ends; nothing is added. By default they go to standard output; the
// program sends them to its log file or window instead, tests capture them.
//
// Thread-safe: logText may be called from any thread. The sink is called under
// a lock, so calls never interleave, and once setLogSink returns the previous
// sink and its user pointer are no longer used. A sink must not call logText.

namespace qxmesh {

using LogSink = void (*)(const char* text, void* user);

void logText(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// A null sink restores standard output.
void setLogSink(LogSink sink, void* user);

} // namespace qxmesh
