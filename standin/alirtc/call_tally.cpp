/*
 * Keeps a frame count per user and video kind and one running total of listener time, all behind
 * one mutex, so that counting and reading may overlap on different threads; both add up until
 * forgetTally clears them together.
 */
#include "call_tally.h"

#include <map>
#include <mutex>
#include <utility>

namespace alirtcstandin {

namespace {

struct Tally {
    std::mutex mutex;
    std::map<std::pair<std::string, int>, uint64_t> frames;
    std::chrono::nanoseconds spent{0};
};

Tally& tally() {
    // Made on first use and never deleted, so a thread still running while statics are destroyed
    // at exit can go on counting.
    static Tally* instance = new Tally;
    return *instance;
}

}  // namespace

void countFrame(const std::string& userId, int videoKind, std::chrono::nanoseconds spent) {
    std::lock_guard<std::mutex> lock(tally().mutex);
    ++tally().frames[{userId, videoKind}];
    tally().spent += spent;
}

uint64_t countedFrames(const std::string& userId, int videoKind) {
    std::lock_guard<std::mutex> lock(tally().mutex);
    // find instead of operator[], so asking about a user without frames answers 0 and adds no
    // entry.
    auto it = tally().frames.find({userId, videoKind});
    return it == tally().frames.end() ? 0 : it->second;
}

std::chrono::nanoseconds countedFrameTime() {
    std::lock_guard<std::mutex> lock(tally().mutex);
    return tally().spent;
}

void forgetTally() {
    std::lock_guard<std::mutex> lock(tally().mutex);
    tally().frames.clear();
    tally().spent = std::chrono::nanoseconds{0};
}

}  // namespace alirtcstandin
