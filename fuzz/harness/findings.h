// What counts as a finding besides a crash or a sanitizer report: a broken
// runtime rule, or a status event that ActionScript was never promised.
// Each one prints what went wrong and aborts, so the fuzzer keeps the input.
#pragma once

#include "fre.h"

#include <set>
#include <string>

namespace fuzzing {

[[noreturn]] void finding(const std::string& what);

// What the runtime saw since the last look: no broken rule, and status
// events (taken) that each carry `context` and one of `codes`.
void checkRuntime(FREContext context, const std::set<std::string>& codes);

}  // namespace fuzzing
