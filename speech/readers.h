// Argument readers. They never fail outward: a failed conversion is silent
// and yields the reader's default. A missing argument (the null FREObject)
// counts as one that failed to convert.
#pragma once

#include "fre.h"

#include <cstdint>
#include <string>

// True when the runtime call reported success. The message names what failed
// and is shown nowhere.
bool checkFREResult(FREResult result, const char* message);

// The UTF-8 bytes as the runtime gave them; empty on failure.
std::string readStringArg(FREObject object);
// 0 unless the runtime wrote a value.
int32_t readIntArg(FREObject object);
// False unless the runtime wrote a non-zero value.
bool readBoolArg(FREObject object);
