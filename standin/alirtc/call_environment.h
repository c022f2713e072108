// The call that the SDK plays by itself, as the environment describes it.
#pragma once

#include "alirtc_sim.h"

namespace alirtcsim {

// ALIRTC_SIM_USERS (0..8, default 3), ALIRTC_SIM_FRAME_SIZE (WxH, default
// 640x360), ALIRTC_SIM_FPS (1..60, default 15) and ALIRTC_SIM_SECONDS (length
// in seconds, fractions allowed, default 60; 0: until leaveChannel). A value
// that does not parse or lies outside its range gives the default.
CallOptions callFromEnvironment();

}  // namespace alirtcsim
