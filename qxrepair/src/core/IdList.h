#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <vector>

namespace qxrepair {

// A list of record ids that keeps its first N ids inside the record itself, so
// the millions of vertex, edge and face records of a large mesh cost no heap
// call each; it spills to the heap only when a list grows past N. It takes
// 4 + 4N bytes with 4-byte alignment: the count, and the ids or (once
// spilled) a pointer to a block holding its capacity and then the ids. The
// interface follows std::vector where the repair steps need it.
template <uint32_t N>
class IdList {
    static_assert(N >= 2, "inline room must hold a pointer");

public:
    using value_type = uint32_t;
    using iterator = uint32_t*;
    using const_iterator = const uint32_t*;

    IdList() = default;
    IdList(std::initializer_list<uint32_t> ids) { assign(ids.begin(), ids.end()); }
    IdList(const IdList& o) { assign(o.begin(), o.end()); }
    IdList& operator=(const IdList& o) {
        if (this != &o) {
            clear();
            assign(o.begin(), o.end());
        }
        return *this;
    }
    ~IdList() {
        if (onHeap())
            std::free(heap());
    }

    uint32_t size() const { return m_count & kCountMask; }
    bool empty() const { return size() == 0; }

    uint32_t* data() { return onHeap() ? heap() + 1 : m_words; }
    const uint32_t* data() const { return onHeap() ? heap() + 1 : m_words; }
    iterator begin() { return data(); }
    iterator end() { return data() + size(); }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }

    uint32_t& operator[](uint32_t i) {
        assert(i < size());
        return data()[i];
    }
    uint32_t operator[](uint32_t i) const {
        assert(i < size());
        return data()[i];
    }
    uint32_t at(uint32_t i) const {
        if (i >= size())
            throw std::out_of_range("IdList::at");
        return data()[i];
    }
    uint32_t back() const { return data()[size() - 1]; }

    void reserve(uint32_t n) {
        if (n > capacity())
            grow(n);
    }
    void push_back(uint32_t id) {
        const uint32_t n = size();
        if (n == capacity())
            grow(n * 2);
        data()[n] = id;
        ++m_count;
    }
    void clear() { m_count &= kOnHeap; }

    bool contains(uint32_t id) const { return std::find(begin(), end(), id) != end(); }
    // Appends the id unless the list already holds it.
    void addUnique(uint32_t id) {
        if (!contains(id))
            push_back(id);
    }
    // Removes every occurrence of the id; returns how many were removed.
    uint32_t removeAll(uint32_t id) {
        uint32_t* newEnd = std::remove(begin(), end(), id);
        const uint32_t removed = static_cast<uint32_t>(end() - newEnd);
        m_count -= removed;
        return removed;
    }

    std::vector<uint32_t> toVector() const { return std::vector<uint32_t>(begin(), end()); }

private:
    static constexpr uint32_t kOnHeap = 0x80000000u;
    static constexpr uint32_t kCountMask = 0x7fffffffu;

    bool onHeap() const { return (m_count & kOnHeap) != 0; }
    uint32_t* heap() const {
        uint32_t* block;
        std::memcpy(&block, m_words, sizeof block);
        return block;
    }
    uint32_t capacity() const { return onHeap() ? heap()[0] : N; }

    template <typename It>
    void assign(It first, It last) {
        reserve(static_cast<uint32_t>(last - first));
        for (; first != last; ++first)
            push_back(*first);
    }

    void grow(uint32_t want) {
        if (want <= capacity() || want >= kCountMask)
            throw std::length_error("IdList: too many ids");
        uint32_t* fresh =
            static_cast<uint32_t*>(std::malloc(sizeof(uint32_t) * (size_t(want) + 1)));
        if (!fresh)
            throw std::bad_alloc();
        fresh[0] = want;
        std::memcpy(fresh + 1, data(), sizeof(uint32_t) * size());
        if (onHeap())
            std::free(heap());
        std::memcpy(m_words, &fresh, sizeof fresh);
        m_count |= kOnHeap;
    }

    uint32_t m_count = 0;
    uint32_t m_words[N];
};

} // namespace qxrepair
