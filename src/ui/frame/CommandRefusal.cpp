#include "src/ui/frame/CommandRefusal.h"

#include "graph/src/Model.h"
#include "qxmesh/src/Log.h"
#include "src/back/GraphMgr.h"
#include "src/back/TaskBase.h"
#include "src/back/TaskMgr.h"
#include "src/back/TextMgr.h"
#include "src/ui/frame/MsgBox.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>

namespace {

using Models = std::vector<std::shared_ptr<graph::Model>>;
using Revisions = std::vector<unsigned long long>;

Revisions revisionsOf(const Models& models) {
    Revisions out;
    out.reserve(models.size());
    for (const auto& model : models) {
        out.push_back(model->revision());
    }
    return out;
}

void logRepeated(const char* key) {
    qxmesh::logAt(qxmesh::LogLevel::Info,
                  "CommandRefusal: \"%s\" was pressed again; the first press counts\n", key);
}

// `chosen` with what its models are now, unless taken before.
CommandRefusal::Chosen stamped(CommandRefusal::Chosen chosen) {
    if (chosen.revisions.size() != chosen.models.size()) {
        chosen.revisions = revisionsOf(chosen.models);
    }
    return chosen;
}

// When a press came: the time the window system gave its input (0: none, a
// command the program chose itself), and when the window had it.
struct PressTime {
    unsigned long stamp = 0;
    qint64 handledMs = 0;

    // Close enough to `earlier` to be the second click of a double click.
    bool doubles(const PressTime& earlier) const {
        const qint64 interval = QApplication::doubleClickInterval();
        // The window system's times tell the user's own pace, also when a
        // busy window handles the second press late; the server's clock
        // counts milliseconds in 32 bits and wraps.
        if (stamp != 0 && earlier.stamp != 0) {
            const qint32 gap = qint32(quint32(stamp) - quint32(earlier.stamp));
            return gap >= -interval && gap <= interval;
        }
        return std::abs(handledMs - earlier.handledMs) <= interval;
    }
};

// A command as it was chosen. `models` empty: it acts on the document as a
// whole, or picks its models itself.
struct Press {
    QByteArray key;
    Models models;
    Revisions revisions; // of `models` when chosen
    bool wholePlate = false;
    std::function<bool()> unchanged; // null: nothing beyond the models
    std::function<std::function<bool()>()> retake;
    PressTime at = {};

    bool same(const Press& other) const { return key == other.key && models == other.models; }
};

// Whether the press the window handles now is the second click of a double
// click, or a key held down repeating: such a press is never a command of
// its own. Read from every mouse press and key press the application
// delivers.
class InputWatch : public QObject {
public:
    static bool repeating() { return instance().m_repeating; }
    // Before the first press a second one could repeat.
    static void start() { instance(); }
    // When the input the window handles now came; a command chosen with no
    // input (the program's own) came now.
    static PressTime now() {
        InputWatch& watch = instance();
        if (watch.m_input) {
            return *watch.m_input;
        }
        return {0, watch.m_clock.elapsed()};
    }

private:
    static InputWatch& instance() {
        // Never freed: it watches as long as the program runs.
        static InputWatch* watch = [] {
            auto* w = new InputWatch;
            w->m_clock.start();
            qApp->installEventFilter(w);
            return w;
        }();
        return *watch;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_repeating = false;
            break;
        case QEvent::MouseButtonDblClick:
            m_repeating = true;
            break;
        case QEvent::MouseButtonRelease:
            // A button acts on the release: the press it doubles ends with
            // the release's delivery.
            if (m_repeating) {
                endRepeatSoon();
            }
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            m_repeating = static_cast<QKeyEvent*>(event)->isAutoRepeat();
            if (m_repeating) {
                endRepeatSoon();
            }
            break;
        default:
            return QObject::eventFilter(watched, event);
        }
        handling(static_cast<QInputEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

    // The input delivered now is the press of what it sets off, until it
    // has been handled.
    void handling(const QInputEvent* event) {
        const auto stamp = event->timestamp();
        if (!m_input || m_input->stamp != stamp) {
            m_input = PressTime{stamp, m_clock.elapsed()};
        }
        if (!m_endInputQueued) {
            m_endInputQueued = true;
            QTimer::singleShot(0, this, [this] {
                m_endInputQueued = false;
                m_input.reset();
            });
        }
    }

    // Once the event delivered now has been handled: a command carried out
    // later (held, or called by the program) is no repeat of an input.
    void endRepeatSoon() {
        QTimer::singleShot(0, this, [this] { m_repeating = false; });
    }

    bool m_repeating = false;
    QElapsedTimer m_clock;
    std::optional<PressTime> m_input;
    bool m_endInputQueued = false;
};

// The commands that wait for the task thread, in the order they came. Looks
// again at every stop of the task thread and, while any wait, a few times a
// second (an upload to printers ends without a task's stop).
class PendingCommands : public QObject {
public:
    struct Entry {
        Press press;
        QPointer<QObject> owner; // the context, else the parent
        bool hadOwner;
        QPointer<QWidget> parent;
        TextId name; // of a command chosen for models
        std::function<void()> command;
        std::function<bool()> otherWork;
        bool unchangedBefore = false; // while one before it runs
        quint64 serial = 0;           // in the order the commands came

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

    // Whether `press` repeats one that waits or whose task still runs: the
    // same command, pressed again within a double click's interval of it (a
    // triple click counts from its second click). A later press is a
    // command of its own.
    bool repeats(const Press& press) {
        const auto doubled = [&press](Press& first) {
            if (!first.same(press) || !(InputWatch::repeating() || press.at.doubles(first.at))) {
                return false;
            }
            first.at = press.at;
            return true;
        };
        for (Entry& e : m_entries) {
            if (doubled(e.press)) {
                return true;
            }
        }
        if (m_started && doubled(*m_started)) {
            return true;
        }
        // The second click on a button whose first click started a task that
        // has ended meanwhile, and changed the plate (a cut replaced its
        // model, a generation made its supports): on a busy window it comes
        // after the task's stop.
        return m_lastStarted && m_lastRan == press.key && InputWatch::repeating();
    }

    // A task a command started has ended on the task thread, but its stop
    // (and the result its owner takes in before it) has not reached this
    // thread yet: the plate still shows what the task is about to replace.
    bool awaitingStop() const { return m_started.has_value(); }

    // Whatever started it, a task has ended on the task thread whose stop has
    // not reached this thread yet: its owner has not taken its result in (a
    // busy window handles a press late, after the end of the task it was
    // made during).
    bool stopOnItsWay() const { return TaskMgr::instance()->acceptedTasks() > m_stops; }

    void add(Entry entry) {
        entry.serial = ++m_serial;
        if (m_running) {
            // Chosen by the held command carried out now (the file its dialog
            // offered): it is the rest of that command, and goes before the
            // commands the user chose after it.
            qxmesh::logAt(qxmesh::LogLevel::Info,
                          "CommandRefusal: \"%s\" follows the command that chose it\n",
                          entry.press.key.constData());
            m_entries.insert(m_entries.begin() + std::ptrdiff_t(m_followers++), std::move(entry));
        } else {
            qxmesh::logAt(qxmesh::LogLevel::Info,
                          "CommandRefusal: \"%s\" waits for the running task to end\n",
                          entry.press.key.constData());
            m_entries.push_back(std::move(entry));
        }
        m_poll.start();
    }

    bool empty() const { return m_entries.empty(); }

    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        out.reserve(m_entries.size());
        for (const Entry& e : m_entries) {
            out.push_back(e.press.key.toStdString());
        }
        return out;
    }

    // Carries `command` out and remembers the task it started, if any.
    void run(const Press& press, const std::function<void()>& command) {
        TaskMgr* tasks = TaskMgr::instance();
        const quint64 accepted = tasks->acceptedTasks();
        const quint64 stops = m_stops;
        m_lastRan = press.key;
        m_lastStarted = false;
        command();
        // Counted, not read from the running task: a task may end on its
        // thread before the command returns. A command that waits in a loop
        // of its own (a dialog, a question, the save it asked for) may also
        // have seen its tasks' stops come already: then none is awaited.
        // A command it ran from its dialog keeps its own record.
        const quint64 started = tasks->acceptedTasks() - accepted;
        if (started != 0) {
            m_lastStarted = true;
            if (!m_started && started > m_stops - stops) {
                m_started = press;
            }
        }
    }

    void clear() {
        for (const Entry& e : m_entries) {
            qxmesh::logAt(qxmesh::LogLevel::Info, "CommandRefusal: \"%s\" is given up\n",
                          e.press.key.constData());
        }
        m_entries.clear();
        m_poll.stop();
    }

    void drain() {
        if (m_running) {
            return; // a command's own dialog is open: the rest wait for it
        }
        for (;;) {
            dropGone();
            // A modal dialog open now (a question, a file dialog) is the
            // user's business: a command must not open another one over it or
            // change the document under it.
            // A task a held command started counts among those whose stop is
            // on its way.
            if (m_entries.empty() || TaskMgr::instance()->isBusy() || stopOnItsWay() ||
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
            if (!stillChosen(entry)) {
                continue;
            }
            qxmesh::logAt(qxmesh::LogLevel::Info, "CommandRefusal: \"%s\" runs now\n",
                          entry.press.key.constData());
            const std::map<const graph::Model*, unsigned long long> before = waitingRevisions();
            markUnchanged();
            m_running = true;
            m_followers = 0;
            run(entry.press, entry.command);
            m_running = false;
            ownChangesTaken(before, m_serial);
            // The task it started (supports made, a cut) is the user's too:
            // what it changes, once its result is in, is no change
            // "meanwhile" for the commands waiting now. Commands chosen
            // while it runs are chosen during a task, as any others.
            if (awaitingStop()) {
                m_ownTask = OwnTask{waitingRevisions(), m_serial};
                markUnchanged();
            }
        }
        if (m_entries.empty()) {
            m_poll.stop();
        }
    }

private:
    PendingCommands() {
        InputWatch::start();
        const int kPollMs = 200;
        m_poll.setInterval(kPollMs);
        connect(&m_poll, &QTimer::timeout, this, [this] { drain(); });
        // The tasks accepted before now have ended, or end with a stop yet
        // to come.
        TaskMgr* tasks = TaskMgr::instance();
        m_stops = tasks->acceptedTasks() - (tasks->isBusy() ? 1 : 0);
        // Queued: the stop comes from the task thread.
        connect(
            tasks, &TaskMgr::taskStoped, this,
            [this] {
                // Never more than were accepted: a stop on its way as the
                // queue was made counted already.
                m_stops = std::min(m_stops + 1, TaskMgr::instance()->acceptedTasks());
                // The owner took the task's result in at its finish, which
                // came before this stop.
                if (m_ownTask) {
                    ownChangesTaken(m_ownTask->before, m_ownTask->lastSerial);
                    m_ownTask.reset();
                }
                // The press whose task has ended keeps no model alive.
                m_started.reset();
                drain();
            },
            Qt::QueuedConnection);
    }

    // What the models the waiting commands were chosen for are now.
    std::map<const graph::Model*, unsigned long long> waitingRevisions() const {
        std::map<const graph::Model*, unsigned long long> now;
        for (const Entry& e : m_entries) {
            for (const auto& model : e.press.models) {
                now.emplace(model.get(), model->revision());
            }
        }
        return now;
    }

    // Marks the waiting commands whose other things are as they were chosen
    // and could be taken anew.
    void markUnchanged() {
        for (Entry& e : m_entries) {
            e.unchangedBefore = e.press.retake && e.press.unchanged && e.press.unchanged();
        }
    }

    // A command the user chose, carried out from here, changed models that
    // later commands were chosen for (two values typed for one model while a
    // task ran, a duplicate after a move): those were chosen after it, so
    // what it did is no change "meanwhile" for them. A model changed before
    // (by the task) stays changed for them.
    // Only the commands up to `lastSerial` were chosen before it.
    void ownChangesTaken(const std::map<const graph::Model*, unsigned long long>& before,
                         quint64 lastSerial) {
        for (Entry& e : m_entries) {
            if (e.serial > lastSerial) {
                continue;
            }
            Press& p = e.press;
            if (e.unchangedBefore && !p.unchanged()) {
                p.unchanged = p.retake();
            }
            e.unchangedBefore = false;
            for (size_t i = 0; i < p.models.size() && i < p.revisions.size(); ++i) {
                const auto was = before.find(p.models[i].get());
                if (was != before.end() && was->second == p.revisions[i]) {
                    p.revisions[i] = p.models[i]->revision();
                }
            }
        }
    }

    // Commands whose window or panel has gone (the program closes) are not
    // carried out.
    void dropGone() {
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->gone()) {
                qxmesh::logAt(qxmesh::LogLevel::Info,
                              "CommandRefusal: \"%s\" is given up: its window has gone\n",
                              it->press.key.constData());
                it = m_entries.erase(it);
            } else {
                ++it;
            }
        }
    }

    // A command chosen for models acts on exactly those, as they were: when
    // what ran meanwhile took one of them out of the document (a cut, a
    // split, a new project) or changed it (moved it, repaired it, made its
    // supports), the command is given up and the user hears which and why.
    static size_t modelCount() {
        Models all;
        GraphMgr::instance()->getModelList(all);
        return all.size();
    }

    static bool stillChosen(const Entry& entry) {
        const Models& models = entry.press.models;
        if (models.empty() && !entry.press.wholePlate && !entry.press.unchanged) {
            return true;
        }
        GraphMgr* graph = GraphMgr::instance();
        TextId why;
        if (graph->presentOf(models).size() != models.size()) {
            why = TextId::MsgCommandGivenUpModelGone;
        } else if (entry.press.wholePlate && modelCount() != models.size()) {
            why = TextId::MsgCommandGivenUpPlateChanged;
        } else if (revisionsOf(models) != entry.press.revisions) {
            why = TextId::MsgCommandGivenUpModelChanged;
        } else if (entry.press.unchanged && !entry.press.unchanged()) {
            why = TextId::MsgCommandGivenUpPlateChanged;
        } else {
            return true;
        }
        CommandRefusal::tellGivenUp(entry.parent, entry.press.key.constData(), entry.name, why);
        return false;
    }

    std::deque<Entry> m_entries;
    // The last command that started a task, until that task's stop comes to
    // this thread.
    std::optional<Press> m_started;
    // What the commands waiting when a held command started its task were
    // chosen for, as it was then, until that task's stop.
    struct OwnTask {
        std::map<const graph::Model*, unsigned long long> before;
        quint64 lastSerial = 0;
    };
    std::optional<OwnTask> m_ownTask;
    quint64 m_serial = 0;
    // The last command carried out, and whether it started a task; kept past
    // the task's stop.
    QByteArray m_lastRan;
    bool m_lastStarted = false;
    // Task stops that have come to this thread.
    quint64 m_stops = 0;
    QTimer m_poll;
    bool m_running = false;
    size_t m_followers = 0; // commands the running one chose, first in line
};

// The task startTask handed over last, until its stop comes to this thread:
// its owner takes in the result before that.
TaskBase*& stopAwaited() {
    static TaskBase* task = nullptr;
    static const QMetaObject::Connection watch = QObject::connect(
        TaskMgr::instance(), &TaskMgr::taskStoped, &PendingCommands::instance(),
        [](TaskBase* stopped) {
            if (stopAwaited() == stopped) {
                stopAwaited() = nullptr;
            }
        },
        Qt::QueuedConnection);
    (void)watch;
    return task;
}

} // namespace

namespace CommandRefusal {

Chosen picked(TextId name) {
    Chosen chosen{{}, name};
    GraphMgr::instance()->getPickedModelList(chosen.models);
    return chosen;
}

Chosen plate(TextId name) {
    Chosen chosen{{}, name};
    GraphMgr::instance()->getModelList(chosen.models);
    chosen.wholePlate = true;
    return chosen;
}

Chosen asLongAs(TextId name, std::function<bool()> unchanged) {
    Chosen chosen{{}, name};
    chosen.unchanged = std::move(unchanged);
    return chosen;
}

Chosen asLongAsTaken(TextId name, std::function<std::function<bool()>()> take) {
    Chosen chosen = asLongAs(name, take());
    chosen.retake = std::move(take);
    return chosen;
}

void tellGivenUp(QWidget* parent, const char* key, TextId name, TextId why) {
    const char* reason = "it can no longer be carried out as chosen";
    switch (why) {
    case TextId::MsgCommandGivenUpModelGone:
        reason = "a model it was chosen for has gone";
        break;
    case TextId::MsgCommandGivenUpModelChanged:
        reason = "a model it was chosen for was changed meanwhile";
        break;
    case TextId::MsgCommandGivenUpPlateChanged:
        reason = "the platform was changed meanwhile";
        break;
    default:
        break;
    }
    qxmesh::logAt(qxmesh::LogLevel::Info, "CommandRefusal: \"%s\" is given up: %s\n", key, reason);
    QString shown = TextMgr::get(name);
    shown.remove(QLatin1Char('&'));
    MsgBox::showWarning(parent, TextMgr::get(TextId::TitleWarning), TextMgr::get(why).arg(shown));
}

bool runWhenIdle(QWidget* parent, const char* key, std::function<void()> command,
                 std::function<bool()> otherWork, QObject* context) {
    return runWhenIdle(parent, key, Chosen{{}, TextId(0)}, std::move(command), std::move(otherWork),
                       context);
}

bool runWhenIdle(QWidget* parent, const char* key, Chosen chosen, std::function<void()> command,
                 std::function<bool()> otherWork, QObject* context) {
    PendingCommands& pending = PendingCommands::instance();
    chosen = stamped(std::move(chosen));
    Press press{QByteArray(key),   std::move(chosen.models),    std::move(chosen.revisions),
                chosen.wholePlate, std::move(chosen.unchanged), std::move(chosen.retake),
                InputWatch::now()};
    if (pending.repeats(press)) {
        // A double click, or a key held down: the first press is carried out.
        logRepeated(press.key.constData());
        return false;
    }
    const bool busy = !PendingCommands::idle(otherWork);
    const bool idle = !busy && !pending.stopOnItsWay();
    // Commands keep their order: one that came later does not overtake those
    // that wait.
    if (idle && pending.empty()) {
        pending.run(press, command);
        return true;
    }
    QObject* owner = context ? context : parent;
    pending.add({std::move(press), owner, owner != nullptr, parent, chosen.name, std::move(command),
                 otherWork});
    if (busy) {
        // The box goes by itself once the task has ended; the command then
        // runs.
        MsgBox::tellBusy(parent, [otherWork] { return PendingCommands::idle(otherWork); });
    }
    // The task may have ended while the box was open.
    QTimer::singleShot(0, &pending, [&pending] { pending.drain(); });
    return false;
}

bool resultOnItsWay() {
    return !TaskMgr::instance()->isBusy() && PendingCommands::instance().stopOnItsWay();
}

void dropWaiting() {
    PendingCommands::instance().clear();
}

std::vector<std::string> waitingKeys() {
    return PendingCommands::instance().keys();
}

bool repeatedPress(const char* key) {
    InputWatch::start();
    if (!InputWatch::repeating()) {
        return false;
    }
    logRepeated(key);
    return true;
}

bool startTask(QWidget* parent, TaskBase* task, const std::function<void()>& setArgs) {
    TaskMgr* tasks = TaskMgr::instance();
    if (tasks->runningTask() == task || stopAwaited() == task) {
        qxmesh::logAt(qxmesh::LogLevel::Info,
                      "CommandRefusal: \"%s\" was started again while it runs; the first start "
                      "counts\n",
                      task->metaObject()->className());
        return false;
    }
    if (!tasks->isBusy()) {
        setArgs();
        if (tasks->doTask(task)) {
            stopAwaited() = task;
            return true;
        }
    }
    MsgBox::tellBusy(parent);
    return false;
}

void askWhenIdle(QWidget* parent, const char* key, std::function<bool()> ask,
                 std::function<void()> then, QObject* context) {
    askWhenIdle(parent, key, Chosen{{}, TextId(0)}, std::move(ask), std::move(then), context);
}

void askWhenIdle(QWidget* parent, const char* key, Chosen chosen, std::function<bool()> ask,
                 std::function<void()> then, QObject* context) {
    // Both steps compare the models with what they were at the press.
    chosen = stamped(std::move(chosen));
    QPointer<QWidget> guard(parent);
    QPointer<QObject> contextGuard(context);
    const QByteArray name(key);
    runWhenIdle(
        parent, key, chosen,
        [guard, contextGuard, name, chosen, ask = std::move(ask), then]() mutable {
            // A modal question lets events in, a task's start among them.
            if (ask()) {
                runWhenIdle(guard, name.constData(), chosen, then, nullptr, contextGuard);
            }
        },
        nullptr, context);
}

} // namespace CommandRefusal
