// What the stand-in records of the client and of request setters, and how it
// treats calls through requests it does not hold.
#include "sdk_fixture.h"

#include <functional>

namespace nlstest {
namespace {

using ::testing::ElementsAre;

TEST_F(NlsSdkTest, ClientCallsAreRecordedAndRequestsNumberedByCreation) {
    NlsClient* client = NlsClient::getInstance(true);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(NlsClient::getInstance(false), client);
    SpeechTranscriberSyncRequest* first = client->createTranscriberSyncRequest();
    SpeechTranscriberSyncRequest* second = client->createTranscriberSyncRequest();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(nlsstandin::liveRequests(), 2);
    client->releaseTranscriberSyncRequest(first);
    second->setFormat("pcm");

    EXPECT_THAT(nlsstandin::calls(),
                ElementsAre("NlsClient::getInstance(true)", "NlsClient::getInstance(false)",
                            "NlsClient::createTranscriberSyncRequest() -> #1",
                            "NlsClient::createTranscriberSyncRequest() -> #2",
                            "NlsClient::releaseTranscriberSyncRequest(#1)", "#2.setFormat(\"pcm\")"));
    EXPECT_EQ(nlsstandin::liveRequests(), 1);
    EXPECT_EQ(nlsstandin::misuse(), 0);
}

TEST_F(NlsSdkTest, EverySetterRecordsItsArgument) {
    struct Case {
        std::function<int(SpeechTranscriberSyncRequest*)> call;
        std::string line;
    };
    const std::vector<Case> cases = {
        {[](auto* r) { return r->setAppKey("key"); }, "#1.setAppKey(\"key\")"},
        {[](auto* r) { return r->setToken(""); }, "#1.setToken(\"\")"},
        {[](auto* r) { return r->setFormat("opu"); }, "#1.setFormat(\"opu\")"},
        {[](auto* r) { return r->setSampleRate(8000); }, "#1.setSampleRate(8000)"},
        {[](auto* r) { return r->setIntermediateResult(true); }, "#1.setIntermediateResult(true)"},
        {[](auto* r) { return r->setPunctuationPrediction(false); }, "#1.setPunctuationPrediction(false)"},
        {[](auto* r) { return r->setInverseTextNormalization(true); },
         "#1.setInverseTextNormalization(true)"},
        {[](auto* r) { return r->setSemanticSentenceDetection(true); },
         "#1.setSemanticSentenceDetection(true)"},
        {[](auto* r) { return r->setUrl("wss://x"); }, "#1.setUrl(\"wss://x\")"},
        {[](auto* r) { return r->setTimeout(500); }, "#1.setTimeout(500)"},
        {[](auto* r) { return r->setOutputFormat("UTF-8"); }, "#1.setOutputFormat(\"UTF-8\")"},
        {[](auto* r) { return r->setPayloadParam("{\"vocabulary_id\":\"v 2\"}"); },
         "#1.setPayloadParam(\"{\\x22vocabulary_id\\x22:\\x22v 2\\x22}\")"},
        {[](auto* r) { return r->setContextParam("{}"); }, "#1.setContextParam(\"{}\")"},
#ifdef NLS_STANDIN_LEGACY_SHAPE
        {[](auto* r) { return r->setCustomizationId("c-1"); }, "#1.setCustomizationId(\"c-1\")"},
        {[](auto* r) { return r->setVocabularyId("v 2"); }, "#1.setVocabularyId(\"v 2\")"},
#endif
        {[](auto* r) { return r->setMaxSentenceSilence(-5); }, "#1.setMaxSentenceSilence(-5)"},
        // Texts: quote, backslash, control and non-ASCII bytes escaped.
        {[](auto* r) { return r->setAppKey("a\"b\\c\td"); }, "#1.setAppKey(\"a\\x22b\\x5cc\\x09d\")"},
        {[](auto* r) { return r->setToken("\xE4\xB8\xAD~\x7F"); }, "#1.setToken(\"\\xe4\\xb8\\xad~\\x7f\")"},
    };
    SpeechTranscriberSyncRequest* request = newRequest();
    for (const Case& c : cases) {
        nlsstandin::clearCalls();
        EXPECT_EQ(c.call(request), 0) << c.line;
        EXPECT_THAT(nlsstandin::calls(), ElementsAre(c.line));
    }
    // A null text is refused, and recorded all the same.
    nlsstandin::clearCalls();
    EXPECT_EQ(request->setFormat(nullptr), -1);
    EXPECT_THAT(nlsstandin::calls(), ElementsAre("#1.setFormat(null)"));
    EXPECT_EQ(nlsstandin::misuse(), 0);
}

TEST_F(NlsSdkTest, FailedCreationGivesNullAndNumbersNothing) {
    nlsstandin::setCreateFails(true);
    EXPECT_EQ(NlsClient::getInstance(true)->createTranscriberSyncRequest(), nullptr);
    nlsstandin::setCreateFails(false);
    SpeechTranscriberSyncRequest* request = NlsClient::getInstance(true)->createTranscriberSyncRequest();
    EXPECT_NE(request, nullptr);
    EXPECT_THAT(
        nlsstandin::calls(),
        ElementsAre("NlsClient::getInstance(true)", "NlsClient::createTranscriberSyncRequest() -> null",
                    "NlsClient::getInstance(true)", "NlsClient::createTranscriberSyncRequest() -> #1"));
    EXPECT_EQ(nlsstandin::liveRequests(), 1);
}

TEST_F(NlsSdkTest, CallsThroughReleasedOrUnknownRequestsAreMisuseAndHarmless) {
    NlsClient* client = NlsClient::getInstance(true);
    SpeechTranscriberSyncRequest* released = newRequest();
    client->releaseTranscriberSyncRequest(released);
    // A fresh request must not take the released one's place.
    SpeechTranscriberSyncRequest* live = client->createTranscriberSyncRequest();
    // Never made by the SDK: it must not read through this pointer.
    alignas(SpeechTranscriberSyncRequest) unsigned char junk[sizeof(SpeechTranscriberSyncRequest)];
    auto* unknown = reinterpret_cast<SpeechTranscriberSyncRequest*>(junk);
    nlsstandin::clearCalls();

    const uint8_t audio[4] = {1, 2, 3, 4};
    EventQueue events;
    nlsstandin::queueEvents({NlsEvent(NlsEvent::TranscriptionStarted, "t", "", 0, 0, 0, 0)});
    EXPECT_EQ(released->setAppKey("k"), -1);
    EXPECT_EQ(send(released, audio, 4, AUDIO_FIRST), -1);
    EXPECT_EQ(released->getTranscriberResult(&events), -1);
    EXPECT_EQ(unknown->setSampleRate(16000), -1);
    EXPECT_EQ(unknown->getTranscriberResult(&events), -1);
    client->releaseTranscriberSyncRequest(released);
    client->releaseTranscriberSyncRequest(unknown);
    client->releaseTranscriberSyncRequest(nullptr);

    EXPECT_THAT(
        nlsstandin::calls(),
        ElementsAre("#?.setAppKey(\"k\")", "#?.sendSyncAudio(4 bytes, 0, false)",
                    "#?.getTranscriberResult(queue of 0)", "#?.setSampleRate(16000)",
                    "#?.getTranscriberResult(queue of 0)", "NlsClient::releaseTranscriberSyncRequest(#?)",
                    "NlsClient::releaseTranscriberSyncRequest(#?)",
                    "NlsClient::releaseTranscriberSyncRequest(#?)"));
    EXPECT_EQ(nlsstandin::misuse(), 8);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(nlsstandin::chunks().empty());
    EXPECT_EQ(nlsstandin::chunkCount(), 0u);
    EXPECT_EQ(nlsstandin::liveRequests(), 1);

    // The queued event still goes to the live request.
    nlsstandin::clearCalls();
    EXPECT_EQ(live->getTranscriberResult(&events), 0);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_THAT(nlsstandin::calls(), ElementsAre("#2.getTranscriberResult(queue of 0)"));
}

TEST_F(NlsSdkTest, ResetForgetsRequestsAndRestartsNumbering) {
    SpeechTranscriberSyncRequest* before = newRequest();
    nlsstandin::setCreateFails(true);
    nlsstandin::setSendResult(7);
    before->setAppKey("x");
    nlsstandin::reset();
    EXPECT_TRUE(nlsstandin::calls().empty());
    EXPECT_EQ(nlsstandin::liveRequests(), 0);

    SpeechTranscriberSyncRequest* after = NlsClient::getInstance(true)->createTranscriberSyncRequest();
    ASSERT_NE(after, nullptr);
    const uint8_t byte = 0;
    EXPECT_EQ(send(after, &byte, 1, AUDIO_FIRST), 1);
    before->setToken("y");
    EXPECT_THAT(nlsstandin::calls(),
                ElementsAre("NlsClient::getInstance(true)", "NlsClient::createTranscriberSyncRequest() -> #1",
                            "#1.sendSyncAudio(1 bytes, 0, false)", "#?.setToken(\"y\")"));
    EXPECT_EQ(nlsstandin::misuse(), 1);
}

}  // namespace
}  // namespace nlstest
