#include "events/result_events.h"

#include "core/globals.h"
#include "events/event_translation.h"
#include "glue/status_event.h"

#include <cstdio>

namespace {

// The text, a line end, then a flush: recognition banners show up while
// audio is streaming.
void printBannerLine(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

void raiseRecognitionEvent(FREContext ctx, AlibabaNls::NlsEvent& event) {
    const std::optional<TranslatedEvent> translated = translateEvent(event);
    if (!translated) return;
    if (translated->linesAlways || SpeechGlobals.debugOn) {
        for (const std::string& line : translated->lines) printBannerLine(line);
    }
    fre::raiseStatusEvent(ctx, translated->code, translated->level);
}
