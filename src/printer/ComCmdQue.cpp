/*
 * Keeps a printer's waiting commands in one mutex-guarded list sorted by priority. pushBack
 * inserts and wakes the waiter, popFront waits and then takes the front, and takeWhere pulls
 * chosen commands out without waiting.
 */
#include "src/printer/ComCmdQue.h"

#include "src/printer/ComCmd.h"

#include <chrono>

void ComCmdQue::pushBack(QSharedPointer<ComCmd> cmd, int priority, bool unique) {
    QSharedPointer<ComCmd> dropped; // destroyed after the lock is given back
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (unique) {
            for (const Entry& e : m_entries) {
                if (cmd->isSameType(e.cmd.data())) {
                    // The duplicate moves into dropped, which outlives the lock guard, so its
                    // destructor runs unlocked; nothing was added, so no wake-up is needed.
                    dropped.swap(cmd);
                    return;
                }
            }
        }
        auto place = m_entries.end();
        // Steps back only past strictly larger priorities, so equal ones stay first in first out:
        // pushing 3 into 1,3,5,5 lands it between the 3 and the first 5.
        while (place != m_entries.begin() && std::prev(place)->priority > priority)
            --place;
        m_entries.insert(place, Entry{std::move(cmd), priority});
    }
    m_cond.notify_one();
}

QSharedPointer<ComCmd> ComCmdQue::popFront(unsigned long ms) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Waits on every call, also with commands queued: this paces the connection
    // loop. A push ends the wait early.
    m_cond.wait_for(lock, std::chrono::milliseconds(ms));
    if (m_entries.empty())
        return {};
    QSharedPointer<ComCmd> cmd = std::move(m_entries.front().cmd);
    m_entries.pop_front();
    return cmd;
}

std::vector<QSharedPointer<ComCmd>>
ComCmdQue::takeWhere(const std::function<bool(const ComCmd&)>& pick) {
    std::vector<QSharedPointer<ComCmd>> taken;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (pick(*it->cmd)) {
            taken.push_back(std::move(it->cmd));
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}
