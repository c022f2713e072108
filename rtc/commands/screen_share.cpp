#include "commands/commands.h"

MIRELTA_COMMAND(getScreenShareSourceInfo) { return nullptr; }  // not built yet

MIRELTA_COMMAND(getDesktopResolution) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setScreenShareSource) { return nullptr; }  // not built yet

MIRELTA_COMMAND(getScreenShareSource) { return nullptr; }  // not built yet
