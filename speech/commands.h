// The five native functions, as the function table names them.
#pragma once

#include "fre.h"

// Answers true whatever arguments it is given.
FREObject FRE_CALL isSupported(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[]);
FREObject FRE_CALL setDebug(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[]);
// Reads ten arguments and releases a request already held before making the new one. Answers false
// when the SDK hands back none.
FREObject FRE_CALL createNlsTranscriberSyncRequest(FREContext ctx, void* functionData,
                                                   uint32_t argc, FREObject argv[]);
// Answers the SDK's own result, or a kSend code when the call fails.
FREObject FRE_CALL sendSyncAudio(FREContext ctx, void* functionData, uint32_t argc,
                                 FREObject argv[]);
// Answers false when no request was held, as on a second call in a row.
FREObject FRE_CALL disposeTranscriberSyncRequest(FREContext ctx, void* functionData,
                                                 uint32_t argc, FREObject argv[]);
