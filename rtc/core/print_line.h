// Diagnostic output: printf-style onto standard output, unflushed. Formats
// begin with their line feed, so a line is completed by the next one.
#pragma once

#if !defined(_MSC_VER)
#define MIRELTA_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define MIRELTA_PRINTF(f, a)
#endif

void printLine(const char* format, ...) MIRELTA_PRINTF(1, 2);

// Prefix of every command line.
constexpr const char* kPrefix = "Mirelta:";
