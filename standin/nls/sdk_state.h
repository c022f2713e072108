// What the speech SDK stand-in keeps between calls: the record of calls,
// the live requests, their tasks and the events on their way, and the
// settings of the test-side control.
#pragma once

#include "nls_standin.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace nlsstandin {

class VoiceActivity;

// A request serves one task: fresh until its first chunk, running, then
// over for good.
enum class Task { Fresh, Running, Over };

// An event on its way from the service: queued for the request (in the
// SDK's queue) by the stand-in's own thread, and handed out by a drain once
// the request's call count reaches `visibleAt`.
struct Flying {
    AlibabaNls::NlsEvent event;
    uint64_t visibleAt;
};

struct RequestState {
    int id = 0;
    int sampleRate = 16000;
    int maxSentenceSilence = 800;
    // The members of the start command's payload that the setters give.
    std::map<std::string, std::string> payload;
    Task task = Task::Fresh;
    // The SDK has read a service failure and refuses the next chunk silently.
    bool failureRead = false;
    // sendSyncAudio calls that reached this request.
    uint64_t calls = 0;
    // Made by the voice-activity simulation on the first chunk sent.
    std::shared_ptr<VoiceActivity> voice;
    // Not yet queued by the stand-in's thread, then queued (the SDK's queue).
    std::deque<Flying> flying;
    std::deque<Flying> pending;
};

struct SdkState {
    std::mutex mutex;
    std::condition_variable moved;

    std::vector<std::string> calls;
    std::vector<Chunk> chunks;
    uint64_t chunkCount = 0;
    bool recording = true;

    bool createFails = false;
    std::optional<int> sendResult;
    int startRefusal = 0;
    int endFailure = 0;
    bool closeLate = false;
    BlockingTimes blocking;
    // As the environment sets it (NLS_SIM_VOICE) when the process starts;
    // off after a reset.
    bool voiceSimulation = true;
    std::deque<AlibabaNls::NlsEvent> queued;
    // What the start command of the last task started carried.
    std::map<std::string, std::string> startedPayload;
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

    // The stand-in's own thread, which queues what arrives; started with
    // the first request and never joined (the state is never destroyed).
    bool threadStarted = false;
    uint64_t inFlight = 0;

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
    // Hands `event` to the stand-in's thread for `request`.
    void fly(RequestState& request, AlibabaNls::NlsEvent event, uint64_t visibleAt);
    // Waits (releasing `lock`) until the thread has queued everything.
    void waitArrived(std::unique_lock<std::mutex>& lock);
};

// NLS_SIM_VOICE: on unless "0".
bool voiceSimulationFromEnvironment();

// Never destroyed: extensions may still call in while the process exits.
SdkState& state();

// "#3", or "#?" for a request that is not live.
std::string requestName(const RequestState* request);

// Blocks the calling thread for `ms` milliseconds (nothing for 0).
void blockFor(int ms);

}  // namespace nlsstandin
