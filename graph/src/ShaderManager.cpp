/*
 * Keeps, for each OpenGL context, one set of five shader programs described by the kPrograms
 * table. buildProgram reads each stage's source from the Qt resources or from a test override,
 * splices shared code in after the version line, compiles and links it, and stores the uniform
 * locations in slot order. initialize or initializeOnce must run with the context current before
 * any use* call. Each use* call binds its program and sets its uniforms, and returns false when
 * the program is not ready. Each matching unuse* call releases it. An atomic flag tells worker
 * threads whether the drawing thread's G-code program was built.
 */
#include "graph/src/ShaderManager.h"

#include "qxmesh/src/Log.h"

#include "graph/src/ColorManager.h"
#include "graph/src/DisplayLists.h"
#include "graph/src/GcodeShaderParam.h"
#include "graph/src/OpenGLFunctions.h"
#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Matrix4.h"

#include <QFile>
#include <QGenericMatrix>
#include <QHash>
#include <QMatrix4x4>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

// The resources of a static library are registered by hand, outside any
// namespace, once.
static void registerGraphShaderResources() {
    Q_INIT_RESOURCE(graph_shaders);
}

static void initGraphShaderResources() {
    static std::once_flag once;
    // Concurrent first calls wait until the registration is done, and it runs only once.
    std::call_once(once, registerGraphShaderResources);
}

namespace graph {

namespace {

// Switches the current-height line off.
constexpr float kNoHeight = -FLT_MAX;

// Uniform slots of each program, in the order of the names in kPrograms.
enum ModelUniform {
    // Each value is an index into the program's row of m_locations and must sit at the position of
    // its name in the Model entry's uniform list.
    M_ON_FLOOR_FLAG,
    M_COLOR_ON_FLOOR,
    M_MODEL_TRANSFORM,
    M_NORMAL_TRANSFORM,
    M_OVERHANG_COLOR,
    M_OVERHANG_SIN,
    M_SHOW_OVERHANG,
    M_CLIP_FLAG,
    M_CLIP_Z_POS,
    M_CLIP_DOWN,
    M_TRANSPARENT_ALPHA,
    M_CURR_HEIGHT,
    M_CURR_COLOR,
    M_LINE_WIDTH,
};
enum ClipUniform { C_MODEL_TRANSFORM };
enum GradualUniform {
    G_MODEL_TRANSFORM,
    G_NORMAL_TRANSFORM,
    G_INTERPOLATION_TEXTURE,
    G_INTERPOLATION_COUNT,
    G_MIN_HEIGHT,
    G_MAX_HEIGHT,
    G_CURR_HEIGHT,
    G_CURR_COLOR,
    G_LINE_WIDTH,
};
enum GcodeUniform {
    X_COLORS,
    X_COLOR_ALPHA,
    X_VIEW_MATRIX,
    X_PROJECT_MATRIX,
    X_SHOW_RETRACTION,
    X_SHOW_TRAVEL,
    X_LIGHT_DIRECTION,
};
// The point program's own; it shares the others' places with "Gcode 3.3".
enum GcodePointUniform {
    // These reuse slots 4 and 5, so setGcodeUniforms can set the shared uniforms of both G-code
    // programs with the X_ indices.
    Y_WINDOW_TO_EYE = X_SHOW_RETRACTION,
    Y_VIEWPORT = X_SHOW_TRAVEL,
};

struct ProgramSpec {
    const char* name;
    const char* vertex;
    const char* geometry; // null: no geometry stage
    const char* fragment;
    // Code the stage that makes the shapes (the geometry stage when there
    // is one, else the vertex stage) shares with another program; null for
    // none.
    const char* shared;
    // Code put before the fragment stage's own; null for none.
    const char* fragmentShared;
    const char* checkName; // names the program in "Unable To Locate" messages
    const char* initFailText;
    const char* bindFailText;
    bool uniformsRequired; // a missing uniform leaves the program unusable
    const char* uniforms[ShaderManager::MAX_UNIFORMS];
};

// The entries are indexed by Program and must stay in that enum's order. For "Gcode 3.3" a missing
// uniform is only logged and the program is still marked ready.
const ProgramSpec kPrograms[ShaderManager::P_COUNT] = {
    {"Model",
     "model.vert",
     nullptr,
     "model.frag",
     nullptr,
     "modelface.glsl",
     "Overhang",
     "Fail To Initialize Model Shader!",
     "Fail To bind ColorOnFloor Shader Program!",
     true,
     {"OnFloorFlag", "ColorOnFloor", "ModelTransform", "NormalTransform", "OverhangColor",
      "OverhangSin", "ShowOverhang", "ClipFlag", "ClipZPos", "ClipDown", "TransparentAlpha",
      "CurrHeight", "CurrColor", "LineWidth"}},
    {"ModelClip",
     "model_clip.vert",
     nullptr,
     "model_clip.frag",
     nullptr,
     "modelface.glsl",
     "FloorClip",
     "Fail To Initialize ModelImage Shader!",
     "Fail To bind ColorOnFloor Shader Program!",
     true,
     {"ModelTransform"}},
    {"ModelGradual",
     "model_gradual.vert",
     nullptr,
     "model_gradual.frag",
     nullptr,
     "modelface.glsl",
     "ModelGradualColor",
     "Fail to initialize ModelGradualColor Shader!",
     "Fail To bind ModelColoring Shader Program!",
     true,
     {"ModelTransform", "NormalTransform", "InterpolationTexture", "InterpolationCount",
      "MinHeight", "MaxHeight", "CurrHeight", "CurrColor", "LineWidth"}},
    {"Gcode 3.3",
     "gcode33.vert",
     "gcode33.geom",
     "gcode33.frag",
     "gcode33box.glsl",
     nullptr,
     "Gcode 3.3",
     "Fail to initialize gcodeshader 3.3",
     "fail to bind shader test program",
     false,
     {"Colors", "ColorAlpha", "ViewMatrix", "ProjectMatrix", "ShowRetraction", "ShowTravel",
      "LightDirection"}},
    // Its uniforms lie in "Gcode 3.3"'s places, but for its own two.
    {"Gcode 3.3 points",
     "gcode33points.vert",
     nullptr,
     "gcode33points.frag",
     "gcode33box.glsl",
     nullptr,
     "Gcode 3.3 points",
     "Fail to initialize gcodeshader 3.3 points",
     "fail to bind gcode point program",
     true,
     {"Colors", "ColorAlpha", "ViewMatrix", "ProjectMatrix", "WindowToEye", "Viewport",
      "LightDirection"}},
};

// qxmesh matrices are row-major, as QMatrix4x4 and QGenericMatrix read an array.
QMatrix4x4 toQMatrix(const qxmesh::Matrix4& m) {
    // QMatrix4x4 reads the 16 values from this pointer row by row.
    return QMatrix4x4(&m.m[0][0]);
}

// The inverse transpose of the upper 3x3, which keeps normals perpendicular
// under non-uniform scaling.
QMatrix3x3 normalMatrix(const qxmesh::Matrix4& m) {
    const qxmesh::Matrix3 n = m.extract3x3Matrix().inverse().transpose();
    return QMatrix3x3(&n.m[0][0]);
}

GLint glBool(bool value) {
    return value ? 1 : 0;
}

} // namespace

ShaderManager::ShaderManager() {
    initGraphShaderResources();
    // Every slot starts at -1, so a program that was never built reports -1 from uniformLocation.
    std::fill(&m_locations[0][0], &m_locations[0][0] + P_COUNT * MAX_UNIFORMS, -1);
}

ShaderManager::~ShaderManager() = default;

namespace {
// The sets by context. The lock guards the map only: a set itself is used by
// the one thread whose context is current.
struct ContextSets {
    std::mutex mutex;
    std::map<QOpenGLContext*, std::unique_ptr<ShaderManager>> sets;
};
ContextSets& contextSets() {
    static ContextSets* sets = new ContextSets; // never destroyed: contexts may outlive statics
    return *sets;
}
} // namespace

namespace {
// Written by initialize() on the drawing thread, read by workers that build
// G-code models.
std::atomic<bool> s_drawingGcodeReady{false};
} // namespace

bool ShaderManager::drawingGcodeShaderReady() {
    return s_drawingGcodeReady.load();
}

ShaderManager* ShaderManager::instance() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    ContextSets& all = contextSets();
    std::lock_guard<std::mutex> lock(all.mutex);
    // operator[] inserts an empty entry for a context not seen before; with no current context the
    // key is null.
    std::unique_ptr<ShaderManager>& set = all.sets[context];
    if (!set) {
        set.reset(new ShaderManager);
        // A null context gets no destruction hook, so its set stays until resetForTests.
        if (context) {
            // Emitted on the thread that destroys the context, before it goes;
            // Qt releases the programs' names with the context's share group.
            QObject::connect(
                context, &QOpenGLContext::aboutToBeDestroyed, context,
                [context] {
                    // The set is moved out and destroyed when `dropped` leaves scope, after the
                    // lock is released.
                    std::unique_ptr<ShaderManager> dropped;
                    {
                        std::lock_guard<std::mutex> dropLock(contextSets().mutex);
                        auto it = contextSets().sets.find(context);
                        if (it != contextSets().sets.end()) {
                            dropped = std::move(it->second);
                            contextSets().sets.erase(it);
                        }
                    }
                },
                Qt::DirectConnection);
        }
    }
    return set.get();
}

void ShaderManager::resetForTests() {
    s_drawingGcodeReady.store(false);
    // The swapped-out sets are destroyed after the lock is released.
    std::map<QOpenGLContext*, std::unique_ptr<ShaderManager>> dropped;
    {
        std::lock_guard<std::mutex> lock(contextSets().mutex);
        dropped.swap(contextSets().sets);
    }
}

namespace {
QHash<QString, QString>& sourceOverrides() {
    static QHash<QString, QString> overrides;
    return overrides;
}
} // namespace

void ShaderManager::overrideShaderSourceForTests(const char* fileName, const QString& source) {
    // An empty source removes the override, so the resource file is read again.
    if (source.isEmpty())
        sourceOverrides().remove(QString::fromLatin1(fileName));
    else
        sourceOverrides().insert(QString::fromLatin1(fileName), source);
}

QString ShaderManager::shaderSource(const char* fileName, const char* shared) {
    QString source = shaderSource(fileName);
    if (!shared)
        return source;
    // After the version line, which must come first.
    const int lineEnd = source.indexOf(QLatin1Char('\n'));
    // For "#version 330\nvoid main..." the shared code goes in right after the first newline; with
    // no newline it is appended at the end.
    return source.insert(lineEnd < 0 ? source.size() : lineEnd + 1, shaderSource(shared));
}

QString ShaderManager::shaderSource(const char* fileName) {
    const auto overridden = sourceOverrides().constFind(QString::fromLatin1(fileName));
    if (overridden != sourceOverrides().constEnd())
        return overridden.value();
    initGraphShaderResources();
    QFile file(QStringLiteral(":/graph/shaders/") + QString::fromLatin1(fileName));
    // A missing resource gives a null string, and the failure shows up later as a compile error in
    // initShaderProgram.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool ShaderManager::checkValue(int location, const QString& uniformName,
                               const QString& shaderName) {
    if (location != -1)
        return true;
    qxmesh::logAt(qxmesh::LogLevel::Warning, "Unable To Locate \"%s\" In \"%s\" Shader!\n",
                  qPrintable(uniformName), qPrintable(shaderName));
    return false;
}

bool ShaderManager::initShaderProgram(QOpenGLShaderProgram& program, const QString& vertexSource,
                                      const QString& fragmentSource, const QString& name) {
    // A null QString, which is not the same as an empty one, makes the overload below skip the
    // geometry stage.
    return initShaderProgram(program, vertexSource, QString(), fragmentSource, name);
}

bool ShaderManager::initShaderProgram(QOpenGLShaderProgram& program, const QString& vertexSource,
                                      const QString& geometrySource, const QString& fragmentSource,
                                      const QString& name) {
    if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertexSource)) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Load Vertex Shader(%s), Log(%s)!\n",
                      qPrintable(name), qPrintable(program.log()));
        return false;
    }
    if (!geometrySource.isNull() &&
        !program.addShaderFromSourceCode(QOpenGLShader::Geometry, geometrySource)) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Load Geometry Shader(%s), Log(%s)!\n",
                      qPrintable(name), qPrintable(program.log()));
        return false;
    }
    if (!program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentSource)) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Load Fragment Shader(%s), Log(%s)!\n",
                      qPrintable(name), qPrintable(program.log()));
        return false;
    }
    if (!program.link()) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "Fail To Link Shader Program!, Log(%s)\n",
                      qPrintable(program.log()));
        return false;
    }
    return true;
}

bool ShaderManager::buildProgram(Program which) {
    const ProgramSpec& spec = kPrograms[which];
    // The state is reset first, so a failure leaves the program not ready, with all its locations
    // at -1 and a fresh QOpenGLShaderProgram in place of the old one.
    m_ready[which] = false;
    std::fill(m_locations[which], m_locations[which] + MAX_UNIFORMS, -1);
    m_programs[which] = std::make_unique<QOpenGLShaderProgram>();
    QOpenGLShaderProgram& program = *m_programs[which];

    const QString name = QString::fromLatin1(spec.name);
    // With a geometry stage the shared code goes into the geometry source; without one it goes
    // into the vertex source.
    const bool built =
        spec.geometry ? initShaderProgram(program, shaderSource(spec.vertex),
                                          shaderSource(spec.geometry, spec.shared),
                                          shaderSource(spec.fragment, spec.fragmentShared), name)
                      : initShaderProgram(program, shaderSource(spec.vertex, spec.shared),
                                          shaderSource(spec.fragment, spec.fragmentShared), name);
    if (!built) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "%s\n", spec.initFailText);
        return false;
    }
    // Unfilled entries of the aggregate are null, so shorter lists such as ModelClip's single name
    // stop early.
    for (int i = 0; i < MAX_UNIFORMS && spec.uniforms[i]; ++i) {
        m_locations[which][i] = program.uniformLocation(spec.uniforms[i]);
        // When uniforms are not required the loop goes on, and the program is marked ready despite
        // a -1 location.
        if (!checkValue(m_locations[which][i], QString::fromLatin1(spec.uniforms[i]),
                        QString::fromLatin1(spec.checkName)) &&
            spec.uniformsRequired)
            return false;
    }
    m_ready[which] = true;
    return true;
}

bool ShaderManager::initializeOnce() {
    // After the first call this only reports the cached readiness; a failed build is not retried
    // unless initialize is called directly.
    return m_initialized ? modelShadersReady() : initialize();
}

bool ShaderManager::initialize() {
    // Set before building, so a failure is not retried through initializeOnce.
    m_initialized = true;
    qxmesh::logText("Begin Initialize Shader!\n");
    // Every program is tried, so one failure does not take the others with it.
    for (int p = P_MODEL; p <= P_MODEL_GRADUAL; ++p)
        buildProgram(static_cast<Program>(p));
    for (Program gcode : {P_GCODE_33, P_GCODE_33_POINTS}) {
        m_ready[gcode] = false;
        // Dropped first, so a context without OpenGL 3.3 keeps no program from an earlier
        // initialize.
        m_programs[gcode].reset();
        if (isSupportOpenGL_3_3())
            buildProgram(gcode);
    }

    // Only the drawing thread's call sets the flag; initializing any other context leaves it
    // unchanged.
    if (onDrawingThread())
        s_drawingGcodeReady.store(m_ready[P_GCODE_33]);
    // Only the three model programs decide the result; G-code failures are logged but do not make
    // it false.
    const bool ok = modelShadersReady();
    if (ok)
        qxmesh::logText("Success Initialize Shader!\n");
    fflush(stdout);
    return ok;
}

bool ShaderManager::modelShadersReady() const {
    return m_ready[P_MODEL] && m_ready[P_MODEL_CLIP] && m_ready[P_MODEL_GRADUAL];
}

int ShaderManager::uniformLocation(Program which, const char* uniform) const {
    const ProgramSpec& spec = kPrograms[which];
    for (int i = 0; i < MAX_UNIFORMS && spec.uniforms[i]; ++i) {
        // A linear search by name; an unknown name or an unbuilt program gives -1.
        if (qstrcmp(spec.uniforms[i], uniform) == 0)
            return m_locations[which][i];
    }
    return -1;
}

void ShaderManager::setViewScale(int projectionMode, float scaleFactor) {
    // For example, mode 0 at zoom 2 gives 0.5 / 2 = 0.25, and zoom 100 gives 0.005, which is
    // raised to 0.01.
    const float width = projectionMode == 0 ? 0.5f : 0.2f;
    // A zoom of 0 or less would divide by nothing; keep the thinnest line.
    m_lineWidth = scaleFactor > 0.0f ? std::max(0.01f, width / scaleFactor) : 0.01f;
}

QOpenGLShaderProgram* ShaderManager::bindProgram(Program which) {
    // A program that is not ready is neither bound nor touched.
    if (!m_ready[which])
        return nullptr;
    QOpenGLShaderProgram* program = m_programs[which].get();
    if (!program->bind()) {
        qxmesh::logAt(qxmesh::LogLevel::Error, "%s\n", kPrograms[which].bindFailText);
        return nullptr;
    }
    return program;
}

bool ShaderManager::release(Program which) {
    // Returns false, and releases nothing, for a program that is not ready.
    if (!m_ready[which])
        return false;
    m_programs[which]->release();
    return true;
}

bool ShaderManager::useGeneralShader(bool onFloor, const Color& floorColor, bool showOverhang,
                                     const Color& overhangColor, float overhangSin,
                                     const qxmesh::Matrix4& transform, ClipType clipType,
                                     float transparentAlpha, float clipHeight,
                                     bool showCurrentHeight) {
    QOpenGLShaderProgram* bound = bindProgram(P_MODEL);
    if (!bound)
        return false;
    QOpenGLShaderProgram& program = *bound;
    const int* loc = m_locations[P_MODEL];
    float height = 0.0f;
    Color currentColor;
    // The current height and its colour come back through the two out arguments.
    ColorManager::instance()->modelCurrentHeightColor(height, currentColor);

    program.setUniformValue(loc[M_ON_FLOOR_FLAG], glBool(onFloor));
    program.setUniformValue(loc[M_COLOR_ON_FLOOR], floorColor.r, floorColor.g, floorColor.b,
                            floorColor.a);
    program.setUniformValue(loc[M_SHOW_OVERHANG], glBool(showOverhang));
    program.setUniformValue(loc[M_OVERHANG_COLOR], overhangColor.r, overhangColor.g,
                            overhangColor.b, overhangColor.a);
    program.setUniformValue(loc[M_OVERHANG_SIN], overhangSin);
    program.setUniformValue(loc[M_MODEL_TRANSFORM], toQMatrix(transform));
    program.setUniformValue(loc[M_NORMAL_TRANSFORM], normalMatrix(transform));
    // CT_NONE switches clipping off and CT_BELOW sets the downward flag; any other type clips with
    // the flag at 0.
    program.setUniformValue(loc[M_CLIP_FLAG], glBool(clipType != CT_NONE));
    program.setUniformValue(loc[M_CLIP_DOWN], glBool(clipType == CT_BELOW));
    program.setUniformValue(loc[M_CLIP_Z_POS], clipHeight);
    program.setUniformValue(loc[M_TRANSPARENT_ALPHA], transparentAlpha);
    program.setUniformValue(loc[M_CURR_HEIGHT], showCurrentHeight ? height : kNoHeight);
    program.setUniformValue(loc[M_CURR_COLOR], currentColor.r, currentColor.g, currentColor.b,
                            currentColor.a);
    program.setUniformValue(loc[M_LINE_WIDTH], m_lineWidth);
    return true;
}

void ShaderManager::unuseGeneralShader() {
    release(P_MODEL);
}

bool ShaderManager::useFloorClipShader(const qxmesh::Matrix4& transform) {
    QOpenGLShaderProgram* bound = bindProgram(P_MODEL_CLIP);
    if (!bound)
        return false;
    QOpenGLShaderProgram& program = *bound;
    program.setUniformValue(m_locations[P_MODEL_CLIP][C_MODEL_TRANSFORM], toQMatrix(transform));
    return true;
}

void ShaderManager::unuseFloorClipShader() {
    release(P_MODEL_CLIP);
}

bool ShaderManager::useGradualShader(const qxmesh::Matrix4& transform, float /*bottom*/,
                                     float top) {
    QOpenGLShaderProgram* bound = bindProgram(P_MODEL_GRADUAL);
    if (!bound)
        return false;
    QOpenGLShaderProgram& program = *bound;
    const int* loc = m_locations[P_MODEL_GRADUAL];
    ColorManager* colors = ColorManager::instance();
    float height = 0.0f;
    Color currentColor;
    colors->modelCurrentHeightColor(height, currentColor);
    // The line colour as an 8-bit framebuffer would hold it.
    auto to8Bit = [](float c) { return std::trunc(c * 255.0f) / 255.0f; };

    // The layer texture on unit 0, bound here so that no other 1-D texture
    // bound since its upload can take its place.
    QOpenGLContext::currentContext()->functions()->glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_1D, colors->gradualTexture());

    program.setUniformValue(loc[G_MODEL_TRANSFORM], toQMatrix(transform));
    program.setUniformValue(loc[G_NORMAL_TRANSFORM], normalMatrix(transform));
    // The sampler reads unit 0, the unit made active above.
    program.setUniformValue(loc[G_INTERPOLATION_TEXTURE], 0);
    program.setUniformValue(loc[G_INTERPOLATION_COUNT],
                            static_cast<GLint>(colors->modelGradualColors().size()));
    // The colours run from the build plate, not from the objects' bottom.
    program.setUniformValue(loc[G_MIN_HEIGHT], 0.0f);
    // A negative top is raised to 0; the bottom argument is not used.
    program.setUniformValue(loc[G_MAX_HEIGHT], std::max(0.0f, top));
    program.setUniformValue(loc[G_CURR_HEIGHT], height);
    program.setUniformValue(loc[G_CURR_COLOR], to8Bit(currentColor.r), to8Bit(currentColor.g),
                            to8Bit(currentColor.b), to8Bit(currentColor.a));
    program.setUniformValue(loc[G_LINE_WIDTH], m_lineWidth);
    return true;
}

void ShaderManager::unuseGradualShader() {
    release(P_MODEL_GRADUAL);
}

namespace {

// The uniforms both G-code programs have, at the same places in their lists.
void setGcodeUniforms(QOpenGLShaderProgram& program, const int* loc,
                      const GcodeShaderParam& param) {
    // The reinterpret_cast below reads each Color as four consecutive floats.
    static_assert(sizeof(Color) == 4 * sizeof(float), "colours are handed over as float arrays");
    // The matrices come column-major, as OpenGL returns them.
    program.setUniformValue(loc[X_VIEW_MATRIX], QMatrix4x4(param.viewMatrix).transposed());
    program.setUniformValue(loc[X_PROJECT_MATRIX], QMatrix4x4(param.projectMatrix).transposed());
    // At most GCODE_STRUCTURE_COUNT colours are sent; with an empty list the uniform keeps
    // whatever value it held before.
    const int count =
        std::min(static_cast<int>(param.colors.size()), int(ColorManager::GCODE_STRUCTURE_COUNT));
    if (count > 0)
        program.setUniformValueArray(
            loc[X_COLORS], reinterpret_cast<const GLfloat*>(param.colors.data()), count, 4);
    program.setUniformValue(loc[X_COLOR_ALPHA], param.colorAlpha);
    program.setUniformValue(loc[X_LIGHT_DIRECTION], param.lightDirection[0],
                            param.lightDirection[1], param.lightDirection[2]);
}

} // namespace

bool ShaderManager::useGcodeShader(const GcodeShaderParam& param) {
    QOpenGLShaderProgram* bound = bindProgram(P_GCODE_33);
    if (!bound)
        return false;
    const int* loc = m_locations[P_GCODE_33];
    setGcodeUniforms(*bound, loc, param);
    // Only the line program has these two; the points program uses the same slots for its own
    // uniforms.
    bound->setUniformValue(loc[X_SHOW_RETRACTION], static_cast<GLint>(param.showRetraction));
    bound->setUniformValue(loc[X_SHOW_TRAVEL], static_cast<GLint>(param.showTravel));
    return true;
}

void ShaderManager::unuseGcodeShader() {
    release(P_GCODE_33);
}

bool ShaderManager::useGcodePointShader(const GcodeShaderParam& param) {
    QOpenGLShaderProgram* bound = bindProgram(P_GCODE_33_POINTS);
    if (!bound)
        return false;
    const int* loc = m_locations[P_GCODE_33_POINTS];
    setGcodeUniforms(*bound, loc, param);
    // Window pixels to normalised device coordinates, then back through the
    // projection.
    const float x = float(param.viewport[0]), y = float(param.viewport[1]);
    // Raised to at least 1 so the divisions below never divide by zero.
    const float width = float(std::max(param.viewport[2], 1));
    const float height = float(std::max(param.viewport[3], 1));
    // The rows map a window x to 2(x − vx)/w − 1: in an 800×600 viewport at (0,0), pixel 400 maps
    // to 0 and pixel 0 to −1.
    const QMatrix4x4 windowToDevice(2.0f / width, 0.0f, 0.0f, -1.0f - 2.0f * x / width,   //
                                    0.0f, 2.0f / height, 0.0f, -1.0f - 2.0f * y / height, //
                                    0.0f, 0.0f, 1.0f, 0.0f,                               //
                                    0.0f, 0.0f, 0.0f, 1.0f);
    const QMatrix4x4 project = QMatrix4x4(param.projectMatrix).transposed();
    // The inverse projection applied after that mapping takes window positions into eye space.
    bound->setUniformValue(loc[Y_WINDOW_TO_EYE], project.inverted() * windowToDevice);
    bound->setUniformValue(loc[Y_VIEWPORT], x, y, width, height);
    // Points as squares of the size asked for, where the shader put them,
    // not rounded to whole pixels as the fixed-function points are.
    glEnable(GL_PROGRAM_POINT_SIZE);
    glEnable(GL_POINT_SPRITE);
    glDisable(GL_POINT_SMOOTH);
    return true;
}

void ShaderManager::unuseGcodePointShader() {
    // Point sprites and program point size are switched off again, so later fixed-function point
    // drawing does not inherit them.
    glDisable(GL_POINT_SPRITE);
    glDisable(GL_PROGRAM_POINT_SIZE);
    release(P_GCODE_33_POINTS);
}

} // namespace graph
