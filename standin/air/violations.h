// The log of broken rules that the test side reads back.
#pragma once

#include <string>

namespace airstandin::detail {

// Records one broken rule as "<call>: <what>".
void recordViolation(const char* call, const std::string& what);

void clearViolationLog();

}  // namespace airstandin::detail
