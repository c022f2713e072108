#include "events/status_event.h"

#include <cstdint>

void raiseStatusEvent(FREContext context, const char* code, const std::string& level) {
    // A status event the runtime refuses is lost; the engine cannot be told.
    FREDispatchStatusEventAsync(context, reinterpret_cast<const uint8_t*>(code),
                                reinterpret_cast<const uint8_t*>(level.c_str()));
}
