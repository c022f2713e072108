// Test-side control of the speech SDK stand-in.
//
// The voice-activity simulation (setVoiceActivitySimulation below) is a
// switch of its own: on, as the simulator flavour ships, unless
// NLS_SIM_VOICE=0; a test that drives the SDK turns it off. Calls and chunks
// are recorded from the first call of this interface on (nobody reads them
// before). docs/stand-ins.md tells more.
#pragma once

#include "nls_sdk.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nlsstandin {

// Every call that reached the SDK, in order, one line each, requests named
// by the number of their creation (#1, #2, ...):
//   NlsClient::getInstance(true)
//   NlsClient::createTranscriberSyncRequest() -> #1      ("-> null" on failure)
//   #1.setAppKey("key")   #1.setSampleRate(16000)   #1.setIntermediateResult(true)
//   #1.sendSyncAudio(3200 bytes, 1, false)
//   #1.getTranscriberResult(queue of 0)                  (the size it was given)
//   NlsClient::releaseTranscriberSyncRequest(#1)
// Texts render as in double quotes with bytes outside 0x20..0x7e, the quote
// and the backslash escaped as \xNN. A call through a request that was
// released, or that this SDK never made, is recorded with "#?" and counted
// in misuse().
NLS_API std::vector<std::string> calls();
NLS_API void clearCalls();

struct Chunk {
    std::vector<uint8_t> bytes;  // empty when byte recording is off
    int size;
    int status;
    bool flag;
};
NLS_API std::vector<Chunk> chunks();
// Byte recording is on after reset; long runs switch it off to stay small
// (calls and chunks are then not recorded at all, only counted).
NLS_API void setRecording(bool on);
NLS_API uint64_t chunkCount();

NLS_API void setCreateFails(bool fails);
// Overrides what sendSyncAudio answers (the byte count, or -1 for a refused
// chunk) without changing what it does; reset takes the override away.
NLS_API void setSendResult(int value);
// Events handed out by the next getTranscriberResult of any request, in
// order, before what the request's own task has for that call.
NLS_API void queueEvents(std::vector<AlibabaNls::NlsEvent> events);

// A TaskFailed as the SDK makes it: its status code and message text.
NLS_API AlibabaNls::NlsEvent taskFailed(int statusCode, const std::string& message,
                                        const std::string& taskId = "");

// The roads of the published SDK, which every request follows (each chunk
// is recorded whatever it meets):
// - a sent chunk answers its byte count; a refused one -1, with a TaskFailed
//   queued in the same call (status codes below);
// - the first chunk (AUDIO_FIRST on a fresh request) starts the task:
//   TranscriptionStarted is queued before the call returns. AUDIO_FIRST on a
//   running task is refused and the task goes on; any other chunk before
//   the first is refused;
// - an empty (or null) chunk while the task runs is refused and ends it in
//   that call: TaskFailed, then what was on its way, TranscriptionCompleted
//   and Close;
// - AUDIO_LAST ends the task: the call waits until everything up to
//   TranscriptionCompleted is queued, Close after it;
// - once the task is over every chunk is refused, a new first one too: one
//   request serves one task;
// - what a chunk gives rise to is queued by the stand-in's own thread and
//   surfaces on a later call, never on that chunk's own (but the last);
// - a release drops every event still pending.
constexpr int kOrderError = 10000011;  // a chunk out of order, or after the task
constexpr int kEmptyAudio = 10000013;  // null or empty data
// The service refuses the next start with this status (0: it does not).
NLS_API void setStartRefused(int statusCode);
// The service answers the next stop with a failure of this status in place
// of TranscriptionCompleted (0: it does not).
NLS_API void setEndFails(int statusCode);
// The service fails the running tasks now: a TaskFailed with this status
// (then Close) comes in, and the SDK refuses the next chunk without an event
// of its own, and every later one with one.
NLS_API void failService(int statusCode);
// The SDK's own Close after the end misses the drain of the call that waited
// for the end: it surfaces on a later call, or a release drops it.
NLS_API void setCloseLate(bool late);
// How long the first chunk, the last chunk (an empty one too) and a release
// of a running request block the calling thread. Zero after reset; the
// simulator flavour starts with what a service on a good connection takes.
struct BlockingTimes {
    int firstMs = 0;
    int lastMs = 0;
    int releaseMs = 0;
};
NLS_API void setBlockingTimes(BlockingTimes times);
NLS_API BlockingTimes blockingTimes();
// The payload members the last started task sent in its start command
// (customization_id, vocabulary_id, ...), texts as given; empty when none
// started.
NLS_API std::map<std::string, std::string> startedPayload();

// Requests created and not yet released.
NLS_API int liveRequests();
// Calls on released or unknown requests, releases of them, and getResult or
// getErrorMessage on an event whose type carries no such text (the SDK
// answers a dangling pointer there).
NLS_API int misuse();

// On when the process starts, as the simulator flavour of an application
// runs, unless NLS_SIM_VOICE is "0"; off after reset. When on, each request treats its audio as 16-bit
// little-endian mono PCM at its own sample rate (setSampleRate, default
// 16000) and queues the events a transcriber would, timed in milliseconds
// from the start of its stream, on the roads above:
// SentenceBegin when the energy of a 20 ms window first rises above the
// voice threshold, TranscriptionResultChanged once per chunk while a sentence
// is open, SentenceEnd after maxSentenceSilence ms (default 800) of silence
// and, when the task ends, SentenceEnd for an open sentence. Nothing is recognised: results say
// so in ASCII.
NLS_API void setVoiceActivitySimulation(bool on);
NLS_API bool voiceActivitySimulation();

// Forgets everything above and releases nothing the caller still holds.
NLS_API void reset();

}  // namespace nlsstandin
