// Prints status events as ActionScript receives them.
#pragma once

#include "air_standin.h"

#include <cstdio>
#include <string>
#include <vector>

// Lines begin with their line feed, as the extensions' own diagnostics do,
// so that the two interleave line by line.
inline void printEvent(const char* extension, const airstandin::StatusEvent& event) {
    std::printf("\n[%s] event code=\"%s\" level=\"%s\"", extension, event.code.c_str(), event.level.c_str());
}

// Splits a "||"-joined level into its fields.
std::vector<std::string> levelFields(const std::string& level);
