#include "function_table.h"

#include "commands.h"

namespace {

#define QUILLORA_FUNCTION(name) \
    { reinterpret_cast<const uint8_t*>(#name), nullptr, &name }

const FRENamedFunction kFunctions[] = {
    QUILLORA_FUNCTION(isSupported),
    QUILLORA_FUNCTION(setDebug),
    QUILLORA_FUNCTION(createNlsTranscriberSyncRequest),
    QUILLORA_FUNCTION(sendSyncAudio),
    QUILLORA_FUNCTION(disposeTranscriberSyncRequest),
};

#undef QUILLORA_FUNCTION

}  // namespace

uint32_t functionCount() { return sizeof(kFunctions) / sizeof(kFunctions[0]); }
const FRENamedFunction* functionTable() { return kFunctions; }
