// The five native functions, as the function table names them.
#pragma once

#include "glue/call.h"

FREObject isSupported(const fre::Call& call);
FREObject setDebug(const fre::Call& call);
FREObject createNlsTranscriberSyncRequest(const fre::Call& call);
FREObject sendSyncAudio(const fre::Call& call);
FREObject disposeTranscriberSyncRequest(const fre::Call& call);
