// What the slicer program makes of models users print: a Menger sponge, an
// organic blob, a thin-walled tube, the blob with a hundred holes and the blob
// at a million faces, each sliced by qxslicer.exe at the settings' defaults on
// a 220 mm machine. Per model it prints the wall time, the layers, the
// filament, the retractions and the estimated print time read back by the
// application's own G-code reader. Run on an optimised build:
//   build/<dir>/bench/SliceQualityBench [--program <qxslicer.exe>] [--config <file>]
//                                       [model ...]
// (--program times another build of the program on the same models;
// --config slices with that settings file instead of the defaults).

#include "bench/SliceModels.h"
#include "engine/qxslicer/src/ConfigParser.h"
#include "engine/qxslicer/src/DiskFile.h"
#include "engine/qxslicer/src/SlicerConfig.h"
#include "gcode/src/GTimeParam.h"
#include "gcode/src/GcodeConsume.h"
#include "gcode/src/GcodeParser.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/QXMParser.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Model = bench::SliceModel;
using bench::blob;
using bench::sponge;
using bench::tube;

void writeModel(const std::string& path, const Model& model) {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    for (size_t i = 0; i + 2 < model.xyz.size(); i += 3)
        mesh->vertices.emplace_back(model.xyz[i], model.xyz[i + 1], model.xyz[i + 2]);
    mesh->indices = model.indices;
    if (qxmesh::QXMParser().save(path, {{mesh, qxmesh::Matrix4::identity}}, nullptr, nullptr) != 0)
        throw std::runtime_error("cannot write " + path);
}

struct Result {
    bool sliced = false;
    std::string reason;
    double seconds = 0;
    int layers = 0;
    double filament = 0; // mm of filament pushed
    int retractions = 0;
    double minutes = 0; // the application's estimate
    size_t faces = 0;
};

// Counts layers, filament and retractions of absolute-extrusion G-code.
void readGcode(const std::string& path, Result& r) {
    std::ifstream in(path);
    std::string line;
    double e = 0;
    bool retracted = false;
    while (std::getline(in, line)) {
        if (line.rfind(";layer:", 0) == 0) {
            ++r.layers;
            continue;
        }
        const bool g1 = line.rfind("G1 ", 0) == 0 || line.rfind("G0 ", 0) == 0;
        const bool g92 = line.rfind("G92 ", 0) == 0;
        if (!g1 && !g92)
            continue;
        const size_t at = line.find(" E");
        if (at == std::string::npos || (line.find(';') != std::string::npos && line.find(';') < at))
            continue;
        const double value = std::strtod(line.c_str() + at + 2, nullptr);
        if (g92) {
            e = value;
            continue;
        }
        if (value < e - 1e-6) {
            if (!retracted)
                ++r.retractions;
            retracted = true;
        } else if (value > e + 1e-6) {
            if (!retracted)
                r.filament += value - e;
            retracted = false;
        }
        e = value;
    }
    graph::GcodeParser parser;
    std::vector<graph::LayerCommand> layers;
    if (parser.loadGcode(path, layers, nullptr, nullptr))
        r.minutes = graph::GcodeConsume(layers, graph::GTimeParam()).getTimeConsume();
}

Result slice(const std::string& program, const std::string& dir, const std::string& name,
             const Model& model) {
    Result r;
    r.faces = model.indices.size() / 3;
    const std::string mesh = dir + "/" + name + ".qxm";
    const std::string out = dir + "/" + name + ".gcode";
    writeModel(mesh, model);
    const std::string params = dir + "/" + name + ".txt";
    std::ofstream(params) << "\"" << program << "\"" << program << "\n"
                          << "\"-G\" \"" << out << "\"\n"
                          << "\"--config\" \"" << dir << "/settings.cfg\"\n"
                          << "\"--model\" \"file:" << mesh
                          << "*extruder:0*type:model*format:qxm*sequence:0*"
                             "preExtrudeLen0:120*preExtrudeLen1:120\"\n";
    const std::string err = dir + "/" + name + ".err";
    std::fflush(stdout); // or the child writes what is buffered once more
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen(err.c_str(), "w", stderr);
        execl(program.c_str(), program.c_str(), params.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.sliced = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!r.sliced) {
        std::ifstream e(err);
        std::getline(e, r.reason);
        return r;
    }
    readGcode(out, r);
    return r;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::pair<std::string, std::function<Model()>>> models = {
        {"sponge", sponge},
        {"blob", [] { return blob(200, 200, 0); }},
        {"tube", tube},
        {"holed-blob", [] { return blob(200, 200, 100); }},
        {"million", [] { return blob(708, 708, 0); }},
    };
    std::vector<std::string> wanted(argv + 1, argv + argc);
    std::string program = QX_SLICER_PROGRAM;
    std::string config;
    while (wanted.size() >= 2 && (wanted[0] == "--program" || wanted[0] == "--config")) {
        (wanted[0] == "--program" ? program : config) = wanted[1];
        wanted.erase(wanted.begin(), wanted.begin() + 2);
    }
    const std::string dir = "/tmp/qxslice-quality-" + std::to_string(::getpid());
    if (std::system(("mkdir -p " + dir).c_str()) != 0)
        return 1;
    qxslicer::slicer_config_t cfg;
    qxslicer::ConfigParser parser;
    if (config.empty()) {
        parser.set_default(cfg);
        cfg.platform.sizeX = cfg.platform.sizeY = cfg.platform.sizeZ = 220;
    } else {
        parser.load(std::make_shared<qxslicer::DiskFile>(config), cfg);
    }
    parser.save(std::make_shared<qxslicer::DiskFile>(dir + "/settings.cfg"), cfg);

    std::printf("%-11s %9s %8s %7s %12s %11s %10s\n", "model", "faces", "time s", "layers",
                "filament mm", "retractions", "print min");
    for (const auto& [name, make] : models) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), name) == wanted.end())
            continue;
        const Result r = slice(program, dir, name, make());
        if (!r.sliced) {
            std::printf("%-11s %9zu refused: %s\n", name.c_str(), r.faces, r.reason.c_str());
            continue;
        }
        std::printf("%-11s %9zu %8.2f %7d %12.0f %11d %10.1f\n", name.c_str(), r.faces, r.seconds,
                    r.layers, r.filament, r.retractions, r.minutes);
    }
    std::system(("rm -rf " + dir).c_str());
    return 0;
}
