#include "commands/commands.h"

MIRELTA_COMMAND(startLiveStreaming) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setLiveStreamingViewConfig) { return nullptr; }  // not built yet

MIRELTA_COMMAND(stopLiveStreaming) { return nullptr; }  // not built yet
