/*
 * Defines the one record the commands and the engine's callback share.
 */
#include "core/globals.h"

RtcGlobalsRecord RtcGlobals;
