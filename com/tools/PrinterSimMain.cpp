// A simulated printer on a TCP port, for pointing the application (or a terminal)
// at a printer when there is none. Runs until interrupted.
#include "com/sim/PrinterSim.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: qxprintersim [options]\n"
                 "  --address A      IPv4 address to listen on (default 127.0.0.1)\n"
                 "  --port N         TCP port, 0 for any free one (default 0)\n"
                 "  --name TEXT      printer name\n"
                 "  --serial TEXT    serial number\n"
                 "  --mac TEXT       MAC address text\n"
                 "  --version V      protocol version announced to clients (default 2.0;\n"
                 "                   below 2.0 uploads travel in checked packets)\n"
                 "  --free-mb N      free storage in MiB (default 256)\n"
                 "  --temp-rate N    degrees per second towards the targets (default 5)\n"
                 "  --print-rate N   bytes printed per second (default 20000)\n"
                 "  --upload-rate N  bytes of upload data taken per second (default 0, no limit)\n"
                 "  --log FILE       append every request received to the file, and the\n"
                 "                   size and CRC-32 of each file stored\n"
                 "  --discovery      answer discovery searches on the interface of --address\n"
                 "  --pty            also serve a serial link on a pseudo-terminal and\n"
                 "                   print its path\n");
}

// errno is cleared first so that ERANGE can only come from this strtoll. The text must be
// non-empty, entirely digits with an optional sign, and within [low, high]: "-3" against low 0
// fails the range, "12x" fails the end check.
bool number(const char* text, long long low, long long high, long long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && value >= low && value <= high;
}

} // namespace

int main(int argc, char** argv) {
    std::string address = "127.0.0.1";
    long long port = 0;
    comsim::SimOptions options;
    comsim::PrinterState initial;
    std::string logPath;
    bool discovery = false;
    bool pty = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            usage();
            return 0;
        }
        // These two flags take no value; the one named is set true.
        if (option == "--discovery" || option == "--pty") {
            (option == "--pty" ? pty : discovery) = true;
            continue;
        }
        // Every other option, an unknown one too, needs a value, so "--bogus -3" consumes "-3"
        // before being reported as unknown.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "qxprintersim: %s needs a value\n", option.c_str());
            usage();
            return 2;
        }
        const char* value = argv[++i];
        long long n = 0;
        bool good = true;
        // For numeric options the number() result is assigned to good inside the condition: a bad
        // value makes that branch false, the remaining names do not match, and the final else-if
        // sees good false, so control reaches the bad-value report. Only an unmatched option with
        // good still true is unknown. --free-mb is given in MiB and shifted by 20 into bytes: 256
        // becomes 268435456.
        if (option == "--address")
            address = value;
        else if (option == "--log")
            logPath = value;
        else if (option == "--port")
            good = number(value, 0, 65535, port);
        else if (option == "--name")
            initial.name = value;
        else if (option == "--serial")
            initial.serial = value;
        else if (option == "--mac")
            initial.mac = value;
        else if (option == "--version")
            initial.version = value;
        else if (option == "--free-mb" && (good = number(value, 0, 1ll << 30, n)))
            initial.free_bytes = n << 20;
        else if (option == "--temp-rate" && (good = number(value, 0, 1000, n)))
            options.temp_rate = static_cast<int>(n);
        else if (option == "--print-rate" && (good = number(value, 0, 1ll << 40, n)))
            options.print_rate = n;
        else if (option == "--upload-rate" && (good = number(value, 0, 1ll << 40, n)))
            options.upload_rate = n;
        else if (good) {
            // Bad options, as well as a missing value, exit with status 2, which tests check.
            std::fprintf(stderr, "qxprintersim: unknown option %s\n", option.c_str());
            usage();
            return 2;
        }
        if (!good) {
            std::fprintf(stderr, "qxprintersim: bad value for %s: %s\n", option.c_str(), value);
            return 2;
        }
    }

    // The serving threads inherit the blocked signals; main waits for them.
    sigset_t stopSignals;
    // Blocked before the PrinterSim exists so every thread it starts inherits the mask; otherwise
    // a serving thread could take the signal and its default action would end the process without
    // printer.stop() and with a non-zero status.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    comsim::PrinterSim printer(options);
    // The whole state is replaced: fields no option set keep their PrinterState defaults.
    printer.update([&](comsim::PrinterState& state) { state = initial; });
    std::string error;
    const unsigned short bound =
        printer.listen_tcp(address, static_cast<unsigned short>(port), error);
    if (bound == 0) {
        std::fprintf(stderr, "qxprintersim: cannot listen on %s:%lld: %s\n", address.c_str(), port,
                     error.c_str());
        return 1;
    }
    // Tests parse this exact line to learn the chosen port, so the real bound port is printed, not
    // the requested one.
    std::printf("listening on %s:%u\n", address.c_str(), static_cast<unsigned>(bound));
    if (!logPath.empty() && !printer.set_request_log(logPath, error)) {
        std::fprintf(stderr, "qxprintersim: cannot write %s: %s\n", logPath.c_str(), error.c_str());
        return 1;
    }
    if (discovery) {
        if (!printer.answer_discovery(address, bound, error)) {
            std::fprintf(stderr, "qxprintersim: cannot answer discovery on %s: %s\n",
                         address.c_str(), error.c_str());
            return 1;
        }
        std::printf("answering discovery on %s\n", address.c_str());
    }
    if (pty) {
        const std::string path = printer.open_pty(error);
        if (path.empty()) {
            std::fprintf(stderr, "qxprintersim: cannot open a pseudo-terminal: %s\n",
                         error.c_str());
            return 1;
        }
        std::printf("serial link on %s\n", path.c_str());
    }
    // Standard output on a pipe is fully buffered: without this flush a reader waiting for these
    // lines would block until exit.
    std::fflush(stdout);

    int signal = 0;
    // Returns when SIGINT or SIGTERM arrives; the printer is then stopped and the program exits
    // with 0.
    sigwait(&stopSignals, &signal);
    printer.stop();
    return 0;
}
