// The five native functions, as the function table names them.
#pragma once

#include "glue/call.h"
#include "thread_check.h"

FREObject isSupported(const fre::Call& call) REQUIRES(fre::runtimeThread);
FREObject setDebug(const fre::Call& call) REQUIRES(fre::runtimeThread);
FREObject createNlsTranscriberSyncRequest(const fre::Call& call) REQUIRES(fre::runtimeThread);
FREObject sendSyncAudio(const fre::Call& call) REQUIRES(fre::runtimeThread);
FREObject disposeTranscriberSyncRequest(const fre::Call& call) REQUIRES(fre::runtimeThread);
