#pragma once

#include "com/src/Com.h"

#include <QDeadlineTimer>
#include <QObject>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

// Counts the printer I/O of the transports by thread: on the GUI thread, where
// it would stop the window while a printer takes its time, and elsewhere.
// Each operation elsewhere goes on only once the window has handled an event
// posted as it began: a window that waited for that transport (for its reply,
// or for a lock the transport holds meanwhile) cannot, and the operation counts
// as unanswered once a generous limit has passed. So a test tells a window
// that waits for a printer from one that is merely slow on a loaded machine.
// Made on the GUI thread; watches while it lives.
class PrinterIoWatch {
public:
    PrinterIoWatch() { com::Com::set_io_observer(&PrinterIoWatch::seen, this); }
    ~PrinterIoWatch() {
        m_stopping = true;
        com::Com::set_io_observer(nullptr, nullptr);
    }
    PrinterIoWatch(const PrinterIoWatch&) = delete;
    PrinterIoWatch& operator=(const PrinterIoWatch&) = delete;

    std::atomic<int> onGui{0};
    std::atomic<int> elsewhere{0};
    std::atomic<int> unanswered{0};

private:
    static void seen(com::Com::LinkIo, void* self) {
        auto* watch = static_cast<PrinterIoWatch*>(self);
        if (std::this_thread::get_id() == watch->m_gui) {
            ++watch->onGui;
            return;
        }
        ++watch->elsewhere;
        watch->awaitWindow();
    }

    void awaitWindow() {
        constexpr int kLimitMs = 15000;
        auto handled = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(
            &m_window, [handled] { *handled = true; }, Qt::QueuedConnection);
        const QDeadlineTimer limit(kLimitMs);
        while (!*handled && !m_stopping && !limit.hasExpired()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!*handled && !m_stopping) {
            ++unanswered;
        }
    }

    const std::thread::id m_gui = std::this_thread::get_id();
    QObject m_window; // on the GUI thread
    std::atomic<bool> m_stopping{false};
};
