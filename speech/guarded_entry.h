// Entries from the runtime. One that fails partway prints
// "\nQuillora:,<entry> failed: <what>", always, and answers as it answers
// any other failure.
#pragma once

#include "diagnostics.h"
#include "entry_guard.h"

#include <utility>

template <typename... BodyAndFallback>
auto guardedEntry(const char* entry, BodyAndFallback&&... bodyAndFallback) noexcept {
    return fre::guardedEntry(&printEntryFailure, entry,
                             std::forward<BodyAndFallback>(bodyAndFallback)...);
}
