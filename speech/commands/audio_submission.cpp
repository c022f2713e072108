// sendSyncAudio: one chunk of audio to the held request, then every
// recognition event the SDK has pending for it, front first.
#include "commands/commands.h"
#include "commands/send_failures.h"
#include "core/globals.h"
#include "events/result_events.h"
#include "glue/values.h"

#include <cstring>
#include <deque>
#include <memory>
#include <new>
#include <queue>

namespace {

// By number, not by name: 1 and 2 pass as they are, anything else as 0. What
// each number means is the SDK's (its published values: 0 the first chunk,
// 1 a middle one, 2 the last), and ActionScript's constants follow it.
AlibabaNls::AudioDataStatus audioStatus(int32_t position) {
    return static_cast<AlibabaNls::AudioDataStatus>(position == 1 || position == 2 ? position : 0);
}

// The first byteCount bytes of the ByteArray, or nothing when it cannot be
// acquired or holds fewer bytes. Acquired only for the copy.
std::unique_ptr<uint8_t[]> copyChunk(FREObject audio, int32_t byteCount) {
    std::unique_ptr<uint8_t[]> chunk;
    fre::ByteArrayAccess bytes(audio);
    if (!bytes.acquired() || byteCount < 0 || static_cast<uint32_t>(byteCount) > bytes.length()) {
        return chunk;
    }
    // Never zero-sized, so an empty chunk still has a valid address.
    chunk.reset(new (std::nothrow) uint8_t[byteCount > 0 ? byteCount : 1]);
    if (chunk && byteCount > 0) std::memcpy(chunk.get(), bytes.bytes(), byteCount);
    return chunk;
}

}  // namespace

FREObject sendSyncAudio(const fre::Call& call) {
    AlibabaNls::SpeechTranscriberSyncRequest* request = SpeechGlobals.request;
    if (request == nullptr) return fre::newInt(kSendNoRequest);

    const int32_t byteCount = call.int32(1);
    const int32_t position = call.int32(2);
    // Freed when this call returns: the SDK reads the bytes during its
    // sendSyncAudio only and keeps no pointer to them.
    const std::unique_ptr<uint8_t[]> chunk = copyChunk(call[0], byteCount);
    if (!chunk) return fre::newInt(kSendBadAudio);
    const bool flag = call.boolean(3);

    // The SDK takes a char* and only reads through it.
    const int result =
        request->sendSyncAudio(reinterpret_cast<char*>(chunk.get()), byteCount, audioStatus(position), flag);

    std::queue<AlibabaNls::NlsEvent> events;
    request->getTranscriberResult(&events);
    while (!events.empty()) {
        AlibabaNls::NlsEvent event(events.front());
        events.pop();
        raiseRecognitionEvent(call.context(), event);
    }
    return fre::newInt(result);
}
