// Reads real G-code that other slicers write, as the preview does: the
// reader, then the split into layers beside the print-time estimate. The
// jobs are sliced once by PrusaSlicer and by CuraEngine (through the slicer
// program, with the engine's own supports switched on) from the models
// PrusaSlicer ships, and kept in a cache folder for later runs:
//   prusa-supports     PrusaSlicer, supports, relative extrusion (M83), ";LAYER_CHANGE"
//   cura-supports      CuraEngine, supports, absolute extrusion, ";LAYER:"
//   ...-bare           the same without any comment line (no layer marks)
// and vase-mode (spiral) jobs of both slicers in several sizes.
//
// For each large job it prints the median of five rounds of reading,
// splitting and estimating, in MB/s of wall time and in CPU seconds, with
// the machine's load average (the machine is shared: the wall figure holds
// only for an otherwise idle machine). For each vase job it prints the
// layers the preview shows against the layers the slicer marks; they must
// be equal, and the benchmark exits 1 when one is not. Beside them, the
// layers shown for the same job without its comments.
//
// Run on an optimised build (PrusaSlicer from Debian on the PATH):
//   build/release/bench/GcodeSlicerJobsBench [--jobs <folder>] [--rounds <n>]
//                                            [--no-vase] [file.gcode ...]
// On a busy shared machine the wall figure says more about the others' load
// than about the reading; run as root under `chrt -f 10`, its threads take
// the cores as on an idle machine for the few seconds it runs.
// Files named on the command line are measured instead of the jobs.

#include "bench/BenchSupport.h"
#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "engine/qxslicer/src/SlicerConfig.h"
#include "gcode/src/GTimeParam.h"
#include "gcode/src/GcodeConsume.h"
#include "gcode/src/GcodeParser.h"
#include "gcode/src/SplitGcodeCmdLayer.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/QXMParser.h"
#include "qxmesh/src/StlParser.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench::median;

const char kShapes[] = "/usr/share/PrusaSlicer/shapes/";

// A job and how it is made.
struct Job {
    std::string name;
    enum Slicer { Prusa, Cura } slicer;
    std::string model; // a shape PrusaSlicer ships
    float scale;       // of the model
    float layerHeight;
    bool vase;
    bool supports;
    bool relative;    // relative extrusion (M83)
    std::string bare; // a copy without comment lines is made under this name
};

const Job kJobs[] = {
    {"prusa-supports", Job::Prusa, "bunny", 3.0f, 0.1f, false, true, true, "prusa-supports-bare"},
    {"cura-supports", Job::Cura, "bunny", 3.0f, 0.1f, false, true, false, "cura-supports-bare"},
    {"prusa-vase-bunny-0.1", Job::Prusa, "bunny", 2.5f, 0.1f, true, false, false, ""},
    {"prusa-vase-bunny-0.2-m83", Job::Prusa, "bunny", 2.5f, 0.2f, true, false, true, ""},
    {"prusa-vase-cone-0.1", Job::Prusa, "cone", 2.5f, 0.1f, true, false, false, ""},
    {"prusa-vase-cylinder-0.1-m83", Job::Prusa, "cylinder", 2.5f, 0.1f, true, false, true, ""},
    {"prusa-vase-cylinder-0.3", Job::Prusa, "cylinder", 2.0f, 0.3f, true, false, false, ""},
    {"prusa-vase-sphere-0.2", Job::Prusa, "sphere", 2.5f, 0.2f, true, false, false, ""},
    {"cura-vase-bunny-0.1", Job::Cura, "bunny", 2.5f, 0.1f, true, false, false, ""},
    {"cura-vase-cylinder-0.2", Job::Cura, "cylinder", 2.5f, 0.2f, true, false, false, ""},
    {"cura-vase-sphere-0.1", Job::Cura, "sphere", 2.5f, 0.1f, true, false, false, ""},
};

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && info.st_size > 0;
}

long long fileSize(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}

// Runs a program with its output to the log; true when it exits with 0.
bool run(const std::vector<std::string>& args, const std::string& log,
         const std::vector<std::string>& environment = {}) {
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen(log.c_str(), "w", stdout);
        std::freopen(log.c_str(), "a", stderr);
        for (const std::string& variable : environment)
            putenv(const_cast<char*>(variable.c_str()));
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool slicePrusa(const Job& job, const std::string& out, const std::string& log) {
    char scale[32], height[32];
    std::snprintf(scale, sizeof scale, "%.0f%%", job.scale * 100.0f);
    std::snprintf(height, sizeof height, "%.2f", job.layerHeight);
    std::vector<std::string> args = {
        "prusa-slicer", "--export-gcode", "--layer-height", height,     "--scale",
        scale,          "--center",       "100,100",        "--output", out};
    if (job.supports)
        args.insert(args.end(), {"--support-material", "--support-material-auto"});
    if (job.relative)
        args.push_back("--use-relative-e-distances");
    if (job.vase)
        args.insert(args.end(), {"--spiral-vase", "--perimeters", "1", "--top-solid-layers", "0",
                                 "--fill-density", "0"});
    args.push_back(std::string(kShapes) + job.model + ".stl");
    return run(args, log);
}

// The model as the slicer program reads it: scaled, standing on the plate at
// its centre.
bool writeModel(const Job& job, const qxslicer::slicer_config_t& cfg, const std::string& path) {
    qxmesh::Mesh mesh;
    if (qxmesh::STLParser().loadMesh(mesh, std::string(kShapes) + job.model + ".stl", nullptr) != 0)
        return false;
    float low[3] = {FLT_MAX, FLT_MAX, FLT_MAX}, high[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (const qxmesh::Vector3& v : mesh.vertices) {
        const float p[3] = {v.x, v.y, v.z};
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], p[axis]);
            high[axis] = std::max(high[axis], p[axis]);
        }
    }
    auto out = std::make_shared<qxmesh::Mesh>();
    const float centre[2] = {cfg.platform.centerX, cfg.platform.centerY};
    for (const qxmesh::Vector3& v : mesh.vertices) {
        out->vertices.emplace_back(centre[0] + (v.x - (low[0] + high[0]) / 2) * job.scale,
                                   centre[1] + (v.y - (low[1] + high[1]) / 2) * job.scale,
                                   (v.z - low[2]) * job.scale);
    }
    out->indices = mesh.indices;
    return qxmesh::QXMParser().save(path, {{out, qxmesh::Matrix4::identity}}, nullptr, nullptr) ==
           0;
}

// CuraEngine through the slicer program, whose engine is a script that
// switches the engine's own supports on where wanted and keeps the engine's
// G-code before the program rewrites it.
bool sliceCura(const Job& job, const std::string& dir, const std::string& out,
               const std::string& log) {
    qxslicer::slicer_config_t cfg;
    qxslicer::ConfigParser parser;
    parser.set_default(cfg);
    cfg.platform.sizeX = cfg.platform.sizeY = cfg.platform.sizeZ = 300;
    cfg.layerHeight = job.layerHeight;
    cfg.spiralize.vaseMode = job.vase;
    const std::string settings = dir + "/" + job.name + ".cfg";
    parser.save(std::make_shared<qxslicer::DiskFile>(settings), cfg);
    const std::string mesh = dir + "/" + job.name + ".qxm";
    if (!writeModel(job, cfg, mesh))
        return false;

    const std::string engine = dir + "/engine.sh";
    std::ofstream(engine) << "#!/bin/bash\n"
                             "args=()\nprev=\nout=\n"
                             "for a in \"$@\"; do\n"
                             "  [ \"$prev\" = -o ] && out=\"$a\"\n"
                             "  [ \"$SUPPORTS\" = 1 ] && [ \"$a\" = support_enable=false ] && "
                             "a=support_enable=true\n"
                             "  args+=(\"$a\"); prev=\"$a\"\n"
                             "done\n"
                             "CuraEngine \"${args[@]}\" || exit $?\n"
                             "cp \"$out\" \"$KEEP\"\n";
    chmod(engine.c_str(), 0755);
    const std::string params = dir + "/" + job.name + ".txt";
    const std::string program = QX_SLICER_PROGRAM;
    std::ofstream(params) << "\"" << program << "\"" << program << "\n"
                          << "\"-G\" \"" << dir << "/" << job.name << ".gx\"\n"
                          << "\"--config\" \"" << settings << "\"\n"
                          << "\"--model\" \"file:" << mesh
                          << "*extruder:0*type:model*format:qxm*sequence:0*"
                             "preExtrudeLen0:120*preExtrudeLen1:120\"\n";
    return run({program, params}, log,
               {"QXSLICER_ENGINE=" + engine, "KEEP=" + out,
                std::string("SUPPORTS=") + (job.supports ? "1" : "0")}) &&
           exists(out);
}

// The job without a single comment line: no layer marks, no structure.
bool writeBare(const std::string& from, const std::string& to) {
    std::ifstream in(from);
    std::ofstream out(to);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != ';')
            out << line << '\n';
    }
    return bool(out);
}

bool makeJob(const Job& job, const std::string& dir) {
    const std::string out = dir + "/" + job.name + ".gcode";
    if (!exists(out)) {
        std::printf("slicing %s ...\n", job.name.c_str());
        const std::string log = dir + "/" + job.name + ".log";
        const bool sliced =
            job.slicer == Job::Prusa ? slicePrusa(job, out, log) : sliceCura(job, dir, out, log);
        if (!sliced) {
            std::printf("cannot slice %s (see %s)\n", job.name.c_str(), log.c_str());
            return false;
        }
    }
    if (!job.bare.empty() && !exists(dir + "/" + job.bare + ".gcode"))
        return writeBare(out, dir + "/" + job.bare + ".gcode");
    return true;
}

// Layer marks of other slicers, as the file has them.
size_t countMarks(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    size_t marks = 0;
    while (std::getline(in, line))
        marks += line.rfind(";LAYER_CHANGE", 0) == 0 || line.rfind(";LAYER:", 0) == 0;
    return marks;
}

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double loadAverage() {
    double load = -1;
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = -1;
        std::fclose(f);
    }
    return load;
}

struct Round {
    double read, rest, cpu;
    size_t layers;
    float minutes;
};

// One read, then the split beside the estimate, as the preview model does.
bool measure(const std::string& path, Round& round) {
    using Clock = std::chrono::steady_clock;
    const double cpu = cpuSeconds();
    const auto start = Clock::now();
    std::vector<graph::LayerCommand> layers;
    graph::GcodeParser parser;
    if (!parser.loadGcode(path, layers, nullptr, nullptr))
        return false;
    const auto read = Clock::now();
    auto estimate = std::async(std::launch::async, [&] {
        return graph::GcodeConsume(layers, graph::GTimeParam()).getTimeConsume();
    });
    std::vector<graph::LayerCommand> split;
    if (layers.size() == 1 && layers[0].size() == 1)
        graph::SplitGcodeCmdLayer().splitCmds(layers[0][0].commands, split);
    round.minutes = estimate.get();
    const auto end = Clock::now();
    round.cpu = cpuSeconds() - cpu;
    round.read = std::chrono::duration<double>(read - start).count();
    round.rest = std::chrono::duration<double>(end - read).count();
    round.layers = split.empty() ? layers.size() : split.size();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/qx-gcode-jobs";
    int rounds = 5;
    bool vase = true;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--jobs") && i + 1 < argc)
            dir = argv[++i];
        else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--no-vase"))
            vase = false;
        else
            files.push_back(argv[i]);
    }

    std::vector<std::string> large;
    std::vector<std::string> vases;
    if (files.empty()) {
        if (std::system(("mkdir -p '" + dir + "'").c_str()) != 0)
            return 1;
        for (const Job& job : kJobs) {
            if (job.vase && !vase)
                continue;
            if (!makeJob(job, dir))
                return 1;
            (job.vase ? vases : large).push_back(dir + "/" + job.name + ".gcode");
            if (!job.bare.empty())
                large.push_back(dir + "/" + job.bare + ".gcode");
        }
    } else {
        large = files;
    }

    std::printf("\n%-28s %8s %8s %8s %8s %8s %9s %10s %7s\n", "job", "MB", "read s", "rest s",
                "MB/s", "cpu s", "layers", "minutes", "load");
    for (const std::string& path : large) {
        const double megabytes = double(fileSize(path)) / 1e6;
        std::vector<double> read, rest, whole, cpu;
        Round round{};
        float minutes = -1.0f;
        for (int r = 0; r < rounds; ++r) {
            if (!measure(path, round)) {
                std::printf("cannot read %s\n", path.c_str());
                return 1;
            }
            if (r > 0 && round.minutes != minutes) {
                std::printf("%s: the estimate differs between rounds\n", path.c_str());
                return 1;
            }
            minutes = round.minutes;
            read.push_back(round.read);
            rest.push_back(round.rest);
            whole.push_back(round.read + round.rest);
            cpu.push_back(round.cpu);
        }
        const std::string name = path.substr(path.rfind('/') + 1);
        std::printf("%-28s %8.1f %8.3f %8.3f %8.0f %8.3f %9zu %10.4f %7.1f\n", name.c_str(),
                    megabytes, median(read), median(rest), megabytes / median(whole), median(cpu),
                    round.layers, minutes, loadAverage());
    }

    // Without its comments a vase is cut every layer height: "bare" tells
    // the layers shown then, which need not match the marks to the layer.
    bool equal = true;
    if (!vases.empty())
        std::printf("\n%-28s %8s %8s %8s %10s\n", "vase job", "marked", "shown", "bare", "minutes");
    for (const std::string& path : vases) {
        Round round{}, bare{};
        const std::string barePath = path.substr(0, path.size() - 6) + "-bare.gcode";
        if (!measure(path, round) || !writeBare(path, barePath) || !measure(barePath, bare)) {
            std::printf("cannot read %s\n", path.c_str());
            return 1;
        }
        const size_t marks = countMarks(path);
        const std::string name = path.substr(path.rfind('/') + 1);
        std::printf("%-28s %8zu %8zu %8zu %10.4f%s\n", name.c_str(), marks, round.layers,
                    bare.layers, round.minutes, marks == round.layers ? "" : "  DIFFERS");
        equal = equal && marks == round.layers;
    }
    return equal ? 0 : 1;
}
