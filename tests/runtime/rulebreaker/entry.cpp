// Entry points of the rule-breaking test extension. The finalizers print a
// line each so that the loader's order of finalizing shows.
#include "breaks.h"
#include "glue/export.h"

#include <cstdio>

namespace {

int extensionData = 0;

void FRE_CALL contextInitializer(void* extData, const uint8_t* ctxType, FREContext, uint32_t* count,
                                 const FRENamedFunction** table) {
    std::printf("context initializer: data %s, type \"%s\"\n", extData == &extensionData ? "ours" : "foreign",
                reinterpret_cast<const char*>(ctxType));
    *count = rulebreaker::functionCount();
    *table = rulebreaker::functionTable();
}

void FRE_CALL contextFinalizer(FREContext ctx) {
    // Whether the context still takes events while it is being finalized.
    const FREResult r = FREDispatchStatusEventAsync(ctx, reinterpret_cast<const uint8_t*>("finalizing"),
                                                    reinterpret_cast<const uint8_t*>(""));
    std::printf("context finalizer: dispatch %d\n", static_cast<int>(r));
}

}  // namespace

FRE_EXPORT void FRE_CALL RulebreakerExtInitializer(void** extData, FREContextInitializer* ctxInit,
                                                   FREContextFinalizer* ctxFinal) {
    *extData = &extensionData;
    *ctxInit = &contextInitializer;
    *ctxFinal = &contextFinalizer;
}

FRE_EXPORT void FRE_CALL RulebreakerExtFinalizer(void* extData) {
    std::printf("extension finalizer: data %s\n", extData == &extensionData ? "ours" : "foreign");
}
