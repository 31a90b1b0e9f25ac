#include "qxmesh/src/LargePages.h"

#include <sys/mman.h>

#include <cstdint>

namespace qxmesh {

void adviseLargePages(const void* data, size_t bytes) {
#ifdef MADV_HUGEPAGE
    const uintptr_t kLarge = uintptr_t(2) << 20;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + kLarge - 1) & ~(kLarge - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(kLarge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace qxmesh
