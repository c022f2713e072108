// The table of native functions handed to the runtime, in the order
// ActionScript knows them.
#pragma once

#include "fre.h"

#include <cstdint>

const FRENamedFunction* functionTable();
uint32_t functionCount();
