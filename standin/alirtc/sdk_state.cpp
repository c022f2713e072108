/*
 * Keeps the record of calls and the configured answers behind one mutex, shared by the whole
 * process through state(). Most readers copy what they need under the lock and return the copy, so
 * callers can go on without holding it. Recording does nothing until driven() is true, and
 * forget() puts everything back to its starting values.
 */
#include "sdk_state.h"

#include "autoplay.h"

#include <utility>

namespace alirtcstandin {

SdkState& state() {
    static SdkState* instance = new SdkState;
    return *instance;
}

void SdkState::record(std::string line) {
    if (!driven()) return;  // nobody would read it, and it would only grow
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::move(line));
}

std::vector<std::string> SdkState::calls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

void SdkState::clearCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

namespace {

template <typename Map>
typename Map::mapped_type lookup(const Map& map, const std::string& key) {
    // find() rather than operator[] keeps a query from adding an entry. An unset operation gets a
    // value-initialised result: 0, false, "", or a NameList with count 0 and writesCount true.
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

int32_t SdkState::intResult(const std::string& operation) {
    std::lock_guard<std::mutex> lock(mutex_);
    return lookup(answers_.ints, operation);
}

bool SdkState::boolResult(const std::string& operation) {
    std::lock_guard<std::mutex> lock(mutex_);
    return lookup(answers_.bools, operation);
}

std::string SdkState::textResult(const std::string& operation) {
    std::lock_guard<std::mutex> lock(mutex_);
    return lookup(answers_.texts, operation);
}

NameList SdkState::nameList(const std::string& operation) {
    std::lock_guard<std::mutex> lock(mutex_);
    return lookup(answers_.nameLists, operation);
}

Answers SdkState::answers() {
    std::lock_guard<std::mutex> lock(mutex_);
    return answers_;
}

const char* SdkState::sdkVersion() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Points into the stored answers; going through answers() would leave a pointer into a
    // temporary that is already gone.
    return answers_.sdkVersion.c_str();
}

void SdkState::keepLiveStreamingResult(LiveStreamingResult result) {
    std::lock_guard<std::mutex> lock(mutex_);
    liveStreaming_ = result;
}

LiveStreamingResult SdkState::liveStreamingResult() {
    std::lock_guard<std::mutex> lock(mutex_);
    return liveStreaming_;
}

void SdkState::forget() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
    // A fresh Answers brings back the struct's own defaults, so givesEngine becomes true again,
    // not false.
    answers_ = Answers{};
    liveStreaming_ = LiveStreamingResult{};
}

}  // namespace alirtcstandin
