/*
 * Reads a whole sound file through libsndfile and averages its channels into one.
 */
#include "wav_reader.h"

#include <sndfile.h>

PcmAudio readMonoPcm16(const std::string& path, std::string& error) {
    PcmAudio audio;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        // With no handle, sf_strerror describes the last failed open.
        error = sf_strerror(nullptr);
        return audio;
    }
    std::vector<int16_t> interleaved(static_cast<size_t>(info.frames) * info.channels);
    const sf_count_t frames = sf_readf_short(file, interleaved.data(), info.frames);
    sf_close(file);
    audio.sampleRate = info.samplerate;
    // Sized by the frames really read, which may be fewer than the header announced.
    audio.samples.resize(static_cast<size_t>(frames));
    for (sf_count_t i = 0; i < frames; ++i) {
        int sum = 0;
        for (int c = 0; c < info.channels; ++c) sum += interleaved[i * info.channels + c];
        // Summing in int avoids 16-bit overflow; the division truncates towards zero, so 100 and
        // 201 give 150.
        audio.samples[i] = static_cast<int16_t>(sum / info.channels);
    }
    return audio;
}
