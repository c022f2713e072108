// isSupported and setDebug: the two small commands, whose lines are always
// written.
#include "commands.h"
#include "diagnostics.h"
#include "fre_values.h"
#include "readers.h"
#include "speech_globals.h"

FREObject FRE_CALL isSupported(FREContext, void*, uint32_t, FREObject[]) {
    printCommandLine("isSupport");
    return fre::newBool(true);
}

FREObject FRE_CALL setDebug(FREContext, void*, uint32_t argc, FREObject argv[]) {
    const fre::Args args(argc, argv);
    SpeechGlobals.debugOn = readBoolArg(args[0]);
    printCommandLine("setDebug", SpeechGlobals.debugOn ? "Debug" : "Release");
    return fre::newBool(true);
}
