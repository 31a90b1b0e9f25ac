// A stand-in for the slicer program in the engine's tests. It reads its
// parameter file as the real program does and then follows the steps named
// in the environment variable QX_SCRIPTED_SLICER, separated by ";":
//
//   check            the settings file loads and every model file exists (else exit 7)
//   progress:<text>  prints "progress:<text>" on its own line
//   line:<text>      prints the text as a line
//   err:<text>       prints the text as a line on standard error
//   sleep:<ms>       waits
//   gcode[:m,r,l]    writes a small G-code to the output file; its summary line
//                    gives minutes and metres of filament right and left
//   child:<file>     starts a process that sleeps for a minute; its id goes to file
//   keep:<file>      copies the parameter file to file
//   tidy:<file>      from now on a SIGTERM removes file and ends with 1, as the
//                    real program removes its working files when stopped
//   exit:<code>      ends with that code; crash ends by an abort
//
// Without the variable it writes the G-code and exits with 0.

#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "engine/qxslicer/src/ParamFile.h"
#include "engine/qxslicer/src/SlicerConfig.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            end = text.size();
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string optionValue(const qxslicer::ParamFile& params, const std::string& option) {
    for (std::size_t i = 0; i + 1 < params.args.size(); ++i) {
        if (params.args[i] == option) {
            return params.args[i + 1];
        }
    }
    return {};
}

bool fileExists(const std::string& path) {
    return std::ifstream(path, std::ios::binary).good();
}

int check(const qxslicer::ParamFile& params) {
    qxslicer::slicer_config_t config;
    try {
        qxslicer::ConfigParser().load(
            std::make_shared<qxslicer::DiskFile>(optionValue(params, "--config")), config);
    } catch (const std::exception& e) {
        std::cerr << "settings: " << e.what() << '\n';
        return 7;
    }
    for (std::size_t i = 0; i + 1 < params.args.size(); ++i) {
        if (params.args[i] == "--model") {
            const std::string file = qxslicer::splitModelDescription(params.args[i + 1])["file"];
            if (!fileExists(file)) {
                std::cerr << "model missing: " << file << '\n';
                return 7;
            }
        }
    }
    return 0;
}

bool writeGcode(const std::string& path, const std::string& summary) {
    std::ofstream out(path, std::ios::binary);
    out << ";fake " << (summary.empty() ? "12.5,1.5,0" : summary) << "\n"
        << "G28\nG1 Z0.2 F600\nG1 X10 Y10 E1 F1200\nM104 S0\n";
    return out.good();
}

void startChild(const std::string& pidFile) {
    const pid_t child = fork();
    if (child == 0) {
        sleep(60);
        _exit(0);
    }
    std::ofstream(pidFile) << child << '\n';
}

char g_tidyFile[4096];

void tidyAndEnd(int) {
    unlink(g_tidyFile);
    _exit(1);
}

void tidyOnStop(const std::string& file) {
    std::strncpy(g_tidyFile, file.c_str(), sizeof(g_tidyFile) - 1);
    std::signal(SIGTERM, tidyAndEnd);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <parameter file>\n";
        return 2;
    }
    qxslicer::ParamFile params;
    try {
        params = qxslicer::readParamFile(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    std::string output = optionValue(params, "-G");
    if (output.empty()) {
        output = optionValue(params, "-X");
    }

    const char* script = std::getenv("QX_SCRIPTED_SLICER");
    for (const std::string& step : split(script ? script : "gcode", ';')) {
        const std::size_t colon = step.find(':');
        const std::string word = step.substr(0, colon);
        const std::string arg = colon == std::string::npos ? std::string() : step.substr(colon + 1);
        if (word == "check") {
            if (const int code = check(params)) {
                return code;
            }
        } else if (word == "progress") {
            std::cout << "progress:" << arg << std::endl;
        } else if (word == "line") {
            std::cout << arg << std::endl;
        } else if (word == "err") {
            std::cerr << arg << std::endl;
        } else if (word == "sleep") {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(arg.c_str())));
        } else if (word == "gcode") {
            if (!writeGcode(output, arg)) {
                return 6;
            }
        } else if (word == "child") {
            startChild(arg);
        } else if (word == "keep") {
            std::ifstream in(argv[1], std::ios::binary);
            std::ofstream(arg, std::ios::binary) << in.rdbuf();
        } else if (word == "tidy") {
            tidyOnStop(arg);
        } else if (word == "exit") {
            return std::atoi(arg.c_str());
        } else if (word == "crash") {
            std::abort();
        }
    }
    return 0;
}
