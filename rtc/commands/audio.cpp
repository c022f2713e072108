#include "commands/commands.h"

MIRELTA_COMMAND(setAudioOnlyMode) { return nullptr; }  // not built yet

MIRELTA_COMMAND(isAudioOnly) { return nullptr; }  // not built yet

MIRELTA_COMMAND(muteLocalMic) { return nullptr; }  // not built yet

MIRELTA_COMMAND(getAudioCaptures) { return nullptr; }  // not built yet

MIRELTA_COMMAND(getCurrentAudioCapture) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setCurrentAudioCapture) { return nullptr; }  // not built yet

MIRELTA_COMMAND(getAudioRenderers) { return nullptr; }  // not built yet

MIRELTA_COMMAND(getCurrentAudioRenderer) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setCurrentAudioRenderer) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setRecordingVolume) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setPlayoutVolume) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setSubscribeAudioNumChannel) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setSubscribeAudioSampleRate) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setVolumeCallbackIntervalMs) { return nullptr; }  // not built yet
