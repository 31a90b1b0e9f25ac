/*
 * Reads a vertex's position, throwing std::out_of_range instead of reading past the coordinates.
 */
#include "qxrepair/src/core/Vertex.h"

#include <stdexcept>

namespace qxrepair {

const Vector3& Vertex::position(const std::vector<Vector3>& coords) const {
    if (coordIndex >= coords.size())
        throw std::out_of_range("Vertex: coordinate index beyond the coordinates");
    return coords[coordIndex];
}

} // namespace qxrepair
