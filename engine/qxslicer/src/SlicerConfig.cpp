/*
 * Compares two settings field by field over the fields configFields lists, each by its raw bytes
 * at its offset.
 */
#include "engine/qxslicer/src/SlicerConfig.h"

#include "engine/qxslicer/src/ConfigFields.h"

#include <cstring>

namespace qxslicer {

namespace {

// A Bool field is compared on one byte, every other field on four.
std::size_t fieldSize(FieldType type) {
    return type == FieldType::Bool ? 1 : 4;
}

} // namespace

bool operator==(const slicer_config_t& a, const slicer_config_t& b) {
    const char* pa = reinterpret_cast<const char*>(&a);
    const char* pb = reinterpret_cast<const char*>(&b);
    // Only listed fields count, so padding or unlisted members never make two settings differ;
    // floats compare as bytes, so 0.0 and -0.0 differ.
    for (const ConfigField& f : configFields()) {
        if (std::memcmp(pa + f.offset, pb + f.offset, fieldSize(f.type)) != 0) {
            return false;
        }
    }
    return true;
}

bool operator!=(const slicer_config_t& a, const slicer_config_t& b) {
    return !(a == b);
}

} // namespace qxslicer
