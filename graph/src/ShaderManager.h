#pragma once

#include "graph/src/ClipType.h"
#include "graph/src/Color.h"

#include <memory>

class QOpenGLShaderProgram;
class QString;

namespace qxmesh {
class Matrix4;
}

namespace graph {

struct GcodeShaderParam;

// The GLSL programs of the 3-D view. Models, supports and prime towers are
// drawn with the fixed-function state of OpenGL 2.1 plus one of three
// GLSL 1.10 programs ("Model", "ModelClip", "ModelGradual"); the G-code
// preview's 3.3 path draws its moves with "Gcode 3.3". Each program has its
// own ready flag, so a driver that fails the optional 3.3 program keeps the
// model programs and sends the preview to its 2.1 renderer.
//
// One set per OpenGL context: a program belongs to the context that built it,
// so a thumbnail drawn with a worker's context uses programs of that context,
// never the view's (graph/THREADS.md). A set is used by the thread whose
// context is current.
class ShaderManager {
public:
    enum Program { P_MODEL, P_MODEL_CLIP, P_MODEL_GRADUAL, P_GCODE_33, P_GCODE_33_POINTS, P_COUNT };

    // The set of the calling thread's current context (a set of its own when
    // none is current), made on first use and dropped with the context. Its
    // programs are built by initialize().
    static ShaderManager* instance();
    // Tests drop every set; the next use makes new ones.
    static void resetForTests();
    ~ShaderManager();
    ShaderManager(const ShaderManager&) = delete;
    ShaderManager& operator=(const ShaderManager&) = delete;

    // Builds every program; the two G-code programs only when
    // isSupportOpenGL_3_3(). True when the three model programs are ready;
    // the G-code programs are optional (gcodeShaderReady(),
    // gcodePointShaderReady()).
    bool initialize();
    // initialize() unless this set has been initialised already; what a
    // drawing on a worker's context calls before it binds a program.
    bool initializeOnce();
    bool isReady(Program program) const { return m_ready[program]; }
    bool modelShadersReady() const;
    // The G-code preview takes its 3.3 renderer only when this is true.
    bool gcodeShaderReady() const { return m_ready[P_GCODE_33]; }
    // gcodeShaderReady() of the set last initialised on the drawing thread
    // (the GUI thread with the view's context current); false before. A
    // G-code model built on a worker is drawn with the view's context, so it
    // takes its renderer from this answer, never from the worker's own set,
    // which has no programs.
    static bool drawingGcodeShaderReady();
    // The 3.3 renderer draws short opaque moves as points when this is true
    // too; without it "Gcode 3.3" draws them all.
    bool gcodePointShaderReady() const { return m_ready[P_GCODE_33] && m_ready[P_GCODE_33_POINTS]; }

    // The scene hands over its projection (graph::ProjectionMode: 0
    // perspective, 1 orthographic) and zoom whenever either changes, so the
    // current-height line keeps its width on screen.
    void setViewScale(int projectionMode, float scaleFactor);
    float lineWidth() const { return m_lineWidth; }

    // Each use is paired with its unuse around the drawing of one object. A
    // use returns false, binding nothing, when its program is not ready.
    bool useGeneralShader(bool onFloor, const Color& floorColor, bool showOverhang,
                          const Color& overhangColor, float overhangSin,
                          const qxmesh::Matrix4& transform, ClipType clipType,
                          float transparentAlpha, float clipHeight, bool showCurrentHeight);
    void unuseGeneralShader();
    bool useFloorClipShader(const qxmesh::Matrix4& transform);
    void unuseFloorClipShader();
    bool useGradualShader(const qxmesh::Matrix4& transform, float bottom, float top);
    void unuseGradualShader();
    bool useGcodeShader(const GcodeShaderParam& param);
    void unuseGcodeShader();
    bool useGcodePointShader(const GcodeShaderParam& param);
    void unuseGcodePointShader();

    // Location of a uniform looked up at initialisation, -1 when missing.
    int uniformLocation(Program program, const char* uniform) const;
    QOpenGLShaderProgram* program(Program program) const { return m_programs[program].get(); }

    bool checkValue(int location, const QString& uniformName, const QString& shaderName);
    bool initShaderProgram(QOpenGLShaderProgram& program, const QString& vertexSource,
                           const QString& fragmentSource, const QString& name);
    bool initShaderProgram(QOpenGLShaderProgram& program, const QString& vertexSource,
                           const QString& geometrySource, const QString& fragmentSource,
                           const QString& name);
    // The GLSL text of a stage, kept as a file among the library's resources.
    static QString shaderSource(const char* fileName);
    // A stage's text with another file's code put in after its version line.
    static QString shaderSource(const char* fileName, const char* shared);
    // Tests stand in for a driver that rejects a stage: the next
    // initialisations read this text for the file instead. An empty text
    // removes the override.
    static void overrideShaderSourceForTests(const char* fileName, const QString& source);

    enum { MAX_UNIFORMS = 14 };

private:
    ShaderManager();
    bool buildProgram(Program program);
    // The program bound, or null (printing why) when it is not ready or
    // does not bind.
    QOpenGLShaderProgram* bindProgram(Program program);
    bool release(Program program);

    bool m_ready[P_COUNT] = {};
    int m_locations[P_COUNT][MAX_UNIFORMS];
    std::unique_ptr<QOpenGLShaderProgram> m_programs[P_COUNT];
    float m_lineWidth = 0.5f;
    bool m_initialized = false;
};

} // namespace graph
