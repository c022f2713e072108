// The library's one process-wide record, shared by every context. Touched
// only on the runtime's thread (fre::runtimeThread), so it has no lock; a
// debug build checks that every native function comes on that one thread.
#pragma once

#include "nls_sdk.h"
#include "thread_check.h"

struct SpeechGlobalsRecord {
    bool debugOn = false;
    // Owned by the SDK; given back only through releaseTranscriberSyncRequest.
    AlibabaNls::SpeechTranscriberSyncRequest* request = nullptr;
};

extern SpeechGlobalsRecord SpeechGlobals GUARDED_BY(fre::runtimeThread);
