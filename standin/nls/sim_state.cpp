/*
 * Hands out one SimState, created on first use and never deleted, names requests for the record,
 * and lets forget() set the listed fields back in place.
 */
#include "sim_state.h"

namespace nlssim {

SimState& state() {
    static SimState* const instance = new SimState;
    return *instance;
}

std::string requestName(const RequestState* request) {
    return request != nullptr ? "#" + std::to_string(request->id) : "#?";
}

void SimState::forget() {
    calls.clear();
    chunks.clear();
    chunkCount = 0;
    recording = true;
    createFails = false;
    sendResult = 0;
    voiceSimulation = false;
    queued.clear();
    live.clear();
    nextId = 1;
    misuse = 0;
}

}  // namespace nlssim
