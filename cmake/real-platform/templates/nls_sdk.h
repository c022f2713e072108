// Template: copy into the folder that ANE_SDK_HEADERS_DIR names, beside
// alirtc_sdk.h, for a build against the real NLS speech SDK.
//
// Quillora includes "nls_sdk.h" for the speech SDK's declarations, all in
// namespace AlibabaNls: NlsClient, the synchronous transcriber request
// SpeechTranscriberSyncRequest, the event record NlsEvent and the
// AudioDataStatus values (what standin/nls/include/nls_sdk.h declares).
// Here it only includes the vendor's headers, from the SDK's include/ folder
// (a SYSTEM include of the build).
//
// CHECK: the names below are those the SDK's public documentation and
// samples use for its C++ headers; compare them with your SDK's include/
// folder and correct any that differ.
#pragma once

#include "nlsClient.h"
#include "nlsEvent.h"
#include "speechTranscriberSyncRequest.h"
