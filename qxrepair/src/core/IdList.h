#pragma once

#include <algorithm>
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
// call each; it spills to the heap only when a list grows past N. The
// interface follows std::vector where the repair steps need it.
template <uint32_t N>
class IdList {
    static_assert(N >= 2, "inline room must hold at least a pointer's worth of ids");

public:
    using value_type = uint32_t;
    using iterator = uint32_t*;
    using const_iterator = const uint32_t*;

    IdList() = default;
    IdList(std::initializer_list<uint32_t> ids) {
        reserve(static_cast<uint32_t>(ids.size()));
        for (uint32_t id : ids)
            push_back(id);
    }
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
            std::free(m_heap);
    }

    uint32_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    uint32_t* data() { return onHeap() ? m_heap : m_inline; }
    const uint32_t* data() const { return onHeap() ? m_heap : m_inline; }
    iterator begin() { return data(); }
    iterator end() { return data() + m_size; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + m_size; }

    uint32_t& operator[](uint32_t i) { return data()[i]; }
    uint32_t operator[](uint32_t i) const { return data()[i]; }
    uint32_t at(uint32_t i) const {
        if (i >= m_size)
            throw std::out_of_range("IdList::at");
        return data()[i];
    }
    uint32_t back() const { return data()[m_size - 1]; }

    void reserve(uint32_t n) {
        if (n > m_capacity)
            grow(n);
    }
    void push_back(uint32_t id) {
        if (m_size == m_capacity)
            grow(m_capacity * 2);
        data()[m_size++] = id;
    }
    void clear() { m_size = 0; }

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
        m_size -= removed;
        return removed;
    }

    std::vector<uint32_t> toVector() const { return std::vector<uint32_t>(begin(), end()); }

private:
    bool onHeap() const { return m_capacity > N; }

    template <typename It>
    void assign(It first, It last) {
        reserve(static_cast<uint32_t>(last - first));
        for (; first != last; ++first)
            push_back(*first);
    }

    void grow(uint32_t want) {
        if (want <= m_capacity)
            throw std::length_error("IdList: too many ids");
        uint32_t* fresh = static_cast<uint32_t*>(std::malloc(sizeof(uint32_t) * want));
        if (!fresh)
            throw std::bad_alloc();
        std::memcpy(fresh, data(), sizeof(uint32_t) * m_size);
        if (onHeap())
            std::free(m_heap);
        m_heap = fresh;
        m_capacity = want;
    }

    uint32_t m_size = 0;
    uint32_t m_capacity = N;
    union {
        uint32_t m_inline[N];
        uint32_t* m_heap;
    };
};

} // namespace qxrepair
