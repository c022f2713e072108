#include "nls_standin.h"
#include "sdk_state.h"

namespace nlsstandin {

namespace {
// Every control call goes through here, which is what marks the SDK driven.
std::unique_lock<std::mutex> locked() {
    std::unique_lock<std::mutex> lock(state().mutex);
    state().driven = true;
    return lock;
}
}  // namespace

std::vector<std::string> calls() {
    auto lock = locked();
    return state().calls;
}

void clearCalls() {
    auto lock = locked();
    state().calls.clear();
}

std::vector<Chunk> chunks() {
    auto lock = locked();
    return state().chunks;
}

void setRecording(bool on) {
    auto lock = locked();
    state().recording = on;
}

uint64_t chunkCount() {
    auto lock = locked();
    return state().chunkCount;
}

void setCreateFails(bool fails) {
    auto lock = locked();
    state().createFails = fails;
}

void setSendResult(int value) {
    auto lock = locked();
    state().sendResult = value;
}

void queueEvents(std::vector<AlibabaNls::NlsEvent> events) {
    auto lock = locked();
    for (auto& event : events) state().queued.push_back(std::move(event));
}

void setVoiceActivitySimulation(bool on) {
    auto lock = locked();
    state().voiceSimulation = on;
}

bool voiceActivitySimulation() {
    auto lock = locked();
    return state().voiceSimulation;
}

int liveRequests() {
    auto lock = locked();
    return static_cast<int>(state().live.size());
}

int misuse() {
    auto lock = locked();
    return state().misuse;
}

void reset() {
    auto lock = locked();
    state().forget();
}

}  // namespace nlsstandin
