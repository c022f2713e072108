// Raising one status event; the only runtime call the listener makes, and
// safe from the engine's threads.
#pragma once

#include "fre.h"

#include <string>

void raiseStatusEvent(FREContext context, const char* code, const std::string& level);
