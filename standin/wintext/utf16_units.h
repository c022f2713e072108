// WCHAR text kept as the UTF-16LE bytes iconv reads and writes.
#pragma once

#include "wintext.h"

#include <climits>
#include <cstring>
#include <string>

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "WCHAR is converted as UTF-16LE: a little-endian host is assumed"
#endif

namespace wintext {

constexpr WCHAR kReplacementCharacter = 0xFFFD;

inline void appendUnit(std::string& utf16, WCHAR unit) {
    utf16 += static_cast<char>(unit & 0xFF);
    utf16 += static_cast<char>(unit >> 8);
}

inline bool isHighSurrogate(WCHAR unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool isLowSurrogate(WCHAR unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The Windows rule for an output buffer: a size of 0 asks for the size
// needed; a buffer too small fails. Returns the count, or 0 on failure.
// `converted` holds the output's bytes, whole units of `Unit`.
template <typename Unit>
int deliver(const std::string& converted, Unit* out, int outCount) {
    const size_t count = converted.size() / sizeof(Unit);
    if (count > static_cast<size_t>(INT_MAX)) return 0;
    if (outCount == 0) return static_cast<int>(count);
    if (count > static_cast<size_t>(outCount)) return 0;
    std::memcpy(out, converted.data(), count * sizeof(Unit));
    return static_cast<int>(count);
}

}  // namespace wintext
