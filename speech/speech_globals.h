// The library's one process-wide record, shared by every context. Touched
// only on the runtime's thread, so it has no lock; a debug build checks that
// every native function comes on one thread.
#pragma once

#include "nls_sdk.h"
#include "thread_check.h"

struct SpeechGlobalsRecord {
    fre::ThreadCheck runtimeThread{
        "Quillora: the record that every context shares is touched on the runtime's thread only"};
    bool debugOn = false;
    // Owned by the SDK; given back only through releaseTranscriberSyncRequest.
    AlibabaNls::SpeechTranscriberSyncRequest* request = nullptr;
};

extern SpeechGlobalsRecord SpeechGlobals;
