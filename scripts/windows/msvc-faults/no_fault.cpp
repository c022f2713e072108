// No fault: the headers the extensions use, and code like theirs.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

static std::mutex guard;

int clean_length(const std::string& text) {
    std::lock_guard<std::mutex> lock(guard);
    // std::min after <windows.h>: NOMINMAX comes from our CMake.
    return static_cast<int>(std::min<size_t>(text.size(), 1024));
}

// A GCC pragma behind a compiler guard, which cl.exe does not read.
#ifndef _MSC_VER
#pragma GCC diagnostic push
#endif
int pointer_bits() {
    if constexpr (sizeof(void*) == 4) {
        return 32;
    }
    return 64;
}
#ifndef _MSC_VER
#pragma GCC diagnostic pop
#endif
