#pragma once

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <new>

// Base of the application's managers: the one instance of T is made on first
// use and lives until the process ends.
//
// The instance is published only once its constructor has returned, so no
// other thread ever sees a half-built object, and a constructor that throws
// leaves nothing behind: the next call tries again. A constructor may call its
// own accessor (several managers read their own lookups while they load); on
// the constructing thread that call gets the object under construction instead
// of waiting for the lock it already holds.
template <class T>
class Singleton {
public:
    static T* instance();

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::atomic<T*> s_inst{nullptr};
    // Constant-initialised, so it is usable by singletons made during static
    // initialisation of other files.
    static inline QBasicMutex s_newMutex;
    static inline thread_local T* s_building = nullptr;
};

template <class T>
T* Singleton<T>::instance() {
    if (T* p = s_inst.load(std::memory_order_acquire)) {
        return p;
    }
    if (s_building) {
        return s_building;
    }
    QMutexLocker lock(&s_newMutex);
    if (T* p = s_inst.load(std::memory_order_acquire)) {
        return p;
    }
    void* storage = ::operator new(sizeof(T), std::align_val_t(alignof(T)));
    s_building = static_cast<T*>(storage);
    T* obj = nullptr;
    try {
        obj = new (storage) T();
    } catch (...) {
        s_building = nullptr;
        ::operator delete(storage, std::align_val_t(alignof(T)));
        throw;
    }
    s_building = nullptr;
    s_inst.store(obj, std::memory_order_release);
    return obj;
}
