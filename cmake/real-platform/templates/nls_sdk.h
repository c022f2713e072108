// Template: copy into the folder that ANE_SDK_HEADERS_DIR names, beside
// alirtc_sdk.h, for a build against the real NLS speech SDK.
//
// Quillora includes "nls_sdk.h" for the speech SDK's declarations, all in
// namespace AlibabaNls: NlsClient, the synchronous transcriber request
// SpeechTranscriberSyncRequest, the event record NlsEvent and the
// AudioDataStatus values (what standin/nls/include/nls_sdk.h declares, as
// the SDK's release 2.3.9 does). Here it only includes the vendor's
// headers, from the SDK's include/ folder (a SYSTEM include of the build).
// Those are the names of release 2.3.9's public headers; releases from 3.0
// on have no synchronous request, and the configure stops on them. The
// headers include "pthread.h" on Windows: NLS_SDK_PTHREAD_DIR names the
// folder of the pthreads-win32 headers the SDK bundles.
#pragma once

#include "nlsClient.h"
#include "nlsEvent.h"
#include "speechTranscriberSyncRequest.h"
