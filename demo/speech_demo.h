#pragma once

#include <string>

struct SpeechDemoOptions {
    std::string wavPath;
    int chunkMs = 100;
    int maxSentenceSilenceMs = 500;
    std::string appKey = "demo-app-key";  // the stand-in checks neither
    std::string token = "demo-token";
};

// Streams a sound file through Quillora; returns the process exit status.
int runSpeechDemo(const SpeechDemoOptions& options);
