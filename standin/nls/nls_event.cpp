/*
 * Carries one transcriber event as a self-contained value: the constructor copies both texts, so
 * the caller's strings may go away afterwards, and copies of an event share nothing.
 */
#include "nls_sdk.h"

namespace AlibabaNls {

// Null texts are stored as empty strings, because building a std::string from a null pointer is
// undefined. The text getters therefore never return null.
NlsEvent::NlsEvent(int type, const char* taskId, const char* result, int sentenceIndex,
                   int sentenceTime, int sentenceBeginTime, double sentenceConfidence)
    : type_(type),
      taskId_(taskId != nullptr ? taskId : ""),
      result_(result != nullptr ? result : ""),
      sentenceIndex_(sentenceIndex),
      sentenceTime_(sentenceTime),
      sentenceBeginTime_(sentenceBeginTime),
      sentenceConfidence_(sentenceConfidence) {}

NlsEvent::NlsEvent(const NlsEvent& other) = default;
NlsEvent& NlsEvent::operator=(const NlsEvent& other) = default;
NlsEvent::~NlsEvent() = default;

// The SDK hands on the type it got, even one that names no enumerator.
NlsEvent::EventType NlsEvent::getMsgType() const { return static_cast<EventType>(type_); }
// The pointer belongs to this event and ends with it or when another event is assigned to it, so
// copy the text before popping the event off a queue.
const char* NlsEvent::getTaskId() const { return taskId_.c_str(); }
const char* NlsEvent::getResult() const { return result_.c_str(); }
int NlsEvent::getSentenceIndex() const { return sentenceIndex_; }
int NlsEvent::getSentenceTime() const { return sentenceTime_; }
int NlsEvent::getSentenceBeginTime() const { return sentenceBeginTime_; }
double NlsEvent::getSentenceConfidence() const { return sentenceConfidence_; }

}  // namespace AlibabaNls
