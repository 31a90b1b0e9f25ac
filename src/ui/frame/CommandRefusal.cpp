#include "src/ui/frame/CommandRefusal.h"

#include "qxmesh/src/Log.h"
#include "src/back/TaskBase.h"
#include "src/back/TaskMgr.h"
#include "src/ui/frame/MsgBox.h"

#include <QApplication>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>

namespace {

// The commands that wait for the task thread, in the order they came. Looks
// again at every stop of the task thread and, while any wait, a few times a
// second (an upload to printers ends without a task's stop).
class PendingCommands : public QObject {
public:
    struct Entry {
        QPointer<QObject> owner; // the context, else the parent
        bool hadOwner;
        QByteArray key;
        std::function<void()> command;
        std::function<bool()> otherWork;

        bool gone() const { return hadOwner && !owner; }
    };

    static PendingCommands& instance() {
        // Never freed: a command may wait until the program ends.
        static PendingCommands* queue = new PendingCommands;
        return *queue;
    }

    static bool idle(const std::function<bool()>& otherWork) {
        return !TaskMgr::instance()->isBusy() && !(otherWork && otherWork());
    }

    void add(Entry entry) {
        for (const Entry& e : m_entries) {
            if (e.key == entry.key) {
                return;
            }
        }
        qxmesh::logAt(qxmesh::LogLevel::Info,
                      "CommandRefusal: \"%s\" waits for the running task to end\n",
                      entry.key.constData());
        m_entries.push_back(std::move(entry));
        m_poll.start();
    }

    bool empty() const { return m_entries.empty(); }

    void clear() {
        for (const Entry& e : m_entries) {
            qxmesh::logAt(qxmesh::LogLevel::Info, "CommandRefusal: \"%s\" is given up\n",
                          e.key.constData());
        }
        m_entries.clear();
        m_poll.stop();
    }

    void drain() {
        if (m_running) {
            return; // a command's own dialog is open: the rest wait for it
        }
        for (;;) {
            m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                           [](const Entry& e) { return e.gone(); }),
                            m_entries.end());
            // A modal dialog open now (a question, a file dialog) is the
            // user's business: a command must not open another one over it or
            // change the document under it.
            if (m_entries.empty() || TaskMgr::instance()->isBusy() ||
                QApplication::activeModalWidget()) {
                break;
            }
            const auto next = std::find_if(m_entries.begin(), m_entries.end(),
                                           [](const Entry& e) { return idle(e.otherWork); });
            if (next == m_entries.end()) {
                break;
            }
            Entry entry = std::move(*next);
            m_entries.erase(next);
            qxmesh::logAt(qxmesh::LogLevel::Info, "CommandRefusal: \"%s\" runs now\n",
                          entry.key.constData());
            m_running = true;
            entry.command();
            m_running = false;
        }
        if (m_entries.empty()) {
            m_poll.stop();
        }
    }

private:
    PendingCommands() {
        const int kPollMs = 200;
        m_poll.setInterval(kPollMs);
        connect(&m_poll, &QTimer::timeout, this, [this] { drain(); });
        // Queued: the stop comes from the task thread.
        connect(
            TaskMgr::instance(), &TaskMgr::taskStoped, this, [this] { drain(); },
            Qt::QueuedConnection);
    }

    std::deque<Entry> m_entries;
    QTimer m_poll;
    bool m_running = false;
};

} // namespace

namespace CommandRefusal {

bool runWhenIdle(QWidget* parent, const char* key, std::function<void()> command,
                 std::function<bool()> otherWork, QObject* context) {
    PendingCommands& pending = PendingCommands::instance();
    const bool idle = PendingCommands::idle(otherWork);
    // Commands keep their order: one that came later does not overtake those
    // that wait.
    if (idle && pending.empty()) {
        command();
        return true;
    }
    if (!idle) {
        MsgBox::tellBusy(parent);
    }
    QObject* owner = context ? context : parent;
    pending.add(
        {owner, owner != nullptr, QByteArray(key), std::move(command), std::move(otherWork)});
    // The task may have ended while the box was open.
    QTimer::singleShot(0, &pending, [&pending] { pending.drain(); });
    return false;
}

void dropWaiting() {
    PendingCommands::instance().clear();
}

bool startTask(QWidget* parent, TaskBase* task) {
    if (TaskMgr::instance()->doTask(task)) {
        return true;
    }
    MsgBox::tellBusy(parent);
    return false;
}

void askWhenIdle(QWidget* parent, const char* key, std::function<bool()> ask,
                 std::function<void()> then, QObject* context) {
    QPointer<QWidget> guard(parent);
    QPointer<QObject> contextGuard(context);
    const QByteArray name(key);
    runWhenIdle(
        parent, key,
        [guard, contextGuard, name, ask = std::move(ask), then]() mutable {
            // A modal question lets events in, a task's start among them.
            if (ask()) {
                runWhenIdle(guard, name.constData(), then, nullptr, contextGuard);
            }
        },
        nullptr, context);
}

} // namespace CommandRefusal
