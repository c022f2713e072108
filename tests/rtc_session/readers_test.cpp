// The argument readers and the address splitter, seen through the commands
// that use them: what reaches the engine and the lines printed on failure.
#include "session_fixture.h"

#include <climits>

namespace session {
namespace {

using aneloader::IsBool;
using aneloader::IsInt;

// Checks how strings, ints, Booleans and address lists are read from ActionScript values, by
// running commands that pass them on and looking at the recorded engine call. SetUp gives each
// test an engine with diagnostics off, so that the output is normally just the failure lines;
// tests about the order of lines turn diagnostics on themselves. gslbFor serves the splitting test
// by cutting the list out of the joinChannel record.
class Readers : public SessionTest {
protected:
    void SetUp() override {
        // The base set-up goes first, as startEngine works on what the fixture has prepared.
        SessionTest::SetUp();
        startEngine("me");
    }

    // The gslb list that joinChannel hands the engine for `addresses`.
    std::string gslbFor(const std::string& addresses) {
        output("joinChannel",
               {Str("c"), Str(""), Str(""), Str(""), Str(""), Str(""), Int(0), Str(addresses)});
        const Calls calls = takeCalls();
        // An unexpected record is returned as text instead of ending the test, so the caller's
        // comparison fails and shows what was recorded.
        if (calls.size() != 1) return "calls: " + std::to_string(calls.size());
        const std::string& line = calls[0];
        const auto from = line.find("gslb=");
        const auto to = line.find(", timestamp=");
        if (from == std::string::npos || to == std::string::npos) return line;
        // Skips the 5 characters of "gslb=" and stops before the timestamp: gslb=["a", "b"],
        // timestamp=0 gives ["a", "b"]. Both markers are found at their first occurrence, so the
        // addresses must not contain them.
        return line.substr(from + 5, to - from - 5);
    }
};

TEST_F(Readers, SplitAtEveryCommaKeepingEmptyPiecesButNoTrailingOne) {
    struct Case {
        std::string text;
        std::string gslb;
    };
    // Each comma ends a piece, and text left after the last comma counts only if it is not empty.
    // So "a,b,c," gives three pieces, "," one empty piece, ",," two and "" none. Spaces are kept,
    // and a semicolon does not separate.
    const std::vector<Case> cases = {
        {"a,b", "[\"a\", \"b\"]"},
        {"a,,b", "[\"a\", \"\", \"b\"]"},
        {"a,b,c,", "[\"a\", \"b\", \"c\"]"},
        {",a", "[\"\", \"a\"]"},
        {",", "[\"\"]"},
        {",,", "[\"\", \"\"]"},
        {"", "[]"},
        {"single", "[\"single\"]"},
        {" a , b ", "[\" a \", \" b \"]"},
        {"\xe5\x8c\x97,;", "[\"\\xe5\\x8c\\x97\", \";\"]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(gslbFor(c.text), c.gslb);
    }
}

TEST_F(Readers, EveryPieceIsPrintedBeforeTheCount) {
    diagnostics(true);
    Ref result;
    // ",x," splits into an empty piece and "x". The empty one still gets its url line and is
    // included in the count of 2.
    EXPECT_EQ(run("joinChannel", {Str("c"), Str(""), Str(""), Str(""), Str(""), Str(""), Int(0), Str(",x,")},
                  result),
              "\nMirelta:-joinChannel\n"
              "\nMirelta:-  gslb url-\n"
              "\nMirelta:-  gslb url-x\n"
              "\nMirelta:-  gslb-2\n");
}

TEST_F(Readers, StringsPassAsTheirBytesUpToTheirFirstZero) {
    struct Case {
        Ref value;
        std::string printed;
        const char* passed;
    };
    // The explicit length 5 is needed to put the zero byte into the value; built from the literal
    // alone, the string would already end at "ab". Values that are no strings pass as empty, with
    // a line, and the command still answers true.
    const std::vector<Case> cases = {
        {Str(""), "", "\"\""},
        {Str("\xe4\xbd\xa0\xe5\xa5\xbd"), "", "\"\\xe4\\xbd\\xa0\\xe5\\xa5\\xbd\""},
        {Str(std::string("ab\0cd", 5)), "", "\"ab\""},
        {Num(2.0), "isFREResultOK = Could not convert UTF8.", "\"\""},
        {Bool(true), "isFREResultOK = Could not convert UTF8.", "\"\""},
        {aneloader::Null(), "isFREResultOK = Could not convert UTF8.", "\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passed);
        Ref result;
        EXPECT_EQ(run("setLogDirPath", {c.value}, result), c.printed);
        EXPECT_THAT(result, IsBool(true));
        EXPECT_THAT(takeCalls(), ElementsAre(std::string("AliRtcEngine::setLogDirPath(") + c.passed + ")"));
    }
}

TEST_F(Readers, IntsConvertOnlyWhenTheValueIsAnExactInt) {
    const std::string failed = "isFREResultOK = Could not convert FREObject to int32_t.";
    struct Case {
        Ref value;
        std::string printed;
        int32_t passed;
    };
    // 2147483647 is the largest int32_t and converts; 2147483648 is one more and fails. A Number
    // converts if it is whole, as -12.0 does, while 1.5 is not rounded but becomes 0.
    const std::vector<Case> cases = {
        {Int(INT_MIN), "", INT_MIN},    {aneloader::Uint(2147483647u), "", INT_MAX},
        {Num(-12.0), "", -12},          {aneloader::Uint(2147483648u), failed, 0},
        {Num(1.5), failed, 0},          {Str("12"), failed, 0},
        {aneloader::Null(), failed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passed);
        // A command that hands its int to the engine whatever it is.
        Ref result;
        EXPECT_EQ(run("setRecordingVolume", {c.value}, result), c.printed);
        EXPECT_THAT(result, IsBool(true));
        EXPECT_THAT(takeCalls(), ElementsAre("setRecordingVolume(" + std::to_string(c.passed) + ")"));
    }
}

TEST_F(Readers, AFailureLineContinuesTheLinePrintedLast) {
    diagnostics(true);
    Ref result;
    // setChannelProfile reads its argument before it prints, so the failure line comes first and
    // the model shown is the fallback 0. subscribeAudioData below prints its entry line first, and
    // the failure text runs on in the same line.
    EXPECT_EQ(run("setChannelProfile", {Str("x")}, result),
              "isFREResultOK = Could not convert FREObject to int32_t."
              "\nMirelta:-setChannelProfile   model=0");
    EXPECT_EQ(run("subscribeAudioData", {Str("x")}, result),
              "\nMirelta:-subscribeAudioData"
              "isFREResultOK = Could not convert FREObject to int32_t.");
}

TEST_F(Readers, BooleansAreTrueOnlyForTrue) {
    struct Case {
        Ref value;
        const char* passed;
    };
    // Nothing is coerced: 1 and "true" both count as false. Unlike the string and int readers,
    // this one prints no line for a value of the wrong type.
    const std::vector<Case> cases = {
        {Bool(true), "true"},   {Bool(false), "false"},       {Int(1), "false"},
        {Str("true"), "false"}, {aneloader::Null(), "false"},
    };
    for (const Case& c : cases) {
        Ref result;
        EXPECT_EQ(run("configLocalScreenPublish", {c.value}, result), "");
        EXPECT_THAT(result, IsBool(true));
        EXPECT_THAT(takeCalls(), ElementsAre(std::string("configLocalScreenPublish(") + c.passed + ")"));
    }
    Ref result;
    // A missing argument also reads as false without a line.
    EXPECT_EQ(run("configLocalScreenPublish", {}, result), "");
    EXPECT_THAT(takeCalls(), ElementsAre("configLocalScreenPublish(false)"));
}

}  // namespace
}  // namespace session
