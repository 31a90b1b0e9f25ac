#pragma once

namespace qxrepair {

// Flag bits shared by vertex, edge and face records. A deleted record keeps
// its place in its array and all its fields; nothing clears the deleted bit.
enum RecordFlag : int {
    FLAG_VISITED = 0x01,
    FLAG_DELETED = 0x02,
};

} // namespace qxrepair
