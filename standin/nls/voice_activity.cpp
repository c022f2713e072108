/*
 * Finds sentences in 16-bit audio by loudness alone and reports them as events. feed() joins bytes
 * into samples, addSample() gathers these into windows, and closeWindow() judges each window and
 * opens or ends a sentence. finish() flushes what is left and must come last. Times come from the
 * count of samples, not from a clock, and events are appended to the caller's queue.
 */
#include "voice_activity.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace nlsstandin {

using AlibabaNls::NlsEvent;

namespace {
constexpr int kDefaultSampleRate = 16000;
}  // namespace

// A window holds at least one sample: the fill is raised before it is compared, so it would never
// equal 0.
VoiceActivity::VoiceActivity(int requestId, int sampleRate, int maxSentenceSilenceMs)
    : taskId_("sim-task-" + std::to_string(requestId)),
      sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate),
      maxSilenceMs_(std::max(maxSentenceSilenceMs, 0)),
      windowSamples_(std::max<int64_t>(1, static_cast<int64_t>(sampleRate_) * kWindowMs / 1000)) {}

void VoiceActivity::feed(const uint8_t* data, int size, std::deque<NlsEvent>& out) {
    const int bytes = data != nullptr ? std::max(size, 0) : 0;
    for (int i = 0; i < bytes; ++i) {
        // Samples may straddle chunks.
        if (!hasOddByte_) {
            oddByte_ = data[i];
            hasOddByte_ = true;
            continue;
        }
        hasOddByte_ = false;
        // Low byte first: 0x34 then 0x12 gives 0x1234, which is 4660.
        const auto sample =
            static_cast<int16_t>(static_cast<uint16_t>(oddByte_) | static_cast<uint16_t>(data[i]) << 8);
        addSample(sample, out);
    }
    // At most one intermediate result for each chunk, and none if the sentence ended within it.
    if (sentenceOpen_) {
        emit(out, NlsEvent::TranscriptionResultChanged, resultText(), msAt(samples_), 0);
    }
}

int VoiceActivity::finish(std::deque<NlsEvent>& out) {
    // A part window is judged by its own length; an empty one would divide by zero.
    if (windowFill_ > 0) closeWindow(out);
    if (sentenceOpen_) endSentence(out);
    return msAt(samples_);
}

void VoiceActivity::addSample(int16_t sample, std::deque<NlsEvent>& out) {
    windowSquares_ += static_cast<double>(sample) * sample;
    ++windowFill_;
    ++samples_;
    if (windowFill_ == windowSamples_) closeWindow(out);
}

void VoiceActivity::closeWindow(std::deque<NlsEvent>& out) {
    const bool voice =
        windowSquares_ / static_cast<double>(windowFill_) >= kVoiceRmsThreshold * kVoiceRmsThreshold;
    // Both ends are taken from absolute positions, so rounding does not add up from window to
    // window.
    const int startMs = msAt(windowStart_);
    const int endMs = msAt(windowStart_ + windowFill_);
    windowStart_ += windowFill_;
    windowFill_ = 0;
    windowSquares_ = 0;
    if (voice) {
        if (!sentenceOpen_) {
            sentenceOpen_ = true;
            ++sentenceIndex_;
            beginMs_ = startMs;
            emit(out, NlsEvent::SentenceBegin, "", beginMs_, 0);
        }
        voiceEndMs_ = endMs;
        // Voice starts the count again, so only unbroken silence ends a sentence.
        silenceMs_ = 0;
    } else if (sentenceOpen_) {
        silenceMs_ += endMs - startMs;
        if (silenceMs_ >= maxSilenceMs_) endSentence(out);
    }
}

void VoiceActivity::endSentence(std::deque<NlsEvent>& out) {
    // The end is that of the last voiced window, without the silence that followed.
    emit(out, NlsEvent::SentenceEnd, resultText(), voiceEndMs_, kSimulatedConfidence);
    sentenceOpen_ = false;
    silenceMs_ = 0;
}

void VoiceActivity::emit(std::deque<NlsEvent>& out, int type, const std::string& result, int time,
                         double confidence) const {
    const bool inSentence = type == NlsEvent::SentenceBegin || type == NlsEvent::TranscriptionResultChanged ||
                            type == NlsEvent::SentenceEnd;
    out.emplace_back(type, taskId_.c_str(), result.c_str(), inSentence ? sentenceIndex_ : 0, time,
                     inSentence ? beginMs_ : 0, confidence);
}

int VoiceActivity::msAt(int64_t sample) const {
    // Multiplied first to keep the fraction: 24000 samples at 16000 Hz give 1500 ms.
    return static_cast<int>(std::min<int64_t>(sample * 1000 / sampleRate_, INT_MAX));
}

// ASCII only: the library reads results in the ANSI code page. Written
// without printf's %f so that no locale changes the decimal point.
std::string VoiceActivity::resultText() const {
    // Rounds to hundredths: 1234 ms gives 123, shown as 1.23, and 1235 ms gives 1.24. Pauses
    // inside the sentence count too.
    const int centiseconds = (voiceEndMs_ - beginMs_ + 5) / 10;
    char text[96];
    std::snprintf(text, sizeof text, "[simulated: no speech recognition] sentence %d, %d.%02d s of voice",
                  sentenceIndex_, centiseconds / 100, centiseconds % 100);
    return text;
}

}  // namespace nlsstandin
