// Recognition text in the system ANSI code page reaches ActionScript as
// UTF-8, while the diagnostic lines keep the SDK's bytes.
#include "speech_fixture.h"

#include "wintext.h"

#include <cstdlib>

namespace speech {
namespace {

using AlibabaNls::NlsEvent;

struct AnsiCase {
    unsigned codePage;
    const char* name;
    std::string ansi;
    std::string utf8;
};

const std::vector<AnsiCase>& ansiCases() {
    // Some literals are split because a hex escape takes in every hex digit that follows: joined
    // to the next piece, \xBA before "b" would read as one longer escape. The names repeat between
    // pages, so the trace puts the page number in front.
    static const std::vector<AnsiCase> cases = {
        {936, "GBK words", "\xD6\xD0\xCE\xC4\xD3\xEF\xD2\xF4",
         "\xE4\xB8\xAD\xE6\x96\x87\xE8\xAF\xAD\xE9\x9F\xB3"},
        {936, "GBK beside ASCII", "ok \xC4\xE3\xBA\xC3!", "ok \xE4\xBD\xA0\xE5\xA5\xBD!"},
        {936, "full-width colon",
         "a\xA3\xBA"
         "b",
         "a\xEF\xBC\x9A"
         "b"},
        // The user-defined area is private use; the words after it stay whole.
        {936, "user-defined area", "\xAA\xA1\xC4\xE3\xBA\xC3", "\xEE\x80\x80\xE4\xBD\xA0\xE5\xA5\xBD"},
        {1252, "Latin-1 letters",
         "caf\xE9 \xFC"
         "ber",
         "caf\xC3\xA9 \xC3\xBC"
         "ber"},
        // 0x80 is the euro sign in 1252, not a control character as in ISO 8859-1.
        {1252, "euro and quotes",
         "\x80"
         "5 \x93"
         "x\x94",
         "\xE2\x82\xAC"
         "5 \xE2\x80\x9Cx\xE2\x80\x9D"},
        {1252, "ASCII", "plain", "plain"},
        {936, "empty", "", ""},
        {1252, "empty", "", ""},
    };
    return cases;
}

// Starts each test with a task already running, so that a middle chunk is accepted, and with
// debugging on, as most of the diagnostic lines are written only then.
class AnsiTest : public SpeechTest {
protected:
    void SetUp() override {
        SpeechTest::SetUp();
        holdRunningRequest();
        debug(true);
    }

    // The cases this process can run: natively every code page in turn (set
    // before each case); on Windows only those of the process's own.
    std::vector<AnsiCase> runnable() {
#if defined(_WIN32)
        // Without the variable there is no check. With it, a mismatch fails the test instead of
        // letting it skip unnoticed. EXPECT is needed here, since ASSERT cannot be used in a
        // function that returns a value.
        const char* expected = std::getenv("ANE_EXPECT_CODEPAGE");
        if (expected != nullptr) {
            EXPECT_EQ(GetACP(), static_cast<UINT>(std::atoi(expected)))
                << "the process runs in another ANSI code page than this run is for";
        }
        // A process in 936 gets five cases and one in 1252 gets four; in any other page the list
        // stays empty and the caller skips.
        std::vector<AnsiCase> mine;
        for (const AnsiCase& c : ansiCases()) {
            if (c.codePage == GetACP()) mine.push_back(c);
        }
        return mine;
#else
        return ansiCases();
#endif
    }

    void useCodePage(unsigned codePage) {
#if defined(_WIN32)
        (void)codePage;
#else
        wintextSetAnsiCodePage(codePage);
#endif
    }

    // The page outlives the fixture, so without this a later test in the same process would start
    // in the last case's page.
    void TearDown() override {
#if !defined(_WIN32)
        wintextSetAnsiCodePage(savedCodePage_);
#endif
        SpeechTest::TearDown();
    }

private:
#if !defined(_WIN32)
    // Read while the fixture is being constructed, before SetUp and any useCodePage, so it holds
    // the page from before the test.
    UINT savedCodePage_ = wintextAnsiCodePage();
#endif
};

TEST_F(AnsiTest, ResultsReachActionScriptAsUtf8AndTheLinesAsTheSdkGaveThem) {
    const std::vector<AnsiCase> cases = runnable();
    if (cases.empty()) GTEST_SKIP() << "no cases for this ANSI code page";
    for (const AnsiCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.codePage) + " " + c.name);
        useCodePage(c.codePage);
        // Both events are collected by the one call below. The intermediate result is queued with
        // time 20 but is expected with -1, as no time is given for that type.
        nlsstandin::queueEvents(
            {NlsEvent(NlsEvent::TranscriptionResultChanged, "t", c.ansi.c_str(), 1, 20, 0, 0),
             NlsEvent(NlsEvent::SentenceEnd, "t", c.ansi.c_str(), 1, 40, 10, 0.5)});
        StdoutCapture capture;
        call("sendSyncAudio", {Bytes({0, 0}), Int(2), Int(1), Bool(false)});
        const std::string printed = capture.stop();
        EXPECT_THAT(takeEvents(),
                    ElementsAre(airstandin::StatusEvent{ext().context(), "TranscriptionResultChanged",
                                                        "t||1||-1||" + c.utf8},
                                airstandin::StatusEvent{ext().context(), "SentenceEnd",
                                                        "t||1||40||" + c.utf8 + "||10||0.5"}));
        // The text is matched together with the line before it, so each check finds its own
        // event's result: the intermediate one follows its time, the final one its confidence.
        EXPECT_NE(printed.find("sentence time: -1\nresult: " + c.ansi + "\n"), std::string::npos);
        EXPECT_NE(printed.find("sentence confidence: 0.5\nresult: " + c.ansi + "\n"), std::string::npos);
    }
}

// Each code point well formed: what the runtime takes as a String.
bool isUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        // Where char is signed, a byte such as 0xE4 would be negative and pass the test for ASCII
        // below.
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 0xE4 shifted right by 4 is 0xE, so three
        // bytes. A continuation byte such as 0xB8 matches no pattern and gives 0.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // Also catches a sequence cut off by the end of the text, before the loop below reads past
        // it.
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

// Bytes that the code page does not define: the system decides what stands
// in for them, but ActionScript still gets well-formed UTF-8 with the rest
// of the text intact.
TEST_F(AnsiTest, BytesTheCodePageDoesNotDefineStillGiveUtf8) {
    struct Case {
        unsigned codePage;
        std::string ansi, before, after;
    };
    const Case cases[] = {
        {936, "ok \xFF!", "ok ", "!"},
        {936, "\xC4\xE3 \x81", "\xE4\xBD\xA0 ", ""},
        {1252, "x\x81y", "x", "y"},
    };
    bool ran = false;
    for (const Case& c : cases) {
#if defined(_WIN32)
        if (c.codePage != GetACP()) continue;
#endif
        ran = true;
        SCOPED_TRACE(std::to_string(c.codePage) + " " + c.ansi);
        useCodePage(c.codePage);
        nlsstandin::queueEvents(
            {NlsEvent(NlsEvent::TranscriptionResultChanged, "t", c.ansi.c_str(), 1, 20, 0, 0)});
        StdoutCapture quiet;
        call("sendSyncAudio", {Bytes({0, 0}), Int(2), Int(1), Bool(false)});
        quiet.stop();
        const std::vector<airstandin::StatusEvent> events = takeEvents();
        // Must stop here on failure, since events[0] is read next.
        ASSERT_EQ(events.size(), 1u);
        const std::string prefix = "t||1||-1||" + c.before;
        const std::string& level = events[0].level;
        EXPECT_TRUE(isUtf8(level)) << level;
        EXPECT_EQ(level.compare(0, prefix.size(), prefix), 0) << level;
        // Leaves room for at least one byte between the two known parts. For the first case the
        // prefix is 13 bytes and the tail 1, so the level must be longer than 14; a dropped byte
        // would give exactly 14.
        EXPECT_GT(level.size(), prefix.size() + c.after.size()) << "nothing stands in for the byte";
        EXPECT_EQ(level.compare(level.size() - c.after.size(), c.after.size(), c.after), 0) << level;
    }
    if (!ran) GTEST_SKIP() << "no cases for this ANSI code page";
}

}  // namespace
}  // namespace speech
