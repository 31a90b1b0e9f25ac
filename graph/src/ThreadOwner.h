#pragma once

// Which thread may touch the graph library's shared state (graph/THREADS.md
// states the rule). In builds with QX_THREAD_CHECKS (the sanitizer builds) a
// wrong-thread access aborts at once, naming the class, so a race shows up in
// a test instead of as a rare crash on a user's desk. Elsewhere every check
// compiles to nothing; a lease still holds back its thread's hand-overs.

#include <functional>
#include <utility>
#include <vector>

#ifdef QX_THREAD_CHECKS
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#endif

namespace graph {

namespace leases {
// Leases held by this thread, and what it hands over once it holds none.
inline thread_local int t_held = 0;
inline thread_local std::vector<std::function<void()>> t_handOvers;
} // namespace leases

#ifdef QX_THREAD_CHECKS

namespace threadcheck {
// Leases held anywhere.
inline std::atomic<int> g_leases{0};

[[noreturn]] inline void fail(const char* className, const char* what) {
    std::fprintf(stderr, "graph: %s %s\n", className, what);
    std::fflush(stderr);
    std::abort();
}
} // namespace threadcheck

// Held by each shared object (a member). The owner is the thread that made
// the object: the GUI thread for the program's singletons.
class ThreadOwner {
public:
    ThreadOwner() : m_owner(std::this_thread::get_id()) {}
    // A copy belongs to the thread that makes it.
    ThreadOwner(const ThreadOwner&) : ThreadOwner() {}
    ThreadOwner& operator=(const ThreadOwner&) { return *this; }

    // Any access: the owner, or a thread that holds a DocumentLease.
    void check(const char* className) const {
        if (std::this_thread::get_id() != m_owner && leases::t_held == 0) {
            threadcheck::fail(className, "used on a thread that does not own it");
        }
    }
    // A change of the document: the owner only, and never while a worker
    // reads it under a lease (the window refuses edits while a task reads).
    void checkEdit(const char* className) const {
        if (std::this_thread::get_id() != m_owner) {
            threadcheck::fail(className, "changed on a thread that does not own it");
        }
        if (threadcheck::g_leases.load(std::memory_order_acquire) != 0) {
            threadcheck::fail(className, "changed while a task reads the document");
        }
    }

private:
    std::thread::id m_owner;
};

#else

class ThreadOwner {
public:
    void check(const char*) const {}
    void checkEdit(const char*) const {}
};

#endif

// Read access to the document for the thread that makes it, for as long as
// it lives: a save or a slice holds one on the task thread around its reads
// while the window refuses edits. Make it on the worker, never on the GUI
// thread, and never around a change of the document.
//
// A worker hands its results to the owner with handOver (a queued signal in
// it): the owner may change the document as soon as it has them, so the
// hand-over is sent once the worker's last lease has ended, never while it
// still reads.
class DocumentLease {
public:
    DocumentLease() {
        ++leases::t_held;
#ifdef QX_THREAD_CHECKS
        threadcheck::g_leases.fetch_add(1, std::memory_order_acq_rel);
#endif
    }
    ~DocumentLease() {
#ifdef QX_THREAD_CHECKS
        threadcheck::g_leases.fetch_sub(1, std::memory_order_acq_rel);
#endif
        if (--leases::t_held == 0 && !leases::t_handOvers.empty()) {
            std::vector<std::function<void()>> handOvers;
            handOvers.swap(leases::t_handOvers);
            for (const std::function<void()>& handOver : handOvers) {
                handOver();
            }
        }
    }
    DocumentLease(const DocumentLease&) = delete;
    DocumentLease& operator=(const DocumentLease&) = delete;

    // Runs `handOver` at once on a thread that holds no lease, else when its
    // last lease ends, in the order given.
    static void handOver(std::function<void()> handOver) {
        if (leases::t_held == 0) {
            handOver();
        } else {
            leases::t_handOvers.push_back(std::move(handOver));
        }
    }
};

} // namespace graph
