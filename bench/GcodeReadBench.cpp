// Reads a generated 100 MiB G-code job (two extruders, structure and layer
// comments, some three million lines) and estimates its print time and
// filament; prints MB/s and the process's peak memory against the file size.
// With --unmarked the job has no layer comments, so it is one run that the
// splitter cuts into layers and the estimate plans as a whole. With
// --relative the same job is written with relative extrusion (M83), as many
// other slicers write it; its filament and time must match the absolute job's.
// With --preview it reads the job once and builds the preview model's layers
// (the OpenGL 3.3 kind, whose buffers are made only when drawn), and tells
// the process's peak memory against the file size.
// Run on an optimised build:
//   build/release/bench/GcodeReadBench [--unmarked] [--relative] [--preview]
//
// The whole figure is the read followed by the estimate and the split side
// by side, as the preview model does them; an unmarked job is one run, which
// the estimate plans in pieces on several cores, a marked one is estimated
// run by run on several cores.
//
// It also tells how much the estimate's fresh planner per path run leaves
// out, against one planner per extruder carried through the whole job.

#include "bench/BenchSupport.h"
#include "gcode/src/GcodeConsume.h"
#include "gcode/src/GcodeParser.h"
#include "gcode/src/SplitGcodeCmdLayer.h"
#include "gcode/src/TimeConsume.h"
#include "graph/src/GcodeModel.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <future>
#include <string>
#include <vector>

namespace {

const long long kTargetBytes = 100LL << 20;

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Paths as a slicer writes them: per layer a few shells and an infill
// pattern, each entered by a travel with retraction; the extruder changes
// every ten layers. Written line by line, never held in memory.
long long writeJob(const std::string& path, bool marked, bool relative) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return -1;
    std::vector<char> buffer(1 << 20);
    std::setvbuf(out, buffer.data(), _IOFBF, buffer.size());
    long long bytes = 0;
    auto put = [&](const char* format, auto... values) {
        bytes += std::fprintf(out, format, values...);
    };
    put(";gcode_flavor:kestrovane\n;machine_type:K2\n;layer_height:0.2\n;fill_density:20\n"
        ";filament_diameter0:1.75\n;filament_diameter1:1.75\n;right_extruder_material:PLA\n"
        ";left_extruder_material:PVA\nM118 X100 Y100 Z150\nM104 S210 T0\nM140 S60\nG28\n"
        "G92 E0\n");
    if (relative)
        put("M83\n");
    const char* structures[] = {"shell-outer", "shell-inner", "infill-sparse", "infill-solid",
                                "tree-support"};
    double e[2] = {0, 0};
    int tool = 0;
    // The filament position, written as is or as the step from the last one.
    double written[2] = {0, 0};
    auto putE = [&](const char* format, auto... values) {
        const int t = tool;
        put(format, values..., relative ? e[t] - written[t] : e[t]);
        written[t] = e[t];
    };
    for (int layer = 0; bytes < kTargetBytes; ++layer) {
        const float z = 0.2f * float(layer + 1);
        if (marked)
            put(";layer:0.2\n");
        if (layer % 10 == 0 && layer > 0) {
            tool = 1 - tool;
            put("M108 T%d\n", tool);
        }
        for (int p = 0; p < 40; ++p) {
            const int kind = p < 12 ? p / 6 : 2 + p % 3;
            if (marked)
                put(";structure:%s\n", structures[kind]);
            const double cx = 100.0 + 30.0 * std::cos(p * 0.7), cy = 100.0 + 30.0 * std::sin(p);
            const double r = 5.0 + (p % 7) * 3.0;
            put("G0 F9000 X%.3f Y%.3f Z%.2f\n", cx + r, cy, z);
            e[tool] += 1.0;
            putE("G1 F1800 E%.5f\n");
            put("G1 F%d\n", kind < 2 ? 1800 : 3600);
            double x = cx + r, y = cy;
            for (int s = 1; s <= 150; ++s) {
                const double a = 2.0 * M_PI * s / 150.0;
                const double nx = cx + r * std::cos(a), ny = cy + r * std::sin(a);
                e[tool] += std::hypot(nx - x, ny - y) * 0.0332;
                x = nx;
                y = ny;
                putE("G1 X%.3f Y%.3f E%.5f\n", x, y);
            }
            e[tool] -= 1.0;
            putE("G1 F1800 E%.5f\n");
        }
    }
    put("M104 S0\nM140 S0\nM84\n");
    std::fclose(out);
    return bytes;
}

// The job's time with one planner per extruder through every run, in seconds.
double continuousSeconds(const std::vector<graph::LayerCommand>& layers) {
    graph::TimeConsume planners[2] = {graph::TimeConsume(graph::GTimeParam()),
                                      graph::TimeConsume(graph::GTimeParam())};
    for (const graph::LayerCommand& layer : layers) {
        for (const graph::PathCommand& run : layer) {
            for (const graph::GcodeCommand& command : run.commands) {
                if (!command.isG1())
                    continue;
                const graph::G1Command move = command.g1();
                if (move.e >= 0.0)
                    planners[move.extruder == 2 ? 1 : 0].plan(move);
            }
        }
    }
    return double(planners[0].calculate()) + double(planners[1].calculate());
}

// Reads the job and builds the preview model's layers as a load does.
int previewMemory(const std::string& path, long long bytes, double startMiB) {
    std::vector<graph::LayerCommand> layers;
    graph::GcodeParser parser;
    auto start = std::chrono::steady_clock::now();
    if (!parser.loadGcode(path, layers, nullptr, nullptr)) {
        std::printf("load failed\n");
        return 1;
    }
    const double read = seconds(start);
    const double readMiB = bench::peakMegabytes();
    start = std::chrono::steady_clock::now();
    graph::GcodeModel model(path);
    model.setRenderer(graph::GcodeLayer::R_BUFFER_3_3);
    model.setCommands(layers, graph::GTimeParam(), true, 0.0f, 0.0f, 0.0f);
    const double build = seconds(start);
    std::remove(path.c_str());
    const double peak = bench::peakMegabytes();
    const double mib = double(bytes) / 1048576.0;
    std::printf("job: %.1f MB, %d preview layers; read %.3f s, layers and estimate %.3f s\n",
                double(bytes) / 1e6, model.layerCount(), read, build);
    std::printf("peak after reading: %.0f MiB, %.2f x the file size\n", readMiB, readMiB / mib);
    std::printf("peak with the preview's layers: %.0f MiB (%.0f MiB before reading), %.2f x the "
                "file size\n",
                peak, startMiB, peak / mib);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bool marked = true, relative = false, preview = false;
    for (int i = 1; i < argc; ++i) {
        marked = marked && std::strcmp(argv[i], "--unmarked") != 0;
        relative = relative || std::strcmp(argv[i], "--relative") == 0;
        preview = preview || std::strcmp(argv[i], "--preview") == 0;
    }
    const std::string path = "/tmp/graph-gcode-bench-" + std::to_string(::getpid()) + ".gcode";
    const long long bytes = writeJob(path, marked, relative);
    if (bytes <= 0) {
        std::printf("cannot write %s\n", path.c_str());
        return 1;
    }
    const double megabytes = double(bytes) / 1e6;
    const double startMiB = bench::peakMegabytes();
    if (preview)
        return previewMemory(path, bytes, startMiB);

    double bestRead = 1e9, bestEstimate = 1e9, bestSplit = 0, bestWhole = 1e9;
    size_t lines = 0, layerCount = 0, runCount = 0;
    float minutes = 0, filament[2] = {0, 0};
    double continuous = 0;
    for (int round = 0; round < 3; ++round) {
        std::vector<graph::LayerCommand> layers;
        graph::GcodeParser parser;
        auto start = std::chrono::steady_clock::now();
        if (!parser.loadGcode(path, layers, nullptr, nullptr)) {
            std::printf("load failed\n");
            return 1;
        }
        const double read = seconds(start);
        bestRead = std::min(bestRead, read);

        // The estimate and the split side by side, as the preview model does.
        start = std::chrono::steady_clock::now();
        std::vector<graph::LayerCommand> split;
        auto estimate = std::async(std::launch::async, [&] {
            return graph::GcodeConsume(layers, graph::GTimeParam()).getTimeConsume();
        });
        if (!marked)
            graph::SplitGcodeCmdLayer().splitCmds(layers[0][0].commands, split);
        const float sideBySide = estimate.get();
        bestWhole = std::min(bestWhole, read + seconds(start));
        layerCount = marked ? layers.size() : split.size();
        split.clear();

        // Each alone.
        start = std::chrono::steady_clock::now();
        const graph::GcodeConsume consume(layers, graph::GTimeParam());
        bestEstimate = std::min(bestEstimate, seconds(start));
        if (consume.getTimeConsume() != sideBySide) {
            std::printf("the estimate differs between runs\n");
            return 1;
        }
        if (!marked) {
            start = std::chrono::steady_clock::now();
            graph::SplitGcodeCmdLayer().splitCmds(layers[0][0].commands, split);
            bestSplit = round == 0 ? seconds(start) : std::min(bestSplit, seconds(start));
        }
        runCount = 0;
        lines = 0;
        for (const graph::LayerCommand& layer : layers) {
            runCount += layer.size();
            for (const graph::PathCommand& run : layer)
                lines += run.commands.size();
        }
        minutes = consume.getTimeConsume();
        filament[0] = consume.getExtrusionConsume(2);
        filament[1] = consume.getExtrusionConsume(1);
        if (round == 0)
            continuous = continuousSeconds(layers);
    }
    std::remove(path.c_str());

    const double peak = bench::peakMegabytes();
    std::printf("%s%s job: %.1f MB, %zu lines, %zu layers, %zu path runs\n",
                marked ? "marked" : "unmarked", relative ? ", relative" : "", megabytes, lines,
                layerCount, runCount);
    std::printf("read:      %.3f s  %.0f MB/s\n", bestRead, megabytes / bestRead);
    std::printf("estimate:  %.3f s  (read and estimate %.0f MB/s)\n", bestEstimate,
                megabytes / (bestRead + bestEstimate));
    if (!marked)
        std::printf("split:     %.3f s\n", bestSplit);
    std::printf("whole:     %.3f s  %.0f MB/s (read, then %sestimate side by side)\n", bestWhole,
                megabytes / bestWhole, marked ? "" : "split and ");
    std::printf("peak:      %.0f MiB (%.0f MiB before reading), %.2f x the file size\n", peak,
                startMiB, peak * 1048576.0 / double(bytes));
    std::printf("estimate:  %.2f min, filament %.3f m right, %.3f m left\n", minutes, filament[0],
                filament[1]);
    const double perRun = double(minutes) * 60.0;
    std::printf("planner per run %.1f s, one planner through the job %.1f s: %+.2f %%\n", perRun,
                continuous, (perRun - continuous) / continuous * 100.0);
    return 0;
}
