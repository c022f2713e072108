// Recognition text arrives in the system ANSI code page; ActionScript wants
// UTF-8.
#pragma once

#include <string>

// Converts `length` bytes of the NUL-terminated `text` through UTF-16.
// Unmappable bytes become whatever the system's conversion makes of them.
std::string ansiToUtf8(const char* text, int length);
