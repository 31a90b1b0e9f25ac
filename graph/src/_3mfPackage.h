#pragma once

#include "graph/src/ZipArchive.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace graph {

// A 3MF package looked over before lib3mf reads it, for what lib3mf cannot
// stand: components that share objects can place one object billions of
// times in a file of a few kilobytes (lib3mf then works for minutes before
// the first model can be refused), parts that would inflate to more than any
// model needs (a ZIP bomb) are refused unread, and a relationship to a part
// the package does not hold (a thumbnail some slicers name but never write)
// makes lib3mf refuse a sound model.
//
// Cost: one pass over the relationship parts and the model parts, inflated in
// pieces and scanned for the object, component and build item tags only;
// memory grows with the number of objects and components, not with the
// meshes. See _3mfParser for how the results are used.
class _3mfPackage {
public:
    enum Verdict {
        Readable,   // within the limits
        Unreadable, // not a package this reader can read (problem() says why)
        TooMany,    // places more objects or nests deeper than the limits
    };

    // Reads the package's directory, its relationships and every model part.
    Verdict inspect(const QString& path, uint64_t maxPlacements, int maxNesting);

    const std::string& problem() const { return m_problem; }
    // Placements the build items reach, objects reached through components
    // counted too, stopping just past the limit; and the deepest nesting.
    uint64_t placements() const { return m_placements; }
    int nesting() const { return m_nesting; }

    // Targets of relationships to parts the package does not hold, the model
    // part aside, as absolute part names.
    const std::vector<std::string>& missingParts() const { return m_missing; }
    // The package without those relationships, as a ZIP archive in memory;
    // empty when it cannot be made. With `markVertices`, every vertex
    // coordinate of the model parts that is no number or lies beyond
    // `maxCoordinate` (which lib3mf refuses, and the whole file with it) is
    // written as `marker` instead, and `marked` counts them; the reader then
    // leaves out the triangles on them.
    QByteArray withoutMissingParts() const;
    QByteArray repaired(bool markVertices, double maxCoordinate, const char* marker,
                        uint64_t& marked) const;

    // Triangle ranges (first and last number, in file order) of the mesh
    // objects, by object id, that a PrusaSlicer project marks as no printed
    // part: modifiers, negative volumes, support blockers and enforcers.
    // PrusaSlicer stores every volume of an object in the object's one mesh
    // and tells them apart only in "Metadata/Slic3r_PE_model.config"; empty
    // when the package holds none or it cannot be read.
    using TriangleRanges = std::unordered_map<uint32_t, std::vector<std::pair<uint32_t, uint32_t>>>;
    TriangleRanges volumesNotPrinted() const;

private:
    bool readRelationships(std::string& rootModel);
    bool scanModels(const std::string& rootModel, uint64_t maxPlacements, int maxNesting);

    ZipArchive m_zip;
    std::string m_problem;
    uint64_t m_placements = 0;
    int m_nesting = 0;
    std::vector<std::string> m_missing;
    // Relationship parts that name a missing part, with what they keep.
    struct Rewrite {
        const ZipArchive::Entry* entry = nullptr;
        QByteArray content;
    };
    std::vector<Rewrite> m_rewrites;
};

} // namespace graph
