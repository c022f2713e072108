#include "commands/commands.h"

MIRELTA_COMMAND(getVideoData) { return nullptr; }  // not built yet
