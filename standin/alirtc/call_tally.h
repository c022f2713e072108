// What the latest simulated call delivered: frames per user and video kind,
// and the time the listener spent in its frame operations.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace alirtcstandin {

void countFrame(const std::string& userId, int videoKind, std::chrono::nanoseconds spent);
uint64_t countedFrames(const std::string& userId, int videoKind);
std::chrono::nanoseconds countedFrameTime();
void forgetTally();

}  // namespace alirtcstandin
