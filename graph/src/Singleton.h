#pragma once

namespace graph {

// The graph library's shared state (scene, selection, shaders, colours, undo
// histories, edit cache) exists once. It is made by its first user and lives
// until the program ends. Only the GUI thread touches it, so there is no lock.
template <class T>
class Singleton {
public:
    static T* instance() {
        if (!s_instance) {
            s_instance = new T();
        }
        return s_instance;
    }

    // Tests start from a fresh instance; the program never calls this.
    static void resetForTests() {
        delete s_instance;
        s_instance = nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* s_instance = nullptr;
};

} // namespace graph
