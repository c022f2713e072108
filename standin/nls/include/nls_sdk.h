// The Alibaba NLS speech SDK as Quillora uses it: the client, the
// synchronous transcriber request and the event record.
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
    AUDIO_MIDDLE = 0,
    AUDIO_FIRST = 1,
    AUDIO_LAST = 2,
};

class NLS_API NlsEvent {
public:
    enum EventType {
        TaskFailed = 0,
        EventType1 = 1,
        EventType2 = 2,
        EventType3 = 3,
        EventType4 = 4,
        TranscriptionStarted = 5,
        SentenceBegin = 6,
        TranscriptionResultChanged = 7,
        SentenceEnd = 8,
        TranscriptionCompleted = 9,
        EventType10 = 10,
        EventType11 = 11,
        EventType12 = 12,
        EventType13 = 13,
        Close = 14,
    };

    // Made by the SDK; `type` may lie outside the enumerators.
    NlsEvent(int type, const char* taskId, const char* result, int sentenceIndex,
             int sentenceTime, int sentenceBeginTime, double sentenceConfidence);
    NlsEvent(const NlsEvent& other);
    NlsEvent& operator=(const NlsEvent& other);
    ~NlsEvent();

    EventType getMsgType() const;
    const char* getTaskId() const;
    const char* getResult() const;
    int getSentenceIndex() const;
    int getSentenceTime() const;
    int getSentenceBeginTime() const;
    double getSentenceConfidence() const;

private:
    int type_;
    std::string taskId_;
    std::string result_;
    int sentenceIndex_;
    int sentenceTime_;
    int sentenceBeginTime_;
    double sentenceConfidence_;
};

class NLS_API SpeechTranscriberSyncRequest {
public:
    int setAppKey(const char* value);
    int setToken(const char* value);
    int setFormat(const char* value);
    int setSampleRate(int value);
    int setIntermediateResult(bool value);
    int setPunctuationPrediction(bool value);
    int setInverseTextNormalization(bool value);
    int setCustomizationId(const char* value);
    int setVocabularyId(const char* value);
    int setMaxSentenceSilence(int value);

    // The SDK reads `data` during the call only.
    int sendSyncAudio(const uint8_t* data, int dataSize, AudioDataStatus status, bool flag);
    // Moves the events pending for this request to the back of `events`.
    int getTranscriberResult(std::queue<NlsEvent, std::deque<NlsEvent>>* events);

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
    void releaseTranscriberSyncRequest(SpeechTranscriberSyncRequest* request);

private:
    NlsClient();
    ~NlsClient();
};

}  // namespace AlibabaNls
