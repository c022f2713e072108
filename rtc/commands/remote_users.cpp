#include "commands/commands.h"

MIRELTA_COMMAND(getOnlineRemoteUsers) { return nullptr; }  // not built yet

MIRELTA_COMMAND(getUserInfo) { return nullptr; }  // not built yet

MIRELTA_COMMAND(isUserOnline) { return nullptr; }  // not built yet
