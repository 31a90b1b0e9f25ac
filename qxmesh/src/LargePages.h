#pragma once

#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

// Not part of the library's public face; the repair library builds its
// working arrays on it too.
namespace qxmesh {

// Working memory of this size and more is mapped on its own (the heap does
// so from this size on, and mapLargeArray below).
const size_t kLargeMappingBytes = size_t(1) << 20;

// Asks the system to back the whole 2 MB pages inside the range with large
// pages. A mesh of millions of faces fills tens of megabytes at once, and each
// 4 KB page would cost a fault of its own; only a hint, nothing changes where
// the system does not take it. A range that starts or ends a few bytes off a
// 2 MB boundary is a heap block whose header or end lies there (see
// largeRoom), and that whole 2 MB page is taken as well.
void adviseLargePages(const void* data, size_t bytes);

// Room, in bytes, for a heap block of at least `bytes` that fills whole 2 MB
// pages. The heap maps a block of a megabyte or more on its own, after a
// header of a few bytes, and the system puts a mapping of whole 2 MB pages
// on a 2 MB boundary: such a block lies in large pages from end to end,
// where one of any other size has small pages at both ends, a fault each.
size_t largeRoomBytes(size_t bytes);

// Reserves room for `count` elements (or a little more, see largeRoomBytes)
// and gives it large pages. The elements move only once the new room has the
// advice: pages written before it would be small ones.
template <typename T>
void reserveLarge(std::vector<T>& v, size_t count) {
    if (count > v.max_size())
        v.reserve(count); // throws
    const size_t room = largeRoomBytes(count * sizeof(T)) / sizeof(T);
    if (room <= v.capacity())
        return;
    std::vector<T> larger;
    larger.reserve(room);
    adviseLargePages(larger.data(), larger.capacity() * sizeof(T));
    larger.insert(larger.end(), std::make_move_iterator(v.begin()),
                  std::make_move_iterator(v.end()));
    v.swap(larger);
}

// Memory for a large working array, zero-filled, mapped from the system on a
// 2 MB boundary and backed by large pages; throws std::bad_alloc. On the
// virtual machines this runs on, a fault on a small page costs about 12 us,
// as long as clearing fifty pages, so an array from the heap (which starts
// anywhere, and whose ends get no large page) pays more for its faults than
// for its work; one fault clears a whole large page. When the array ends at
// least half way into a large page, that whole page is mapped too. Give it
// back with unmapLargeArray and the same size.
void* mapLargeArray(size_t bytes);
void unmapLargeArray(void* data, size_t bytes);

// A fixed array of plain values that starts all zero, on large pages where
// it is big: the system hands out fresh zero pages as they are touched, so
// no pass writes the zeros first.
template <typename T>
class LargeBuffer {
public:
    LargeBuffer() = default;
    explicit LargeBuffer(size_t count) : m_bytes(count * sizeof(T)) {
        if (count > size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        if (m_bytes >= kLargeMappingBytes)
            m_data = static_cast<T*>(mapLargeArray(m_bytes));
        else if (!(m_data = static_cast<T*>(std::calloc(count == 0 ? 1 : count, sizeof(T)))))
            throw std::bad_alloc();
    }
    LargeBuffer(LargeBuffer&& o) noexcept : m_data(o.m_data), m_bytes(o.m_bytes) {
        o.m_data = nullptr;
    }
    LargeBuffer& operator=(LargeBuffer&& o) noexcept {
        std::swap(m_data, o.m_data);
        std::swap(m_bytes, o.m_bytes);
        return *this;
    }
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;
    ~LargeBuffer() {
        if (m_data && m_bytes >= kLargeMappingBytes)
            unmapLargeArray(m_data, m_bytes);
        else
            std::free(m_data);
    }

    T& operator[](size_t i) { return m_data[i]; }
    const T& operator[](size_t i) const { return m_data[i]; }
    T* data() { return m_data; }

private:
    T* m_data = nullptr;
    size_t m_bytes = 0;
};

// Has the system fill in the pages of the range now (as a write would), so
// that their first use does not stop for them. Only a hint.
void populatePages(void* data, size_t bytes);

} // namespace qxmesh
