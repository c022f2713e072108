// The engine's join record (AliRtcAuthInfo) as joinChannel and startLiveStreaming fill it
// from their arguments 1 to 7.
#pragma once

#include "core/engine.h"
#include "glue/call.h"

// Reads arguments 1 to 5 (texts), 6 (number) and 7 (comma-separated gslb
// addresses) in that order, printing each address and their count while
// diagnostics are on. `agent` stays empty.
AliRtcAuthInfo buildJoinInfo(const fre::Call& call);
