// Making, configuring and giving back the one transcriber request.
#include "speech_fixture.h"

#include <cstdio>
#include <map>

namespace speech {
namespace {

// A text as the stand-in records it: bytes outside 0x20..0x7e, the quote and
// the backslash as \xNN.
std::string recorded(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        // Without the cast a negative char would be widened with its sign, and 0xE4 would print as
        // ffffffe4.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e || c == '"' || c == '\\') {
            // Room for the backslash, the x, two digits and the terminating null: 0xE4 becomes
            // \xe4 and a quote becomes \x22.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The setter calls that carry the two ids (only the non-empty ones): the
// request's own setters where the SDK has them, else one JSON object
// through the payload.
std::vector<std::string> idSetters(const std::string& customizationId, const std::string& vocabularyId) {
#ifdef NLS_STANDIN_LEGACY_SHAPE
    // One setter for each id, customization before vocabulary; the order matters because callers
    // compare the calls in sequence.
    std::vector<std::string> lines;
    if (!customizationId.empty()) lines.push_back("#1.setCustomizationId(" + recorded(customizationId) + ")");
    if (!vocabularyId.empty()) lines.push_back("#1.setVocabularyId(" + recorded(vocabularyId) + ")");
    return lines;
#else
    // With "cust-1" and "vocab-2" the object is
    // {"customization_id":"cust-1","vocabulary_id":"vocab-2"}. The ids go in without JSON
    // escaping, so this helper suits only ids that need none; the test with quotes and control
    // characters writes its expected text out itself.
    std::string json;
    if (!customizationId.empty()) json += "\"customization_id\":\"" + customizationId + "\"";
    if (!vocabularyId.empty())
        json += std::string(json.empty() ? "" : ",") + "\"vocabulary_id\":\"" + vocabularyId + "\"";
    // Without ids no payload call is expected at all, not one with an empty object.
    if (json.empty()) return {};
    return {"#1.setPayloadParam(" + recorded("{" + json + "}") + ")"};
#endif
}

class RequestTest : public SpeechTest {
protected:
    // The calls of making request #n, then its setters, written for #1.
    std::vector<std::string> made(const std::vector<std::string>& setters) {
        // Each call counts one creation, so it must be made exactly once for every request
        // created, and in the same order, or the expected numbers drift from the recorded ones.
        const std::string name = "#" + std::to_string(++made_);
        std::vector<std::string> calls = {"NlsClient::getInstance(true)",
                                          "NlsClient::createTranscriberSyncRequest() -> " + name};
        // Cuts off the two characters "#1" and puts the current name in front: for the second
        // request "#1.setToken(...)" becomes "#2.setToken(...)".
        for (const std::string& setter : setters) calls.push_back(name + setter.substr(2));
        return calls;
    }

    // Without this, the next creation would first release the held request and record two more
    // calls than made() expects. The log is cleared last, so that the release itself does not show
    // up in the next case.
    void giveBack() {
        quiet("disposeTranscriberSyncRequest");
        nlsstandin::clearCalls();
    }

private:
    // Starts at zero for each test, as googletest constructs a new fixture every time.
    int made_ = 0;
};

TEST_F(RequestTest, CreationConfiguresInOrderWithTheOptionalIdsOnlyWhenGiven) {
    struct Case {
        std::string customizationId, vocabularyId;
        std::vector<std::string> optional;
    };
    const std::vector<Case> cases = {
        {"", "", {}},
        {"cust-1", "vocab-2", idSetters("cust-1", "vocab-2")},
        {"cust-1", "", idSetters("cust-1", "")},
        {"", "vocab-2", idSetters("", "vocab-2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.customizationId + "/" + c.vocabularyId);
        // Neighbouring switches differ, so two of them swapped on the way would show. The token is
        // the second argument but the last setter, and -5 must arrive as it is, without being
        // clamped.
        const std::vector<Ref> args = {
            Str("app"),  Str("secret"),          Str("opu"),          Int(8000), Bool(false), Bool(true),
            Bool(false), Str(c.customizationId), Str(c.vocabularyId), Int(-5)};
        Ref result;
        // Debugging has not been turned on, so creation writes nothing.
        EXPECT_EQ(output("createNlsTranscriberSyncRequest", args, &result), "");
        EXPECT_THAT(result, IsBool(true));

        std::vector<std::string> setters = {"#1.setAppKey(\"app\")",
                                            "#1.setFormat(\"opu\")",
                                            "#1.setSampleRate(8000)",
                                            "#1.setIntermediateResult(false)",
                                            "#1.setPunctuationPrediction(true)",
                                            "#1.setInverseTextNormalization(false)"};
        // The ids belong between the text normalization switch and the sentence silence.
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
    // In the payload shape idSetters gives one call that carries both ids, so front() is enough;
    // the legacy shape gives two, and back() adds the second. In the other two cases the ids do
    // not convert and count as not given, so no id setter appears, while every other setter is
    // still called with its default.
    const std::vector<Case> cases = {
        {"utf-8 texts",
         {Str("\xE4\xB8\xAD"), Str("t\"k"), Str("pcm"), Int(16000), Bool(true), Bool(true), Bool(true),
          Str("\xC3\xA9"), Str("v"), Int(0)},
         {"#1.setAppKey(\"\\xe4\\xb8\\xad\")", "#1.setFormat(\"pcm\")", "#1.setSampleRate(16000)",
          "#1.setIntermediateResult(true)", "#1.setPunctuationPrediction(true)",
          "#1.setInverseTextNormalization(true)", idSetters("\xC3\xA9", "v").front(),
#ifdef NLS_STANDIN_LEGACY_SHAPE
          idSetters("\xC3\xA9", "v").back(),
#endif
          "#1.setMaxSentenceSilence(0)", "#1.setToken(\"t\\x22k\")"}},
        {"wrong kinds",
         {Int(1), Bool(true), Null(), Str("16000"), Int(1), Str("yes"), Null(), Int(7), Bool(true),
          Str("800")},
         {"#1.setAppKey(\"\")", "#1.setFormat(\"\")", "#1.setSampleRate(0)",
          "#1.setIntermediateResult(false)", "#1.setPunctuationPrediction(false)",
          "#1.setInverseTextNormalization(false)", "#1.setMaxSentenceSilence(0)", "#1.setToken(\"\")"}},
        {"no arguments",
         {},
         {"#1.setAppKey(\"\")", "#1.setFormat(\"\")", "#1.setSampleRate(0)",
          "#1.setIntermediateResult(false)", "#1.setPunctuationPrediction(false)",
          "#1.setInverseTextNormalization(false)", "#1.setMaxSentenceSilence(0)", "#1.setToken(\"\")"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Creation succeeds even when no argument converts; nothing is refused at this point.
        EXPECT_THAT(quiet("createNlsTranscriberSyncRequest", c.args), IsBool(true));
        EXPECT_THAT(takeCalls(), ElementsAreArray(made(c.setters)));
        giveBack();
    }
}

// Whichever way the SDK takes them, the service gets the same ids, texts
// as given; JSON escapes are the payload's own.
TEST_F(RequestTest, TheIdsReachTheStartCommandTheSameWayInEitherShape) {
    struct Case {
        std::string customizationId, vocabularyId;
        std::map<std::string, std::string> payload;
    };
    // The third id holds a quote, a backslash and a tab, which JSON must escape. The map holds the
    // plain text, since the check is on what the service reads after decoding.
    const std::vector<Case> cases = {
        {"cust-1", "vocab-2", {{"customization_id", "cust-1"}, {"vocabulary_id", "vocab-2"}}},
        {"", "v\xC3\xA9", {{"vocabulary_id", "v\xC3\xA9"}}},
        {"a\"b\\c\td", "", {{"customization_id", "a\"b\\c\td"}}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.customizationId + "/" + c.vocabularyId);
        ASSERT_THAT(quiet("createNlsTranscriberSyncRequest", requestArgs(c.customizationId, c.vocabularyId)),
                    IsBool(true));
        // Position 0 makes this the first chunk, which starts the task; the payload compared below
        // is the one from that start.
        quiet("sendSyncAudio", {Bytes({1, 2}), Int(2), Int(0), Bool(false)});
        EXPECT_EQ(nlsstandin::startedPayload(), c.payload);
        // Takes away the events raised by the start, so they do not pile up from case to case.
        takeEvents();
        giveBack();
    }
#ifndef NLS_STANDIN_LEGACY_SHAPE
    // Through the payload, control characters go escaped: the setter sees
    // JSON, not the raw text.
    quiet("createNlsTranscriberSyncRequest", requestArgs("a\"b\\c\td", ""));
    EXPECT_THAT(nlsstandin::calls(),
                ::testing::Contains(::testing::EndsWith(".setPayloadParam(\"{\\x22customization_id\\x22:"
                                                        "\\x22a\\x5c\\x22b\\x5c\\x5cc\\x5cu0009d\\x22}\")")));
#endif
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

    // The first line comes before the SDK is asked, so it is the same on failure, and only the
    // second tells the outcome.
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
    // Nothing was stored, so the release answers false and does not even fetch the client, as the
    // empty log below shows.
    EXPECT_THAT(quiet("disposeTranscriberSyncRequest"), IsBool(false));
    EXPECT_THAT(nlsstandin::calls(), IsEmpty());
}

TEST_F(SpeechTest, ReleaseGivesTheRequestBackOnceAndNeverWithoutOne) {
    EXPECT_THAT(quiet("disposeTranscriberSyncRequest"), IsBool(false));
    EXPECT_THAT(takeCalls(), IsEmpty());

    holdRequest();
    EXPECT_THAT(quiet("disposeTranscriberSyncRequest"), IsBool(true));
    EXPECT_THAT(takeCalls(),
                ElementsAre("NlsClient::getInstance(true)", "NlsClient::releaseTranscriberSyncRequest(#1)"));
    // The slot was cleared by the first release, so a repeated one cannot hand the same request to
    // the SDK twice.
    EXPECT_THAT(quiet("disposeTranscriberSyncRequest"), IsBool(false));
    EXPECT_THAT(takeCalls(), IsEmpty());

    // A fresh request after the release.
    EXPECT_THAT(quiet("createNlsTranscriberSyncRequest", requestArgs()), IsBool(true));
    // Contains is used because the setter calls follow the creation in the same log.
    EXPECT_THAT(takeCalls(), ::testing::Contains("NlsClient::createTranscriberSyncRequest() -> #2"));
    EXPECT_EQ(nlsstandin::liveRequests(), 1);
    EXPECT_EQ(nlsstandin::misuse(), 0);
}

// Creating again while one is held must not lose the held one to the SDK.
TEST_F(SpeechTest, CreationWhileHoldingGivesTheHeldRequestBackFirst) {
    holdRequest();
    debug(true);
    // The held request is given back without the dispose command's own line, so the output looks
    // like that of a plain creation.
    EXPECT_EQ(output("createNlsTranscriberSyncRequest", requestArgs()),
              "\nQuillora:,createTranscriberSyncRequest\nQuillora:,create success");
    const std::vector<std::string> calls = takeCalls();
    // Guards the slice below, which would run past the end of a shorter log.
    ASSERT_GE(calls.size(), 4u);
    // The release must come before the new creation, so that two requests are never alive
    // together. The client is fetched anew for each step.
    EXPECT_THAT(
        std::vector<std::string>(calls.begin(), calls.begin() + 4),
        ElementsAre("NlsClient::getInstance(true)", "NlsClient::releaseTranscriberSyncRequest(#1)",
                    "NlsClient::getInstance(true)", "NlsClient::createTranscriberSyncRequest() -> #2"));
    // The last setter goes to #2, so the configuration reached the new request and not the one
    // given back.
    EXPECT_EQ(calls.back(), "#2.setToken(\"tok\")");
    EXPECT_EQ(nlsstandin::liveRequests(), 1);

    // A creation that fails while holding still gives the held one back.
    nlsstandin::setCreateFails(true);
    // The old request is released before the creation is tried, so failure leaves none at all: the
    // live count falls from 1 to 0 and the caller cannot go on with the old one.
    EXPECT_THAT(quiet("createNlsTranscriberSyncRequest", requestArgs()), IsBool(false));
    EXPECT_EQ(nlsstandin::liveRequests(), 0);
    // The slot must not still point to #2, or this call would release it a second time and be
    // counted as misuse.
    EXPECT_THAT(quiet("disposeTranscriberSyncRequest"), IsBool(false));
    EXPECT_EQ(nlsstandin::misuse(), 0);
}

}  // namespace
}  // namespace speech
