#pragma once

#include <utility>
#include <vector>

// One entry of a per-layer setting: the value that holds from layer `first` to
// layer `last`. Nothing orders or checks the ranges; a list keeps the order in
// which it was built or read.
struct SliceRangeCfg {
    int first = 0;
    int last = 0;
    float value = 0;
};

// The three kinds of per-layer lists a slicing profile holds.
using SliceRangeCfgs = std::vector<SliceRangeCfg>;
using LayerIdxValues = std::vector<std::pair<int, float>>;
using LayerIdxs = std::vector<int>;
