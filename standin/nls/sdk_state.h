// What the speech SDK stand-in keeps between calls: the record of calls,
// the live requests and the settings of the test-side control.
#pragma once

#include "nls_standin.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nlsstandin {

class VoiceActivity;

struct RequestState {
    int id = 0;
    int sampleRate = 16000;
    int maxSentenceSilence = 800;
    // Made by the voice-activity simulation on the first chunk sent.
    std::shared_ptr<VoiceActivity> voice;
    // Events the simulation produced, waiting for getTranscriberResult.
    std::deque<AlibabaNls::NlsEvent> pending;
};

struct SdkState {
    std::mutex mutex;

    std::vector<std::string> calls;
    std::vector<Chunk> chunks;
    uint64_t chunkCount = 0;
    bool recording = true;

    bool createFails = false;
    int sendResult = 0;
    // As the environment sets it (NLS_SIM_VOICE) when the process starts;
    // off after a reset.
    bool voiceSimulation = true;
    std::deque<AlibabaNls::NlsEvent> queued;
    // Set by the first test-side control call and kept for the process:
    // until then it keeps no record that nobody would read.
    bool driven = false;

    // Keyed by address and never dereferenced through the key, so a call
    // on a pointer this SDK never made is harmless.
    std::map<const void*, RequestState> live;
    int nextId = 1;
    int misuse = 0;
    // Storage of released requests, freed only by reset: until then a
    // released address is never handed out again, so calls through it stay
    // recognisably stale. Requests still live at a reset may be held by the
    // caller and are never freed.
    std::vector<void*> released;
    std::vector<void*> abandoned;

    void record(std::string line) {
        if (recording && driven) calls.push_back(std::move(line));
    }
    bool recordsChunks() const { return recording && driven; }
    bool simulatesVoice() const { return voiceSimulation; }
    // Null for a released or unknown request.
    RequestState* find(const void* request) {
        auto it = live.find(request);
        return it == live.end() ? nullptr : &it->second;
    }
    void forget();
};

// NLS_SIM_VOICE: on unless "0".
bool voiceSimulationFromEnvironment();

// Never destroyed: extensions may still call in while the process exits.
SdkState& state();

// "#3", or "#?" for a request that is not live.
std::string requestName(const RequestState* request);

}  // namespace nlsstandin
