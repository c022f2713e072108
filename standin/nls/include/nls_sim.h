// Test-side control of the speech SDK stand-in.
#pragma once

#include "nls_sdk.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nlssim {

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

// Forgets everything above and releases nothing the caller still holds.
NLS_API void reset();

}  // namespace nlssim
