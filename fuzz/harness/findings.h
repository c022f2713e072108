// What counts as a finding besides a crash or a sanitizer report: a broken
// runtime rule, or a status event that ActionScript was never promised.
// Each one prints what went wrong and aborts, so the fuzzer keeps the input.
#pragma once

#include "fre.h"

#include <set>
#include <string>

namespace fuzzing {

[[noreturn]] void finding(const std::string& what);

// Every rule the runtime stand-in saw broken since the last look.
void checkRuntimeRules();

// Takes the status events raised so far: each must carry `context` and one
// of `codes`.
void checkEvents(FREContext context, const std::set<std::string>& codes);

}  // namespace fuzzing
