// Template: copy into the folder that ANE_SDK_HEADERS_DIR names, beside
// nls_sdk.h, for a build against the real AliRTC SDK.
//
// Mirelta includes "alirtc_sdk.h" for the engine SDK's declarations: every
// type that standin/alirtc/include/alirtc_sdk.h declares (the value types of
// namespace AliRtc, the records such as JoinInfo and AliVideoCanvas, the
// listener base AliRtcEventListener and the engine AliRtcEngine), under the
// SDK's own names. Here it only includes the vendor's headers, from the
// SDK's include/ folder (a SYSTEM include of the build).
//
// FILL IN: the engine header's name differs between SDK releases and is not
// known here. Put the header(s) of your SDK's include/ folder that declare
// the types above (the SDK's own samples include them) in place of the
// placeholder, and delete the #error.
#pragma once

#error "alirtc_sdk.h is the unfilled template: name the AliRTC SDK's engine header in it"
#include "FILL_IN_the_AliRTC_engine_header.h"
