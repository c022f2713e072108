// The one transcriber request: made and configured from ActionScript's ten
// parameters, and given back to the SDK.
#include "commands/commands.h"
#include "core/extension.h"
#include "core/globals.h"
#include "glue/values.h"

#include <string>
#include <type_traits>
#include <utility>

namespace {

struct TranscriberSettings {
    std::string appKey;
    std::string token;
    std::string format;
    int32_t sampleRate;
    bool intermediateResult;
    bool punctuationPrediction;
    bool inverseTextNormalization;
    std::string customizationId;
    std::string vocabularyId;
    int32_t maxSentenceSilence;
};

// Read strictly in argument order, before the SDK is touched.
TranscriberSettings readSettings(const fre::Call& call) {
    TranscriberSettings s;
    s.appKey = call.string(0);
    s.token = call.string(1);
    s.format = call.string(2);
    s.sampleRate = call.int32(3);
    s.intermediateResult = call.boolean(4);
    s.punctuationPrediction = call.boolean(5);
    s.inverseTextNormalization = call.boolean(6);
    s.customizationId = call.string(7);
    s.vocabularyId = call.string(8);
    s.maxSentenceSilence = call.int32(9);
    return s;
}

// Whether the request has setters of its own for the two ids. No published
// release has: the service takes them as payload members, which
// setPayloadParam adds to the start command.
template <typename Request, typename = void>
struct HasIdSetters : std::false_type {};
template <typename Request>
struct HasIdSetters<Request, std::void_t<decltype(std::declval<Request&>().setCustomizationId("")),
                                         decltype(std::declval<Request&>().setVocabularyId(""))>>
    : std::true_type {};

// The text as a JSON string, quotes included; bytes from 0x80 on pass as
// they are (UTF-8 from the runtime). Templates, like the next: a request
// with setters of its own never needs them.
template <typename Text>
std::string jsonString(const Text& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static const char digits[] = "0123456789abcdef";
            out += "\\u00";
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// {"customization_id":"<id>","vocabulary_id":"<id>"} with the non-empty
// ones; empty when both are.
template <typename Text>
std::string idPayload(const Text& customizationId, const Text& vocabularyId) {
    std::string members;
    if (!customizationId.empty()) members += "\"customization_id\":" + jsonString(customizationId);
    if (!vocabularyId.empty()) {
        if (!members.empty()) members += ",";
        members += "\"vocabulary_id\":" + jsonString(vocabularyId);
    }
    return members.empty() ? members : "{" + members + "}";
}

template <typename Request>
void setIds(Request& request, const std::string& customizationId, const std::string& vocabularyId) {
    if constexpr (HasIdSetters<Request>::value) {
        if (!customizationId.empty()) request.setCustomizationId(customizationId.c_str());
        if (!vocabularyId.empty()) request.setVocabularyId(vocabularyId.c_str());
    } else {
        const std::string payload = idPayload(customizationId, vocabularyId);
        if (!payload.empty()) request.setPayloadParam(payload.c_str());
    }
}

// The token goes last, once everything else is set. Setter results are the
// SDK's business and are not examined.
void configure(AlibabaNls::SpeechTranscriberSyncRequest& request, const TranscriberSettings& s) {
    request.setAppKey(s.appKey.c_str());
    request.setFormat(s.format.c_str());
    request.setSampleRate(s.sampleRate);
    request.setIntermediateResult(s.intermediateResult);
    request.setPunctuationPrediction(s.punctuationPrediction);
    request.setInverseTextNormalization(s.inverseTextNormalization);
    setIds(request, s.customizationId, s.vocabularyId);
    request.setMaxSentenceSilence(s.maxSentenceSilence);
    request.setToken(s.token.c_str());
}

// Gives the held request back and empties the slot; false when none is held.
bool releaseHeldRequest() REQUIRES(fre::runtimeThread) {
    if (SpeechGlobals.request == nullptr) return false;
    AlibabaNls::NlsClient::getInstance(true)->releaseTranscriberSyncRequest(SpeechGlobals.request);
    SpeechGlobals.request = nullptr;
    return true;
}

}  // namespace

FREObject createNlsTranscriberSyncRequest(const fre::Call& call) {
    if (SpeechGlobals.debugOn) fre::printMessage("createTranscriberSyncRequest");
    const TranscriberSettings settings = readSettings(call);

    // Only one request is ever held: a second creation would otherwise
    // overwrite the handle and the SDK's request would never be given back.
    releaseHeldRequest();

    SpeechGlobals.request = AlibabaNls::NlsClient::getInstance(true)->createTranscriberSyncRequest();
    if (SpeechGlobals.request == nullptr) {
        if (SpeechGlobals.debugOn) fre::printMessage("create fail");
        return fre::newBool(false);
    }
    if (SpeechGlobals.debugOn) fre::printMessage("create success");
    configure(*SpeechGlobals.request, settings);
    return fre::newBool(true);
}

FREObject disposeTranscriberSyncRequest(const fre::Call&) {
    if (SpeechGlobals.debugOn) fre::printMessage("ANEreleaseTranscriberSyncRequest");
    return fre::newBool(releaseHeldRequest());
}
