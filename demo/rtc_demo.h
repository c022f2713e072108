#pragma once

#include <string>

struct RtcDemoOptions {
    int remoteUsers = 3;
    int width = 640;
    int height = 360;
    int fps = 15;
    int seconds = 4;
    std::string outDir = "out/demo";
    bool printVideoEvents = false;  // "video" events are many; summarised unless asked
};

// Plays a call through Mirelta; returns the process exit status.
int runRtcDemo(const RtcDemoOptions& options);
