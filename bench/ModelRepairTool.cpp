// The repair hand-over of the model manager as a whole process, to be timed
// next to `MeshTool repair` on the same file. It does what the application
// does: loads the file into a mesh model (with the mesh test), repairs a copy
// of its mesh with repairMesh (the task thread's half) and swaps the result in
// with updateMesh (the GUI thread's half: box, drawing buffers, mesh test).
//
//   build/release/bench/MeshTool holes /tmp/holes.stl
//   /usr/bin/time -v build/release/bench/MeshTool repair /tmp/holes.stl
//   xvfb-run -a build/release/bench/ModelRepairTool /tmp/holes.stl
//
// A mesh model draws from OpenGL display lists or, when large, buffer
// objects, so the tool needs a display (xvfb-run) and makes a context as the
// window does; under Mesa's software renderer they live in the process and
// count in its size. On standard
// error it prints the faces before and after (as MeshTool does), the size
// with an empty context and after loading, and the time and peak size of each
// step (the kernel's high-water mark is reset before each). Run on an
// optimised build.
#include "bench/BenchSupport.h"
#include "graph/src/MeshModel.h"
#include "graph/src/ModelManagerImpl.h"
#include "graph/src/PublicFunc.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

// A field of /proc/self/status in megabytes ("VmRSS", "VmHWM"); -1 when missing.
double statusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':') {
            return std::stod(line.substr(length + 1)) / 1024.0; // kB
        }
    }
    return -1.0;
}

// Starts the high-water mark again from the present size.
bool resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ModelRepairTool FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QGuiApplication app(argc, argv);
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        std::fprintf(stderr, "no OpenGL context (run under xvfb-run)\n");
        return 1;
    }

    graph::ModelManagerImpl manager;
    graph::ModelManager::Models models;
    // Time and high-water mark of each step; the mark starts again from the
    // present size before each step.
    struct Step {
        const char* name;
        double seconds = 0;
        double peakMegabytes = 0;
    } steps[] = {{"load"}, {"repairMesh"}, {"updateMesh"}, {"mesh test"}};
    bool peakReset = true;
    auto measure = [&](Step& step, auto&& work) {
        peakReset = resetPeak() && peakReset;
        const auto start = std::chrono::steady_clock::now();
        work();
        step.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        step.peakMegabytes = statusMegabytes("VmHWM");
    };
    const double emptyMegabytes = statusMegabytes("VmRSS");
    double loadedMegabytes = 0;
    size_t facesIn = 0;
    int result = 0;
    {
        // The libraries' progress and count lines stay out of a timed job.
        bench::QuietStdout quiet;
        bool error = false;
        measure(steps[0], [&] {
            result = manager.loadModel(models, error, path, true, false, nullptr, nullptr);
        });
        if (result != 0 || models.empty()) {
            return 1;
        }
        // What the load freed goes back, so that the size is what the document holds.
        malloc_trim(0);
        loadedMegabytes = statusMegabytes("VmRSS");
        facesIn = graph::PublicFunc::modelToMeshModel(models[0])->mesh()->faceCount();
        measure(steps[1], [&] { result = manager.repairMesh(models, nullptr, nullptr); });
        measure(steps[2], [&] { manager.updateMesh(models); });
        // The test that updateMesh runs on the repaired mesh, once more alone.
        const auto mesh = graph::PublicFunc::modelToMeshModel(models[0])->mesh();
        measure(steps[3], [&] { manager.isMeshError(mesh); });
    }
    const auto model = graph::PublicFunc::modelToMeshModel(models[0]);
    const qxmesh::Mesh& mesh = *model->mesh();
    const double meshMegabytes =
        double(mesh.vertices.size() * sizeof(qxmesh::Vector3) +
               mesh.normals.size() * sizeof(qxmesh::Vector3) + mesh.indices.size() * 4) /
        (1024.0 * 1024.0);
    std::fprintf(stderr, "%zu faces in, %zu faces out, error flag %d, repairMesh result %d\n",
                 facesIn, model->mesh()->faceCount(), int(model->getError()), result);
    std::fprintf(stderr,
                 "size with an OpenGL context %.0f MB, after loading %.0f MB (the repaired "
                 "mesh's arrays: %.0f MB)\n",
                 emptyMegabytes, loadedMegabytes, meshMegabytes);
    double peak = 0;
    for (const Step& step : steps) {
        std::fprintf(stderr, "%-10s %6.2f s, peak %4.0f MB\n", step.name, step.seconds,
                     step.peakMegabytes);
        peak = std::max(peak, step.peakMegabytes);
    }
    if (!peakReset) {
        std::fprintf(stderr, "(the peaks could not be reset: each is the run's peak so far)\n");
    }
    // The kernel's own figure (as /usr/bin/time shows it) only covers the
    // last step once the mark was reset.
    std::fprintf(stderr, "process peak %.0f MB\n", peak);
    return result;
}
