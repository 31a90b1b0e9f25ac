#include "qxrepair/src/core/PairCounts.h"

#include "qxrepair/src/core/HashMix.h"

namespace qxrepair {

size_t PairCounts::slotOf(uint64_t key) const {
    const size_t mask = m_slots.size() - 1;
    size_t slot = mixBits(key) & mask;
    while (m_slots[slot].key != 0 && m_slots[slot].key != key)
        slot = (slot + 1) & mask;
    return slot;
}

void PairCounts::add(uint64_t key) {
    if ((m_used + 1) * 2 > m_slots.size()) {
        std::vector<Slot> old(std::max<size_t>(m_slots.size() * 2, 64));
        old.swap(m_slots);
        for (const Slot& s : old)
            if (s.key != 0)
                m_slots[slotOf(s.key)] = s;
    }
    Slot& slot = m_slots[slotOf(key)];
    if (slot.key == 0) {
        slot.key = key;
        ++m_used;
    }
    ++slot.count;
}

void PairCounts::clear() {
    if (m_used == 0)
        return;
    // A small table is kept for the next batch; a large one is let go, so
    // that clearing it after each of many small batches costs nothing.
    if (m_slots.size() > 1024)
        std::vector<Slot>().swap(m_slots);
    else
        std::fill(m_slots.begin(), m_slots.end(), Slot());
    m_used = 0;
}

} // namespace qxrepair
