// The library's one process-wide record, shared by every context. Touched
// only on the runtime's thread, so it has no lock; a debug build checks that
// every native function comes on one thread (fre::runtimeThread).
#pragma once

#include "nls_sdk.h"

struct SpeechGlobalsRecord {
    bool debugOn = false;
    // Owned by the SDK; given back only through releaseTranscriberSyncRequest.
    AlibabaNls::SpeechTranscriberSyncRequest* request = nullptr;
};

extern SpeechGlobalsRecord SpeechGlobals;
