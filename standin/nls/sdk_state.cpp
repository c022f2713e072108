#include "sdk_state.h"

#include "simulation_switch.h"

#include <chrono>
#include <new>

namespace nlsstandin {

namespace {

// What the published SDK took against a service on loopback: the first
// chunk waits for the start, the last for the completion, a release of a
// running request for the stop.
constexpr BlockingTimes kRealisticTimes{100, 45, 45};

// The stand-in's own thread: queues for each request what came in for it,
// in the order it came.
void arrivals(SdkState* s) {
    std::unique_lock<std::mutex> lock(s->mutex);
    for (;;) {
        s->moved.wait(lock, [s] { return s->inFlight > 0; });
        for (auto& entry : s->live) {
            RequestState& request = entry.second;
            while (!request.flying.empty()) {
                request.pending.push_back(std::move(request.flying.front()));
                request.flying.pop_front();
            }
        }
        s->inFlight = 0;
        s->moved.notify_all();
    }
}

}  // namespace

bool voiceSimulationFromEnvironment() {
    return standin::simulationFromEnvironment("NLS_SIM_VOICE", "nlsCppSdk simulator");
}

SdkState& state() {
    static SdkState* const instance = [] {
        auto* fresh = new SdkState;
        fresh->voiceSimulation = voiceSimulationFromEnvironment();
        if (fresh->voiceSimulation) fresh->blocking = kRealisticTimes;
        return fresh;
    }();
    return *instance;
}

std::string requestName(const RequestState* request) {
    return request != nullptr ? "#" + std::to_string(request->id) : "#?";
}

void blockFor(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SdkState::fly(RequestState& request, AlibabaNls::NlsEvent event, uint64_t visibleAt) {
    if (!threadStarted) {
        threadStarted = true;
        std::thread(arrivals, this).detach();
    }
    request.flying.push_back(Flying{std::move(event), visibleAt});
    ++inFlight;
    moved.notify_all();
}

void SdkState::waitArrived(std::unique_lock<std::mutex>& lock) {
    moved.wait(lock, [this] { return inFlight == 0; });
}

void SdkState::forget() {
    calls.clear();
    chunks.clear();
    chunkCount = 0;
    recording = true;
    createFails = false;
    sendResult.reset();
    startRefusal = 0;
    endFailure = 0;
    closeLate = false;
    blocking = BlockingTimes{};
    voiceSimulation = false;
    queued.clear();
    for (void* storage : released) ::operator delete(storage);
    released.clear();
    for (auto& request : live) {
        inFlight -= request.second.flying.size();
        abandoned.push_back(const_cast<void*>(request.first));
    }
    live.clear();
    nextId = 1;
    misuse = 0;
}

}  // namespace nlsstandin
