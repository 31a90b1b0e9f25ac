// What the slicer program makes of models users print: a Menger sponge, an
// organic blob, a thin-walled tube, the blob with a hundred holes and the blob
// at a million faces, each sliced by qxslicer.exe at the settings' defaults on
// a 220 mm machine. Per model it prints the wall time, the layers, the
// filament, the retractions and the estimated print time read back by the
// application's own G-code reader. Run on an optimised build:
//   build/<dir>/bench/SliceQualityBench [--program <qxslicer.exe>] [model ...]
// (--program times another build of the program on the same models).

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

const double kPi = 3.14159265358979323846;

struct Model {
    std::vector<float> xyz;
    std::vector<uint32_t> indices;

    uint32_t vertex(double x, double y, double z) {
        xyz.insert(xyz.end(), {float(x), float(y), float(z)});
        return uint32_t(xyz.size() / 3 - 1);
    }
    void face(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
};

// A Menger sponge of level 3, 54 mm across: only the sides of filled cells
// that face an empty one, so no face lies inside.
Model sponge() {
    const int n = 27;
    const double cell = 2.0;
    const auto filled = [&](int x, int y, int z) {
        if (x < 0 || y < 0 || z < 0 || x >= n || y >= n || z >= n)
            return false;
        for (; x || y || z; x /= 3, y /= 3, z /= 3) {
            if ((x % 3 == 1) + (y % 3 == 1) + (z % 3 == 1) >= 2)
                return false;
        }
        return true;
    };
    Model m;
    const int dirs[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int x = 0; x < n; ++x)
        for (int y = 0; y < n; ++y)
            for (int z = 0; z < n; ++z) {
                if (!filled(x, y, z))
                    continue;
                for (const auto& d : dirs) {
                    if (filled(x + d[0], y + d[1], z + d[2]))
                        continue;
                    // The side's corners, counter-clockwise seen from outside.
                    const int axis = d[0] ? 0 : d[1] ? 1 : 2;
                    const int sign = d[0] + d[1] + d[2];
                    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                    uint32_t c[4];
                    for (int k = 0; k < 4; ++k) {
                        int p[3] = {x, y, z};
                        p[axis] += sign > 0 ? 1 : 0;
                        p[u] += (k == 1 || k == 2) ? 1 : 0;
                        p[v] += (k >= 2) ? 1 : 0;
                        c[k] =
                            m.vertex((p[0] - n / 2.0) * cell, (p[1] - n / 2.0) * cell, p[2] * cell);
                    }
                    if (sign > 0) {
                        m.face(c[0], c[1], c[2]);
                        m.face(c[0], c[2], c[3]);
                    } else {
                        m.face(c[0], c[2], c[1]);
                        m.face(c[0], c[3], c[2]);
                    }
                }
            }
    return m;
}

// A closed surface of revolution-like grid: `radius(theta, phi)` around the
// point (0, 0, lift), `rings` from pole to pole and `sides` around.
Model blob(int rings, int sides, int holes) {
    Model m;
    const double lift = 30.0;
    const auto at = [&](int i, int j) {
        const double theta = kPi * i / rings, phi = 2 * kPi * j / sides;
        const double sinTheta = (i == 0 || i == rings) ? 0.0 : std::sin(theta); // poles exact
        // Bumps that vanish at the poles, so each pole is one point.
        const double r = 25.0 * (1.0 + sinTheta * (0.15 * std::sin(3 * theta) * std::sin(4 * phi) +
                                                   0.05 * std::sin(9 * phi + 2 * theta)));
        return m.vertex(r * sinTheta * std::cos(phi), r * sinTheta * std::sin(phi),
                        lift - 1.2 * r * std::cos(theta));
    };
    std::vector<uint32_t> grid;
    grid.reserve(size_t(rings + 1) * sides);
    for (int i = 0; i <= rings; ++i)
        for (int j = 0; j < sides; ++j)
            grid.push_back(at(i, j));
    const auto g = [&](int i, int j) { return grid[size_t(i) * sides + size_t(j % sides)]; };
    // Holes: single quads spread over the middle rings, none next to another.
    const int candidates = (rings / 4) * (sides / 2);
    const int step = holes ? std::max(1, candidates / holes) : 0;
    int candidate = 0, made = 0;
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < sides; ++j) {
            const bool middle =
                i >= rings / 4 && i < rings / 4 + rings / 2 && i % 2 == 0 && j % 2 == 0;
            if (holes && middle && candidate++ % step == 0 && made < holes) {
                ++made;
                continue;
            }
            if (i > 0)
                m.face(g(i, j), g(i + 1, j), g(i, j + 1));
            if (i < rings - 1)
                m.face(g(i, j + 1), g(i + 1, j), g(i + 1, j + 1));
        }
    return m;
}

// A tube 40 mm high and 40 mm across with a wall of 1.2 mm.
Model tube() {
    Model m;
    const int sides = 256;
    const double outer = 20.0, inner = 18.8, height = 40.0;
    std::vector<uint32_t> ring[4]; // outer bottom, outer top, inner bottom, inner top
    for (int j = 0; j < sides; ++j) {
        const double a = 2 * kPi * j / sides;
        ring[0].push_back(m.vertex(outer * std::cos(a), outer * std::sin(a), 0));
        ring[1].push_back(m.vertex(outer * std::cos(a), outer * std::sin(a), height));
        ring[2].push_back(m.vertex(inner * std::cos(a), inner * std::sin(a), 0));
        ring[3].push_back(m.vertex(inner * std::cos(a), inner * std::sin(a), height));
    }
    for (int j = 0; j < sides; ++j) {
        const int k = (j + 1) % sides;
        m.face(ring[0][j], ring[0][k], ring[1][k]); // outside, facing out
        m.face(ring[0][j], ring[1][k], ring[1][j]);
        m.face(ring[2][j], ring[3][k], ring[2][k]); // inside, facing the axis
        m.face(ring[2][j], ring[3][j], ring[3][k]);
        m.face(ring[1][j], ring[1][k], ring[3][k]); // top
        m.face(ring[1][j], ring[3][k], ring[3][j]);
        m.face(ring[0][j], ring[2][k], ring[0][k]); // bottom
        m.face(ring[0][j], ring[2][j], ring[2][k]);
    }
    return m;
}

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
    if (wanted.size() >= 2 && wanted[0] == "--program") {
        program = wanted[1];
        wanted.erase(wanted.begin(), wanted.begin() + 2);
    }
    const std::string dir = "/tmp/qxslice-quality-" + std::to_string(::getpid());
    if (std::system(("mkdir -p " + dir).c_str()) != 0)
        return 1;
    qxslicer::slicer_config_t cfg;
    qxslicer::ConfigParser parser;
    parser.set_default(cfg);
    cfg.platform.sizeX = cfg.platform.sizeY = cfg.platform.sizeZ = 220;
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
