// The simulator flavour: with the simulated call on, joining a channel plays
// a call by itself and leaving ends it.
#pragma once

namespace alirtcstandin {

// Whether joinChannel plays a call: as ALIRTC_SIM_CALL says when the process
// starts, then as the test-side control sets it.
bool simulatedCallOn();
void setSimulatedCallOn(bool on);

// Called by every function of the test-side control: from then on the SDK
// keeps its record of calls, which only a test reads.
void markDriven();
bool driven();

// joinChannel and leaveChannel of the engine.
void joinedChannel();
void leftChannel();

}  // namespace alirtcstandin
