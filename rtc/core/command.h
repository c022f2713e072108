// The common shape of a command function: entry line, not-initialised
// guard, and the result kinds.
#pragma once

#include "core/globals.h"
#include "core/print_line.h"
#include "core/readers.h"
#include "fre.h"
#include "fre_values.h"

#include <cstdint>

#define MIRELTA_COMMAND(name) \
    FREObject FRE_CALL name([[maybe_unused]] FREContext ctx, [[maybe_unused]] void* functionData, \
                            [[maybe_unused]] uint32_t argc, [[maybe_unused]] FREObject argv[])

// Entry line, printed while diagnostics are on.
inline void entryLine(const char* name) {
    if (debugOn()) printLine("\n%s-%s", kPrefix, name);
}

// The engine, or null after printing the not-initialised line (always).
inline AliRtcEngine* engineOrComplain() {
    AliRtcEngine* engine = RtcGlobals.engine.load();
    if (engine == nullptr) printLine("\n%s-%s", kPrefix, "RTC not init");
    return engine;
}

// Not-initialised results; a command that fails partway answers its own too.
inline FREObject notInitFalse() { return fre::newBool(false); }
inline FREObject notInitNoObject() { return nullptr; }
inline FREObject notInitCode() { return fre::newInt(-100); }

// Result kinds.
inline FREObject constantTrue() { return fre::newBool(true); }
inline FREObject successFlag(int32_t status) { return fre::newBool(status == 0); }
inline FREObject boolResult(bool value) { return fre::newBool(value); }
inline FREObject intResult(int32_t value) { return fre::newInt(value); }
inline FREObject textResult(const char* text) { return fre::newString(text); }
