/*
 * Builds the constant table that pairs each native function with its command and with the answer
 * for a call that fails partway. The context initializer hands its address and length to the
 * runtime.
 */
#include "core/function_table.h"

#include "commands/commands.h"
#include "commands/send_failures.h"
#include "glue/function_table.h"
#include "glue/values.h"

namespace {

FREObject failedFalse() { return fre::newBool(false); }
// A number, because sendSyncAudio answers an int on its other paths; the other four commands
// answer booleans.
FREObject failedSend() { return fre::newInt(kSendFailed); }

// A function that fails partway (out of memory, an SDK exception) answers
// `failure`.
const FRENamedFunction kFunctions[] = {
    FRE_ROW(isSupported, fre::command(isSupported).notInit(failedFalse)),
    FRE_ROW(setDebug, fre::command(setDebug).notInit(failedFalse)),
    FRE_ROW(createNlsTranscriberSyncRequest,
            fre::command(createNlsTranscriberSyncRequest).notInit(failedFalse)),
    FRE_ROW(sendSyncAudio, fre::command(sendSyncAudio).notInit(failedSend)),
    FRE_ROW(disposeTranscriberSyncRequest, fre::command(disposeTranscriberSyncRequest).notInit(failedFalse)),
};

}  // namespace

uint32_t functionCount() { return sizeof(kFunctions) / sizeof(kFunctions[0]); }
const FRENamedFunction* functionTable() { return kFunctions; }
