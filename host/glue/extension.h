// What each extension tells the glue about itself, and the diagnostic lines
// and guarded entries that the glue prints and runs with it.
#pragma once

#include "glue/entry_guard.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#if !defined(_MSC_VER)
#define FRE_GLUE_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define FRE_GLUE_PRINTF(f, a)
#endif

namespace fre {

// What a reader does when an argument does not convert. Either way it
// answers its fallback; Boolean readers never print.
enum class ReadFailures {
    Printed,  // "isFREResultOK = <what failed>", without a line feed of its own
    Silent,
};

// Whether a missing argument (the null FREObject) is handed to the runtime,
// which fails to convert it, or fails here without a call.
enum class NullArguments {
    FailHere,
    PassedOn,
};

struct Extension {
    // Every line of its own begins "\n<prefix><separator>".
    const char* prefix;
    const char* separator;
    ReadFailures readFailures;
    NullArguments nullArguments;
};

// Defined once by each extension.
extern const Extension thisExtension;

// printf-style onto standard output, unflushed. Formats begin with their
// line feed, so a line is completed by the next one.
inline void printLine(const char* format, ...) FRE_GLUE_PRINTF(1, 2);
inline void printLine(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

// "\n<prefix><separator><message>"
inline void printMessage(const char* message) {
    printLine("\n%s%s%s", thisExtension.prefix, thisExtension.separator, message);
}

// "\n<prefix><separator><message><separator><detail>"
inline void printMessage(const char* message, const char* detail) {
    printLine("\n%s%s%s%s%s", thisExtension.prefix, thisExtension.separator, message, thisExtension.separator,
              detail);
}

// "\n<prefix><separator><entry> failed: <what>": an entry that failed
// partway. Always printed.
inline void printEntryFailure(const char* entry, const char* what) {
    printLine("\n%s%s%s failed: %s", thisExtension.prefix, thisExtension.separator, entry, what);
}

// An entry from the runtime or from an SDK, run guarded (glue/entry_guard.h)
// with this extension's failure line: guardedEntry(entry, body[, fallback]).
template <typename... BodyAndFallback>
auto guardedEntry(const char* entry, BodyAndFallback&&... bodyAndFallback) noexcept {
    return runGuarded(&printEntryFailure, entry, std::forward<BodyAndFallback>(bodyAndFallback)...);
}

}  // namespace fre
