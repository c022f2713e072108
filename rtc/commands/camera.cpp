#include "commands/commands.h"

MIRELTA_COMMAND(setVideoProfile) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setLocalViewConfig) { return nullptr; }  // not built yet

MIRELTA_COMMAND(muteLocalCamera) { return nullptr; }  // not built yet

MIRELTA_COMMAND(getCameraList) { return nullptr; }  // not built yet

MIRELTA_COMMAND(getCurrentCamera) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setCurrentCamera) { return nullptr; }  // not built yet

MIRELTA_COMMAND(isCameraOn) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setBeautyEffect) { return nullptr; }  // not built yet

MIRELTA_COMMAND(startPreview) { return nullptr; }  // not built yet

MIRELTA_COMMAND(stopPreview) { return nullptr; }  // not built yet
