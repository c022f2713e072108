#include "nls_sdk.h"
#include "payload_json.h"
#include "recorded_text.h"
#include "sdk_state.h"
#include "voice_activity.h"

#include <algorithm>

namespace AlibabaNls {

using nlsstandin::RequestState;
using nlsstandin::state;
using nlsstandin::Task;

namespace {

// Records "#N.method(argument)" and applies the setting to a live request;
// a request that is not live gets "#?", a misuse count and -1, as does a
// setting that `apply` refuses.
template <typename Apply>
int setter(const void* self, const char* method, const std::string& argument, Apply apply) {
    // The lock is held while `apply` runs, so `apply` must not lock the state again.
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    RequestState* request = s.find(self);
    s.record(nlsstandin::requestName(request) + "." + method + "(" + argument + ")");
    if (request == nullptr) {
        ++s.misuse;
        return -1;
    }
    return apply(*request) ? 0 : -1;
}

// Leaves the request as it is: the value shows in the call record only, and a live request answers
// 0.
bool ignore(RequestState&) { return true; }

// The setters that take a text refuse a null one.
auto text(const char* value) {
    // Keeps just the pointer, which is enough because setter() runs the check before the caller's
    // call returns.
    return [value](RequestState&) { return value != nullptr; };
}

#ifdef NLS_STANDIN_LEGACY_SHAPE
// Writes a payload member, as the SDK's setters of the asynchronous
// request do.
auto member(const char* key, const char* value) {
    // A null value leaves an earlier member of that key in place and makes the setter answer -1.
    return [key, value](RequestState& r) {
        if (value == nullptr) return false;
        r.payload[key] = value;
        return true;
    };
}
#endif

// "#N.sendSyncAudio(<size> bytes, <status>, <flag>)", "#?" for a request
// that is not live.
std::string sendLine(const RequestState* request, int dataSize, AudioDataStatus status, bool flag) {
    return nlsstandin::requestName(request) + ".sendSyncAudio(" + std::to_string(dataSize) + " bytes, " +
           std::to_string(static_cast<int>(status)) + ", " + standin::boolText(flag) + ")";
}

// The time survives only in the completion; NlsEvent replaces it with -1 for the start and the
// close.
NlsEvent lifecycle(NlsEvent::EventType type, const std::string& taskId, int time) {
    return NlsEvent(type, taskId.c_str(), "", 0, time, 0, 0);
}

// One sendSyncAudio call on one live request. The state's mutex must be held for as long as it is
// used, since it changes the request and its queues.
class Road {
public:
    // Making a Road counts the call, so there must be exactly one for each call. The first has
    // call_ 1, and events are stamped relative to that number.
    Road(nlsstandin::SdkState& s, RequestState& r) : s_(s), r_(r), call_(++r.calls) {}

    int refuse(int code, const char* message) {
        // Stamped with this call, so a caller that gets -1 can drain the reason at once.
        s_.fly(r_, nlsstandin::taskFailed(code, message, taskId()), call_);
        return -1;
    }
    void start() {
        r_.task = Task::Running;
        // A copy: payload members set after the start no longer show in it.
        s_.startedPayload = r_.payload;
        // Must come before the started event is made, because taskId() changes with `voice`:
        // request 3 is "task-3" without it and "sim-task-3" with it. The sample rate and silence
        // limit are fixed here for the whole task.
        if (s_.simulatesVoice()) {
            r_.voice =
                std::make_shared<nlsstandin::VoiceActivity>(r_.id, r_.sampleRate, r_.maxSentenceSilence);
        }
        s_.fly(r_, lifecycle(NlsEvent::TranscriptionStarted, taskId(), 0), call_);
    }
    // What the chunk gives rise to surfaces on the next call, unless the
    // task ends in this one.
    void feed(const char* data, int size, bool ending) {
        // Without the simulation the audio gives rise to no events.
        if (!r_.voice) return;
        std::deque<NlsEvent> out;
        r_.voice->feed(reinterpret_cast<const uint8_t*>(data), size, out);
        // Results of call 3 are stamped 4, so a drain before the next chunk does not see them; if
        // call 3 ends the task they are stamped 3.
        for (NlsEvent& event : out) s_.fly(r_, std::move(event), ending ? call_ : call_ + 1);
    }
    // The stop: what was on its way comes in, then the completion (or the
    // service's failure), then the SDK's own Close.
    void end() {
        int time = 0;
        if (r_.voice) {
            std::deque<NlsEvent> out;
            time = r_.voice->finish(out);
            for (NlsEvent& event : out) s_.fly(r_, std::move(event), call_);
        }
        for (auto* queue : {&r_.flying, &r_.pending}) {
            for (nlsstandin::Flying& f : *queue) f.visibleAt = std::min(f.visibleAt, call_);
        }
        if (s_.endFailure != 0) {
            s_.fly(r_, nlsstandin::taskFailed(s_.endFailure, "the service failed the stop", taskId()), call_);
            // Serves one stop only; the next task to end completes normally.
            s_.endFailure = 0;
        } else {
            s_.fly(r_, lifecycle(NlsEvent::TranscriptionCompleted, taskId(), time), call_);
        }
        // A late Close needs one more sendSyncAudio call on this request to become visible, even
        // though that call is itself refused.
        s_.fly(r_, lifecycle(NlsEvent::Close, taskId(), 0), s_.closeLate ? call_ + 1 : call_);
        r_.task = Task::Over;
    }
    // `voice` is kept after the end, so later refusals still carry the id of the task that ran.
    std::string taskId() const { return r_.voice ? r_.voice->taskId() : "task-" + std::to_string(r_.id); }

private:
    nlsstandin::SdkState& s_;
    RequestState& r_;
    const uint64_t call_;
};

}  // namespace

// createTranscriberSyncRequest fills in the id afterwards. Calls find their state by the object's
// address, not by id_.
SpeechTranscriberSyncRequest::SpeechTranscriberSyncRequest() : id_(0) {}
SpeechTranscriberSyncRequest::~SpeechTranscriberSyncRequest() = default;

// The text is recorded and checked for null but not stored, as with the key, token, format and
// output format.
int SpeechTranscriberSyncRequest::setUrl(const char* value) {
    return setter(this, "setUrl", standin::quotedText(value), text(value));
}
int SpeechTranscriberSyncRequest::setAppKey(const char* value) {
    return setter(this, "setAppKey", standin::quotedText(value), text(value));
}
int SpeechTranscriberSyncRequest::setToken(const char* value) {
    return setter(this, "setToken", standin::quotedText(value), text(value));
}
int SpeechTranscriberSyncRequest::setFormat(const char* value) {
    return setter(this, "setFormat", standin::quotedText(value), text(value));
}
// Takes any number; VoiceActivity falls back to 16000 for zero or less.
int SpeechTranscriberSyncRequest::setSampleRate(int value) {
    return setter(this, "setSampleRate", std::to_string(value), [value](RequestState& r) {
        r.sampleRate = value;
        return true;
    });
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
int SpeechTranscriberSyncRequest::setSemanticSentenceDetection(bool value) {
    return setter(this, "setSemanticSentenceDetection", standin::boolText(value), ignore);
}
// A negative limit is stored as given and counts as 0 once VoiceActivity is made.
int SpeechTranscriberSyncRequest::setMaxSentenceSilence(int value) {
    return setter(this, "setMaxSentenceSilence", std::to_string(value), [value](RequestState& r) {
        r.maxSentenceSilence = value;
        return true;
    });
}
int SpeechTranscriberSyncRequest::setTimeout(int value) {
    return setter(this, "setTimeout", std::to_string(value), ignore);
}
int SpeechTranscriberSyncRequest::setOutputFormat(const char* value) {
    return setter(this, "setOutputFormat", standin::quotedText(value), text(value));
}
int SpeechTranscriberSyncRequest::setPayloadParam(const char* value) {
    return setter(this, "setPayloadParam", standin::quotedText(value), [value](RequestState& r) {
        // The null test must stay first, as readPayload takes a std::string. Repeated calls add
        // up, and a later member replaces an earlier one of the same name.
        return value != nullptr && nlsstandin::readPayload(value, r.payload);
    });
}
int SpeechTranscriberSyncRequest::setContextParam(const char* value) {
    return setter(this, "setContextParam", standin::quotedText(value), [value](RequestState&) {
        // Thrown away after the check: the text only has to be readable as a JSON object.
        std::map<std::string, std::string> members;
        return value != nullptr && nlsstandin::readPayload(value, members);
    });
}
#ifdef NLS_STANDIN_LEGACY_SHAPE
// Writes to the same map as setPayloadParam, so whichever sets "customization_id" last wins.
int SpeechTranscriberSyncRequest::setCustomizationId(const char* value) {
    return setter(this, "setCustomizationId", standin::quotedText(value), member("customization_id", value));
}
int SpeechTranscriberSyncRequest::setVocabularyId(const char* value) {
    return setter(this, "setVocabularyId", standin::quotedText(value), member("vocabulary_id", value));
}
#endif

bool SpeechTranscriberSyncRequest::isStarted() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    RequestState* request = s.find(this);
    s.record(nlsstandin::requestName(request) + ".isStarted()");
    if (request == nullptr) ++s.misuse;
    // Turns false as soon as a call ends the task, even while its last events wait to be drained.
    return request != nullptr && request->task == Task::Running;
}

int SpeechTranscriberSyncRequest::sendSyncAudio(char* data, int dataSize, AudioDataStatus status,
                                                bool encoded) {
    auto& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    RequestState* request = s.find(this);
    if (request == nullptr) {
        ++s.misuse;
        s.record(sendLine(request, dataSize, status, encoded));
        return -1;
    }
    // Counts chunks for live requests, refused ones included, whether or not they are recorded.
    ++s.chunkCount;
    if (s.recordsChunks()) {
        s.record(sendLine(request, dataSize, status, encoded));
        nlsstandin::Chunk chunk{{}, dataSize, static_cast<int>(status), encoded};
        // Copied now: the caller may free or reuse its buffer once we return.
        if (data != nullptr && dataSize > 0) chunk.bytes.assign(data, data + dataSize);
        s.chunks.push_back(std::move(chunk));
    }
    const bool empty = data == nullptr || dataSize <= 0;
    Road road(s, *request);
    // An accepted chunk answers its own size; the refusals below replace this with -1.
    int answer = dataSize;
    int blockMs = 0;
    switch (request->task) {
        case Task::Fresh:
            if (status != AUDIO_FIRST) {
                answer = road.refuse(nlsstandin::kOrderError, "SendAudio invoke error");
                break;
            }
            // Only noted here; the wait comes after the unlock, and a refused start waits as well.
            blockMs = s.blocking.firstMs;
            if (s.startRefusal != 0) {
                answer = road.refuse(s.startRefusal, "the service refused the start");
                // Used up by this start, so the next request can start.
                s.startRefusal = 0;
                request->task = Task::Over;
                break;
            }
            // An empty first chunk still starts the task, so one call yields the start, the
            // failure, the completion (or a set end failure) and the close, in that order.
            road.start();
            if (empty) {
                answer = road.refuse(nlsstandin::kEmptyAudio, "SendAudio invoke error: no audio");
                road.end();
                break;
            }
            road.feed(data, dataSize, false);
            break;
        case Task::Running:
            if (status == AUDIO_FIRST) {
                // The running task is left alone and can take further chunks.
                answer = road.refuse(nlsstandin::kOrderError, "Start invoke failed");
            } else if (empty) {
                // An empty chunk stops the task whatever its status, yet the call answers -1.
                blockMs = s.blocking.lastMs;
                answer = road.refuse(nlsstandin::kEmptyAudio, "SendAudio invoke error: no audio");
                road.end();
            } else if (status == AUDIO_LAST) {
                blockMs = s.blocking.lastMs;
                // Must precede end(), which closes the sentence that this audio may open or
                // extend.
                road.feed(data, dataSize, true);
                road.end();
            } else {
                road.feed(data, dataSize, false);
            }
            break;
        case Task::Over:
            if (request->failureRead) {
                // Uses up one call: it answers -1 without an event, and the next one is refused
                // with an event.
                request->failureRead = false;
                answer = -1;
            } else {
                answer = road.refuse(nlsstandin::kOrderError, "SendAudio invoke error");
            }
            break;
    }
    // Replaces the returned number only; the task and its events have already moved on. It stays
    // set for later calls.
    if (s.sendResult) answer = *s.sendResult;
    // Sleeping with the lock held would stall other callers and the thread that queues events.
    lock.unlock();
    nlsstandin::blockFor(blockMs);
    return answer;
}

int SpeechTranscriberSyncRequest::getTranscriberResult(std::queue<NlsEvent>* events) {
    auto& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    RequestState* request = s.find(this);
    const std::string given = events != nullptr ? "queue of " + std::to_string(events->size()) : "null";
    s.record(nlsstandin::requestName(request) + ".getTranscriberResult(" + given + ")");
    if (request == nullptr) {
        ++s.misuse;
        return -1;
    }
    // A null queue is refused but not counted as misuse.
    if (events == nullptr) return -1;
    s.waitArrived(lock);
    // The request may have gone while this thread waited.
    request = s.find(this);
    // The wait gives up the mutex, so a release may have erased the entry and left the old pointer
    // dangling.
    if (request == nullptr) return -1;
    // What a test queued came in before this call's own; then the SDK's
    // queue, front first, as far as it has come in by this call.
    for (auto& event : s.queued) events->push(event);
    // These belong to no request: the first one to drain takes them all.
    s.queued.clear();
    // With two calls made, an event stamped 3 stays, and so does everything behind it. The answer
    // is 0 even when nothing was handed out.
    while (!request->pending.empty() && request->pending.front().visibleAt <= request->calls) {
        events->push(std::move(request->pending.front().event));
        request->pending.pop_front();
    }
    return 0;
}

}  // namespace AlibabaNls
