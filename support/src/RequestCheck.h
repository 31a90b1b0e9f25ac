#pragma once

#include <string>

namespace support {

struct ModelInfo;
struct SupportParam;

// The one check of a support request where it enters the generator. Bad
// values would divide by zero (a zero layer height or spacing), overflow the
// 32-bit micrometres of the slicer (a model beyond about 2,147 mm) or build
// degenerate shapes. Each returns true when the request is sound, else false
// with the reason in `reason`.
bool checkSupportParam(const SupportParam& param, std::string& reason);
bool checkModelInfo(const ModelInfo& models, std::string& reason);

// The largest distance from the plate's origin a model may reach, mm.
constexpr float kMaxModelExtent = 2000.0f;

} // namespace support
