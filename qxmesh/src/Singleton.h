#pragma once

#include <atomic>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>

namespace qxmesh {

namespace singleton_detail {
template <class T, class = void>
struct ChecksAccess : std::false_type {};
// A class that guards which thread may use it (graph/src/ThreadOwner.h)
// defines `void checkAccess() const`; every accessor call runs it.
template <class T>
struct ChecksAccess<T, std::void_t<decltype(std::declval<const T&>().checkAccess())>>
    : std::true_type {};

template <class T, class = void>
struct DestroyAtExit : std::false_type {};
// A class whose instance holds something outside the process (a
// shared-memory mark, a lock file) declares
// `static constexpr bool kDestroyAtExit = true;` and is destroyed when the
// process exits, after the objects made before it.
template <class T>
struct DestroyAtExit<T, std::enable_if_t<T::kDestroyAtExit>> : std::true_type {};
} // namespace singleton_detail

// The one instance of T in the process, made on first use. The libraries'
// shared state and the application's managers all live in one.
//
// The instance is published only once its constructor has returned, so no
// other thread ever sees a half-built object, and a constructor that throws
// leaves nothing behind: the next call tries again. A constructor may call its
// own accessor (several managers read their own lookups while they load); on
// the constructing thread that call gets the object under construction instead
// of waiting for the lock it already holds. Instances live until the process
// ends and are not destroyed, unless T asks for it (kDestroyAtExit above).
template <class T>
class Singleton {
public:
    static T* instance();

    // Tests start from a fresh instance; the program never calls this. No
    // other thread may use the instance meanwhile.
    static void resetForTests();

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static void destroy();

    static inline std::atomic<T*> s_inst{nullptr};
    // Constant-initialised, so it is usable by singletons made during static
    // initialisation of other files.
    static inline std::mutex s_newMutex;
    static inline thread_local T* s_building = nullptr;
};

template <class T>
T* Singleton<T>::instance() {
    T* p = s_inst.load(std::memory_order_acquire);
    if (!p) {
        if (s_building) {
            return s_building;
        }
        std::lock_guard<std::mutex> lock(s_newMutex);
        p = s_inst.load(std::memory_order_acquire);
        if (!p) {
            void* storage = ::operator new(sizeof(T), std::align_val_t(alignof(T)));
            s_building = static_cast<T*>(storage);
            try {
                p = new (storage) T();
            } catch (...) {
                s_building = nullptr;
                ::operator delete(storage, std::align_val_t(alignof(T)));
                throw;
            }
            s_building = nullptr;
            s_inst.store(p, std::memory_order_release);
            if constexpr (singleton_detail::DestroyAtExit<T>::value) {
                // Made once, after the instance: destroyed before the statics
                // made earlier, as a function-local static of its own would be.
                static const struct AtExit {
                    ~AtExit() { Singleton<T>::destroy(); }
                } atExit;
                static_cast<void>(atExit);
            }
        }
    }
    if constexpr (singleton_detail::ChecksAccess<T>::value) {
        p->checkAccess();
    }
    return p;
}

template <class T>
void Singleton<T>::destroy() {
    T* p = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_newMutex);
        p = s_inst.exchange(nullptr, std::memory_order_acq_rel);
    }
    // Outside the lock: a destructor may still reach for its siblings.
    if (p) {
        p->~T();
        ::operator delete(p, std::align_val_t(alignof(T)));
    }
}

template <class T>
void Singleton<T>::resetForTests() {
    destroy();
}

} // namespace qxmesh
