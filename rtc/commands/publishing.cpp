#include "commands/commands.h"

MIRELTA_COMMAND(configLocalCameraPublish) { return nullptr; }  // not built yet

MIRELTA_COMMAND(isLocalCameraPublishEnabled) { return nullptr; }  // not built yet

MIRELTA_COMMAND(configLocalScreenPublish) { return nullptr; }  // not built yet

MIRELTA_COMMAND(isLocalScreenPublishEnabled) { return nullptr; }  // not built yet

MIRELTA_COMMAND(configLocalAudioPublish) { return nullptr; }  // not built yet

MIRELTA_COMMAND(isLocalAudioPublishEnabled) { return nullptr; }  // not built yet

MIRELTA_COMMAND(configLocalSimulcast) { return nullptr; }  // not built yet

MIRELTA_COMMAND(isLocalSimulcastEnabled) { return nullptr; }  // not built yet

MIRELTA_COMMAND(publish) { return nullptr; }  // not built yet

MIRELTA_COMMAND(subscribeAudioData) { return nullptr; }  // not built yet

MIRELTA_COMMAND(unsubscribeAudioData) { return nullptr; }  // not built yet
