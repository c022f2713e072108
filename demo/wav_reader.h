#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PcmAudio {
    int sampleRate = 0;
    std::vector<int16_t> samples;  // mono
};

// Reads any sound file libsndfile knows as 16-bit mono (channels mixed
// down). Empty samples and a message in `error` on failure.
PcmAudio readMonoPcm16(const std::string& path, std::string& error);
