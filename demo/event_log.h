// Prints status events as ActionScript receives them.
#pragma once

#include "air_sim.h"

#include <cstdio>
#include <string>

inline void printEvent(const char* extension, const airsim::StatusEvent& event) {
    std::printf("[%s] event code=\"%s\" level=\"%s\"\n", extension, event.code.c_str(),
                event.level.c_str());
}

// Splits a "||"-joined level into its fields.
std::vector<std::string> levelFields(const std::string& level);
