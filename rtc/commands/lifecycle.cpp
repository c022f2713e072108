#include "commands/commands.h"

MIRELTA_COMMAND(initRTCSdk) { return nullptr; }  // not built yet

MIRELTA_COMMAND(getH5CompatibleMode) { return nullptr; }  // not built yet

MIRELTA_COMMAND(sharedInstance) { return nullptr; }  // not built yet

MIRELTA_COMMAND(destroy) { return nullptr; }  // not built yet

MIRELTA_COMMAND(uploadLog) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setLogDirPath) { return nullptr; }  // not built yet

MIRELTA_COMMAND(setLogLevel) { return nullptr; }  // not built yet

MIRELTA_COMMAND(getSdkVersion) { return nullptr; }  // not built yet
