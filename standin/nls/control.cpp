#include "nls_standin.h"
#include "sdk_state.h"
#include "voice_activity.h"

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

void setStartRefused(int statusCode) {
    auto lock = locked();
    state().startRefusal = statusCode;
}

void setEndFails(int statusCode) {
    auto lock = locked();
    state().endFailure = statusCode;
}

void failService(int statusCode) {
    auto lock = locked();
    SdkState& s = state();
    for (auto& entry : s.live) {
        RequestState& r = entry.second;
        if (r.task != Task::Running) continue;
        const std::string taskId = r.voice ? r.voice->taskId() : "task-" + std::to_string(r.id);
        s.fly(r, taskFailed(statusCode, "the service failed the task", taskId), r.calls);
        s.fly(r, AlibabaNls::NlsEvent(AlibabaNls::NlsEvent::Close, taskId.c_str(), "", 0, 0, 0, 0),
              s.closeLate ? r.calls + 1 : r.calls);
        r.task = Task::Over;
        r.failureRead = true;
    }
}

void setCloseLate(bool late) {
    auto lock = locked();
    state().closeLate = late;
}

void setBlockingTimes(BlockingTimes times) {
    auto lock = locked();
    state().blocking = times;
}

BlockingTimes blockingTimes() {
    auto lock = locked();
    return state().blocking;
}

std::map<std::string, std::string> startedPayload() {
    auto lock = locked();
    return state().startedPayload;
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
    state().startedPayload.clear();
}

}  // namespace nlsstandin
