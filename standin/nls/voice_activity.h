// The voice-activity simulation: turns one request's stream of 16-bit PCM
// into the events a transcriber would queue, with times taken from the audio.
#pragma once

#include "nls_sdk.h"

#include <cstdint>
#include <deque>
#include <string>

namespace nlsstandin {

// RMS on the 16-bit scale above which a 20 ms window counts as voice.
constexpr double kVoiceRmsThreshold = 500.0;
constexpr int kWindowMs = 20;
constexpr double kSimulatedConfidence = 0.9;

class VoiceActivity {
public:
    VoiceActivity(int requestId, int sampleRate, int maxSentenceSilenceMs);

    // One chunk as sent; the sentence events it gives rise to go to the back
    // of `out`.
    void feed(const uint8_t* data, int size, std::deque<AlibabaNls::NlsEvent>& out);
    // The end of the stream: an open sentence ends. Answers the stream's
    // length in milliseconds.
    int finish(std::deque<AlibabaNls::NlsEvent>& out);
    const std::string& taskId() const { return taskId_; }

private:
    void addSample(int16_t sample, std::deque<AlibabaNls::NlsEvent>& out);
    void closeWindow(std::deque<AlibabaNls::NlsEvent>& out);
    void endSentence(std::deque<AlibabaNls::NlsEvent>& out);
    void emit(std::deque<AlibabaNls::NlsEvent>& out, int type, const std::string& result, int time,
              double confidence) const;
    int msAt(int64_t sample) const;
    std::string resultText() const;

    const std::string taskId_;
    const int sampleRate_;
    const int maxSilenceMs_;
    const int64_t windowSamples_;

    bool hasOddByte_ = false;
    uint8_t oddByte_ = 0;

    int64_t samples_ = 0;      // samples received so far
    int64_t windowStart_ = 0;  // first sample of the window being filled
    int64_t windowFill_ = 0;
    double windowSquares_ = 0;

    bool sentenceOpen_ = false;
    int sentenceIndex_ = 0;
    int beginMs_ = 0;
    int voiceEndMs_ = 0;
    int silenceMs_ = 0;
};

}  // namespace nlsstandin
