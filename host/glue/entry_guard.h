// Keeps exceptions on this side of a library boundary. The runtime and the
// SDKs call in through frames that cannot unwind one, so every entry of an
// extension runs its work guarded: an exception becomes the entry's failure
// line and its failure answer (glue/extension.h prints it).
#pragma once

#include <exception>
#include <new>

namespace fre {

// Prints the line of an entry that failed: what it is, and what went wrong.
using FailureReport = void (*)(const char* entry, const char* what);

// Runs `body`; when it throws, reports and answers `fallback()` instead.
// Neither `report` nor `fallback` may throw.
template <typename Body, typename Fallback>
auto runGuarded(FailureReport report, const char* entry, Body&& body, Fallback&& fallback) noexcept
    -> decltype(body()) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        report(entry, "out of memory");
    } catch (const std::exception& e) {
        report(entry, e.what());
    } catch (...) {
        report(entry, "unknown exception");
    }
    return fallback();
}

// An entry that answers nothing.
template <typename Body>
void runGuarded(FailureReport report, const char* entry, Body&& body) noexcept {
    runGuarded(report, entry, body, [] {});
}

}  // namespace fre
