// The library's entry points, called by the runtime when it loads and
// unloads the extension and when it makes or ends a context.
#include "core/extension.h"
#include "core/function_table.h"
#include "fre.h"
#include "glue/export.h"
#include "glue/function_table.h"

namespace {

// Nothing is kept per context: every context shares the one record.
void FRE_CALL QuilloraContextInitializer(void*, const uint8_t*, FREContext, uint32_t* numFunctionsToSet,
                                         const FRENamedFunction** functionsToSet) {
    guardedEntry("QuilloraContextInitializer", [&] {
        fre::runtimeThread.check("QuilloraContextInitializer");
        *numFunctionsToSet = functionCount();
        *functionsToSet = functionTable();
    });
}

// A held request outlives the context; only disposeTranscriberSyncRequest
// gives it back. The colon is GBK's full-width colon (A3 BA), as the line
// has always read.
void FRE_CALL QuilloraContextFinalizer(FREContext) {
    guardedEntry("QuilloraContextFinalizer", [] {
        fre::runtimeThread.check("QuilloraContextFinalizer");
        fre::printMessage("QuilloraContextFinalizer\xA3\xBArelease()");
    });
}

}  // namespace

// No extension data: its out-parameter is left as the runtime set it.
FRE_EXPORT void FRE_CALL QuilloraExtInitializer(void**, FREContextInitializer* ctxInitializerToSet,
                                                FREContextFinalizer* ctxFinalizerToSet) {
    guardedEntry("QuilloraExtInitializer", [&] {
        fre::runtimeThread.check("QuilloraExtInitializer");
        *ctxInitializerToSet = &QuilloraContextInitializer;
        *ctxFinalizerToSet = &QuilloraContextFinalizer;
    });
}

// A runtime that loads the library again may call from a thread of its own.
FRE_EXPORT void FRE_CALL QuilloraExtFinalizer(void*) {
    fre::runtimeThread.check("QuilloraExtFinalizer");
    fre::runtimeThread.detach();
}
