// What the test builds of the extensions export to drive their failing
// operator new (failing_new.cpp), by name and type.
#pragma once

#include <cstdint>

namespace failingnew {

// From now on the nth allocation that may throw (1: the next one) and every
// one after it fail; 0: none fails. Starts the count afresh.
using FailFrom = void (*)(uint64_t nth);
constexpr const char* kFailFrom = "failingNewFailFrom";

// Allocations that may throw since the last FailFrom, failed ones included.
using Counted = uint64_t (*)();
constexpr const char* kCounted = "failingNewCounted";

}  // namespace failingnew
