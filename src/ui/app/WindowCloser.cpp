#include "src/ui/app/WindowCloser.h"

#include "src/back/TextMgr.h"
#include "src/ui/frame/WaitBox.h"

#include "qxmesh/src/Log.h"

#include <QWidget>

namespace {

// How often the steps look again: short against what a user notices.
const int kTickMs = 20;

} // namespace

WindowCloser::WindowCloser(QWidget* window) : QObject(window), m_window(window) {
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &WindowCloser::tick);
}

WindowCloser::~WindowCloser() {
    delete m_box.data();
}

void WindowCloser::run(std::vector<Step> steps, std::function<void()> finished) {
    if (m_running) {
        return;
    }
    m_running = true;
    m_steps = std::move(steps);
    m_finished = std::move(finished);
    m_next = 0;
    // No input reaches the document or the menus while the program ends: the
    // box, a window of its own, holds it by its modality and says why. It is
    // shown, not run: the steps go on from the main event loop. (Disabling
    // the window instead would redraw every widget and the 3-D view in its
    // disabled look, a long stop of its own on a slow display.)
    m_box = new WaitBox(nullptr, TextMgr::get(TextId::MsgWaitClosing), false);
    m_box->setWindowModality(Qt::ApplicationModal);
    m_box->adjustSize();
    m_box->move(m_window->frameGeometry().center() - m_box->rect().center());
    m_box->show();
    // Every step starts from the timer, never inside the caller: the caller
    // is the window's close handler, and the last step closes the window.
    m_started = false;
    m_timer.start();
}

void WindowCloser::tick() {
    if (!m_running) {
        return;
    }
    if (m_next >= m_steps.size()) {
        finish();
        return;
    }
    Step& step = m_steps[m_next];
    if (!m_started) {
        m_started = true;
        m_stepClock.start();
        if (step.start) {
            step.start();
        }
    }
    const bool done = !step.done || step.done();
    if (!done) {
        if (step.deadlineMs <= 0 || m_stepClock.elapsed() < step.deadlineMs) {
            return;
        }
        qxmesh::logAt(qxmesh::LogLevel::Warning, "closing: %s not ended after %d ms\n", step.name,
                      step.deadlineMs);
    }
    ++m_next;
    m_started = false;
}

void WindowCloser::finish() {
    m_timer.stop();
    m_running = false;
    // Gone before the window closes: a window still shown would keep the
    // program running.
    delete m_box.data();
    if (m_finished) {
        std::function<void()> finished = std::move(m_finished);
        finished();
    }
}
