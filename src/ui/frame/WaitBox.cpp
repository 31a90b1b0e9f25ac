/*
 * Runs a modal wait on a condition. wait() checks the function at once, then starts a 20 ms poll
 * timer and a single-shot deadline timer and enters exec(). The poll, check() and the deadline end
 * exec through accept() or done(), and each records m_outcome first. m_waiting stops late timer
 * ticks, and calls made outside a wait, from touching that outcome. The deadline's length goes
 * through deadline(), which applies a cap that every box shares through an atomic. followTask
 * passes a task's reports from TaskMgr into the label and the bar.
 */
#include "src/ui/frame/WaitBox.h"

#include "src/back/TaskBase.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/ui/frame/MsgBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>

namespace {

const int kPollMs = 20;
// The cap shared by every box, in ms; 0 means no cap.
std::atomic<int> g_deadlineCap{0};

} // namespace

WaitBox::WaitBox(QWidget* parent, const QString& text, bool stoppable)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_stoppable(stoppable) {
    setObjectName(QStringLiteral("WaitBox"));
    setWindowTitle(TextMgr::get(TextId::TitleInformation));
    setModal(true);
    m_label = new QLabel(text, this);
    m_label->setWordWrap(true);
    m_label->setMinimumWidth(320);
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 0);
    m_stop = new QPushButton(TextMgr::get(TextId::ToolCancel), this);
    m_stop->setVisible(stoppable);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_stop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    layout->addLayout(buttons);
    connect(m_stop, &QPushButton::clicked, this, &WaitBox::reject);

    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &WaitBox::check);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_waiting) {
            m_outcome = TimedOut;
            // done() does not pass through the reject() override, so a box the user may not stop
            // still closes at its deadline.
            done(QDialog::Rejected);
        }
    });
}

void WaitBox::setText(const QString& text) {
    m_label->setText(text);
}

void WaitBox::setProgress(int percent) {
    if (percent < 0) {
        m_bar->setRange(0, 0);
        return;
    }
    m_bar->setRange(0, 100);
    // Values above 100 show a full bar; for example, 150 shows as 100.
    m_bar->setValue(std::min(percent, 100));
}

void WaitBox::followTask(const TaskBase* task) {
    setText(task->description());
    // Each call adds a connection that lasts as long as the box, so earlier tasks keep reporting
    // into it; reports from other tasks are matched by pointer only.
    connect(TaskMgr::instance(), &TaskMgr::taskUpdated, this,
            [this, task](TaskBase* from, const TaskStatus& status) {
                if (from != task) {
                    return;
                }
                if (!status.text.isEmpty()) {
                    setText(status.text);
                }
                setProgress(status.percent);
            });
}

WaitBox::Outcome WaitBox::wait(std::function<bool()> done, int deadlineMs) {
    m_done = std::move(done);
    // A condition that already holds ends the wait without showing the box or starting either
    // timer.
    if (m_done()) {
        return Done;
    }
    // Reset so that an outcome left from an earlier wait on this box cannot come back.
    m_outcome = Done;
    m_waiting = true;
    m_poll.start();
    m_deadline.start(deadline(deadlineMs));
    exec();
    m_waiting = false;
    m_poll.stop();
    m_deadline.stop();
    if (m_outcome == Done && !m_done()) {
        // Closed from outside the box (its parent went): nothing came true.
        m_outcome = Stopped;
    }
    if (m_outcome == TimedOut) {
        MsgBox::information(parentWidget(), TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgWorkNotEndedYet));
    }
    return m_outcome;
}

void WaitBox::check() {
    if (m_waiting && m_done && m_done()) {
        m_outcome = Done;
        accept();
    }
}

void WaitBox::reject() {
    // Escape and the window's close button end only a wait the user may stop;
    // the box of the window's close is hidden by the close itself.
    if (!m_stoppable) {
        return;
    }
    if (m_waiting) {
        m_outcome = Stopped;
    }
    QDialog::reject();
}

int WaitBox::deadline(int normalMs) {
    const int cap = g_deadlineCap.load();
    // Example: cap 500 and normal 3000 give 500; cap 5000 gives 3000; cap 0 gives 3000.
    return cap > 0 ? std::min(cap, normalMs) : normalMs;
}

void WaitBox::setDeadlineCap(int ms) {
    // A negative cap is stored as 0, which removes the cap.
    g_deadlineCap.store(std::max(ms, 0));
}
