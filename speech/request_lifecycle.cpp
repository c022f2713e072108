// The one transcriber request: made and configured from ActionScript's ten
// parameters, and given back to the SDK.
#include "commands.h"
#include "diagnostics.h"
#include "fre_values.h"
#include "readers.h"
#include "speech_globals.h"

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
TranscriberSettings readSettings(const fre::Args& args) {
    TranscriberSettings s;
    s.appKey = readStringArg(args[0]);
    s.token = readStringArg(args[1]);
    s.format = readStringArg(args[2]);
    s.sampleRate = readIntArg(args[3]);
    s.intermediateResult = readBoolArg(args[4]);
    s.punctuationPrediction = readBoolArg(args[5]);
    s.inverseTextNormalization = readBoolArg(args[6]);
    s.customizationId = readStringArg(args[7]);
    s.vocabularyId = readStringArg(args[8]);
    s.maxSentenceSilence = readIntArg(args[9]);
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

FREObject FRE_CALL createNlsTranscriberSyncRequest(FREContext, void*, uint32_t argc,
                                                   FREObject argv[]) {
    if (SpeechGlobals.debugOn) printCommandLine("createTranscriberSyncRequest");
    const TranscriberSettings settings = readSettings(fre::Args(argc, argv));

    // Only one request is ever held: a second creation would otherwise
    // overwrite the handle and the SDK's request would never be given back.
    releaseHeldRequest();

    SpeechGlobals.request = AlibabaNls::NlsClient::getInstance(true)->createTranscriberSyncRequest();
    if (SpeechGlobals.request == nullptr) {
        if (SpeechGlobals.debugOn) printCommandLine("create fail");
        return fre::newBool(false);
    }
    if (SpeechGlobals.debugOn) printCommandLine("create success");
    configure(*SpeechGlobals.request, settings);
    return fre::newBool(true);
}

FREObject FRE_CALL disposeTranscriberSyncRequest(FREContext, void*, uint32_t, FREObject[]) {
    if (SpeechGlobals.debugOn) printCommandLine("ANEreleaseTranscriberSyncRequest");
    return fre::newBool(releaseHeldRequest());
}
