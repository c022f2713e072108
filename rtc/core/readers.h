// Argument readers. They never fail outward: a failed conversion prints one
// line (without a line feed of its own) and yields the fallback. A missing
// argument (the null FREObject) counts as one that failed to convert.
#pragma once

#include "fre.h"

#include <cstdint>
#include <string>
#include <vector>

std::string freToString(FREObject object);
int32_t freToInt32(FREObject object);
double freToDouble(FREObject object);
// Boolean arguments: silent, false unless the runtime wrote a non-zero value.
bool freToBool(FREObject object);

// Cuts `text` at every `delimiter`. Empty tokens are kept, except that a
// trailing delimiter adds none.
std::vector<std::string> splitString(const std::string& text, char delimiter);
