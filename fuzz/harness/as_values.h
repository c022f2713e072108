// ActionScript values made from fuzzer bytes: every kind, wrong kinds
// included, with the edge values that break careless conversions.
#pragma once

#include "air_standin.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {

// 32-bit integers, often an edge value (0, -1, INT_MIN, INT_MAX, ...).
int32_t anyInt(FuzzedDataProvider& in);
// Bytes of any kind: zero bytes, invalid UTF-8, "||", commas.
std::string anyText(FuzzedDataProvider& in, size_t maxBytes = 64);
// A value of any kind: null, Boolean, int, uint, Number (NaN, infinities,
// huge), String, ByteArray of any size, Array, Object.
airstandin::Ref anyValue(FuzzedDataProvider& in, int depth = 0);
// Between 0 and maxCount arguments, so fewer than a function reads, too.
std::vector<airstandin::Ref> anyArguments(FuzzedDataProvider& in, size_t maxCount);

}  // namespace fuzzing
