#pragma once

#include <cstddef>
#include <utility>

namespace graph {

// Sole owner of an object whose class the holder only forward-declares: the
// deleter is taken where the pointer is handed over, where the class is
// complete, so the holder can release it without seeing the class. The scene
// holds its camera, light and G-code model this way.
template <class T>
class OwnedPtr {
public:
    OwnedPtr() = default;
    OwnedPtr(std::nullptr_t) {}
    template <class U>
    OwnedPtr(U* object) : m_object(object), m_deleter(object ? &deleteAs<U> : nullptr) {}
    OwnedPtr(OwnedPtr&& o) noexcept { swap(o); }
    OwnedPtr& operator=(OwnedPtr&& o) noexcept {
        OwnedPtr(std::move(o)).swap(*this);
        return *this;
    }
    OwnedPtr(const OwnedPtr&) = delete;
    OwnedPtr& operator=(const OwnedPtr&) = delete;
    ~OwnedPtr() { reset(); }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    void reset() {
        if (m_object) {
            m_deleter(m_object);
        }
        m_object = nullptr;
        m_deleter = nullptr;
    }
    // Gives up ownership without deleting.
    T* release() {
        T* object = m_object;
        m_object = nullptr;
        m_deleter = nullptr;
        return object;
    }
    void swap(OwnedPtr& o) noexcept {
        std::swap(m_object, o.m_object);
        std::swap(m_deleter, o.m_deleter);
    }

private:
    template <class U>
    static void deleteAs(T* object) {
        delete static_cast<U*>(object);
    }

    T* m_object = nullptr;
    void (*m_deleter)(T*) = nullptr;
};

} // namespace graph
