// What looking a 3MF package over before lib3mf reads it costs an ordinary
// file, and how fast a component bomb is refused. Writes a 3MF of a torus of
// a million faces through the program's own writer, then prints the median
// time of the look alone and of the whole load (look included), and the time
// to refuse a 4 KB file of 10^10 placements. Needs an OpenGL context for the
// loaded models; run on an optimised build under Xvfb:
//   xvfb-run -a build/<dir>/bench/ThreeMfCheckBench [runs]

#include "bench/BenchSupport.h"
#include "graph/src/MeshModel.h"
#include "graph/src/_3mfPackage.h"
#include "graph/src/_3mfParser.h"
#include "graph/tests/ThreeMfFixtures.h"
#include "qxmesh/src/Mesh.h"

#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::shared_ptr<qxmesh::Mesh> torus(int rings, int sides) {
    std::vector<float> xyz;
    bench::appendTorusVertices(xyz, rings, sides, 40.0f, 10.0f);
    auto mesh = std::make_shared<qxmesh::Mesh>();
    for (size_t i = 0; i + 2 < xyz.size(); i += 3) {
        mesh->vertices.emplace_back(xyz[i], xyz[i + 1], xyz[i + 2]);
    }
    bench::appendTorusFaces(mesh->indices, rings, sides);
    return mesh;
}

// Ten objects of ten components each over a tetrahedron: 10^10 placements.
bool writeBomb(const std::string& path) {
    std::string resources = threemf::tetrahedron(1);
    for (int id = 2; id <= 11; ++id) {
        resources += "<object id=\"" + std::to_string(id) + "\" type=\"model\"><components>";
        for (int k = 0; k < 10; ++k) {
            resources += "<component objectid=\"" + std::to_string(id - 1) + "\"/>";
        }
        resources += "</components></object>";
    }
    return threemf::write(path, resources, "<item objectid=\"11\"/>");
}

template <typename F>
double seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QGuiApplication app(argc, argv);
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        std::fprintf(stderr, "no OpenGL context (run under xvfb-run)\n");
        return 1;
    }
    const std::string stem = "/tmp/qx-3mf-bench-" + std::to_string(::getpid());
    const QString model = QString::fromStdString(stem + "-torus.3mf");
    const QString bomb = QString::fromStdString(stem + "-bomb.3mf");
    const auto mesh = torus(1000, 500);
    if (graph::_3mfParser().saveModels({{mesh, qxmesh::Matrix4::identity}}, model) != 0 ||
        !writeBomb(bomb.toStdString())) {
        std::fprintf(stderr, "could not write the files\n");
        return 1;
    }
    std::vector<double> look, load, refuse;
    for (int run = 0; run < runs; ++run) {
        look.push_back(seconds([&] {
            graph::_3mfPackage().inspect(model, graph::_3mfParser::kMaxPlacements,
                                         graph::_3mfParser::kMaxNesting);
        }));
        load.push_back(seconds([&] {
            std::vector<std::shared_ptr<graph::MeshModel>> models;
            bench::QuietStdout quiet;
            graph::_3mfParser().loadModels(models, model);
        }));
        refuse.push_back(seconds([&] {
            std::vector<std::shared_ptr<graph::MeshModel>> models;
            bench::QuietStdout quiet;
            graph::_3mfParser().loadModels(models, bomb);
        }));
    }
    std::printf("3MF of %zu faces, %.1f MB: look alone median %.1f ms, whole load median %.1f ms "
                "(the look is %.1f %%)\n",
                mesh->indices.size() / 3, static_cast<double>(QFile(model).size()) / (1 << 20),
                median(look) * 1e3, median(load) * 1e3, 100.0 * median(look) / median(load));
    std::printf("3MF of 10^10 placements, %lld bytes: refused in median %.2f ms\n",
                static_cast<long long>(QFile(bomb).size()), median(refuse) * 1e3);
    QFile::remove(model);
    QFile::remove(bomb);
    return 0;
}
