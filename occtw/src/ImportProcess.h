#pragma once

#include "occtw/src/ImportStream.h"
#include "occtw/src/OCCTWrapper.h"

#include <chrono>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

// The import program that reads and meshes STEP files for the library (see
// ImportStream.h for what passes between them). OpenCASCADE can crash or hang
// on a damaged file; in a process of its own that costs the load, never the
// program and its document. The program serves one load after another, so
// that its start (loading OpenCASCADE, setting up its STEP reader) is paid
// once, not per file.
namespace occtw {

// A load as it is sent to the program: the path, the code page ("UTF8" or
// "SystemLocale"), the deflection and the angle.
using ImportRequest = stream::LoadRequest;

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

// One running import program. It is started in a process group of its own,
// talks over one socket (its descriptor number is its last argument), and is
// killed with everything it started when this object goes. Used by one
// thread at a time.
class ImportServer {
public:
    ImportServer(std::string program, std::vector<std::string> args = {});
    ~ImportServer();
    ImportServer(const ImportServer&) = delete;
    ImportServer& operator=(const ImportServer&) = delete;

    // Starts the program; false when it cannot be started.
    bool start();
    // Waits until the program says it has set itself up, at most `limit`;
    // false when it did not, or died.
    bool waitReady(std::chrono::milliseconds limit);
    // Sends one request and reads its result until it is whole, the program
    // dies or `limit` passes. Stage reports go to the callback on the calling
    // thread. After anything but Done or Unreadable the program is ended.
    ImportOutcome load(const ImportRequest& request, std::chrono::milliseconds limit,
                       occtw_step_stage_callback_t callback, void* user);
    // Whether the program runs and can take the next request.
    bool usable();
    const std::string& program() const { return m_program; }
    pid_t pid() const;

private:
    struct Process;
    std::string m_program;
    std::vector<std::string> m_args;
    std::unique_ptr<Process> m_process;
    bool m_ready = false; // its ready record was read
    bool m_broken = false;
};

// Loads through the import program that stays running between loads: it is
// started on the first load, started again after a load that crashed or
// hung it (at once, so that the next load does not wait for it), and ended
// when the process ends. Loads on other threads at the same time each get a
// program of their own; only one is kept afterwards.
ImportOutcome loadThroughServer(const std::string& program, const ImportRequest& request,
                                std::chrono::milliseconds limit,
                                occtw_step_stage_callback_t callback, void* user);

// Ends the program kept for the next load, if any; the next load starts a new
// one, unless `forGood` (as when the process ends) keeps none from now on.
void endServers(bool forGood = false);

} // namespace occtw
