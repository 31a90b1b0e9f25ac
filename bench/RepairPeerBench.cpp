// Load + automatic repair next to admesh, as whole processes on the same
// file: `MeshTool repair FILE` and `admesh --fill-holes FILE` in turn, five
// counted runs each after one warm-up, with the median wall time and peak
// size of each and the medians of their run-by-run ratios. With a display it
// also runs `ModelRepairTool FILE` five times, the repair through the model
// manager as the window does it (load, repairMesh, updateMesh, with an
// OpenGL context and the model's lists or buffers), and sets its peak against
// the library's own (MeshTool's): the whole process's, and the part the
// repair adds to the loaded document, and both without the process they run
// in (the model manager's above its process with an OpenGL context and no
// model, MeshTool's above its peak on a tetrahedron).
//
//   xvfb-run -a build/release/bench/RepairPeerBench [FILE]
//
// Without FILE it has MeshTool write the holes torus (about 1,000,000 faces,
// 1,000 holes) to a temporary file. MeshTool and ModelRepairTool are taken
// from this program's folder, admesh from the PATH. Goals: wall ratio at
// most 1, peak ratio at most 3, model manager at most 1.3 times the
// library's peak. Run on an otherwise idle machine and an optimised build.
#include "bench/BenchSupport.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <vector>

extern char** environ;

namespace {

using bench::median;

struct Run {
    double seconds = 0;
    double peakMegabytes = 0;
    std::string output; // standard error, when asked for
    bool ok = false;
};

// Runs the command to its end with standard output thrown away and standard
// error thrown away or kept; its wall time and peak resident size.
Run runOnce(const std::vector<std::string>& command, bool keepErrors) {
    Run run;
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    if (keepErrors && pipe(pipeFds) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (keepErrors) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (keepErrors)
        close(pipeFds[1]);
    if (spawned != 0) {
        if (keepErrors)
            close(pipeFds[0]);
        return run;
    }
    if (keepErrors) {
        char buffer[4096];
        ssize_t got;
        while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
            run.output.append(buffer, size_t(got));
        close(pipeFds[0]);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMegabytes = double(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The number after `label` in the text (as ModelRepairTool prints its
// sizes), or -1.
double numberAfter(const std::string& text, const std::string& label) {
    const size_t at = text.find(label);
    return at == std::string::npos ? -1.0 : std::atof(text.c_str() + at + label.size());
}

// Writes a closed tetrahedron (ASCII STL): a file the tools load and repair
// in no time, so that their peak is the size of the process itself.
bool writeTetrahedron(const std::string& path) {
    FILE* out = std::fopen(path.c_str(), "w");
    if (!out)
        return false;
    const float v[4][3] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
    const int faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {0, 3, 2}};
    std::fprintf(out, "solid t\n");
    for (const auto& f : faces) {
        std::fprintf(out, "facet normal 0 0 0\nouter loop\n");
        for (int i : f)
            std::fprintf(out, "vertex %g %g %g\n", v[i][0], v[i][1], v[i][2]);
        std::fprintf(out, "endloop\nendfacet\n");
    }
    std::fprintf(out, "endsolid t\n");
    return std::fclose(out) == 0;
}

} // namespace

int main(int argc, char** argv) {
    const int kRuns = 5;
    std::string self = argv[0];
    const std::string folder = self.substr(0, self.find_last_of('/') + 1);
    const std::string meshTool = folder + "MeshTool";
    const std::string modelRepairTool = folder + "ModelRepairTool";
    std::string file = argc > 1 ? argv[1] : "";
    bool temporary = false;
    if (file.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        file = std::string(tmp && *tmp ? tmp : "/tmp") + "/repair-peer-" +
               std::to_string(getpid()) + ".stl";
        if (!runOnce({meshTool, "holes", file}, false).ok) {
            std::fprintf(stderr, "could not write %s with %s\n", file.c_str(), meshTool.c_str());
            return 1;
        }
        temporary = true;
    }
    const std::vector<std::string> ours = {meshTool, "repair", file};
    const std::vector<std::string> peer = {"admesh", "--fill-holes", file};
    std::vector<double> ourSeconds, ourPeaks, peerSeconds, peerPeaks, timeRatios, peakRatios;
    bool ok = runOnce(ours, false).ok && runOnce(peer, false).ok; // warm-up
    for (int i = 0; i < kRuns && ok; ++i) {
        const Run a = runOnce(ours, false);
        const Run b = runOnce(peer, false);
        ok = a.ok && b.ok;
        ourSeconds.push_back(a.seconds);
        ourPeaks.push_back(a.peakMegabytes);
        peerSeconds.push_back(b.seconds);
        peerPeaks.push_back(b.peakMegabytes);
        timeRatios.push_back(a.seconds / b.seconds);
        peakRatios.push_back(a.peakMegabytes / b.peakMegabytes);
    }
    if (!ok) {
        std::fprintf(stderr, "a run failed (is admesh installed? tools/install-deps.sh)\n");
        if (temporary)
            std::remove(file.c_str());
        return 1;
    }
    std::printf("%s, median of %d runs in turn\n", file.c_str(), kRuns);
    std::printf("%-30s %10s %10s\n", "", "wall s", "peak MB");
    std::printf("%-30s %10.2f %10.0f\n", "MeshTool repair (load + repair)", median(ourSeconds),
                median(ourPeaks));
    std::printf("%-30s %10.2f %10.0f\n", "admesh --fill-holes", median(peerSeconds),
                median(peerPeaks));
    std::printf("%-30s %10.2f %10.2f   (goals: at most 1 and 3)\n", "ratio", median(timeRatios),
                median(peakRatios));

    if (!std::getenv("DISPLAY")) {
        std::printf("no display: the model manager's peak needs one (xvfb-run -a)\n");
    } else {
        // ModelRepairTool starts its kernel peak again before each step and
        // prints the largest, and the size of the loaded document.
        std::vector<double> peaks, documents, empties;
        for (int i = 0; i < kRuns; ++i) {
            const Run run = runOnce({modelRepairTool, file}, true);
            const double peak = numberAfter(run.output, "process peak ");
            const double document = numberAfter(run.output, "after loading ");
            const double empty = numberAfter(run.output, "size with an OpenGL context ");
            if (!run.ok || peak <= 0 || document <= 0 || empty <= 0) {
                std::fprintf(stderr, "ModelRepairTool failed:\n%s", run.output.c_str());
                ok = false;
                break;
            }
            peaks.push_back(peak);
            documents.push_back(document);
            empties.push_back(empty);
        }
        // What MeshTool's process is before any mesh: its peak on a
        // tetrahedron.
        const std::string tiny = file + ".tetrahedron.stl";
        const Run bare =
            writeTetrahedron(tiny) ? runOnce({meshTool, "repair", tiny}, false) : Run{};
        std::remove(tiny.c_str());
        if (ok && !bare.ok) {
            std::fprintf(stderr, "MeshTool failed on a tetrahedron\n");
            ok = false;
        }
        if (ok) {
            const double library = median(ourPeaks);
            const double peak = median(peaks);
            const double document = median(documents);
            const double empty = median(empties);
            std::printf("model manager: peak %.0f MB, the loaded document %.0f MB, the process "
                        "before loading %.0f MB (MeshTool's before loading: %.0f MB)\n",
                        peak, document, empty, bare.peakMegabytes);
            std::printf("  to the library's own peak, whole processes: %.2f; what the repair adds "
                        "to the document: %.2f\n",
                        peak / library, (peak - document) / library);
            // Both sides without the process they run in: a window's process
            // holds its OpenGL context and libraries with no model at all.
            std::printf("  to the library's own peak, the model and its repair alone: %.2f "
                        "(goal: at most 1.3)\n",
                        (peak - empty) / (library - bare.peakMegabytes));
        }
    }
    if (temporary)
        std::remove(file.c_str());
    return ok ? 0 : 1;
}
