#pragma once

#include "qxmesh/src/LargePages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

namespace qxrepair {

using qxmesh::adviseLargePages;
using qxmesh::kLargeMappingBytes;
using qxmesh::LargeBuffer;
using qxmesh::mapLargeArray;
using qxmesh::populatePages;
using qxmesh::reserveLarge;
using qxmesh::unmapLargeArray;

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
