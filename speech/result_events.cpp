/*
 * Passes one event from translateEvent to the console and then to ActionScript; debugging affects
 * the printed lines but not the status event.
 */
#include "result_events.h"

#include "diagnostics.h"
#include "event_translation.h"
#include "speech_globals.h"

void raiseRecognitionEvent(FREContext ctx, const AlibabaNls::NlsEvent& event) {
    const std::optional<TranslatedEvent> translated = translateEvent(event);
    if (!translated) return;
    if (translated->linesAlways || SpeechGlobals.debugOn) {
        for (const std::string& line : translated->lines) printBannerLine(line);
    }
    // The level pointer belongs to `translated` and is valid only until this function returns.
    FREDispatchStatusEventAsync(ctx, reinterpret_cast<const uint8_t*>(translated->code),
                                reinterpret_cast<const uint8_t*>(translated->level.c_str()));
}
