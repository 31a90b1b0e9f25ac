#pragma once

#include <QPointer>

#include <chrono>
#include <cstring>
#include <memory>

class QOpenGLContext;
class QOpenGLShaderProgram;

namespace graph {

// What the G-code preview's picture of a job depends on: the job and its
// view state (GcodeModel::revision), the paths shown, the view's matrices for
// each copy and the viewport. The same key draws the same picture.
struct PreviewKey {
    unsigned long long revision = 0; // GcodeModel::revision, unique to job and state
    // The paths shown: the layers counted from the bottom, and the steps of
    // the top one (-1 for all of them). With `topOnly` just the top layer.
    int layers = 0;
    int steps = -1;
    bool topOnly = false;
    bool twoCopies = false;
    float projection[16] = {};
    float firstCopy[16] = {};  // modelview of the first copy
    float secondCopy[16] = {}; // modelview of the duplicate print's second copy
    int viewport[4] = {};

    bool operator==(const PreviewKey& other) const {
        return sameView(other) && layers == other.layers && steps == other.steps;
    }
    bool operator!=(const PreviewKey& other) const { return !(*this == other); }
    // Whether everything but the paths shown is the same.
    bool sameView(const PreviewKey& other) const {
        return revision == other.revision && topOnly == other.topOnly &&
               twoCopies == other.twoCopies &&
               std::memcmp(projection, other.projection, sizeof projection) == 0 &&
               std::memcmp(firstCopy, other.firstCopy, sizeof firstCopy) == 0 &&
               std::memcmp(secondCopy, other.secondCopy, sizeof secondCopy) == 0 &&
               std::memcmp(viewport, other.viewport, sizeof viewport) == 0;
    }
    // Whether this key shows all `before` showed and more, in the same view:
    // its picture is `before`'s with paths drawn over it. Not while only the
    // top layer is shown, where another top layer hides the last one.
    bool adds(const PreviewKey& before) const {
        if (!sameView(before) || topOnly || *this == before)
            return false;
        if (layers != before.layers)
            return layers > before.layers;
        return before.steps >= 0 && (steps < 0 || steps > before.steps);
    }
};

// The picture of a G-code job (colour and depth), kept in a framebuffer of
// its own between the view's frames. A job of millions of paths takes a
// software rasteriser seconds to draw, and the view draws again whenever a
// panel over it changes, a menu closes or a box goes: while the key stays,
// the kept picture is put on the screen instead. A picture with a new key is
// drawn in steps, each frame spending about kStepBudget on it and showing
// what is drawn so far, so that the window answers between the frames; the
// scene asks for the next frame until the picture is whole. A key that adds
// paths to the last one (the layer slider moved up, the step slider forward)
// draws just those over the picture kept.
//
// One for the 3-D view (Singleton<PreviewPicture>). GUI thread only, with
// the view's context current. Needs OpenGL 3.3.
class PreviewPicture {
public:
    // Drawing time of the job per frame, in addition to what the rest of
    // the frame costs.
    static constexpr std::chrono::milliseconds kStepBudget{60};

    PreviewPicture();
    ~PreviewPicture();
    PreviewPicture(const PreviewPicture&) = delete;
    PreviewPicture& operator=(const PreviewPicture&) = delete;

    // Whether a picture can be kept in the current context.
    static bool available();

    // Takes the key of this frame: a new key starts a new picture. Then,
    // while the picture is not whole, `draw` is called with the picture's
    // framebuffer bound (the viewport at its origin, the depth test as the
    // caller set it) and a function that tells, after a step, whether the
    // frame's budget is spent; `draw` returns whether the picture is whole.
    // Then the picture is put into the caller's framebuffer, colour and
    // depth, where anything drawn afterwards meets it as it would have met
    // the job. False, with nothing drawn, when the framebuffer cannot be made.
    template <class Draw>
    bool show(const PreviewKey& key, Draw&& draw) {
        if (!prepare(key))
            return false;
        if (!m_whole) {
            const auto deadline = std::chrono::steady_clock::now() + kStepBudget;
            bindForDrawing();
            m_whole = draw([deadline] { return spent(deadline); });
            unbind();
        }
        m_unfinished = !m_whole;
        return composite();
    }
    bool whole() const { return m_whole; }
    // The scene's drawing pass begins: nothing of it is unfinished yet.
    void beginFrame() { m_unfinished = false; }
    // Whether the view's last drawing pass left the picture unfinished: the
    // view then draws again soon, and each pass adds to it.
    static bool lastFrameUnfinished();
    // Where each copy's drawing goes on in the next step: the index of the
    // first layer not yet drawn whole.
    int& next(int copy) { return m_next[copy]; }

private:
    static bool spent(std::chrono::steady_clock::time_point deadline);
    bool prepare(const PreviewKey& key);
    bool makeTargets(int width, int height);
    bool makeProgram();
    void bindForDrawing();
    void unbind();
    bool composite();
    void release();

    QPointer<QOpenGLContext> m_context;
    unsigned m_framebuffer = 0;
    unsigned m_colour = 0;
    unsigned m_depth = 0;
    unsigned m_array = 0;
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    bool m_programFailed = false;
    PreviewKey m_key;
    bool m_valid = false;
    bool m_whole = false;
    bool m_unfinished = false;
    int m_next[2] = {0, 0};
    int m_savedFramebuffer = 0;
    int m_savedViewport[4] = {};
};

} // namespace graph
