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

// Plays a call through Mirelta; returns the process exit status, and the
// share of the runtime thread that fetching took (0 to 1) in `fetchShare`
// if given.
int runRtcDemo(const RtcDemoOptions& options, double* fetchShare = nullptr);

// Sets or clears Mirelta's switch for converting every frame in one piece,
// which a new engine reads.
void setOnePieceFrames(bool onePiece);
bool onePieceFrames();
