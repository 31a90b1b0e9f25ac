#pragma once

#include <string>

namespace engine {

// A failed step of a slicing job; the code is the job's result and a key of
// the slicer's error texts.
struct Exception {
    int code;
    std::string text;
};

} // namespace engine
