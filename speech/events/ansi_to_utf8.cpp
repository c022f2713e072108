#include "events/ansi_to_utf8.h"

#include "wintext.h"

#include <vector>

std::string ansiToUtf8(const char* text, int length) {
    if (text == nullptr) return {};
    // Sized from the terminated text; the extra zero unit and byte keep both
    // buffers terminated whatever the conversions write.
    const int units = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::vector<WCHAR> wide(static_cast<size_t>(units > 0 ? units : 0) + 1, 0);
    MultiByteToWideChar(CP_ACP, 0, text, length, wide.data(), units);

    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
    std::vector<char> utf8(static_cast<size_t>(bytes > 0 ? bytes : 0) + 1, 0);
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, utf8.data(), bytes, nullptr, nullptr);
    return std::string(utf8.data());
}
