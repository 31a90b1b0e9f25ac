#pragma once

namespace engine {

// The one process-wide instance of T, made on the first call (thread-safe)
// and deleted when the process exits.
//
// Not the graph library's singleton: slices run on the task thread, which
// needs the thread-safe first call, and the temporary-file manager must be
// destroyed at exit to give up its shared-memory mark. The graph's instances
// are the GUI thread's alone and are never destroyed.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        static Holder holder;
        return m_instance;
    }

private:
    struct Holder {
        Holder() { m_instance = new T(); }
        ~Holder() {
            delete m_instance;
            m_instance = nullptr;
        }
    };
    static inline T* m_instance = nullptr;
};

} // namespace engine
