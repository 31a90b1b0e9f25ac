// Saves and opens a project holding one model of the closed 2M-facet torus,
// and loads the same mesh from a binary STL file as `MeshTool load` does, so
// that opening a project can be held against loading the mesh alone. Prints
// each time, the file sizes and how many progress reports the save and the
// open made (one per percent at most). Opening makes the model, whose mesh
// gets its OpenGL display lists at once, as a model loaded from a mesh file
// does; the time of that step alone is printed too. A mesh model lives in an
// OpenGL context, so the tool needs a display:
//   xvfb-run -a build/release/bench/ProjectBench
#include "bench/BenchSupport.h"
#include "bench/GeneratedMeshes.h"
#include "graph/src/MeshModel.h"
#include "graph/src/ProjectManagerImpl.h"
#include "graph/src/Scene.h"
#include "graph/src/Singleton.h"
#include "qxmesh/src/MeshLoader.h"

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kRings = 1000;
const int kSides = 1000; // 2 * 1000 * 1000 facets

void countReport(int, void* user) {
    ++*static_cast<int*>(user);
}

template <class Work>
double seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double megabytes(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? double(st.st_size) / (1024.0 * 1024.0) : -1.0;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        std::fprintf(stderr, "no OpenGL context (run under xvfb-run)\n");
        return 1;
    }

    const bench::FlatMesh torus = bench::makeClosedTorus(kRings, kSides);
    const auto makeMesh = [&torus] {
        auto mesh = std::make_shared<qxmesh::Mesh>("torus.stl");
        mesh->vertices.resize(torus.vertices.size() / 3);
        for (size_t i = 0; i < mesh->vertices.size(); ++i) {
            mesh->vertices[i] = qxmesh::Vector3(torus.vertices[3 * i], torus.vertices[3 * i + 1],
                                                torus.vertices[3 * i + 2]);
        }
        mesh->indices = torus.indices;
        mesh->generateNormal();
        mesh->updateBoundingBox();
        return mesh;
    };
    const auto mesh = makeMesh();

    const std::string base = "/tmp/qx-project-bench-" + std::to_string(::getpid());
    const std::string stl = base + ".stl";
    const std::string qmp = base + ".qmp";
    int result = 0;
    double stlLoad = 0;
    double save = 0;
    double open = 0;
    double displayLists = 0;
    int saveReports = 0;
    int openReports = 0;
    {
        bench::QuietStdout quiet; // the libraries' count lines
        result |= qxmesh::MeshLoader::saveMesh(stl, {{mesh, qxmesh::Matrix4::identity}}, true,
                                               nullptr, nullptr);
        stlLoad = seconds([&] {
            if (!qxmesh::MeshLoader::loadMesh(stl, nullptr, nullptr)) {
                result |= 1;
            }
        });

        graph::Scene* scene = graph::Singleton<graph::Scene>::instance();
        auto model = std::make_shared<graph::MeshModel>(mesh);
        model->setName("torus.stl");
        scene->addModel(model);
        graph::ProjectManagerImpl manager;
        save = seconds([&] {
            result |= manager.saveProject(QString::fromStdString(qmp), QImage(), QImage(),
                                          countReport, &saveReports);
        });
        graph::ProjectPtr project;
        open = seconds([&] {
            result |= manager.openProject(project, QString::fromStdString(qmp), countReport,
                                          &openReports);
        });
        const auto fresh = makeMesh();
        displayLists = seconds([&] { graph::MeshModel drawn(fresh); });
    }
    std::printf("%zu facets; binary STL %.1f MB, project %.1f MB\n", mesh->faceCount(),
                megabytes(stl), megabytes(qmp));
    std::printf("MeshTool-style STL load  %8.3f s\n", stlLoad);
    std::printf("project open             %8.3f s  (%d progress reports)\n", open, openReports);
    std::printf("  of which a new model's display lists   %8.3f s\n", displayLists);
    std::printf("project save             %8.3f s  (%d progress reports)\n", save, saveReports);
    ::unlink(stl.c_str());
    ::unlink(qmp.c_str());
    return result == 0 ? 0 : 1;
}
