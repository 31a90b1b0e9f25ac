// Builds the G-code preview of a generated job of one million paths over 300
// layers and draws it whole, once with each renderer: the display lists of
// OpenGL 2.1 and the vertex buffers of OpenGL 3.3, the latter also with its
// point program turned off, so that "Gcode 3.3" draws every path. Prints the
// time to build the drawable layers, the memory they take, and the time of a
// full frame with every layer shown; also how far each 3.3 picture agrees
// with the display lists'.
// Needs an X display (Xvfb with Mesa llvmpipe will do). Run on an optimised
// build:
//   xvfb-run -a build/release/bench/GcodePreviewBench [frames] [--floor]
// With --floor it also captures the triangles the "Gcode 3.3" program sends
// for the job and times a frame that draws just them, without the geometry
// stage: what sending those triangles costs by itself.

#include "bench/BenchSupport.h"
#include "gcode/src/GcodeParser.h"
#include "graph/src/ColorManager.h"
#include "graph/src/GcodeLayer_3_3.h"
#include "graph/src/GcodeModel.h"
#include "graph/src/OpenGLFunctions.h"
#include "graph/src/ShaderManager.h"
#include "graph/tests/support/EyeLight.h"
#include "graph/tests/support/PictureAgreement.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kLayers = 300;
const int kPathsPerLayer = 3334; // 1,000,200 moves drawn as paths
const int kWidth = 1280;
const int kHeight = 960;

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The resident size now, in MiB.
double residentMegabytes() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Each layer as a slicer writes it for a plate of small round parts: every
// part an outer and an inner shell of short segments, entered by a travel
// move, then a few infill lines; every move after the first of the job
// joins a path.
bool writeJob(const std::string& path) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    std::vector<char> buffer(1 << 20);
    std::setvbuf(out, buffer.data(), _IOFBF, buffer.size());
    std::fprintf(out, ";gcode_flavor:kestrovane\n;layer_height:0.2\nM104 S210 T0\nG28\n"
                      "G92 E0\nG1 X0 Y0 Z0.2 F9000\n");
    double e = 0;
    double x = 0, y = 0;
    const char* feed = "";
    auto extrude = [&](double nx, double ny) {
        e += std::hypot(nx - x, ny - y) * 0.0332; // 0.4 mm wide at 0.2 mm
        x = nx;
        y = ny;
        std::fprintf(out, "G1%s X%.3f Y%.3f E%.5f\n", feed, x, y, e);
        feed = "";
    };
    auto travel = [&](double nx, double ny, float z) {
        x = nx;
        y = ny;
        std::fprintf(out, "G0 F9000 X%.3f Y%.3f Z%.2f\n", x, y, z);
        feed = " F1800";
    };
    const int parts = 11;
    const int segments = 150;
    const char* shells[2] = {"shell-outer", "shell-inner"};
    for (int layer = 0; layer < kLayers; ++layer) {
        const float z = 0.2f * float(layer + 1);
        std::fprintf(out, ";layer:0.2\n");
        int moves = 0;
        for (int p = 0; p < parts; ++p) {
            const double cx = 35.0 * std::cos(p * 0.9) + 5.0 * (p % 3);
            const double cy = 35.0 * std::sin(p * 1.3);
            const double r = 5.0 + (p % 5) * 1.5;
            for (int s = 0; s < 2; ++s, moves += segments + 1) {
                const double rs = r - 0.4 * s;
                std::fprintf(out, ";structure:%s\n", shells[s]);
                travel(cx + rs, cy, z);
                for (int i = 1; i <= segments; ++i) {
                    const double a = 2.0 * M_PI * i / segments;
                    extrude(cx + rs * std::cos(a), cy + rs * std::sin(a));
                }
            }
        }
        std::fprintf(out, ";structure:%s\n", layer % 2 ? "infill-sparse" : "infill-solid");
        travel(-10, -10, z);
        for (int r = 0; ++moves < kPathsPerLayer; ++r) {
            if (r % 2 == 0)
                extrude((r / 2) % 2 ? -10 : 10, y);
            else
                extrude(x, y + 2.0);
        }
    }
    std::fclose(out);
    return true;
}

struct Gl {
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
};

bool makeGl(Gl& gl) {
    gl.context = std::make_unique<QOpenGLContext>();
    if (!gl.context->create())
        return false;
    gl.surface = std::make_unique<QOffscreenSurface>();
    gl.surface->setFormat(gl.context->format());
    gl.surface->create();
    if (!gl.context->makeCurrent(gl.surface.get()))
        return false;
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::Depth);
    format.setInternalTextureFormat(GL_RGBA8);
    gl.fbo = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, format);
    gl.fbo->bind();
    glViewport(0, 0, kWidth, kHeight);
    return gl.fbo->isValid();
}

// The whole job from the front, above the plate, in the eye light.
void setView() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, double(kWidth) / kHeight, 1.0, 2000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    graphtest::setEyeLight();
    gluLookAt(0, -140, 120, 0, 0, 25, 0, 0, 1);
}

double drawFrame(graph::GcodeModel& model) {
    const auto start = std::chrono::steady_clock::now();
    setView();
    model.render(1.0f, false);
    glFinish();
    return seconds(start);
}

std::vector<unsigned char> readFrame() {
    std::vector<unsigned char> rgba(size_t(kWidth) * kHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// The "Gcode 3.3" program's uniforms as the preview sets them for the view.
void setGcodeUniforms(QOpenGLShaderProgram& program) {
    float view[16], project[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, view);
    glGetFloatv(GL_PROJECTION_MATRIX, project);
    program.setUniformValue("ViewMatrix", QMatrix4x4(view).transposed());
    program.setUniformValue("ProjectMatrix", QMatrix4x4(project).transposed());
    std::vector<graph::Color> colors;
    graph::ColorManager::instance()->gcodeColors(graph::GRM_STRUCTURE, colors);
    program.setUniformValueArray("Colors", reinterpret_cast<const GLfloat*>(colors.data()),
                                 int(colors.size()), 4);
    program.setUniformValue("ColorAlpha", 1.0f);
    program.setUniformValue("ShowRetraction", 0);
    program.setUniformValue("ShowTravel", 0);
    program.setUniformValue("LightDirection", 1.0f, 1.0f, 1.0f);
}

struct Captured {
    unsigned triangles = 0;
    double frame = 0; // s, best of the frames
};

// Runs the "Gcode 3.3" program once over every path of the job into a
// transform feedback buffer, then draws what it captured with a program
// that passes it on: the same triangles in the same colours, no geometry
// stage.
Captured drawCapturedTriangles(const graph::GcodeModel& model, int frames) {
    Captured result;
    QOpenGLExtraFunctions* gl = QOpenGLContext::currentContext()->extraFunctions();
    std::vector<graph::GcodeVertex_3_3> paths;
    for (int l = 0; l < model.layerCount(); ++l) {
        const auto* layer = static_cast<const graph::GcodeLayer_3_3*>(model.layer(l));
        const std::vector<graph::GcodeVertex_3_3> vertices =
            layer->vertices(graph::GRM_STRUCTURE, false);
        paths.insert(paths.end(), vertices.begin(), vertices.end());
    }
    QOpenGLShaderProgram capture;
    capture.addShaderFromSourceCode(QOpenGLShader::Vertex,
                                    graph::ShaderManager::shaderSource("gcode33.vert"));
    capture.addShaderFromSourceCode(
        QOpenGLShader::Geometry,
        graph::ShaderManager::shaderSource("gcode33.geom", "gcode33box.glsl"));
    capture.addShaderFromSourceCode(QOpenGLShader::Fragment,
                                    graph::ShaderManager::shaderSource("gcode33.frag"));
    const char* captured[2] = {"gl_Position", "f_Color"};
    gl->glTransformFeedbackVaryings(capture.programId(), 2, captured, GL_INTERLEAVED_ATTRIBS);
    QOpenGLShaderProgram passOn;
    passOn.addShaderFromSourceCode(QOpenGLShader::Vertex,
                                   "#version 330 core\n"
                                   "layout(location = 0) in vec4 position;\n"
                                   "layout(location = 1) in vec4 color;\n"
                                   "out vec4 f_Color;\n"
                                   "void main() { gl_Position = position; f_Color = color; }\n");
    passOn.addShaderFromSourceCode(QOpenGLShader::Fragment,
                                   graph::ShaderManager::shaderSource("gcode33.frag"));
    if (!capture.link() || !passOn.link())
        return result;

    const int stride = sizeof(graph::GcodeVertex_3_3);
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    GLuint arrays[2], buffers[2], query;
    gl->glGenVertexArrays(2, arrays);
    gl->glGenBuffers(2, buffers);
    gl->glGenQueries(1, &query);
    gl->glBindVertexArray(arrays[0]);
    gl->glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    gl->glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(paths.size() * sizeof(paths[0])), paths.data(),
                     GL_STATIC_DRAW);
    gl->glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(0));
    gl->glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(12));
    gl->glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, at(24));
    gl->glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, at(28));
    gl->glVertexAttribIPointer(4, 1, GL_INT, stride, at(32));
    gl->glVertexAttribIPointer(5, 1, GL_INT, stride, at(36));
    for (GLuint location = 0; location < 6; ++location)
        gl->glEnableVertexAttribArray(location);
    // Room for the two long sides (four triangles) of each opaque path.
    const size_t capturedBytes = paths.size() * 4 * 3 * 2 * sizeof(float[4]);
    gl->glBindBuffer(GL_TRANSFORM_FEEDBACK_BUFFER, buffers[1]);
    gl->glBufferData(GL_TRANSFORM_FEEDBACK_BUFFER, GLsizeiptr(capturedBytes), nullptr,
                     GL_STATIC_COPY);
    gl->glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, buffers[1]);
    setView();
    capture.bind();
    setGcodeUniforms(capture);
    glEnable(GL_RASTERIZER_DISCARD);
    gl->glBeginQuery(GL_TRANSFORM_FEEDBACK_PRIMITIVES_WRITTEN, query);
    gl->glBeginTransformFeedback(GL_TRIANGLES);
    glDrawArrays(GL_POINTS, 0, GLsizei(paths.size()));
    gl->glEndTransformFeedback();
    gl->glEndQuery(GL_TRANSFORM_FEEDBACK_PRIMITIVES_WRITTEN);
    glDisable(GL_RASTERIZER_DISCARD);
    gl->glGetQueryObjectuiv(query, GL_QUERY_RESULT, &result.triangles);
    capture.release();

    gl->glBindVertexArray(arrays[1]);
    gl->glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    gl->glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(float[4]), at(0));
    gl->glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(float[4]), at(sizeof(float[4])));
    gl->glEnableVertexAttribArray(0);
    gl->glEnableVertexAttribArray(1);
    result.frame = 1e9;
    for (int f = 0; f <= frames; ++f) { // the first compiles the program's code
        const auto start = std::chrono::steady_clock::now();
        setView();
        glEnable(GL_DEPTH_TEST);
        passOn.bind();
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(result.triangles * 3));
        passOn.release();
        glFinish();
        if (f > 0)
            result.frame = std::min(result.frame, seconds(start));
    }
    glDisable(GL_DEPTH_TEST);
    gl->glBindVertexArray(0);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glBindBuffer(GL_TRANSFORM_FEEDBACK_BUFFER, 0);
    gl->glDeleteQueries(1, &query);
    gl->glDeleteBuffers(2, buffers);
    gl->glDeleteVertexArrays(2, arrays);
    return result;
}

struct Result {
    const char* name = "";
    double build = 0;      // s
    double layersMiB = 0;  // held by the drawable layers
    double firstFrame = 0; // s, with the colour data or draw units made
    double frame = 0;      // s, best of the rest
    double drawnMiB = 0;   // resident growth by the first frame
    std::vector<unsigned char> picture;
};

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const bool floor = argc > 2 && std::strcmp(argv[2], "--floor") == 0;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    int qtArgc = 1;
    char name[] = "GcodePreviewBench";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication app(qtArgc, qtArgv);

    const std::string path = "/tmp/graph-preview-bench-" + std::to_string(::getpid()) + ".gcode";
    if (!writeJob(path)) {
        std::printf("cannot write %s\n", path.c_str());
        return 1;
    }
    std::vector<graph::LayerCommand> layers;
    graph::GcodeParser parser;
    auto start = std::chrono::steady_clock::now();
    const bool read = parser.loadGcode(path, layers, nullptr, nullptr);
    const double readSeconds = seconds(start);
    std::remove(path.c_str());
    if (!read) {
        std::printf("cannot read the job\n");
        return 1;
    }

    Gl gl;
    if (!makeGl(gl)) {
        std::printf("no OpenGL context with a framebuffer (run under xvfb-run)\n");
        return 1;
    }
    {
        bench::QuietStdout quiet;
        graph::initOpenGLFunctions();
        graph::ShaderManager::instance()->initialize();
    }
    if (!graph::ShaderManager::instance()->gcodeShaderReady()) {
        std::printf("the \"Gcode 3.3\" program is not available here\n");
        return 1;
    }

    const int kRuns = 3;
    Result results[kRuns];
    results[0].name = "display lists (2.1)";
    results[1].name = "vertex buffer (3.3)";
    results[2].name = "3.3, no points";
    const graph::GcodeLayer::Renderer renderers[kRuns] = {graph::GcodeLayer::R_DISPLAY_LIST,
                                                          graph::GcodeLayer::R_BUFFER_3_3,
                                                          graph::GcodeLayer::R_BUFFER_3_3};
    // The first build of the process also pays for fresh pages; the
    // renderers' builds below are timed once the allocator has them.
    double coldBuild = 0;
    {
        graph::GcodeModel cold(path);
        cold.setRenderer(graph::GcodeLayer::R_DISPLAY_LIST);
        start = std::chrono::steady_clock::now();
        cold.setCommands(layers, graph::GTimeParam(), false, 0.0f, 0.0f, 0.0f);
        coldBuild = seconds(start);
    }
    size_t paths = 0;
    int layerCount = 0;
    Captured floorFrame;
    double peak = 0; // MiB, before the captured triangles take their room
    for (int r = 0; r < kRuns; ++r) {
        Result& result = results[r];
        if (r == 2) {
            // Without its point program the renderer draws every path with
            // "Gcode 3.3", as before there was one.
            bench::QuietStdout quiet;
            const QtMessageHandler handler =
                qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
            graph::ShaderManager::overrideShaderSourceForTests("gcode33points.frag", "none");
            graph::ShaderManager::instance()->initialize();
            graph::ShaderManager::overrideShaderSourceForTests("gcode33points.frag", QString());
            qInstallMessageHandler(handler);
        }
        auto model = std::make_unique<graph::GcodeModel>(path);
        model->setRenderer(renderers[r]);
        result.build = 1e9;
        for (int round = 0; round < 3; ++round) {
            start = std::chrono::steady_clock::now();
            model->setCommands(layers, graph::GTimeParam(), false, 0.0f, 0.0f, 0.0f);
            result.build = std::min(result.build, seconds(start));
        }
        model->setCurrentLayerItem(-1);
        layerCount = model->layerCount();
        paths = 0;
        size_t bytes = 0;
        for (int l = 0; l < model->layerCount(); ++l) {
            const graph::GcodeLayer& layer = *model->layer(l);
            paths += size_t(layer.pathTotal());
            bytes += layer.keptBytes();
        }
        result.layersMiB = double(bytes) / 1048576.0;

        const double beforeFrame = residentMegabytes();
        result.firstFrame = drawFrame(*model);
        result.drawnMiB = residentMegabytes() - beforeFrame;
        result.frame = 1e9;
        for (int f = 0; f < frames; ++f)
            result.frame = std::min(result.frame, drawFrame(*model));
        result.picture = readFrame();
        peak = bench::peakMegabytes();
        if (floor && r == 2)
            floorFrame = drawCapturedTriangles(*model, frames);
    }

    std::printf("job: %d layers, %zu paths; read in %.2f s; first build %.3f s; peak %.0f MiB\n",
                layerCount, paths, readSeconds, coldBuild, peak);
    std::printf("%-22s %10s %10s %12s %12s %12s\n", "renderer", "build s", "layers MiB",
                "1st frame s", "frame s", "drawn MiB");
    for (const Result& result : results) {
        std::printf("%-22s %10.3f %10.0f %12.3f %12.3f %12.0f\n", result.name, result.build,
                    result.layersMiB, result.firstFrame, result.frame, result.drawnMiB);
    }
    for (int r = 1; r < kRuns; ++r) {
        const graphtest::PictureAgreement agreement =
            graphtest::comparePictures(results[0].picture, results[r].picture);
        std::printf("%s: frame %.1f x faster than the display lists; pictures: %.2f %% of %zu "
                    "pixels covered by both, %.2f %% of those in the same shade (8 levels)\n",
                    results[r].name, results[0].frame / results[r].frame,
                    100.0 * agreement.covered(), agreement.either, 100.0 * agreement.shaded());
    }
    if (floor)
        std::printf("\"Gcode 3.3\" sends %u triangles (%.2f a path); drawn alone, captured: "
                    "frame %.3f s (%.0f %% of the frame without points)\n",
                    floorFrame.triangles, double(floorFrame.triangles) / double(paths),
                    floorFrame.frame, 100.0 * floorFrame.frame / results[2].frame);
    std::printf("OpenGL: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    gl.fbo.reset();
    return 0;
}
