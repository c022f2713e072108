#include "violations.h"

#include "air_standin.h"

#include <mutex>
#include <vector>

namespace airstandin {
namespace {

std::mutex& logMutex() {
    static std::mutex m;
    return m;
}

// Takes no lock itself: callers hold logMutex() while they use the reference.
std::vector<std::string>& log() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

namespace detail {

void recordViolation(const char* call, const std::string& what) {
    std::string line = std::string(call) + ": " + what;
    std::lock_guard<std::mutex> lock(logMutex());
    log().push_back(std::move(line));
}

void clearViolationLog() {
    std::lock_guard<std::mutex> lock(logMutex());
    log().clear();
}

}  // namespace detail

std::vector<std::string> violations() {
    std::lock_guard<std::mutex> lock(logMutex());
    return log();
}

void clearViolations() { detail::clearViolationLog(); }

}  // namespace airstandin
