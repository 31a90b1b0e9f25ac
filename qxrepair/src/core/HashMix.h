#pragma once

#include "qxmesh/src/base/HashMix.h"

namespace qxrepair {

// The mesh library's finaliser, for the repair's open-addressing tables.
using qxmesh::mixBits;

} // namespace qxrepair
