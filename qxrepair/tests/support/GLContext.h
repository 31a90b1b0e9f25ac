#pragma once

namespace qxrepair::test {

// A current OpenGL context on a small unmapped X window, for tests that
// compile display lists. ok() is false when there is no X display.
class GLContext {
public:
    // One context for the whole test process, made current on first use. It
    // is never torn down: closing the display unloads the driver, whose
    // remaining allocations would then show up as leaks of an unknown module.
    static GLContext& instance();
    bool ok() const { return m_ok; }

private:
    GLContext();
    ~GLContext() = delete;
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    bool m_ok = false;
    void* m_display = nullptr;
    unsigned long m_window = 0;
    unsigned long m_colormap = 0;
    void* m_context = nullptr;
};

} // namespace qxrepair::test
