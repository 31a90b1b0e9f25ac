#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qxslicer {

// One helper program run as a child on Linux; several may run at once, each
// started and waited for on one thread. It gets a process group of its
// own and is killed by the kernel when this process dies, however it dies
// (PR_SET_PDEATHSIG, which follows the thread that started it: that thread
// waits for its end), so a cancelled slice never leaves it behind. Its
// standard input and output are /dev/null: standard output belongs to the
// progress lines. Its standard error comes back line by line.
class ChildProcess {
public:
    struct Exit {
        bool exited = false; // ended by itself; then `code` holds its exit code
        int code = 0;
        int signal = 0; // the signal that ended it otherwise
    };

    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts argv[0], searched in PATH when it holds no slash, with this
    // process's environment and the "NAME=value" words of `environment` in
    // place of or besides its own. False, with the reason in `error`, when it
    // cannot be run.
    bool start(const std::vector<std::string>& argv, std::string& error,
               const std::vector<std::string>& environment = {});

    // Hands each line of the child's standard error to `onLine` until the
    // child closes it, then waits for the child's end.
    Exit wait(const std::function<void(const std::string&)>& onLine);

    // Kills the child's process group at once.
    void kill();

    pid_t pid() const { return m_pid; }

    // SIGTERM, SIGINT and SIGHUP kill the running children and are
    // remembered; the program then ends its run as cancelled.
    static void installTerminationHandlers();
    // The termination signal received, 0 when none came.
    static int terminationSignal();
    // Kills the process group of every child running, from any thread.
    static void killAll();

private:
    void reap();
    void freeSlot();

    pid_t m_pid = -1;
    int m_errFd = -1;
    int m_slot = -1; // in the table of running children's groups
};

} // namespace qxslicer
