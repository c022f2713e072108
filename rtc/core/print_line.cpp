/*
 * Formats diagnostics with vprintf onto standard output; a failed entry's message takes the same
 * path.
 */
#include "core/print_line.h"

#include <cstdarg>
#include <cstdio>

void printLine(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

void printEntryFailure(const char* entry, const char* what) {
    printLine("\n%s-%s failed: %s", kPrefix, entry, what);
}
