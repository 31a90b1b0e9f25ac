/*
 * Runs the slicer program as a shell command, with its options in a parameter file in `dir`. It
 * then reads what the program left there: its standard error and the G-code. The G-code's
 * ";layer:" lines are counted and summed.
 */
#include "support/SlicerProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace graph::test {

namespace {

std::string readAll(const std::string& path) {
    // A missing file reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

SlicerProgramRun sliceWithProgram(const std::string& modelFile, const std::string& dir,
                                  const std::string& config) {
    const std::string program = QX_APP_DIR "/engine/qxslicer.exe";
    const std::string output = dir + "/sliced.gcode";
    const std::string params = dir + "/params.txt";
    // The program line, then each option with its value, both quoted.
    std::ofstream(params) << "\"" << program << "\"" << program << "\n"
                          << "\"-G\" \"" << output << "\"\n"
                          << "\"--config\" \""
                          << (config.empty() ? QX_APP_DIR "/engine/default-fdm.cfg" : config)
                          << "\"\n"
                          << "\"--model\" \"file:" << modelFile
                          << "*extruder:0*type:model*format:qxm*sequence:0"
                             "*preExtrudeLen0:120*preExtrudeLen1:120\"\n";
    // The run happens inside dir with TMPDIR set to it, so its temporary files land there.
    // Standard output is dropped and standard error is kept in err.txt.
    const std::string command = "cd '" + dir + "' && TMPDIR='" + dir + "' '" + program + "' '" +
                                params + "' > /dev/null 2> '" + dir + "/err.txt'";
    const int status = std::system(command.c_str());
    SlicerProgramRun run;
    // A program ended by a signal reports -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = readAll(dir + "/err.txt");
    run.gcode = readAll(output);
    std::istringstream lines(run.gcode);
    std::string line;
    while (std::getline(lines, line)) {
        // Only lines that start with ";layer:" count. The number after those seven characters is
        // added, so ";layer:0.2" adds 0.2 and a line with no number adds 0.
        if (line.rfind(";layer:", 0) == 0) {
            ++run.layers;
            run.top += std::strtod(line.c_str() + 7, nullptr);
        }
    }
    return run;
}

} // namespace graph::test
