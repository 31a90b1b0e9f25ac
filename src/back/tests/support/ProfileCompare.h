#pragma once

#include <gtest/gtest.h>

struct SliceProfile;

// A profile whose every keyed member differs from the defaults: floats moved
// off their default by an amount no ratio or copy could produce, ints and
// bools changed, and one odd entry in each list; every number within the
// range the profile reader takes, so that it reads back as written.
SliceProfile shiftedProfile();

// Whether every keyed member, and the unkeyed supportLineReduceSpeed, holds
// the same bits in both profiles; names the first key that differs.
::testing::AssertionResult sameBits(const SliceProfile& a, const SliceProfile& b);
