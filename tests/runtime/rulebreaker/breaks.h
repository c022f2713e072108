// Native functions that break the runtime's rules on purpose, each handing
// back the result codes it got.
#pragma once

#include "fre.h"

namespace rulebreaker {

const FRENamedFunction* functionTable();
uint32_t functionCount();

}  // namespace rulebreaker
