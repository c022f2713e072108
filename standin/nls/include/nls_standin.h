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
NLS_API void setSendResult(int value);
// Events handed out by the next getTranscriberResult of any request, in order.
NLS_API void queueEvents(std::vector<AlibabaNls::NlsEvent> events);
// Requests created and not yet released.
NLS_API int liveRequests();
// Calls on released or unknown requests, and releases of them.
NLS_API int misuse();

// On when the process starts, as the simulator flavour of an application
// runs, unless NLS_SIM_VOICE is "0"; off after reset. When on, each request treats its audio as 16-bit
// little-endian mono PCM at its own sample rate (setSampleRate, default
// 16000) and queues the events a transcriber would, timed in milliseconds
// from the start of its stream: TranscriptionStarted on the first chunk,
// SentenceBegin when the energy of a 20 ms window first rises above the
// voice threshold, TranscriptionResultChanged once per chunk while a sentence
// is open, SentenceEnd after maxSentenceSilence ms (default 800) of silence
// and, on the chunk sent as AUDIO_LAST, SentenceEnd for an open sentence,
// then TranscriptionCompleted and Close. Nothing is recognised: results say
// so in ASCII. getTranscriberResult hands these out before queued events.
NLS_API void setVoiceActivitySimulation(bool on);
NLS_API bool voiceActivitySimulation();

// Forgets everything above and releases nothing the caller still holds.
NLS_API void reset();

}  // namespace nlsstandin
