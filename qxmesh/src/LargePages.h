#pragma once

#include <cstddef>
#include <vector>

// Not part of the library's public face.
namespace qxmesh {

// Asks the system to back the whole 2 MB pages inside the range with large
// pages. A mesh of millions of faces fills tens of megabytes at once, and each
// 4 KB page would cost a fault of its own; only a hint, nothing changes where
// the system does not take it.
void adviseLargePages(const void* data, size_t bytes);

// Reserves room for `count` elements and gives it large pages.
template <typename T>
void reserveLarge(std::vector<T>& v, size_t count) {
    v.reserve(count);
    adviseLargePages(v.data(), v.capacity() * sizeof(T));
}

} // namespace qxmesh
