#pragma once

#include "support/src/SupportParam.h"

struct CfgSupport;

// The generator's record for the user's support settings: tree supports
// (type 0) or line supports (any other type). Automatic generation and the
// manual support edits of the 3-D scene both build it here, so the two never
// differ.
support::SupportParam supportParamOf(const CfgSupport& cfg);
