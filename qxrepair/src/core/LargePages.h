#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace qxrepair {

// Asks the system to back the whole 2 MB pages inside the range with large
// pages. The repair of a mesh of a million faces fills a few hundred
// megabytes, and each 4 KB page would cost a fault of its own; only a hint,
// nothing changes where the system does not take it.
inline void adviseLargePages(const void* data, size_t bytes) {
#ifdef MADV_HUGEPAGE
    const uintptr_t kLarge = uintptr_t(2) << 20;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + kLarge - 1) & ~(kLarge - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(kLarge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

// Reserves room for `count` elements and gives it large pages.
template <typename T>
void reserveLarge(std::vector<T>& v, size_t count) {
    v.reserve(count);
    adviseLargePages(v.data(), v.capacity() * sizeof(T));
}

// A fixed array of plain values that starts all zero, on large pages where
// it is big: the system hands out fresh zero pages as they are touched, so
// no pass writes the zeros first.
template <typename T>
class LargeBuffer {
public:
    LargeBuffer() = default;
    explicit LargeBuffer(size_t count)
        : m_data(static_cast<T*>(std::calloc(count == 0 ? 1 : count, sizeof(T)))) {
        if (!m_data)
            throw std::bad_alloc();
        adviseLargePages(m_data, count * sizeof(T));
    }
    LargeBuffer(LargeBuffer&& o) noexcept : m_data(o.m_data) { o.m_data = nullptr; }
    LargeBuffer& operator=(LargeBuffer&& o) noexcept {
        std::swap(m_data, o.m_data);
        return *this;
    }
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;
    ~LargeBuffer() { std::free(m_data); }

    T& operator[](size_t i) { return m_data[i]; }
    const T& operator[](size_t i) const { return m_data[i]; }

private:
    T* m_data = nullptr;
};

} // namespace qxrepair
