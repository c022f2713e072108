// sendSyncAudio: one chunk of audio to the held request, then every
// recognition event the SDK has pending for it, front first.
#include "commands.h"
#include "fre_values.h"
#include "readers.h"
#include "result_events.h"
#include "send_failures.h"
#include "speech_globals.h"

#include <cstring>
#include <deque>
#include <memory>
#include <new>
#include <queue>

namespace {

AlibabaNls::AudioDataStatus audioStatus(int32_t position) {
    switch (position) {
        case 1: return AlibabaNls::AUDIO_FIRST;
        case 2: return AlibabaNls::AUDIO_LAST;
        default: return AlibabaNls::AUDIO_MIDDLE;
    }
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

FREObject FRE_CALL sendSyncAudio(FREContext ctx, void*, uint32_t argc, FREObject argv[]) {
    AlibabaNls::SpeechTranscriberSyncRequest* request = SpeechGlobals.request;
    if (request == nullptr) return fre::newInt(kSendNoRequest);

    const fre::Args args(argc, argv);
    const int32_t byteCount = readIntArg(args[1]);
    const int32_t position = readIntArg(args[2]);
    // Freed when this call returns: the SDK reads the bytes during its
    // sendSyncAudio only and keeps no pointer to them.
    const std::unique_ptr<uint8_t[]> chunk = copyChunk(args[0], byteCount);
    if (!chunk) return fre::newInt(kSendBadAudio);
    const bool flag = readBoolArg(args[3]);

    const int result = request->sendSyncAudio(chunk.get(), byteCount, audioStatus(position), flag);

    std::queue<AlibabaNls::NlsEvent, std::deque<AlibabaNls::NlsEvent>> events;
    request->getTranscriberResult(&events);
    while (!events.empty()) {
        const AlibabaNls::NlsEvent event(events.front());
        events.pop();
        raiseRecognitionEvent(ctx, event);
    }
    return fre::newInt(result);
}
