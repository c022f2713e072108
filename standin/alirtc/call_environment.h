// The call that the SDK plays by itself, as the environment describes it.
#pragma once

#include "alirtc_standin.h"

#include <string>
#include <vector>

namespace alirtcstandin {

// ALIRTC_SIM_USERS (0..8, default 3), ALIRTC_SIM_FRAME_SIZE (WxH, both even,
// 2x2 to 3840x2160, default 640x360), ALIRTC_SIM_FPS (1..60, default 15) and
// ALIRTC_SIM_SECONDS (length in seconds, fractions allowed, default 60; 0:
// until leaveChannel). A value that does not parse or lies outside its range
// gives the default, and a line for `refused` that says which value was
// refused and what is used in its place.
CallOptions callFromEnvironment(std::vector<std::string>* refused = nullptr);

}  // namespace alirtcstandin
