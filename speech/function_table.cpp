/*
 * Builds the table of native functions through a macro. Each row's lambda captures nothing, so it
 * converts to a plain function pointer; it checks the thread first, then runs the command inside
 * guardedEntry with the row's failure answer.
 */
#include "function_table.h"

#include "commands.h"
#include "fre_values.h"
#include "guarded_entry.h"
#include "send_failures.h"
#include "speech_globals.h"

namespace {

FREObject failedFalse() { return fre::newBool(false); }
FREObject failedSend() { return fre::newInt(kSendFailed); }

// A function that fails partway (out of memory, an SDK exception) answers
// `failure`.
#define QUILLORA_FUNCTION(name, failure)                                                    \
    {reinterpret_cast<const uint8_t*>(#name), nullptr,                                      \
     [](FREContext ctx, void* data, uint32_t argc, FREObject argv[]) -> FREObject {         \
         SpeechGlobals.runtimeThread.check(#name);                                          \
         return guardedEntry(#name, [&] { return name(ctx, data, argc, argv); }, failure);   \
     }}

// The macro makes each name both the string given to the runtime and the function called, so
// renaming a function also changes the name ActionScript must call.
const FRENamedFunction kFunctions[] = {
    QUILLORA_FUNCTION(isSupported, failedFalse),
    QUILLORA_FUNCTION(setDebug, failedFalse),
    QUILLORA_FUNCTION(createNlsTranscriberSyncRequest, failedFalse),
    QUILLORA_FUNCTION(sendSyncAudio, failedSend),
    QUILLORA_FUNCTION(disposeTranscriberSyncRequest, failedFalse),
};

#undef QUILLORA_FUNCTION

}  // namespace

uint32_t functionCount() { return sizeof(kFunctions) / sizeof(kFunctions[0]); }
const FRENamedFunction* functionTable() { return kFunctions; }
