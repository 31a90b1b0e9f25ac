#pragma once

#include "occtw/src/OCCTWrapper.h"

#include <chrono>
#include <string>
#include <vector>

// Runs the import program for one load and collects what it sends (see
// ImportStream.h). OpenCASCADE can crash or hang on a damaged file; in a
// process of its own that costs the load, never the program and its document.
namespace occtw {

struct ImportRun {
    std::string program;           // path of the program to start
    std::vector<std::string> args; // its arguments; the stream's descriptor number follows them
    std::chrono::milliseconds timeLimit{0};
    occtw_step_stage_callback_t callback = nullptr; // called on the calling thread
    void* user = nullptr;
};

struct ImportedSolid {
    std::string name;
    std::vector<occtw_coord3f_t> corners;
};

enum class ImportEnd {
    Done,       // the program sent its whole result
    Unreadable, // the program found the file unreadable
    NotStarted, // the program could not be started
    Crashed,    // ended by a signal before its result was whole
    TimedOut,   // killed after the time limit
    OutOfMemory,
    Failed, // ended by itself without a whole result
};

struct ImportOutcome {
    ImportEnd end = ImportEnd::NotStarted;
    int signal = 0;   // Crashed: the signal
    int exitCode = 0; // Failed: the program's exit status
    std::vector<ImportedSolid> solids;
};

// The import program's exit status when memory ran out.
constexpr int kOutOfMemoryExit = 3;

// Starts the program in a process group of its own, reads its stream until it
// is whole, the program dies or the time limit passes, and returns only once
// the program and anything it started are gone.
ImportOutcome runImport(const ImportRun& run);

} // namespace occtw
