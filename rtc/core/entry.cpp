// The library's entry points, called by the runtime when it loads and
// unloads the extension and when it makes or ends a context.
#include "core/extension.h"
#include "core/extension_pool.h"
#include "core/function_table.h"
#include "core/globals.h"
#include "fre.h"
#include "glue/export.h"
#include "glue/function_table.h"

namespace {

void FRE_CALL MireltaContextInitializer(void*, const uint8_t*, FREContext ctx, uint32_t* numFunctionsToSet,
                                        const FRENamedFunction** functionsToSet) {
    guardedEntry("MireltaContextInitializer", [&] {
        fre::runtimeThread.check("MireltaContextInitializer");
        RtcGlobals.context = ctx;
        *numFunctionsToSet = functionCount();
        *functionsToSet = functionTable();
    });
}

// The colon is GBK's full-width colon (A3 BA), as the line has always read.
void FRE_CALL MireltaContextFinalizer(FREContext) {
    guardedEntry("MireltaContextFinalizer", [] {
        fre::runtimeThread.check("MireltaContextFinalizer");
        stripePool().stop();
        printLine("\n%s,%s", kPrefix, "MireltaContextFinalizer\xA3\xBArelease()");
    });
}

}  // namespace

FRE_EXPORT void FRE_CALL MireltaExtInitializer(void**, FREContextInitializer* ctxInitializerToSet,
                                               FREContextFinalizer* ctxFinalizerToSet) {
    guardedEntry("MireltaExtInitializer", [&] {
        fre::runtimeThread.check("MireltaExtInitializer");
        *ctxInitializerToSet = &MireltaContextInitializer;
        *ctxFinalizerToSet = &MireltaContextFinalizer;
    });
}

FRE_EXPORT void FRE_CALL MireltaExtFinalizer(void*) {
    // The library may be unloaded once this returns. The workers end here;
    // an engine never destroyed keeps the library loaded (threading/module_reference.h).
    guardedEntry("MireltaExtFinalizer", [] {
        fre::runtimeThread.check("MireltaExtFinalizer");
        stripePool().stop();
        printLine("\n%s,%s", kPrefix, "MireltaExtFinalizer");
    });
    // A runtime that loads the library again may call from a thread of its own.
    fre::runtimeThread.detach();
}
