// The one transcriber request: made and configured from ActionScript's ten
// parameters, and given back to the SDK.
#include "commands/commands.h"
#include "core/extension.h"
#include "core/globals.h"
#include "glue/values.h"

#include <string>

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

// The token goes last, once everything else is set. Setter results are the
// SDK's business and are not examined.
void configure(AlibabaNls::SpeechTranscriberSyncRequest& request, const TranscriberSettings& s) {
    request.setAppKey(s.appKey.c_str());
    request.setFormat(s.format.c_str());
    request.setSampleRate(s.sampleRate);
    request.setIntermediateResult(s.intermediateResult);
    request.setPunctuationPrediction(s.punctuationPrediction);
    request.setInverseTextNormalization(s.inverseTextNormalization);
    if (!s.customizationId.empty()) request.setCustomizationId(s.customizationId.c_str());
    if (!s.vocabularyId.empty()) request.setVocabularyId(s.vocabularyId.c_str());
    request.setMaxSentenceSilence(s.maxSentenceSilence);
    request.setToken(s.token.c_str());
}

// Gives the held request back and empties the slot; false when none is held.
bool releaseHeldRequest() {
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
