// Result codes handed back to the test as an Array of ints.
#pragma once

#include "fre.h"

#include <vector>

namespace rulebreaker {

FREObject codeArray(const std::vector<FREResult>& codes);

}  // namespace rulebreaker
