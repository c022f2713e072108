#include "commands/commands.h"

MIRELTA_COMMAND(setAutoPublishSubscribe) { return nullptr; }  // not built yet

MIRELTA_COMMAND(joinChannel) { return nullptr; }  // not built yet

MIRELTA_COMMAND(leaveChannel) { return nullptr; }  // not built yet

MIRELTA_COMMAND(isInCall) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setChannelProfile) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setClientRole) { return nullptr; }  // not built yet

MIRELTA_COMMAND(isAutoPublish) { return nullptr; }  // not built yet
