// Diagnostic output on standard output. Command lines are printf-style,
// begin with their line feed and are left unflushed; recognition banners are
// whole lines, flushed one by one so they show up while audio is streaming.
#pragma once

#include <string>

constexpr const char* kPrefix = "Quillora:";

// "\nQuillora:,<message>"
void printCommandLine(const char* message);
// "\nQuillora:,<message>,<detail>"
void printCommandLine(const char* message, const char* detail);

// "\nQuillora:,<entry> failed: <what>": an entry of the library that failed
// partway. Always written.
void printEntryFailure(const char* entry, const char* what);

// The text, a line end, then a flush.
void printBannerLine(const std::string& text);
