/*
 * Holds the one record, which starts with debugging off and no request.
 */
#include "core/globals.h"

SpeechGlobalsRecord SpeechGlobals;
