#include "call_environment.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace alirtcstandin {

namespace {

const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// Without a word a mistyped value would play a call other than the one
// asked for, and the developer would not know why.
class Refusals {
public:
    explicit Refusals(std::vector<std::string>* into) : lines(into) {}
    void add(const char* name, const char* value, const char* accepted, const std::string& used) const {
        if (lines == nullptr) return;
        lines->push_back(std::string(name) + "=" + value + " refused (" + accepted + "); using " + used);
    }

private:
    std::vector<std::string>* lines;
};

std::string shown(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// The whole text as one number within [low, high], or `fallback`.
double number(const Refusals& refusals, const char* name, const char* accepted, double low, double high,
              double fallback, bool whole) {
    const char* text = variable(name);
    if (text == nullptr) return fallback;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || !(value >= low && value <= high) ||
        (whole && value != static_cast<int>(value))) {
        refusals.add(name, text, accepted, shown(fallback));
        return fallback;
    }
    return value;
}

int whole(const Refusals& refusals, const char* name, const char* accepted, int low, int high, int fallback) {
    return static_cast<int>(number(refusals, name, accepted, low, high, fallback, true));
}

// Both sides even, as cameras give them.
bool deliveredSize(int width, int height) {
    return width >= 2 && width <= 3840 && height >= 2 && height <= 2160 && width % 2 == 0 && height % 2 == 0;
}

}  // namespace

CallOptions callFromEnvironment(std::vector<std::string>* refused) {
    const Refusals refusals(refused);
    CallOptions options;
    options.remoteUsers = whole(refusals, "ALIRTC_SIM_USERS", "a whole number, 0 to 8", 0, 8, 3);
    options.fps = whole(refusals, "ALIRTC_SIM_FPS", "a whole number, 1 to 60", 1, 60, 15);

    if (const char* size = variable("ALIRTC_SIM_FRAME_SIZE")) {
        int width = 0;
        int height = 0;
        char extra = 0;
        if (std::sscanf(size, "%dx%d%c", &width, &height, &extra) == 2 && deliveredSize(width, height)) {
            options.width = width;
            options.height = height;
        } else {
            refusals.add("ALIRTC_SIM_FRAME_SIZE", size, "WxH, both even, 2x2 to 3840x2160",
                         std::to_string(options.width) + "x" + std::to_string(options.height));
        }
    }

    if (const char* format = variable("ALIRTC_SIM_FRAME_FORMAT")) {
        const std::string name = format;
        if (name == "I420") {
            options.frameFormat = AliRtcVideoFormatI420;
        } else if (name == "NV12") {
            options.frameFormat = AliRtcVideoFormatNV12;
        } else if (name == "NV21") {
            options.frameFormat = AliRtcVideoFormatNV21;
        } else if (name == "BGRA") {
            options.frameFormat = AliRtcVideoFormatBGRA;
        } else {
            refusals.add("ALIRTC_SIM_FRAME_FORMAT", format, "I420, NV12, NV21 or BGRA", "I420");
        }
    }
    options.rowPadding = whole(refusals, "ALIRTC_SIM_ROW_PADDING",
                               "bytes after every row, a whole number, 0 to 256", 0, 256, 0);

    // Until leaveChannel means a call longer than any session.
    constexpr double kLongestSeconds = std::numeric_limits<int>::max() / 1000.0;
    const double seconds = number(refusals, "ALIRTC_SIM_SECONDS", "seconds, 0 or more; 0: until leaveChannel",
                                  0, kLongestSeconds, 60, false);
    options.durationMs =
        seconds > 0 ? static_cast<int>(std::lround(seconds * 1000)) : std::numeric_limits<int>::max();
    return options;
}

}  // namespace alirtcstandin
