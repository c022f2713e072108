// No fault: the headers the extensions use, and code like theirs.
#include <windows.h>

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

static std::mutex guard;

int clean_length(const std::string& text) {
    std::lock_guard<std::mutex> lock(guard);
    return static_cast<int>(text.size());
}
