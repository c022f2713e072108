#include "events/event_translation.h"

#include "events/ansi_to_utf8.h"

#include <cstdio>
#include <cstring>

namespace {

std::string joined(std::initializer_list<std::string> fields) {
    std::string level;
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) level += "||";
        level += field;
        first = false;
    }
    return level;
}

std::string banner(const char* title) {
    return std::string("************* ") + title + " *************";
}

std::string utf8Result(const AlibabaNls::NlsEvent& event) {
    const char* result = event.getResult();
    if (result == nullptr) return {};
    return ansiToUtf8(result, static_cast<int>(std::strlen(result)));
}

std::string rawResult(const AlibabaNls::NlsEvent& event) {
    const char* result = event.getResult();
    return result != nullptr ? result : "";
}

std::string taskId(const AlibabaNls::NlsEvent& event) {
    const char* id = event.getTaskId();
    return id != nullptr ? id : "";
}

TranslatedEvent plain(const char* code, const char* title, bool always = false) {
    return {code, "", {banner(title)}, always};
}

}  // namespace

std::string confidenceText(double confidence) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", confidence);
    return text;
}

std::optional<TranslatedEvent> translateEvent(const AlibabaNls::NlsEvent& event) {
    const int type = static_cast<int>(event.getMsgType());
    const std::string index = std::to_string(event.getSentenceIndex());
    const std::string time = std::to_string(event.getSentenceTime());
    switch (type) {
        case 0:
            return plain("TaskFailed", "TaskFailed");
        case 5:
            return plain("TranscriptionStarted", "Transcriber started", true);
        case 6:
            return TranslatedEvent{"SentenceBegin",
                                   joined({taskId(event), index, time}),
                                   {banner("Detected sentence begin"), "sentence index: " + index,
                                    "sentence time: " + time},
                                   false};
        case 7:
            return TranslatedEvent{
                "TranscriptionResultChanged",
                joined({taskId(event), index, time, utf8Result(event)}),
                {banner("Transcriber has sentence middle result"), "sentence index: " + index,
                 "sentence time: " + time, "result: " + rawResult(event)},
                false};
        case 8: {
            const std::string begin = std::to_string(event.getSentenceBeginTime());
            const std::string confidence = confidenceText(event.getSentenceConfidence());
            return TranslatedEvent{
                "SentenceEnd",
                joined({taskId(event), index, time, utf8Result(event), begin, confidence}),
                {banner("Detected sentence end"), "sentence index: " + index,
                 "sentence time: " + time, "sentence begin time: " + begin,
                 "sentence confidence: " + confidence, "result: " + rawResult(event)},
                false};
        }
        case 9:
            return plain("TranscriptionCompleted", "Transcriber completed");
        case 14:
            return plain("Close", "Closed");
        default:
            return std::nullopt;
    }
}
