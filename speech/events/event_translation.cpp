/*
 * Turns one SDK event into a status code, a level string and the lines for standard output.
 * translateEvent switches on the message type: types without details go through plain, the others
 * first read the getters into strings and then build level and lines from the same strings. The
 * result text goes out twice, as UTF-8 in the level and as the SDK's bytes in the lines.
 * raiseRecognitionEvent prints and raises what comes back, and drops the event when the optional
 * is empty.
 */
#include "events/event_translation.h"

#include "events/ansi_to_utf8.h"

#include <cstdio>
#include <cstring>

namespace {

// An empty field keeps its place, so a reader can rely on positions: "t1", "3" and "" give
// "t1||3||".
std::string joined(std::initializer_list<std::string> fields) {
    std::string level;
    // A flag rather than a test for an empty level: when the first field is empty, the second
    // still needs its separator.
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) level += "||";
        level += field;
        first = false;
    }
    return level;
}

std::string banner(const char* title) { return std::string("************* ") + title + " *************"; }

// Only for the types that carry a result: for the others the SDK answers a
// pointer into a text it has already destroyed.
std::string utf8Result(const char* result) {
    if (result == nullptr) return {};
    return ansiToUtf8(result, static_cast<int>(std::strlen(result)));
}

// A null pointer becomes an empty text, since constructing a std::string from null is undefined.
std::string text(const char* value) { return value != nullptr ? value : ""; }

TranslatedEvent plain(const char* code, const char* title, bool always = false) {
    return {code, "", {banner(title)}, always};
}

}  // namespace

std::string confidenceText(double confidence) {
    // %g keeps six significant digits, so 0.87654321 becomes "0.876543"; even with sign and
    // exponent the text fits in 32 bytes.
    char text[32];
    std::snprintf(text, sizeof text, "%g", confidence);
    return text;
}

// By the enumerators' names: their numbers differ between the SDK's releases.
// Each getter is called only for a type that carries its value, and every
// text is copied while the event lives.
std::optional<TranslatedEvent> translateEvent(AlibabaNls::NlsEvent& event) {
    using Type = AlibabaNls::NlsEvent;
    switch (static_cast<int>(event.getMsgType())) {
        case Type::TaskFailed: return plain("TaskFailed", "TaskFailed");
        // The one type whose banner is printed even while debugging is off.
        case Type::TranscriptionStarted: return plain("TranscriptionStarted", "Transcriber started", true);
        case Type::SentenceBegin: {
            const std::string index = std::to_string(event.getSentenceIndex());
            const std::string time = std::to_string(event.getSentenceTime());
            return TranslatedEvent{
                "SentenceBegin",
                joined({text(event.getTaskId()), index, time}),
                {banner("Detected sentence begin"), "sentence index: " + index, "sentence time: " + time},
                false};
        }
        case Type::TranscriptionResultChanged: {
            const std::string index = std::to_string(event.getSentenceIndex());
            const std::string time = std::to_string(event.getSentenceTime());
            const std::string result = text(event.getResult());
            return TranslatedEvent{
                "TranscriptionResultChanged",
                joined({text(event.getTaskId()), index, time, utf8Result(result.c_str())}),
                {banner("Transcriber has sentence middle result"), "sentence index: " + index,
                 "sentence time: " + time, "result: " + result},
                false};
        }
        // Begin time and confidence follow the result, so the first four fields keep the positions
        // they have in TranscriptionResultChanged.
        case Type::SentenceEnd: {
            const std::string index = std::to_string(event.getSentenceIndex());
            const std::string time = std::to_string(event.getSentenceTime());
            const std::string result = text(event.getResult());
            const std::string begin = std::to_string(event.getSentenceBeginTime());
            const std::string confidence = confidenceText(event.getSentenceConfidence());
            return TranslatedEvent{
                "SentenceEnd",
                joined({text(event.getTaskId()), index, time, utf8Result(result.c_str()), begin, confidence}),
                {banner("Detected sentence end"), "sentence index: " + index, "sentence time: " + time,
                 "sentence begin time: " + begin, "sentence confidence: " + confidence, "result: " + result},
                false};
        }
        case Type::TranscriptionCompleted: return plain("TranscriptionCompleted", "Transcriber completed");
        case Type::Close: return plain("Close", "Closed");
        default: return std::nullopt;
    }
}
