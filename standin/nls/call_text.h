// How recorded calls write their arguments.
#pragma once

#include <string>

namespace nlssim {

// "text" with bytes outside 0x20..0x7e, the quote and the backslash as \xNN;
// null for a null pointer.
std::string quoted(const char* text);
std::string boolText(bool value);

}  // namespace nlssim
