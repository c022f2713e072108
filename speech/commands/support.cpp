// isSupported and setDebug: the two small commands, whose lines are always
// written.
#include "commands/commands.h"
#include "core/extension.h"
#include "core/globals.h"
#include "glue/values.h"

FREObject isSupported(const fre::Call&) {
    fre::printMessage("isSupport");
    return fre::newBool(true);
}

FREObject setDebug(const fre::Call& call) {
    SpeechGlobals.debugOn = call.boolean(0);
    fre::printMessage("setDebug", SpeechGlobals.debugOn ? "Debug" : "Release");
    return fre::newBool(true);
}
