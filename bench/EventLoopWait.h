#pragma once

// The waits of the benchmarks that drive the program's window in their own
// process: the event loop runs while they wait, as it does for a user.
#include "src/printer/MultiComMgr.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

// Runs the event loop until `ready` or `ms` have passed; whether it came.
inline bool waitFor(const std::function<bool()>& ready, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!ready()) {
        if (timer.elapsed() > ms) {
            return false;
        }
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Waits until every printer of `ids` is connected and ready; whether they
// all came within `ms`.
inline bool waitConnected(const std::vector<int>& ids, int ms) {
    MultiComMgr* printers = MultiComMgr::instance();
    return waitFor(
        [&] {
            std::vector<int> ready;
            printers->getReadyConnections(ready);
            return std::all_of(ids.begin(), ids.end(), [&](int id) {
                return std::find(ready.begin(), ready.end(), id) != ready.end();
            });
        },
        ms);
}

} // namespace bench
