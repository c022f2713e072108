// The simulator flavour: when nothing drives the SDK from a test, joining a
// channel plays a call by itself and leaving ends it.
#pragma once

namespace alirtcsim {

// Called by every function of the test-side control: from then on this
// process drives the SDK itself and nothing plays on its own.
void markDriven();
bool driven();

// joinChannel and leaveChannel of the engine.
void joinedChannel();
void leftChannel();

}  // namespace alirtcsim
