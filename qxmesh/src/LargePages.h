#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

// Not part of the library's public face.
namespace qxmesh {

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

// A zero-filled array of `bytes` mapped from the system on a 2 MB boundary in
// large pages, for a large table; throws std::bad_alloc. Give it back with
// unmapLargeArray and the same size.
void* mapLargeArray(size_t bytes);
void unmapLargeArray(void* data, size_t bytes);

} // namespace qxmesh
