// Entries from the runtime and from the engine. One that fails partway
// prints "\nMirelta:-<entry> failed: <what>", always, and answers as it
// answers any other failure.
#pragma once

#include "entry_guard.h"

#include <utility>

void printEntryFailure(const char* entry, const char* what);

template <typename... BodyAndFallback>
auto guardedEntry(const char* entry, BodyAndFallback&&... bodyAndFallback) noexcept {
    return fre::guardedEntry(&printEntryFailure, entry,
                             std::forward<BodyAndFallback>(bodyAndFallback)...);
}
