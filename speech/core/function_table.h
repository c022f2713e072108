// The table of native functions handed to the runtime for every context.
#pragma once

#include "fre.h"

uint32_t functionCount();
const FRENamedFunction* functionTable();
