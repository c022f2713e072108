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

// What cl.exe reads as clang-cl does only with the build's conformance
// flags (cmake/warnings.cmake): the real __cplusplus, __VA_ARGS__ forwarded
// as several arguments, __VA_OPT__, alternative tokens, and a UTF-8
// comment: 通话与转写 (C4819 on code page 936 without /utf-8).
static_assert(__cplusplus >= 201703L, "__cplusplus is 199711L without /Zc:__cplusplus");
#define ANE_FIRST(first, ...) first
#define ANE_FORWARD(...) ANE_FIRST(__VA_ARGS__)
static_assert(ANE_FORWARD(1, 2) == 1, "__VA_ARGS__ forwarded as one argument without /Zc:preprocessor");
#define ANE_CALL(f, ...) f(0 __VA_OPT__(, ) __VA_ARGS__)
static int sum(int a, int b = 0, int c = 0) { return a + b + c; }
int optional_arguments() { return ANE_CALL(sum, ) + ANE_CALL(sum, 1, 2); }
bool alternative_tokens(bool a, bool b) { return a and not b; }
