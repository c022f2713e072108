/*
 * Writes the library's messages to standard output through C stdio, keeping no state of its own.
 */
#include "diagnostics.h"

#include <cstdio>

void printCommandLine(const char* message) { std::printf("\n%s,%s", kPrefix, message); }

void printCommandLine(const char* message, const char* detail) {
    std::printf("\n%s,%s,%s", kPrefix, message, detail);
}

void printEntryFailure(const char* entry, const char* what) {
    std::printf("\n%s,%s failed: %s", kPrefix, entry, what);
}

void printBannerLine(const std::string& text) {
    // Written by size, so a percent sign or a zero byte in the text goes out unchanged.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
