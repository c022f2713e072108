/*
 * Defines the shared record, which starts with debugging off and no request held.
 */
#include "speech_globals.h"

SpeechGlobalsRecord SpeechGlobals;
