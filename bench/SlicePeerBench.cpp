// Slicing wall time against PrusaSlicer. Ten models (real parts shipped with
// OpenCASCADE's data, scaled to fit the plate, and the generated sponge, blob
// and tube) are sliced by qxslicer.exe with the VK240's built-in "Standard"
// profile for PLA and the 0.4 mm nozzle, converted as the slicing window
// converts it, and by PrusaSlicer's command line at the closest settings
// (layer heights, line width, walls, solid layers, infill, speeds, volume
// limit, flow). The two run in turn, the order turned every round. Per model it
// prints the median wall time of both and their ratio, the filament and
// print time each slicer states for its job, then the geometric mean of the
// ratios and the load average before and after (the figures hold for an
// otherwise idle machine). `--baseline` times another build of the program
// in the same turns (the same jobs, the same load), for a before and after.
// Run on an optimised build:
//   build/release/bench/SlicePeerBench [--rounds <n>] [--program <qxslicer.exe>]
//       [--baseline <qxslicer.exe>] [--keep <folder>] [model ...]

#include "bench/BenchSupport.h"
#include "bench/SliceModels.h"
#include "engine/src/QXCaller.h"
#include "engine/src/QXModel.h"
#include "engine/src/SliceProfile.h"
#include "gcode/src/GTimeParam.h"
#include "gcode/src/GcodeConsume.h"
#include "gcode/src/GcodeParser.h"
#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/QXMParser.h"
#include "qxmesh/src/StlParser.h"
#include "src/back/DatMachine.h"
#include "src/back/DataMgr.h"
#include "src/back/EngineProfileBuilder.h"
#include "src/back/PathMgr.h"
#include "src/back/SliceMaterialChoice.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceSceneFacts.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Machine id handed to DataMgr::machine; the job below is built from that machine's record.
const int kVk240 = 34;
// Material id used both to pick the profile set in findProfile and to fill material slot 0 of the
// job.
const int kPla = 1;
// ModelSpec::file is appended to this text as it is, so it must keep its closing slash.
const char kOcctModels[] = "/usr/share/opencascade/data/stl/";
// Real parts are scaled down to fit this box on the plate, keeping their shape.
const float kLargestSide = 150.0f;

// One benchmark model: make builds it in code, or, when make is empty, file is read from
// kOcctModels; name selects it on the command line and names its files in the work folder.
struct ModelSpec {
    std::string name;
    std::function<bench::SliceModel()> make; // or a file of kOcctModels
    std::string file;
};

// A nonzero result from the STL loader throws a runtime_error naming the path.
bench::SliceModel readStl(const std::string& path) {
    qxmesh::Mesh mesh;
    bench::QuietStdout quiet; // the reader's own lines
    if (qxmesh::STLParser().loadMesh(mesh, path, nullptr) != 0)
        throw std::runtime_error("cannot read " + path);
    bench::SliceModel m;
    m.xyz.reserve(mesh.vertices.size() * 3);
    for (const qxmesh::Vector3& v : mesh.vertices)
        m.vertex(v.x, v.y, v.z);
    // Vertices were appended in the mesh's order, so the indices can be copied unchanged and index
    // k still names vertex k.
    m.indices = mesh.indices;
    return m;
}

// Centred on the plate's middle (x = y = 0), standing on z = 0, and no larger
// than kLargestSide in any direction.
void placeOnPlate(bench::SliceModel& m) {
    // Bounds per axis, chosen by index modulo 3 since xyz holds x, y and z in turn.
    float lo[3] = {FLT_MAX, FLT_MAX, FLT_MAX}, hi[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    for (size_t i = 0; i < m.xyz.size(); ++i) {
        lo[i % 3] = std::min(lo[i % 3], m.xyz[i]);
        hi[i % 3] = std::max(hi[i % 3], m.xyz[i]);
    }
    const float largest = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
    // Only ever shrinks: a part 300 mm long gets scale 0.5, while the 54 mm sponge keeps scale 1.
    const float scale = largest > kLargestSide ? kLargestSide / largest : 1.0f;
    // x and y are centred on the box middle but z is shifted by its lowest value, so a part
    // spanning z 10 to 70 ends up standing on 0 to 60 before scaling.
    const float centre[3] = {(lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, lo[2]};
    for (size_t i = 0; i < m.xyz.size(); ++i)
        m.xyz[i] = (m.xyz[i] - centre[i % 3]) * scale;
}

std::shared_ptr<qxmesh::Mesh> meshOf(const bench::SliceModel& model) {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    // The test i + 2 < size stops at the last whole triple, so a trailing partial coordinate is
    // dropped.
    for (size_t i = 0; i + 2 < model.xyz.size(); i += 3)
        mesh->vertices.emplace_back(model.xyz[i], model.xyz[i + 1], model.xyz[i + 2]);
    mesh->indices = model.indices;
    // Face normals are computed from each triangle's winding, so the outward winding of the
    // generated models carries into both written files.
    qxmesh::Mesh::computeFaceNormals(mesh->normals, mesh->vertices, mesh->indices);
    return mesh;
}

// The job record the slicing window makes for the profile on the machine.
engine::SliceProfile standardJob(const QString& tempDir) {
    const DatMachine& machine = DataMgr::machine(kVk240);
    // solutions is looked up by nozzle diameter 0.4, and findProfile picks the PLA set for 1.75 mm
    // filament; a null result ends the run.
    const DatProfile* pla = machine.solutions.at(0.4f).findProfile(kPla, 1.75f);
    if (!pla)
        throw std::runtime_error("no PLA profiles for the 0.4 mm nozzle");
    const SliceProfile* standard = nullptr;
    // If several named profiles are called Standard, the loop keeps the last one it meets.
    for (const DatNamedProfile& named : pla->profiles) {
        if (named.first == QLatin1String("Standard"))
            standard = &named.second;
    }
    if (!standard)
        throw std::runtime_error("no Standard profile");
    // The scene uses the right extruder with the model on it, and the material choice puts PLA in
    // slot 0; both feed the builder steps below.
    SliceSceneFacts scene;
    scene.usedRight = scene.modelRight = true;
    SliceMaterialChoice materials;
    materials.materialId[0] = kPla;
    engine::SliceProfile e = EngineProfileBuilder::emptyProfile();
    QString reason;
    // Only this base step reports failure, through reason; the platform, material, prime tower and
    // conversion steps then fill in the rest in this order.
    if (!EngineProfileBuilder::getBaseProfile(e, machine, 0, PathMgr::instance()->engineDir,
                                              tempDir, &reason))
        throw std::runtime_error("base settings: " + reason.toStdString());
    EngineProfileBuilder::getPlatformProfile(e, *standard, machine, scene);
    EngineProfileBuilder::getMaterialProfile(e, materials);
    EngineProfileBuilder::getPrimeTowerProfile(e, scene);
    EngineProfileBuilder::convertProfile(*standard, e, machine, scene);
    // A default path only; main sets a settings file per model before each first run.
    e.configFile = tempDir + QStringLiteral("/settings.cfg");
    return e;
}

// %g keeps numbers short, so 0.2 prints as 0.2 and 100 as 100 with no trailing zeros.
std::string num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// PrusaSlicer's options closest to the job's settings block.
std::vector<std::string> prusaOptions(const qxslicer::slicer_config_t& c) {
    // Each speed is baseSpeed times the ratio, capped by the limit: baseSpeed 100, ratio 0.5 and
    // limit 40 give 40.
    const auto speed = [&](double ratio, double most) {
        return num(std::min(c.baseSpeed * ratio, most));
    };
    static const char* const patterns[] = {"rectilinear", "triangles", "grid", "stars", "cubic"};
    // The shape index is clamped to the table, so -1 gives rectilinear and 7 gives cubic.
    const char* pattern = patterns[std::clamp(c.infill.shape, 0, 4)];
    // Plate size as XxY, reused as the far corner of --bed-shape: a 220 by 220 plate gives
    // 0x0,220x0,220x220,0x220 and --center 110,110.
    const std::string size = num(c.platform.sizeX) + "x" + num(c.platform.sizeY);
    return {"--layer-height",
            num(c.layerHeight),
            "--first-layer-height",
            num(c.firstLayerHeight),
            "--nozzle-diameter",
            "0.4",
            "--extrusion-width",
            num(c.pathWidth),
            "--first-layer-extrusion-width",
            num(c.pathWidth),
            "--filament-diameter",
            num(c.filamentDiameter0),
            "--perimeters",
            std::to_string(c.shell.count),
            "--top-solid-layers",
            std::to_string(c.infill.topSolidCnt),
            "--bottom-solid-layers",
            std::to_string(c.infill.bottomSolidCnt),
            "--fill-density",
            num(c.infill.density * 100) + "%",
            "--fill-pattern",
            pattern,
            "--top-fill-pattern",
            "monotonic",
            "--bottom-fill-pattern",
            "monotonic",
            "--external-perimeter-speed",
            speed(c.shell.outerSpeedRatio, c.shell.outerMaxSpeed),
            "--perimeter-speed",
            speed(c.shell.visibleInnerSpeedRatio, c.shell.visibleInnerMaxSpeed),
            "--infill-speed",
            speed(c.infill.sparseSpeedRatio, c.baseSpeed),
            "--solid-infill-speed",
            speed(c.infill.solidSpeedRatio, c.infill.topMaxSpeed),
            "--top-solid-infill-speed",
            speed(c.infill.solidSpeedRatio, c.infill.topMaxSpeed),
            "--travel-speed",
            std::to_string(c.travelSpeed),
            "--first-layer-speed",
            std::to_string(c.speed.firstLayerMax),
            "--max-volumetric-speed",
            num(c.maxVolumeSpeed),
            "--extrusion-multiplier",
            num(c.extrusionRatio),
            "--temperature",
            std::to_string(c.rightTemp),
            "--bed-temperature",
            std::to_string(c.platTemp),
            "--retract-length",
            num(c.retract.lengthT0),
            "--skirts",
            "1",
            "--brim-width",
            "0",
            "--gcode-flavor",
            "marlin2",
            "--bed-shape",
            "0x0," + num(c.platform.sizeX) + "x0," + size + ",0x" + num(c.platform.sizeY),
            "--center",
            num(c.platform.sizeX / 2) + "," + num(c.platform.sizeY / 2)};
}

// Runs the command with its output out of the way; the wall time, or -1
// when it failed.
double timed(const std::vector<std::string>& args) {
    // argv points into the strings of args, so args must outlive the call; execvp needs the
    // closing null.
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Flushed before forking, since freopen in the child would otherwise write the inherited
    // buffer a second time.
    std::fflush(stdout);
    // The clock starts before fork, so process creation and exec are part of the measured time.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execvp(argv[0], argv.data());
        // _exit leaves the parent's buffers and exit handlers alone when exec fails, and 127 then
        // reads as a failure.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A death by signal or any nonzero exit status gives -1, which the caller takes as a failed
    // row.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

struct Printed {
    double filament = 0; // mm
    double minutes = 0;
};

// Our job: the filament pushed and the application's own time estimate.
Printed ourPrint(const std::string& path) {
    Printed p;
    std::ifstream in(path);
    std::string line;
    double e = 0;
    while (std::getline(in, line)) {
        // Each rise of the absolute E on a G0 or G1 adds to the total, falls only move the
        // reference and G92 resets it: E5, E4.2, E5 adds 5 and then 0.8.
        const bool move = line.rfind("G1 ", 0) == 0 || line.rfind("G0 ", 0) == 0;
        const bool reset = line.rfind("G92 ", 0) == 0;
        const size_t at = line.find(" E");
        // A ';' before " E" puts the E inside a comment; with no ';' find returns npos, which is
        // never below at, so the line is kept.
        if ((!move && !reset) || at == std::string::npos || line.find(';') < at)
            continue;
        const double value = std::strtod(line.c_str() + at + 2, nullptr);
        if (move && value > e)
            p.filament += value - e;
        e = value;
    }
    graph::GcodeParser parser;
    std::vector<graph::LayerCommand> layers;
    // Minutes come from the application's G-code reader and time model at default parameters, and
    // stay 0 when loading fails.
    if (parser.loadGcode(path, layers, nullptr, nullptr))
        p.minutes = graph::GcodeConsume(layers, graph::GTimeParam()).getTimeConsume();
    return p;
}

// PrusaSlicer's job: what its closing comments state.
Printed prusaPrint(const std::string& path) {
    Printed p;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("; filament used [mm] = ", 0) == 0)
            p.filament = std::strtod(line.c_str() + 23, nullptr);
        const std::string time = "; estimated printing time (normal mode) = ";
        if (line.rfind(time, 0) == 0) {
            double minutes = 0, value = 0;
            // Reads each number and its unit letter, skipping characters that start no number: "1d
            // 2h 3m 4s" gives 1440 + 120 + 3 + 4/60, about 1563.07 minutes; any letter but d, h or
            // m counts as seconds.
            for (const char* s = line.c_str() + time.size(); *s;) {
                char* end = nullptr;
                value = std::strtod(s, &end);
                if (end == s) {
                    ++s;
                    continue;
                }
                const char unit = *end;
                minutes += unit == 'd'   ? value * 1440
                           : unit == 'h' ? value * 60
                           : unit == 'm' ? value
                                         : value / 60;
                // Steps past the unit letter, or stops at the end of the line when a number came
                // last.
                s = *end ? end + 1 : end;
            }
            p.minutes = minutes;
        }
    }
    return p;
}

// One-minute load average, or -1 when the system cannot report it.
double loadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

} // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a QX_APP_DIR already in the environment; the compiled-in folder is only
    // the default.
    setenv("QX_APP_DIR", QX_APP_DIR, 0);
    QCoreApplication app(argc, argv);
    std::vector<std::string> wanted(argv + 1, argv + argc);
    std::string program = QX_APP_DIR "/engine/qxslicer.exe";
    std::string keep, baseline;
    int rounds = 5;
    // Options are taken out in pairs and the rest are model names; a last argument is never read
    // as an option, so it stays as a name.
    for (size_t i = 0; i + 1 < wanted.size();) {
        if (wanted[i] == "--rounds" || wanted[i] == "--program" || wanted[i] == "--keep" ||
            wanted[i] == "--baseline") {
            if (wanted[i] == "--rounds")
                rounds = std::max(1, std::atoi(wanted[i + 1].c_str()));
            if (wanted[i] == "--program")
                program = wanted[i + 1];
            if (wanted[i] == "--baseline")
                baseline = wanted[i + 1];
            if (wanted[i] == "--keep")
                keep = wanted[i + 1];
            // i is not advanced after the erase, so whatever has moved into place i is checked
            // next.
            wanted.erase(wanted.begin() + long(i), wanted.begin() + long(i) + 2);
        } else {
            ++i;
        }
    }
    const std::vector<ModelSpec> specs = {
        {"bearing", nullptr, "bearing.stl"},
        {"head", nullptr, "head.stl"},
        {"motor", nullptr, "motor.stl"},
        {"propeller", nullptr, "propeller.stl"},
        {"sh1", nullptr, "sh1.stl"},
        {"video-part", nullptr, "video_part.stl"},
        {"tr12j", nullptr, "TR12J_OCC64K.stl"},
        {"sponge", bench::sponge, ""},
        {"blob", [] { return bench::blob(200, 200, 0); }, ""},
        {"tube", bench::tube, ""},
    };
    // Without --keep the files go to a folder named after the process id and are removed at the
    // end; with it they stay.
    const std::string dir = keep.empty() ? "/tmp/qxslice-peer-" + std::to_string(::getpid()) : keep;
    if (std::system(("mkdir -p " + dir).c_str()) != 0)
        return 1;
    const QString qdir = QString::fromStdString(dir);

    // One model's runs: ours, prusa and base hold each command's argv, the time vectors get one
    // wall time per round, and failed stops the row.
    struct Row {
        std::string name;
        size_t faces = 0;
        std::vector<std::string> ours, prusa, base;
        std::vector<double> ourTimes, prusaTimes, baseTimes;
        Printed ourPrinted, prusaPrinted;
        bool failed = false;
    };
    std::vector<Row> rows;
    engine::SliceProfile job;
    try {
        // A missing profile or failed base settings ends the run before any model is written.
        job = standardJob(qdir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "SlicePeerBench: %s\n", e.what());
        return 1;
    }
    job.program = QString::fromStdString(program);
    // The options are derived once from the job's settings block and printed, so the pairing can
    // be checked.
    const std::vector<std::string> peer = prusaOptions(job.config);
    std::printf("PrusaSlicer:");
    for (const std::string& o : peer)
        std::printf(" %s", o.c_str());
    std::printf("\n");

    for (const ModelSpec& spec : specs) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), spec.name) == wanted.end())
            continue;
        Row row;
        row.name = spec.name;
        // Placement happens before writing, so both slicers get the same scaled, centred
        // triangles: QXM for ours, STL for PrusaSlicer.
        bench::SliceModel model = spec.make ? spec.make() : readStl(kOcctModels + spec.file);
        placeOnPlate(model);
        row.faces = model.indices.size() / 3;
        const auto mesh = meshOf(model);
        const std::string qxm = dir + "/" + spec.name + ".qxm";
        const std::string stl = dir + "/" + spec.name + ".stl";
        if (qxmesh::QXMParser().save(qxm, {{mesh, qxmesh::Matrix4::identity}}, nullptr, nullptr) !=
                0 ||
            qxmesh::STLParser().saveMesh(stl, {{mesh, qxmesh::Matrix4::identity}}, true, nullptr) !=
                0) {
            std::fprintf(stderr, "cannot write %s\n", qxm.c_str());
            return 1;
        }
        // The parameter and settings files as the window writes them, in a
        // first run that also warms the caches.
        const QString ourOut = qdir + "/" + QString::fromStdString(spec.name) + ".gcode";
        const QString params = qdir + "/" + QString::fromStdString(spec.name) + ".txt";
        engine::QXModel part;
        part.path = QString::fromStdString(qxm);
        {
            bench::QuietStdout quiet;
            engine::QXCaller caller;
            job.configFile = qdir + "/" + QString::fromStdString(spec.name) + ".cfg";
            // A start error or an abnormal exit marks the row failed; wait still runs so the child
            // has ended before the timed rounds.
            if (caller.start(ourOut, params, {part}, job, 1) != 0)
                row.failed = true;
            caller.wait();
            row.failed = row.failed || !caller.isNormalExit();
        }
        // The timed runs pass only the parameter file written above, and the baseline gets the
        // same file, so both builds slice the same job.
        row.ours = {program, params.toStdString()};
        if (!baseline.empty())
            row.base = {baseline, params.toStdString()};
        row.prusa = {"prusa-slicer", "--export-gcode"};
        row.prusa.insert(row.prusa.end(), peer.begin(), peer.end());
        // PrusaSlicer writes name.prusa.gcode beside ours, which prusaPrint reads after the
        // rounds.
        row.prusa.insert(row.prusa.end(), {"-o", dir + "/" + spec.name + ".prusa.gcode", stl});
        if (row.failed)
            std::printf("%-11s failed to slice\n", spec.name.c_str());
        rows.push_back(std::move(row));
    }

    // Model by model, each row printed when its rounds are done.
    const double loadBefore = loadAverage();
    std::printf("%-11s %8s %9s %9s %7s %11s %11s %9s %9s%s\n", "model", "faces", "ours s",
                "prusa s", "ratio", "ours mm", "prusa mm", "ours min", "prusa min",
                baseline.empty() ? "" : "    base s base ratio");
    double logSum = 0, baseLogSum = 0;
    int counted = 0;
    for (Row& row : rows) {
        struct Runner {
            const std::vector<std::string>* command;
            std::vector<double>* times;
        };
        std::vector<Runner> runners = {{&row.ours, &row.ourTimes}, {&row.prusa, &row.prusaTimes}};
        if (!row.base.empty())
            runners.push_back({&row.base, &row.baseTimes});
        for (int r = 0; r < rounds && !row.failed; ++r) {
            for (size_t k = 0; k < runners.size() && !row.failed; ++k) {
                // Starting at the round number turns the order: with three runners, round 0 runs
                // ours, prusa, base and round 1 runs prusa, base, ours.
                const Runner& run = runners[(k + size_t(r)) % runners.size()];
                const double seconds = timed(*run.command);
                // The first failing run stops the row's remaining runs; its -1 is stored, but the
                // row is then skipped before any median is taken.
                row.failed = seconds < 0;
                run.times->push_back(seconds);
            }
        }
        if (row.failed) {
            std::printf("%-11s failed to slice\n", row.name.c_str());
            continue;
        }
        // The G-code read back is what the last run of each slicer wrote, since every run
        // overwrites the same file.
        const double ours = bench::median(row.ourTimes), prusa = bench::median(row.prusaTimes);
        row.ourPrinted = ourPrint(dir + "/" + row.name + ".gcode");
        row.prusaPrinted = prusaPrint(dir + "/" + row.name + ".prusa.gcode");
        // Above 1 means ours took longer; the logs are summed so the mean below is geometric, and
        // ratios 2 and 0.5 average to 1.
        const double ratio = ours / prusa;
        logSum += std::log(ratio);
        ++counted;
        std::printf("%-11s %8zu %9.2f %9.2f %7.3f %11.0f %11.0f %9.1f %9.1f", row.name.c_str(),
                    row.faces, ours, prusa, ratio, row.ourPrinted.filament,
                    row.prusaPrinted.filament, row.ourPrinted.minutes, row.prusaPrinted.minutes);
        if (!baseline.empty()) {
            const double base = bench::median(row.baseTimes);
            // The baseline is also divided by PrusaSlicer's median, so its mean shares a
            // denominator with ours.
            baseLogSum += std::log(base / prusa);
            std::printf(" %9.2f %10.3f", base, base / prusa);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    const double loadAfter = loadAverage();
    // Failed rows never reach counted, so the mean covers only models that sliced in every round.
    if (counted)
        std::printf("geometric mean of the ratios over %d models: %.3f (median of %d rounds; "
                    "load average %.2f before, %.2f after)\n",
                    counted, std::exp(logSum / counted), rounds, loadBefore, loadAfter);
    if (counted && !baseline.empty())
        std::printf("the baseline's geometric mean: %.3f\n", std::exp(baseLogSum / counted));
    if (keep.empty())
        std::system(("rm -rf " + dir).c_str());
    // Exits 1 when no model completed, including when the names given match none.
    return counted ? 0 : 1;
}
