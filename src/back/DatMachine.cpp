/*
 * Lookups over a solution's one-material profiles and two-material profile2s. They match material
 * ids and diameters by exact equality and return pointers into the solution's own vectors, or
 * nullptr.
 */
#include "src/back/DatMachine.h"

// Diameters are compared exactly: they come from the same tables and files
// as the values they are compared with.

const DatProfile* DatSolution::findProfile(int materialId, float filamentSize) const {
    for (const DatProfile& p : profiles) {
        if (p.materialId == materialId && p.filamentSize == filamentSize) {
            return &p;
        }
    }
    return nullptr;
}

const DatProfile2* DatSolution::findProfile2(const int materialIds[2],
                                             const float filamentSizes[2]) const {
    auto side = [](const DatProfile2& p, int i, int id, float size) {
        return p.materialIds[i] == id && p.filamentSizes[i] == size;
    };
    for (const DatProfile2& p : profile2s) {
        const bool given = side(p, 0, materialIds[0], filamentSizes[0]) &&
                           side(p, 1, materialIds[1], filamentSizes[1]);
        // The swapped test lets ids {1, 3} find a profile2 stored as {3, 1}.
        const bool swapped = side(p, 1, materialIds[0], filamentSizes[0]) &&
                             side(p, 0, materialIds[1], filamentSizes[1]);
        if (given || swapped) {
            return &p;
        }
    }
    return nullptr;
}

std::vector<std::pair<int, float>> DatSolution::mixable(int materialId, float filamentSize) const {
    std::vector<std::pair<int, float>> out;
    for (const DatProfile& p : profiles) {
        if (p.materialId == materialId && p.filamentSize == filamentSize) {
            // One entry for each matching one-material profile, pairing the material with itself.
            out.emplace_back(materialId, filamentSize);
        }
    }
    // Each two-material profile adds the partner of the side that matches; one with both sides
    // equal to the material adds it twice, and duplicates are kept.
    for (const DatProfile2& p : profile2s) {
        if (p.materialIds[0] == materialId && p.filamentSizes[0] == filamentSize) {
            out.emplace_back(p.materialIds[1], p.filamentSizes[1]);
        }
        if (p.materialIds[1] == materialId && p.filamentSizes[1] == filamentSize) {
            out.emplace_back(p.materialIds[0], p.filamentSizes[0]);
        }
    }
    return out;
}
