#include "qxmesh/src/LargePages.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace qxmesh {

namespace {

const uintptr_t kLarge = uintptr_t(2) << 20;
const size_t kSmall = 4096;
// madvise's request to make large pages of a range now (MADV_COLLAPSE, which
// the C library's headers of this system do not name yet).
const int kCollapse = 25;

uintptr_t roundDown(uintptr_t a) {
    return a & ~(kLarge - 1);
}
uintptr_t roundUp(uintptr_t a) {
    return (a + kLarge - 1) & ~(kLarge - 1);
}

} // namespace

void adviseLargePages(const void* data, size_t bytes) {
#ifdef MADV_HUGEPAGE
    const uintptr_t kSlack = 64;
    const uintptr_t from = reinterpret_cast<uintptr_t>(data);
    const uintptr_t to = from + bytes;
    const bool headerPage = from - roundDown(from) <= kSlack;
    const uintptr_t begin = headerPage ? roundDown(from) : roundUp(from);
    const uintptr_t end = roundUp(to) - to <= kSlack ? roundUp(to) : roundDown(to);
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

size_t largeRoomBytes(size_t bytes) {
    const size_t kHeader = 32;
    if (bytes < kLargeMappingBytes || bytes > SIZE_MAX / 2)
        return bytes;
    return roundUp(bytes + kHeader) - kHeader;
}

// The bytes mapped for an array of `bytes`: whole small pages, and, when the
// array ends at least half way into a large page, that whole large page too.
size_t largeMappingSize(size_t bytes) {
    size_t size = (bytes + kSmall - 1) & ~(kSmall - 1);
    const size_t tail = size % kLarge;
    if (tail >= kLarge / 2)
        size += kLarge - tail;
    return size;
}

void* mapLargeArray(size_t bytes) {
    const size_t size = largeMappingSize(bytes);
    void* raw =
        mmap(nullptr, size + kLarge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    char* start = static_cast<char*>(raw);
    const size_t lead =
        roundUp(reinterpret_cast<uintptr_t>(start)) - reinterpret_cast<uintptr_t>(start);
    if (lead)
        munmap(start, lead);
    munmap(start + lead + size, kLarge - lead);
    start += lead;
    adviseLargePages(start, size);
    return start;
}

void unmapLargeArray(void* data, size_t bytes) {
    munmap(data, largeMappingSize(bytes));
}

void populatePages(void* data, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    madvise(data, bytes, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace qxmesh
