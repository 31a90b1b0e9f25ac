#pragma once

#include <array>
#include <cstddef>

struct DatMachine;

// The data the program knows without reading any file: its languages, its
// filament materials and its machine. DataMgr turns these rows into records.
namespace DataTables {

struct LanguageRow {
    const char* name;        // locale code and translation file suffix
    const char* displayName; // the language's name in itself
};

struct MaterialRow {
    int id;
    const char* name;
    std::array<const char*, 3> aliases; // unused places are null
    float density;                      // g/cm³
};

extern const LanguageRow kLanguages[];
extern const std::size_t kLanguageCount;
extern const MaterialRow kMaterials[];
extern const std::size_t kMaterialCount;

// Writes the VK240's own values over a record that holds the defaults.
void applyVK240(DatMachine& m);

} // namespace DataTables
