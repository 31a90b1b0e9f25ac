#pragma once

#include "src/ui/slice/SliceCfgRowDef.h"

// The tables of the settings pages, one function a page, each building its
// rows once for sliceCfgRows().
namespace cfgtables {

std::vector<SliceCfgRowDef> printer();
std::vector<SliceCfgRowDef> general();
std::vector<SliceCfgRowDef> shells();
std::vector<SliceCfgRowDef> infill();
std::vector<SliceCfgRowDef> supports();
std::vector<SliceCfgRowDef> raft();
std::vector<SliceCfgRowDef> additions();
std::vector<SliceCfgRowDef> cooling();
std::vector<SliceCfgRowDef> advanced();
std::vector<SliceCfgRowDef> others();

extern const char* const kCelsius;
extern const char* const kDegree;

} // namespace cfgtables
