/*
 * Keeps the recorded calls and the prepared answers behind one mutex. The test side writes answers
 * through changeAnswers, and the engine looks them up by operation name. Readers get copies, apart
 * from the SDK version, so they can go on using a result while other threads change the state.
 */
#include "sim_state.h"

#include "autoplay.h"

#include <utility>

namespace alirtcsim {

SimState& state() {
    static SimState* instance = new SimState;
    return *instance;
}

void SimState::record(std::string line) {
    if (!driven()) return;  // nobody would read it, and it would only grow
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::move(line));
}

std::vector<std::string> SimState::calls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

void SimState::clearCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

namespace {

// An absent key gives a value-initialized result: 0, false, an empty text, or a NameList with
// count 0 that still writes its count. Callers hold mutex_, and the result is copied before they
// release it.
template <typename Map>
typename Map::mapped_type lookup(const Map& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

int32_t SimState::intResult(const std::string& operation) {
    std::lock_guard<std::mutex> lock(mutex_);
    return lookup(answers_.ints, operation);
}

bool SimState::boolResult(const std::string& operation) {
    std::lock_guard<std::mutex> lock(mutex_);
    return lookup(answers_.bools, operation);
}

std::string SimState::textResult(const std::string& operation) {
    std::lock_guard<std::mutex> lock(mutex_);
    return lookup(answers_.texts, operation);
}

NameList SimState::nameList(const std::string& operation) {
    std::lock_guard<std::mutex> lock(mutex_);
    return lookup(answers_.nameLists, operation);
}

Answers SimState::answers() {
    std::lock_guard<std::mutex> lock(mutex_);
    return answers_;
}

const char* SimState::sdkVersion() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Points into answers_ itself, so the text outlives this call without a copy to own.
    return answers_.sdkVersion.c_str();
}

void SimState::keepLiveStreamingResult(LiveStreamingResult result) {
    std::lock_guard<std::mutex> lock(mutex_);
    liveStreaming_ = result;
}

LiveStreamingResult SimState::liveStreamingResult() {
    std::lock_guard<std::mutex> lock(mutex_);
    return liveStreaming_;
}

void SimState::forget() {
    // One lock for all three, so no reader sees old answers beside an emptied record.
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
    answers_ = Answers{};
    liveStreaming_ = LiveStreamingResult{};
}

}  // namespace alirtcsim
