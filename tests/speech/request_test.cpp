// Making, configuring and giving back the one transcriber request.
#include "speech_fixture.h"

namespace speech {
namespace {

class RequestTest : public SpeechTest {
protected:
    // The calls of making request #n, then its setters, written for #1.
    std::vector<std::string> made(const std::vector<std::string>& setters) {
        const std::string name = "#" + std::to_string(++made_);
        std::vector<std::string> calls = {"NlsClient::getInstance(true)",
                                          "NlsClient::createTranscriberSyncRequest() -> " + name};
        for (const std::string& setter : setters) calls.push_back(name + setter.substr(2));
        return calls;
    }

    void giveBack() {
        quiet("disposeTranscriberSyncRequest");
        nlsstandin::clearCalls();
    }

private:
    int made_ = 0;
};

TEST_F(RequestTest, CreationConfiguresInOrderWithTheOptionalIdsOnlyWhenGiven) {
    struct Case {
        std::string customizationId, vocabularyId;
        std::vector<std::string> optional;
    };
    const std::vector<Case> cases = {
        {"", "", {}},
        {"cust-1", "vocab-2",
         {"#1.setCustomizationId(\"cust-1\")", "#1.setVocabularyId(\"vocab-2\")"}},
        {"cust-1", "", {"#1.setCustomizationId(\"cust-1\")"}},
        {"", "vocab-2", {"#1.setVocabularyId(\"vocab-2\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.customizationId + "/" + c.vocabularyId);
        const std::vector<Ref> args = {Str("app"),  Str("secret"), Str("opu"),
                                       Int(8000),   Bool(false),   Bool(true),
                                       Bool(false), Str(c.customizationId), Str(c.vocabularyId),
                                       Int(-5)};
        Ref result;
        EXPECT_EQ(output("createNlsTranscriberSyncRequest", args, &result), "");
        EXPECT_THAT(result, IsBool(true));

        std::vector<std::string> setters = {
            "#1.setAppKey(\"app\")", "#1.setFormat(\"opu\")", "#1.setSampleRate(8000)",
            "#1.setIntermediateResult(false)", "#1.setPunctuationPrediction(true)",
            "#1.setInverseTextNormalization(false)"};
        setters.insert(setters.end(), c.optional.begin(), c.optional.end());
        setters.push_back("#1.setMaxSentenceSilence(-5)");
        setters.push_back("#1.setToken(\"secret\")");
        EXPECT_THAT(takeCalls(), ElementsAreArray(made(setters)));
        giveBack();
    }
}

// Texts reach the SDK as the runtime's UTF-8 bytes; arguments that do not
// convert, or are missing, reach it as their defaults.
TEST_F(RequestTest, CreationPassesBytesThroughAndDefaultsWhatDoesNotConvert) {
    struct Case {
        const char* name;
        std::vector<Ref> args;
        std::vector<std::string> setters;
    };
    const std::vector<Case> cases = {
        {"utf-8 texts",
         {Str("\xE4\xB8\xAD"), Str("t\"k"), Str("pcm"), Int(16000), Bool(true), Bool(true),
          Bool(true), Str("\xC3\xA9"), Str("v"), Int(0)},
         {"#1.setAppKey(\"\\xe4\\xb8\\xad\")", "#1.setFormat(\"pcm\")", "#1.setSampleRate(16000)",
          "#1.setIntermediateResult(true)", "#1.setPunctuationPrediction(true)",
          "#1.setInverseTextNormalization(true)", "#1.setCustomizationId(\"\\xc3\\xa9\")",
          "#1.setVocabularyId(\"v\")", "#1.setMaxSentenceSilence(0)", "#1.setToken(\"t\\x22k\")"}},
        {"wrong kinds",
         {Int(1), Bool(true), Null(), Str("16000"), Int(1), Str("yes"), Null(), Int(7), Bool(true),
          Str("800")},
         {"#1.setAppKey(\"\")", "#1.setFormat(\"\")", "#1.setSampleRate(0)",
          "#1.setIntermediateResult(false)", "#1.setPunctuationPrediction(false)",
          "#1.setInverseTextNormalization(false)", "#1.setMaxSentenceSilence(0)",
          "#1.setToken(\"\")"}},
        {"no arguments",
         {},
         {"#1.setAppKey(\"\")", "#1.setFormat(\"\")", "#1.setSampleRate(0)",
          "#1.setIntermediateResult(false)", "#1.setPunctuationPrediction(false)",
          "#1.setInverseTextNormalization(false)", "#1.setMaxSentenceSilence(0)",
          "#1.setToken(\"\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(quiet("createNlsTranscriberSyncRequest", c.args), IsBool(true));
        EXPECT_THAT(takeCalls(), ElementsAreArray(made(c.setters)));
        giveBack();
    }
}

TEST_F(SpeechTest, DebugLinesOfCreationAndRelease) {
    debug(true);
    Ref result;
    EXPECT_EQ(output("createNlsTranscriberSyncRequest", requestArgs(), &result),
              "\nQuillora:,createTranscriberSyncRequest\nQuillora:,create success");
    EXPECT_THAT(result, IsBool(true));
    EXPECT_EQ(output("disposeTranscriberSyncRequest", {}, &result),
              "\nQuillora:,ANEreleaseTranscriberSyncRequest");
    EXPECT_THAT(result, IsBool(true));

    nlsstandin::setCreateFails(true);
    EXPECT_EQ(output("createNlsTranscriberSyncRequest", requestArgs(), &result),
              "\nQuillora:,createTranscriberSyncRequest\nQuillora:,create fail");
    EXPECT_THAT(result, IsBool(false));
}

TEST_F(SpeechTest, FailedCreationLeavesTheSlotEmpty) {
    nlsstandin::setCreateFails(true);
    EXPECT_THAT(quiet("createNlsTranscriberSyncRequest", requestArgs()), IsBool(false));
    EXPECT_THAT(takeCalls(), ElementsAre("NlsClient::getInstance(true)",
                                         "NlsClient::createTranscriberSyncRequest() -> null"));
    EXPECT_THAT(quiet("disposeTranscriberSyncRequest"), IsBool(false));
    EXPECT_THAT(nlsstandin::calls(), IsEmpty());
}

TEST_F(SpeechTest, ReleaseGivesTheRequestBackOnceAndNeverWithoutOne) {
    EXPECT_THAT(quiet("disposeTranscriberSyncRequest"), IsBool(false));
    EXPECT_THAT(takeCalls(), IsEmpty());

    holdRequest();
    EXPECT_THAT(quiet("disposeTranscriberSyncRequest"), IsBool(true));
    EXPECT_THAT(takeCalls(), ElementsAre("NlsClient::getInstance(true)",
                                         "NlsClient::releaseTranscriberSyncRequest(#1)"));
    EXPECT_THAT(quiet("disposeTranscriberSyncRequest"), IsBool(false));
    EXPECT_THAT(takeCalls(), IsEmpty());

    // A fresh request after the release.
    EXPECT_THAT(quiet("createNlsTranscriberSyncRequest", requestArgs()), IsBool(true));
    EXPECT_THAT(takeCalls(), ::testing::Contains("NlsClient::createTranscriberSyncRequest() -> #2"));
    EXPECT_EQ(nlsstandin::liveRequests(), 1);
    EXPECT_EQ(nlsstandin::misuse(), 0);
}

// Creating again while one is held must not lose the held one to the SDK.
TEST_F(SpeechTest, CreationWhileHoldingGivesTheHeldRequestBackFirst) {
    holdRequest();
    debug(true);
    EXPECT_EQ(output("createNlsTranscriberSyncRequest", requestArgs()),
              "\nQuillora:,createTranscriberSyncRequest\nQuillora:,create success");
    const std::vector<std::string> calls = takeCalls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 4),
                ElementsAre("NlsClient::getInstance(true)",
                            "NlsClient::releaseTranscriberSyncRequest(#1)",
                            "NlsClient::getInstance(true)",
                            "NlsClient::createTranscriberSyncRequest() -> #2"));
    EXPECT_EQ(calls.back(), "#2.setToken(\"tok\")");
    EXPECT_EQ(nlsstandin::liveRequests(), 1);

    // A creation that fails while holding still gives the held one back.
    nlsstandin::setCreateFails(true);
    EXPECT_THAT(quiet("createNlsTranscriberSyncRequest", requestArgs()), IsBool(false));
    EXPECT_EQ(nlsstandin::liveRequests(), 0);
    EXPECT_THAT(quiet("disposeTranscriberSyncRequest"), IsBool(false));
    EXPECT_EQ(nlsstandin::misuse(), 0);
}

}  // namespace
}  // namespace speech
