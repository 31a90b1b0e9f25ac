#pragma once

namespace support {

// The support generator's process-wide caches (the slice cache, the shape
// meshes). Made on first use and never destroyed. Deliberately without a
// lock: one support operation runs at a time in the whole process (the
// callers never let the task thread and the window overlap on it).
template <class T>
class Singleton {
public:
    static T& instance() {
        if (!s_instance)
            s_instance = new T();
        return *s_instance;
    }
    // Tests start from a fresh instance; the program never calls this.
    static void resetForTests() {
        delete s_instance;
        s_instance = nullptr;
    }

    static inline T* s_instance = nullptr;
};

} // namespace support
