#include "recorded_text.h"
#include "nls_sdk.h"
#include "sdk_state.h"
#include "voice_activity.h"

namespace AlibabaNls {

using nlsstandin::RequestState;
using nlsstandin::state;

namespace {

// Records "#N.method(argument)" and applies the setting to a live request;
// a request that is not live gets "#?", a misuse count and -1.
template <typename Apply>
int setter(const void* self, const char* method, const std::string& argument, Apply apply) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    RequestState* request = s.find(self);
    s.record(nlsstandin::requestName(request) + "." + method + "(" + argument + ")");
    if (request == nullptr) {
        ++s.misuse;
        return -1;
    }
    apply(*request);
    return 0;
}

void ignore(RequestState&) {}

// "#N.sendSyncAudio(<size> bytes, <status>, <flag>)", "#?" for a request
// that is not live.
std::string sendLine(const RequestState* request, int dataSize, AudioDataStatus status, bool flag) {
    return nlsstandin::requestName(request) + ".sendSyncAudio(" + std::to_string(dataSize) + " bytes, " +
           std::to_string(static_cast<int>(status)) + ", " + standin::boolText(flag) + ")";
}

}  // namespace

SpeechTranscriberSyncRequest::SpeechTranscriberSyncRequest() : id_(0) {}
SpeechTranscriberSyncRequest::~SpeechTranscriberSyncRequest() = default;

int SpeechTranscriberSyncRequest::setAppKey(const char* value) {
    return setter(this, "setAppKey", standin::quotedText(value), ignore);
}
int SpeechTranscriberSyncRequest::setToken(const char* value) {
    return setter(this, "setToken", standin::quotedText(value), ignore);
}
int SpeechTranscriberSyncRequest::setFormat(const char* value) {
    return setter(this, "setFormat", standin::quotedText(value), ignore);
}
int SpeechTranscriberSyncRequest::setSampleRate(int value) {
    return setter(this, "setSampleRate", std::to_string(value),
                  [value](RequestState& r) { r.sampleRate = value; });
}
int SpeechTranscriberSyncRequest::setIntermediateResult(bool value) {
    return setter(this, "setIntermediateResult", standin::boolText(value), ignore);
}
int SpeechTranscriberSyncRequest::setPunctuationPrediction(bool value) {
    return setter(this, "setPunctuationPrediction", standin::boolText(value), ignore);
}
int SpeechTranscriberSyncRequest::setInverseTextNormalization(bool value) {
    return setter(this, "setInverseTextNormalization", standin::boolText(value), ignore);
}
int SpeechTranscriberSyncRequest::setCustomizationId(const char* value) {
    return setter(this, "setCustomizationId", standin::quotedText(value), ignore);
}
int SpeechTranscriberSyncRequest::setVocabularyId(const char* value) {
    return setter(this, "setVocabularyId", standin::quotedText(value), ignore);
}
int SpeechTranscriberSyncRequest::setMaxSentenceSilence(int value) {
    return setter(this, "setMaxSentenceSilence", std::to_string(value),
                  [value](RequestState& r) { r.maxSentenceSilence = value; });
}

int SpeechTranscriberSyncRequest::sendSyncAudio(const uint8_t* data, int dataSize,
                                                AudioDataStatus status, bool flag) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    RequestState* request = s.find(this);
    if (request == nullptr) {
        ++s.misuse;
        s.record(sendLine(request, dataSize, status, flag));
        return -1;
    }
    ++s.chunkCount;
    if (s.recordsChunks()) {
        s.record(sendLine(request, dataSize, status, flag));
        nlsstandin::Chunk chunk{{}, dataSize, static_cast<int>(status), flag};
        // Copied now: the caller may free or reuse its buffer once we return.
        if (data != nullptr && dataSize > 0) chunk.bytes.assign(data, data + dataSize);
        s.chunks.push_back(std::move(chunk));
    }
    if (s.simulatesVoice()) {
        // Settled by the first chunk; later setters do not change a stream.
        if (!request->voice) {
            request->voice = std::make_shared<nlsstandin::VoiceActivity>(
                request->id, request->sampleRate, request->maxSentenceSilence);
        }
        request->voice->feed(data, dataSize, static_cast<int>(status), request->pending);
    }
    return s.sendResult;
}

int SpeechTranscriberSyncRequest::getTranscriberResult(
    std::queue<NlsEvent, std::deque<NlsEvent>>* events) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    RequestState* request = s.find(this);
    const std::string given =
        events != nullptr ? "queue of " + std::to_string(events->size()) : "null";
    s.record(nlsstandin::requestName(request) + ".getTranscriberResult(" + given + ")");
    if (request == nullptr) {
        ++s.misuse;
        return -1;
    }
    if (events == nullptr) return -1;
    // The request's own events came from audio already sent, so they go first.
    for (auto& event : request->pending) events->push(event);
    request->pending.clear();
    for (auto& event : s.queued) events->push(event);
    s.queued.clear();
    return 0;
}

}  // namespace AlibabaNls
