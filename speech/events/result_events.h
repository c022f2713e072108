// Raising the recognition events of one sendSyncAudio call.
#pragma once

#include "fre.h"
#include "nls_sdk.h"

// Writes the event's lines (gated by debugging, except those that are
// always written), then raises its status event on `ctx`. Events of types
// ActionScript is not told about are dropped silently.
void raiseRecognitionEvent(FREContext ctx, AlibabaNls::NlsEvent& event);
