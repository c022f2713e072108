#include "nls_sdk.h"
#include "nls_standin.h"
#include "sdk_state.h"

namespace AlibabaNls {

namespace {

bool carriesIndex(int type) {
    return type == NlsEvent::SentenceBegin || type == NlsEvent::SentenceEnd ||
           type == NlsEvent::TranscriptionResultChanged;
}
// The published SDK reads no time for an intermediate result, but one for
// the completion.
bool carriesTime(int type) {
    return type == NlsEvent::SentenceBegin || type == NlsEvent::SentenceEnd ||
           type == NlsEvent::TranscriptionCompleted;
}
bool carriesResult(int type) {
    return type == NlsEvent::TranscriptionResultChanged || type == NlsEvent::SentenceEnd;
}

// What the SDK answers for a text the type does not carry: a pointer into a
// destroyed temporary. Here a text that says so, and a count of the misuse.
const char* noText() {
    auto& s = nlsstandin::state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.misuse;
    return "<dangling: this event type carries no such text>";
}

}  // namespace

NlsEvent::NlsEvent(int type, const char* taskId, const char* result, int sentenceIndex, int sentenceTime,
                   int sentenceBeginTime, double sentenceConfidence)
    : type_(type),
      statusCode_(0),
      taskId_(taskId != nullptr ? taskId : ""),
      result_(result != nullptr ? result : ""),
      sentenceIndex_(carriesIndex(type) ? sentenceIndex : -1),
      sentenceTime_(carriesTime(type) ? sentenceTime : -1),
      sentenceBeginTime_(type == SentenceEnd ? sentenceBeginTime : -1),
      sentenceConfidence_(type == SentenceEnd ? sentenceConfidence : -1) {}

NlsEvent::NlsEvent(const NlsEvent& other) = default;
NlsEvent& NlsEvent::operator=(const NlsEvent& other) = default;
NlsEvent::~NlsEvent() = default;

// The SDK hands on the type it got, even one that names no enumerator.
NlsEvent::EventType NlsEvent::getMsgType() { return static_cast<EventType>(type_); }
const char* NlsEvent::getTaskId() { return taskId_.c_str(); }
const char* NlsEvent::getResult() { return carriesResult(type_) ? result_.c_str() : noText(); }
int NlsEvent::getSentenceIndex() { return sentenceIndex_; }
int NlsEvent::getSentenceTime() { return sentenceTime_; }
int NlsEvent::getSentenceBeginTime() { return sentenceBeginTime_; }
double NlsEvent::getSentenceConfidence() { return sentenceConfidence_; }
int NlsEvent::getStausCode() { return statusCode_; }
const char* NlsEvent::getErrorMessage() { return type_ == TaskFailed ? result_.c_str() : noText(); }

struct NlsEventMaker {
    static NlsEvent failure(int statusCode, const std::string& message, const std::string& taskId) {
        NlsEvent event(NlsEvent::TaskFailed, taskId.c_str(), message.c_str(), 0, 0, 0, 0);
        event.statusCode_ = statusCode;
        return event;
    }
};

}  // namespace AlibabaNls

namespace nlsstandin {

AlibabaNls::NlsEvent taskFailed(int statusCode, const std::string& message, const std::string& taskId) {
    return AlibabaNls::NlsEventMaker::failure(statusCode, message, taskId);
}

}  // namespace nlsstandin
