#pragma once

#include "qxrepair/src/core/LargePages.h"

#include <sys/mman.h>

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qxrepair {

// The records of one kind, by id: record i is the i-th one appended. They
// live in blocks of about 4 MB that never move, so a record pointer stays
// valid while the array grows, and creating a record costs no heap call of
// its own. Records are never removed one by one (the repair deletes by
// flag); clear() destroys them all.
//
// Blocks are mapped from the kernel directly, apart from the heap where the
// steps' working lists come and go (they would otherwise leave holes between
// the blocks that a process cannot give back), and a large mesh asks for
// them in 2 MB pages: a million-face mesh touches a few hundred megabytes
// once, and 4 KB pages would cost a fault each.
template <typename T>
class RecordArray {
public:
    static constexpr size_t kBlockBytes = size_t(4) << 20;
    static constexpr size_t kPerBlock = kBlockBytes / sizeof(T);

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        iterator(const RecordArray* array, size_t id) : m_array(array), m_id(id) {}
        T* operator*() const { return (*m_array)[m_id]; }
        iterator& operator++() {
            ++m_id;
            return *this;
        }
        bool operator==(const iterator& o) const { return m_id == o.m_id; }
        bool operator!=(const iterator& o) const { return m_id != o.m_id; }

    private:
        const RecordArray* m_array;
        size_t m_id;
    };

    RecordArray() = default;
    RecordArray(const RecordArray&) = delete;
    RecordArray& operator=(const RecordArray&) = delete;
    ~RecordArray() { clear(); }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T* operator[](size_t id) const {
        assert(id < m_size);
        return m_blocks[id / kPerBlock] + id % kPerBlock;
    }
    T* at(size_t id) const {
        if (id >= m_size)
            throw std::out_of_range("RecordArray: id out of range");
        return (*this)[id];
    }
    T* back() const { return (*this)[m_size - 1]; }
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, m_size); }

    // Constructs a record in the next slot and appends it.
    template <typename... Args>
    T* emplace_back(Args&&... args) {
        T* slot = nextSlot();
        new (slot) T(std::forward<Args>(args)...);
        ++m_size;
        return slot;
    }
    // Appends a copy of a record made on its own (with new) and deletes that.
    void push_back(T* loose) {
        emplace_back(*loose);
        delete loose;
    }
    // Says how many records are coming: a large count gets 2 MB pages.
    void reserve(size_t count) {
        if (count >= kPerBlock / 4)
            m_large = true;
    }
    // Maps the blocks for the first `count` records now and returns the
    // memory they take, so that another thread can have the system fill in
    // their pages while this one prepares the records (see
    // ModelRepairData::build).
    std::vector<std::pair<void*, size_t>> mapAhead(size_t count) {
        reserve(count);
        std::vector<std::pair<void*, size_t>> ranges;
        while (m_blocks.size() * kPerBlock < count) {
            m_blocks.reserve(m_blocks.size() + 1);
            m_blocks.push_back(static_cast<T*>(mapBlock(m_large || !m_blocks.empty())));
            ranges.emplace_back(m_blocks.back(), kBlockBytes);
        }
        return ranges;
    }

    // Destroys every record; the blocks stay for the records made next.
    void destroyAll() {
        for (size_t id = 0; id < m_size; ++id)
            (*this)[id]->~T();
        m_size = 0;
    }
    void clear() {
        destroyAll();
        for (T* block : m_blocks)
            munmap(block, kBlockBytes);
        std::vector<T*>().swap(m_blocks);
        m_size = 0;
        m_large = false;
    }

private:
    T* nextSlot() {
        if (m_size / kPerBlock == m_blocks.size()) {
            // The block list is grown first, so a failure leaves nothing behind.
            m_blocks.reserve(m_blocks.size() + 1);
            m_blocks.push_back(static_cast<T*>(mapBlock(m_large || !m_blocks.empty())));
        }
        return m_blocks[m_size / kPerBlock] + m_size % kPerBlock;
    }

    // A block of kBlockBytes, of whole large pages when `huge`.
    static void* mapBlock(bool huge) {
        if (huge)
            return mapLargeArray(kBlockBytes);
        void* block =
            mmap(nullptr, kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            throw std::bad_alloc();
        return block;
    }

    std::vector<T*> m_blocks;
    size_t m_size = 0;
    bool m_large = false;
};

} // namespace qxrepair
