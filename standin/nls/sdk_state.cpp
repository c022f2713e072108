#include "sdk_state.h"

#include "simulation_switch.h"

#include <new>

namespace nlsstandin {

bool voiceSimulationFromEnvironment() { return standin::simulationFromEnvironment("NLS_SIM_VOICE", "nlsCppSdk simulator"); }

SdkState& state() {
    static SdkState* const instance = [] {
        auto* fresh = new SdkState;
        fresh->voiceSimulation = voiceSimulationFromEnvironment();
        return fresh;
    }();
    return *instance;
}

std::string requestName(const RequestState* request) {
    return request != nullptr ? "#" + std::to_string(request->id) : "#?";
}

void SdkState::forget() {
    calls.clear();
    chunks.clear();
    chunkCount = 0;
    recording = true;
    createFails = false;
    sendResult = 0;
    voiceSimulation = false;
    queued.clear();
    for (void* storage : released) ::operator delete(storage);
    released.clear();
    for (const auto& request : live) abandoned.push_back(const_cast<void*>(request.first));
    live.clear();
    nextId = 1;
    misuse = 0;
}

}  // namespace nlsstandin
