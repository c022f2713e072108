#include "core/function_table.h"

#include "commands/commands.h"
#include "commands/send_failures.h"
#include "glue/function_table.h"
#include "glue/values.h"

namespace {

FREObject failedFalse() { return fre::newBool(false); }
FREObject failedSend() { return fre::newInt(kSendFailed); }

// A function that fails partway (out of memory, an SDK exception) answers
// `failure`.
const FRENamedFunction kFunctions[] = {
    FRE_COMMAND(isSupported, failedFalse),
    FRE_COMMAND(setDebug, failedFalse),
    FRE_COMMAND(createNlsTranscriberSyncRequest, failedFalse),
    FRE_COMMAND(sendSyncAudio, failedSend),
    FRE_COMMAND(disposeTranscriberSyncRequest, failedFalse),
};

}  // namespace

uint32_t functionCount() { return sizeof(kFunctions) / sizeof(kFunctions[0]); }
const FRENamedFunction* functionTable() { return kFunctions; }
