#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qxrepair {

// One key per unordered vertex pair; never 0 (ids are below 2^31).
inline uint64_t pairKey(int a, int b) {
    const uint32_t lo = static_cast<uint32_t>(std::min(a, b));
    const uint32_t hi = static_cast<uint32_t>(std::max(a, b));
    return (uint64_t(1) << 63) | (static_cast<uint64_t>(hi) << 32) | lo;
}

// A count per vertex pair, for the faces and sides a filler made that the
// topology does not know of yet (they join it at the end of their batch).
// Open addressing: a filling pass adds three sides per face, and a
// node-based map would cost a heap block each.
class PairCounts {
public:
    uint32_t count(uint64_t key) const {
        if (m_slots.empty())
            return 0;
        const Slot& s = m_slots[slotOf(key)];
        return s.key == key ? s.count : 0;
    }
    void add(uint64_t key);
    void clear();

private:
    struct Slot {
        uint64_t key = 0; // 0: free
        uint32_t count = 0;
    };
    size_t slotOf(uint64_t key) const;

    std::vector<Slot> m_slots;
    size_t m_used = 0;
};

} // namespace qxrepair
