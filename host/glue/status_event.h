// Raising one status event. The runtime takes it from any thread and
// delivers it later on its own; one it refuses is lost, as nothing waits
// for it.
#pragma once

#include "fre.h"

#include <cstdint>
#include <string>

namespace fre {

inline void raiseStatusEvent(FREContext context, const char* code, const std::string& level) {
    FREDispatchStatusEventAsync(context, reinterpret_cast<const uint8_t*>(code),
                                reinterpret_cast<const uint8_t*>(level.c_str()));
}

}  // namespace fre
