// The Alibaba NLS speech SDK as Quillora uses it: the client, the
// synchronous transcriber request and the event record, with the names,
// types, const-ness and values of the SDK's published 2.3.9 headers.
//
// NLS_STANDIN_LEGACY_SHAPE gives instead the shape this project first wrote
// down (event types 0, 5-9 and 14, and setCustomizationId/setVocabularyId on
// the request): a test build compiles Quillora against it too, so that the
// code stays right whichever of the two a release turns out to have.
#pragma once

#include <cstdint>
#include <deque>
#include <queue>
#include <string>

#if defined(_WIN32)
#ifdef NLS_BUILDING_SDK
#define NLS_API __declspec(dllexport)
#else
#define NLS_API __declspec(dllimport)
#endif
#else
#define NLS_API __attribute__((visibility("default")))
#endif

namespace AlibabaNls {

enum AudioDataStatus {
    AUDIO_FIRST = 0,
    AUDIO_MIDDLE = 1,
    AUDIO_LAST = 2,
};

class NLS_API NlsEvent {
public:
#ifdef NLS_STANDIN_LEGACY_SHAPE
    enum EventType {
        TaskFailed = 0,
        TranscriptionStarted = 5,
        SentenceBegin = 6,
        TranscriptionResultChanged = 7,
        SentenceEnd = 8,
        TranscriptionCompleted = 9,
        Close = 14,
    };
#else
    enum EventType {
        TaskFailed = 0,
        RecognitionStarted,
        RecognitionCompleted,
        RecognitionResultChanged,
        TranscriptionStarted,
        SentenceBegin,
        TranscriptionResultChanged,
        SentenceEnd,
        TranscriptionCompleted,
        SynthesisStarted,
        SynthesisCompleted,
        Binary,
        DialogResultGenerated,
        Close,
    };
#endif

    // Made by the SDK; `type` may lie outside the enumerators. The fields a
    // type does not carry read as the SDK gives them (see the getters).
    NlsEvent(int type, const char* taskId, const char* result, int sentenceIndex, int sentenceTime,
             int sentenceBeginTime, double sentenceConfidence);
    NlsEvent(const NlsEvent& other);
    NlsEvent& operator=(const NlsEvent& other);
    ~NlsEvent();

    // None is const, as published.
    EventType getMsgType();
    const char* getTaskId();
    // Only TranscriptionResultChanged and SentenceEnd carry a result; for
    // any other type the SDK answers a pointer into a destroyed text.
    const char* getResult();
    // -1 where the type carries none.
    int getSentenceIndex();
    int getSentenceTime();
    int getSentenceBeginTime();
    double getSentenceConfidence();
    // 0 normally; a TaskFailed carries the code of what failed.
    int getStausCode();
    // TaskFailed only, as getResult for other types.
    const char* getErrorMessage();

private:
    friend struct NlsEventMaker;
    int type_;
    int statusCode_;
    std::string taskId_;
    std::string result_;
    int sentenceIndex_;
    int sentenceTime_;
    int sentenceBeginTime_;
    double sentenceConfidence_;
};

class NLS_API SpeechTranscriberSyncRequest {
public:
    // Every setter answers 0, or -1 for a null text (a payload that is no
    // JSON object too); values are kept until the first chunk starts the task.
    int setUrl(const char* value);
    int setAppKey(const char* value);
    int setToken(const char* value);
    int setFormat(const char* value);
    int setSampleRate(int value);
    int setIntermediateResult(bool value);
    int setPunctuationPrediction(bool value);
    int setInverseTextNormalization(bool value);
    int setSemanticSentenceDetection(bool value);
    int setMaxSentenceSilence(int value);
    int setTimeout(int value);
    int setOutputFormat(const char* value);
    // Each member of the JSON object goes into the start command's payload.
    int setPayloadParam(const char* value);
    int setContextParam(const char* value);
#ifdef NLS_STANDIN_LEGACY_SHAPE
    int setCustomizationId(const char* value);
    int setVocabularyId(const char* value);
#endif

    // The bytes sent, or -1 with a TaskFailed queued. The SDK reads `data`
    // during the call only. The first chunk, the last one and an empty one
    // may block the calling thread.
    int sendSyncAudio(char* data, int dataSize, AudioDataStatus status, bool encoded = false);
    // Moves the events pending for this request to the back of `events`.
    int getTranscriberResult(std::queue<NlsEvent>* events);
    bool isStarted();

private:
    friend class NlsClient;
    SpeechTranscriberSyncRequest();
    ~SpeechTranscriberSyncRequest();
    SpeechTranscriberSyncRequest(const SpeechTranscriberSyncRequest&) = delete;
    SpeechTranscriberSyncRequest& operator=(const SpeechTranscriberSyncRequest&) = delete;
    int id_;
};

class NLS_API NlsClient {
public:
    static NlsClient* getInstance(bool sslInitial = true);
    // Null when the SDK cannot make a request.
    SpeechTranscriberSyncRequest* createTranscriberSyncRequest();
    // Blocks while a task runs: the SDK ends it first, and drops its
    // pending events.
    void releaseTranscriberSyncRequest(SpeechTranscriberSyncRequest* request);

private:
    NlsClient();
    ~NlsClient();
};

}  // namespace AlibabaNls
