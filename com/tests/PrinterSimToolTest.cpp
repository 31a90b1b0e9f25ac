// The simulator program, started as a person would start it.
#include "com/src/ComSerial.h"
#include "com/src/ComSocket.h"

#include "support/ComTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The program with its standard output on a pipe.
class Program {
public:
    explicit Program(std::vector<std::string> args) {
        args.insert(args.begin(), QX_PRINTERSIM);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const int rc = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (rc != 0)
            throw std::runtime_error("spawn");
        m_out = fdopen(out[0], "r");
    }
    ~Program() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        fclose(m_out);
    }
    std::string firstLine() {
        char line[256] = {};
        return fgets(line, sizeof line, m_out) ? line : "";
    }
    // Sends the signal and returns the exit status.
    int stop(int signal) {
        if (signal)
            kill(m_pid, signal);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    FILE* m_out = nullptr;
};

TEST(PrinterSimTool, ServesOnThePortItPrintsUntilStopped) {
    Program program({"--port", "0", "--name", "Test bench", "--serial", "QV240T0042"});
    const std::string line = program.firstLine();
    unsigned port = 0;
    ASSERT_EQ(sscanf(line.c_str(), "listening on 127.0.0.1:%u", &port), 1) << line;
    unsigned short tcpPort = static_cast<unsigned short>(port);

    com::ComSocket link(&comtest::tcpOpener, &tcpPort, "", false);
    ASSERT_EQ(link.connect(comtest::kTimeout, true, false), 0);
    std::string type, name, firmware, serial, mac;
    float x, y, z;
    int tools;
    ASSERT_EQ(
        link.get_machine_info(type, name, firmware, serial, x, y, z, tools, mac, comtest::kTimeout),
        0);
    EXPECT_EQ(type, "Quovin 3D VK240");
    EXPECT_EQ(name, "Test bench");
    EXPECT_EQ(serial, "QV240T0042");
    EXPECT_EQ(link.disconnect(), 0);
    EXPECT_EQ(program.stop(SIGTERM), 0);
}

TEST(PrinterSimTool, LogsRequestsAndServesASerialLink) {
    comtest::TempDir dir;
    Program program({"--log", dir.file("requests.log"), "--pty"});
    unsigned port = 0;
    std::string line = program.firstLine();
    ASSERT_EQ(sscanf(line.c_str(), "listening on 127.0.0.1:%u", &port), 1) << line;
    line = program.firstLine();
    char pty[128] = {};
    ASSERT_EQ(sscanf(line.c_str(), "serial link on %127s", pty), 1) << line;

    com::ComSerial serial(pty, "", false);
    ASSERT_EQ(serial.connect(comtest::kTimeout, true, false), 0);
    EXPECT_EQ(serial.stop_jog(comtest::kTimeout), 0);
    unsigned short tcpPort = static_cast<unsigned short>(port);
    com::ComSocket network(&comtest::tcpOpener, &tcpPort, "", false);
    EXPECT_EQ(network.connect(comtest::kTimeout, true, false), com::COM_OCCUPIED)
        << "the serial client holds control";
    EXPECT_EQ(program.stop(SIGTERM), 0);
    EXPECT_EQ(comtest::readFile(dir.file("requests.log")), "~M601 S0\r\n~M112\r\n~M601 S1\r\n");
}

// Each file stored is logged with its size and checksum, so that a job can
// be checked against its source from the log alone.
TEST(PrinterSimTool, LogsTheSizeAndChecksumOfEachFileStored) {
    comtest::TempDir dir;
    Program program({"--log", dir.file("requests.log")});
    unsigned port = 0;
    const std::string line = program.firstLine();
    ASSERT_EQ(sscanf(line.c_str(), "listening on 127.0.0.1:%u", &port), 1) << line;
    unsigned short tcpPort = static_cast<unsigned short>(port);
    com::ComSocket link(&comtest::tcpOpener, &tcpPort, "", false);
    ASSERT_EQ(link.connect(comtest::kTimeout, true, false), 0);
    // The check value of CRC-32.
    comtest::writeFile(dir.file("job.gx"), "123456789");
    ASSERT_EQ(link.start_print(dir.file("job.gx"), "0:/user/job.gx", nullptr, nullptr, "",
                               comtest::kTimeout),
              0);
    EXPECT_EQ(link.disconnect(), 0);
    EXPECT_EQ(program.stop(SIGTERM), 0);
    const std::string log = comtest::readFile(dir.file("requests.log"));
    EXPECT_NE(log.find("~M28 9 0:/user/job.gx\r\n~M29\r\n# stored 0:/user/job.gx: 9 bytes, "
                       "CRC-32 cbf43926\n"),
              std::string::npos)
        << log;
}

TEST(PrinterSimTool, RefusesBadOptions) {
    for (const char* option : {"--port", "--free-mb", "--bogus"}) {
        Program program({option, "-3"});
        EXPECT_EQ(program.stop(0), 2) << option;
    }
}

} // namespace
