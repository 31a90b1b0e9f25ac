#pragma once

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

namespace qxrepair {

// madvise's request to make large pages of a range now (MADV_COLLAPSE, which
// the C library's headers of this system do not name yet).
const int kCollapse = 25;

// Asks the system to back the whole 2 MB pages inside the range with large
// pages. The repair of a mesh of a million faces fills a few hundred
// megabytes, and each 4 KB page would cost a fault of its own; only a hint,
// nothing changes where the system does not take it. A range that starts or
// ends a few bytes off a 2 MB boundary is a heap block whose header or end
// lies there (see largeRoom), and that whole 2 MB page is taken as well.
inline void adviseLargePages(const void* data, size_t bytes) {
#ifdef MADV_HUGEPAGE
    const uintptr_t kLarge = uintptr_t(2) << 20;
    const uintptr_t kSlack = 64;
    const uintptr_t from = reinterpret_cast<uintptr_t>(data);
    const uintptr_t to = from + bytes;
    const bool headerPage = from - (from & ~(kLarge - 1)) <= kSlack;
    const uintptr_t begin = headerPage ? from & ~(kLarge - 1) : (from + kLarge - 1) & ~(kLarge - 1);
    uintptr_t end = to & ~(kLarge - 1);
    if (((to + kLarge - 1) & ~(kLarge - 1)) - to <= kSlack)
        end = (to + kLarge - 1) & ~(kLarge - 1);
    if (end <= begin)
        return;
    madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    // The heap wrote the block's header before the advice, so its first 2 MB
    // already have a small page and would get small pages throughout; they
    // are made one large page now (a system without the request refuses
    // it).
    if (headerPage && from != begin)
        madvise(reinterpret_cast<void*>(begin), kLarge, kCollapse);
#else
    (void)data;
    (void)bytes;
#endif
}

// Working memory of this size and more is mapped on its own (below).
const size_t kLargeMappingBytes = size_t(1) << 20;

// Room for at least `count` elements of T in a heap block that fills whole
// 2 MB pages. The heap maps a block of a megabyte or more on its own, after a
// header of a few bytes, and the system puts a mapping of whole 2 MB pages
// on a 2 MB boundary: such a block lies in large pages from end to end,
// where one of any other size has small pages at both ends, a fault each.
template <typename T>
size_t largeRoom(size_t count) {
    const size_t kLarge = size_t(2) << 20;
    const size_t kHeader = 32;
    if (count > size_t(-1) / 2 / sizeof(T) || count * sizeof(T) < kLargeMappingBytes)
        return count;
    const size_t bytes = (count * sizeof(T) + kHeader + kLarge - 1) / kLarge * kLarge - kHeader;
    return bytes / sizeof(T);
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

// Reserves room for `count` elements (or a little more, see largeRoom) and
// gives it large pages. The elements move only once the new room has the
// advice: pages written before it would be small ones.
template <typename T>
void reserveLarge(std::vector<T>& v, size_t count) {
    const size_t room = largeRoom<T>(count);
    if (room <= v.capacity())
        return;
    std::vector<T> larger;
    larger.reserve(room);
    adviseLargePages(larger.data(), larger.capacity() * sizeof(T));
    larger.insert(larger.end(), std::make_move_iterator(v.begin()),
                  std::make_move_iterator(v.end()));
    v.swap(larger);
}

// The bytes mapped for an array of `bytes`: whole small pages, and, when the
// array ends at least half way into a large page, that whole large page too.
inline size_t largeMappingSize(size_t bytes) {
    const size_t kSmall = 4096;
    const size_t kLarge = size_t(2) << 20;
    size_t size = (bytes + kSmall - 1) & ~(kSmall - 1);
    const size_t tail = size % kLarge;
    if (tail >= kLarge / 2)
        size += kLarge - tail;
    return size;
}

// Memory for a large working array, zero-filled, mapped from the system on a
// 2 MB boundary and backed by large pages. On the virtual machines this runs
// on, a fault on a small page costs about 12 us, as long as clearing fifty
// pages, so an array from the heap (which starts anywhere, and whose ends get
// no large page) pays more for its faults than for its work; one fault
// clears a whole large page. At most half a large page at the end goes
// unused.
inline void* mapLargeArray(size_t bytes) {
    const size_t kLarge = size_t(2) << 20;
    const size_t size = largeMappingSize(bytes);
    void* raw =
        mmap(nullptr, size + kLarge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    char* start = static_cast<char*>(raw);
    const size_t misalign = reinterpret_cast<uintptr_t>(start) % kLarge;
    const size_t lead = misalign ? kLarge - misalign : 0;
    if (lead)
        munmap(start, lead);
    munmap(start + lead + size, kLarge - lead);
    start += lead;
    adviseLargePages(start, size);
    return start;
}

inline void unmapLargeArray(void* data, size_t bytes) {
    munmap(data, largeMappingSize(bytes));
}

// Allocator of the working arrays: large ones come from mapLargeArray, small
// ones from the heap.
template <typename T>
struct LargePageAllocator {
    using value_type = T;
    LargePageAllocator() = default;
    template <typename U>
    LargePageAllocator(const LargePageAllocator<U>&) {}

    T* allocate(size_t count) {
        if (count > size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        const size_t bytes = count * sizeof(T);
        if (bytes >= kLargeMappingBytes)
            return static_cast<T*>(mapLargeArray(bytes));
        return static_cast<T*>(::operator new(bytes));
    }
    void deallocate(T* data, size_t count) {
        const size_t bytes = count * sizeof(T);
        if (bytes >= kLargeMappingBytes)
            unmapLargeArray(data, bytes);
        else
            ::operator delete(data);
    }
    template <typename U>
    bool operator==(const LargePageAllocator<U>&) const {
        return true;
    }
    template <typename U>
    bool operator!=(const LargePageAllocator<U>&) const {
        return false;
    }
};

// A vector for working data that can grow large.
template <typename T>
using LargeVector = std::vector<T, LargePageAllocator<T>>;

// Records made one at a time that all go together: each comes from the
// newest of a few blocks (the first small, each next one twice as large, so
// a large count ends up in large pages), and none is handed back before the
// arena goes. For records of a working pass that would otherwise be a heap
// block each: a pass over a large mesh makes a hundred thousand of them,
// and the heap would grow page by page under them.
template <typename T>
class BlockArena {
public:
    BlockArena() = default;
    BlockArena(const BlockArena&) = delete;
    BlockArena& operator=(const BlockArena&) = delete;

    // Room for `count` records in the first block, when none was made yet.
    void reserve(size_t count) {
        if (m_blocks.empty())
            m_firstBlock = std::max<size_t>(count, 1);
    }
    // A record made from `args`; it stays where it is until the arena goes.
    template <typename... Args>
    T* make(Args&&... args) {
        if (m_blocks.empty() || m_blocks.back().size() == m_blocks.back().capacity()) {
            const size_t room = m_blocks.empty()
                                    ? m_firstBlock
                                    : std::min(2 * m_blocks.back().capacity(), kLastBlock);
            m_blocks.emplace_back();
            m_blocks.back().reserve(room);
        }
        m_blocks.back().emplace_back(std::forward<Args>(args)...);
        return &m_blocks.back().back();
    }

private:
    static constexpr size_t kLastBlock = size_t(1) << 16;
    size_t m_firstBlock = 64;
    std::vector<LargeVector<T>> m_blocks;
};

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
            LargeVector<uint32_t>().swap(w);
        for (auto& b : m_bytes)
            LargeVector<uint8_t>().swap(b);
    }

private:
    template <typename T>
    static T* grown(LargeVector<T>& v, size_t count) {
        if (v.capacity() < count) {
            // With room to spare: the arrays grow with the mesh as holes
            // are filled, and each regrowth would be fresh pages again.
            LargeVector<T> bigger;
            bigger.reserve(count + count / 4);
            v.swap(bigger);
        }
        if (v.size() < count)
            v.resize(count);
        return v.data();
    }
    LargeVector<uint32_t> m_words[4];
    LargeVector<uint8_t> m_bytes[2];
};

} // namespace qxrepair
