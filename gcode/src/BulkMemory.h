#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace graph {

// Memory for the big arrays of a job (its text and its records, each about
// as large as the file). Blocks of some megabytes are asked for in huge
// pages where the system gives them: a fresh 100 MB array otherwise costs
// 25,000 page faults, more time than reading the job.
void* allocateBulk(size_t bytes);
void freeBulk(void* block);

struct BulkDeleter {
    void operator()(char* block) const { freeBulk(block); }
};
using BulkText = std::unique_ptr<char[], BulkDeleter>;

template <class T>
struct BulkAllocator {
    using value_type = T;
    BulkAllocator() = default;
    template <class U>
    BulkAllocator(const BulkAllocator<U>&) {}
    T* allocate(size_t count) {
        if (count > SIZE_MAX / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(allocateBulk(count * sizeof(T)));
    }
    void deallocate(T* block, size_t) { freeBulk(block); }
    // An element made without a value is not written: a reader that sizes
    // the array writes every element itself, on several threads, and a
    // first write here would fault in every page of it on one thread.
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const BulkAllocator<U>&) const {
        return true;
    }
    template <class U>
    bool operator!=(const BulkAllocator<U>&) const {
        return false;
    }
};

} // namespace graph
