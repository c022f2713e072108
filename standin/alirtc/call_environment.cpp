#include "call_environment.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace alirtcsim {

namespace {

const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The whole text as one number within [low, high], or `fallback`.
double number(const char* name, double low, double high, double fallback) {
    const char* text = variable(name);
    if (text == nullptr) return fallback;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || !(value >= low && value <= high)) return fallback;
    return value;
}

int whole(const char* name, int low, int high, int fallback) {
    const double value = number(name, low, high, fallback);
    return value == static_cast<int>(value) ? static_cast<int>(value) : fallback;
}

}  // namespace

CallOptions callFromEnvironment() {
    CallOptions options;
    options.remoteUsers = whole("ALIRTC_SIM_USERS", 0, 8, 3);
    options.fps = whole("ALIRTC_SIM_FPS", 1, 60, 15);

    if (const char* size = variable("ALIRTC_SIM_FRAME_SIZE")) {
        int width = 0;
        int height = 0;
        char extra = 0;
        if (std::sscanf(size, "%dx%d%c", &width, &height, &extra) == 2 && width >= 2 && width <= 3840 &&
            height >= 2 && height <= 2160) {
            options.width = width;
            options.height = height;
        }
    }

    // Until leaveChannel means a call longer than any session.
    constexpr double kLongestSeconds = std::numeric_limits<int>::max() / 1000.0;
    const double seconds = number("ALIRTC_SIM_SECONDS", 0, kLongestSeconds, 60);
    options.durationMs =
        seconds > 0 ? static_cast<int>(std::lround(seconds * 1000)) : std::numeric_limits<int>::max();
    return options;
}

}  // namespace alirtcsim
