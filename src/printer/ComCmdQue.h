#pragma once

#include <QSharedPointer>

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <vector>

class ComCmd;

// The inbox of one printer connection. Commands wait sorted by priority (a
// smaller number first, first in first out within one number); the user
// interface and the connection thread push, the connection thread alone pops.
// Every pop waits first, so the consumer takes at most one command per wait
// unless a push wakes it. Priorities in use: 1 reconnection, 3 the user
// interface's commands, 5 the periodic polls.
class ComCmdQue {
public:
    // With unique, a command whose class is already waiting (at any priority) is
    // dropped, and destroyed unless someone else holds it. O(queued commands).
    void pushBack(QSharedPointer<ComCmd> cmd, int priority, bool unique);
    // Waits up to ms milliseconds or until a push, then takes the front command;
    // null when none waits.
    QSharedPointer<ComCmd> popFront(unsigned long ms);
    // Takes out the waiting commands `pick` chooses, in their order, without
    // waiting; the others stay. O(queued commands).
    std::vector<QSharedPointer<ComCmd>> takeWhere(const std::function<bool(const ComCmd&)>& pick);

private:
    struct Entry {
        QSharedPointer<ComCmd> cmd;
        int priority;
    };

    // Standard primitives, so that ThreadSanitizer sees the hand-over.
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::list<Entry> m_entries;
};
