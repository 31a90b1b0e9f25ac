// What looking a 3MF package over before lib3mf reads it costs an ordinary
// file, and how fast a component bomb is refused. Writes a 3MF of a torus of
// a million faces through the program's own writer, then prints the median
// time of the look alone and of the whole load (look included), and the time
// to refuse a 2 KB file of 10^10 placements. Needs an OpenGL context for the
// loaded models; run on an optimised build under Xvfb:
//   xvfb-run -a build/<dir>/bench/ThreeMfCheckBench [runs]

#include "bench/BenchSupport.h"
#include "graph/src/MeshModel.h"
#include "graph/src/_3mfPackage.h"
#include "graph/src/_3mfParser.h"
#include "qxmesh/src/Mesh.h"

#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::shared_ptr<qxmesh::Mesh> torus(int rings, int sides) {
    auto mesh = std::make_shared<qxmesh::Mesh>();
    for (int i = 0; i < rings; ++i) {
        const float u = 6.2831853f * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j < sides; ++j) {
            const float v = 6.2831853f * static_cast<float>(j) / static_cast<float>(sides);
            const float r = 40.0f + 10.0f * std::cos(v);
            mesh->vertices.emplace_back(r * std::cos(u), r * std::sin(u), 10.0f * std::sin(v));
        }
    }
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < sides; ++j) {
            const auto at = [&](int a, int b) {
                return static_cast<uint32_t>((a % rings) * sides + (b % sides));
            };
            mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1),
                                                       at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    return mesh;
}

// A ZIP of stored entries, as small as a bomb needs.
void put(std::string& out, uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) {
        out += static_cast<char>((v >> (8 * k)) & 0xFF);
    }
}

uint32_t crc32(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

bool writeBomb(const std::string& path) {
    std::string model = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<model unit=\"millimeter\" "
                        "xmlns=\"http://schemas.microsoft.com/3dmanufacturing/core/2015/02\">"
                        "<resources><object id=\"1\" type=\"model\"><mesh><vertices>"
                        "<vertex x=\"0\" y=\"0\" z=\"0\"/><vertex x=\"1\" y=\"0\" z=\"0\"/>"
                        "<vertex x=\"0\" y=\"1\" z=\"0\"/></vertices><triangles>"
                        "<triangle v1=\"0\" v2=\"1\" v3=\"2\"/></triangles></mesh></object>";
    for (int id = 2; id <= 11; ++id) {
        model += "<object id=\"" + std::to_string(id) + "\" type=\"model\"><components>";
        for (int k = 0; k < 10; ++k) {
            model += "<component objectid=\"" + std::to_string(id - 1) + "\"/>";
        }
        model += "</components></object>";
    }
    model += "</resources><build><item objectid=\"11\"/></build></model>";
    const std::string rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Target=\"/3D/3dmodel.model\" Id=\"rel0\" "
        "Type=\"http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel\"/></Relationships>";
    const std::vector<std::pair<std::string, std::string>> entries = {{"_rels/.rels", rels},
                                                                      {"3D/3dmodel.model", model}};
    std::string out, directory;
    for (const auto& [name, data] : entries) {
        const auto offset = static_cast<uint32_t>(out.size());
        std::string common;
        put(common, 20, 2);
        put(common, 0, 2);
        put(common, 0, 2);
        put(common, 0, 2);
        put(common, 33, 2);
        put(common, crc32(data), 4);
        put(common, static_cast<uint32_t>(data.size()), 4);
        put(common, static_cast<uint32_t>(data.size()), 4);
        put(common, static_cast<uint32_t>(name.size()), 2);
        put(common, 0, 2);
        put(out, 0x04034b50, 4);
        out += common + name + data;
        put(directory, 0x02014b50, 4);
        put(directory, 20, 2);
        directory += common;
        put(directory, 0, 4 + 4); // comment, disk, internal attributes
        put(directory, 0, 4);     // external attributes
        put(directory, offset, 4);
        directory += name;
    }
    const auto directoryOffset = static_cast<uint32_t>(out.size());
    out += directory;
    put(out, 0x06054b50, 4);
    put(out, 0, 4);
    put(out, static_cast<uint32_t>(entries.size()), 2);
    put(out, static_cast<uint32_t>(entries.size()), 2);
    put(out, static_cast<uint32_t>(directory.size()), 4);
    put(out, directoryOffset, 4);
    put(out, 0, 2);
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly) &&
           file.write(out.data(), static_cast<qint64>(out.size())) ==
               static_cast<qint64>(out.size());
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
