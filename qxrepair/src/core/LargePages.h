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

// Has the system fill in the pages of the range now (as a write would), so
// that their first use does not stop for them. Only a hint.
inline void populatePages(void* data, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    madvise(data, bytes, MADV_POPULATE_WRITE);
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
    T* data() { return m_data; }

private:
    T* m_data = nullptr;
};

// Working arrays that the steps of one repair borrow in turn: their pages are
// cleared by the system once and then reused, where a fresh array per step
// would have them cleared again each time (on a large mesh the clearing costs
// more than the work). A borrower gets at least `count` elements of whatever
// the last one left, and sets what it reads; slots in use at the same time
// must differ.
class ScratchArrays {
public:
    uint32_t* words(int slot, size_t count) { return grown(m_words[slot], count); }
    uint8_t* bytes(int slot, size_t count) { return grown(m_bytes[slot], count); }
    void release() {
        for (auto& w : m_words)
            std::vector<uint32_t>().swap(w);
        for (auto& b : m_bytes)
            std::vector<uint8_t>().swap(b);
    }

private:
    template <typename T>
    static T* grown(std::vector<T>& v, size_t count) {
        if (v.capacity() < count) {
            // With room to spare: the arrays grow with the mesh as holes
            // are filled, and each regrowth would be fresh pages again.
            std::vector<T> bigger;
            reserveLarge(bigger, count + count / 4);
            v.swap(bigger);
        }
        if (v.size() < count)
            v.resize(count);
        return v.data();
    }
    std::vector<uint32_t> m_words[4];
    std::vector<uint8_t> m_bytes[2];
};

} // namespace qxrepair
