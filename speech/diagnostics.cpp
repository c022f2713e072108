#include "diagnostics.h"

#include <cstdio>

void printCommandLine(const char* message) { std::printf("\n%s,%s", kPrefix, message); }

void printCommandLine(const char* message, const char* detail) {
    std::printf("\n%s,%s,%s", kPrefix, message, detail);
}

void printBannerLine(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
