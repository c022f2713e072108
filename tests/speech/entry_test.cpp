// Loading, the function table, the shared record, isSupported and setDebug.
#include "speech_fixture.h"

#include <thread>

namespace speech {
namespace {

using aneloader::Extension;
using aneloader::libraryPath;

TEST_F(SpeechTest, TableHandsOverTheFiveFunctionsInOrderWithoutData) {
    EXPECT_THAT(ext().functionNames(),
                ElementsAre("isSupported", "setDebug", "createNlsTranscriberSyncRequest", "sendSyncAudio",
                            "disposeTranscriberSyncRequest"));
    for (uint32_t i = 0; i < ext().functionCount(); ++i) {
        EXPECT_EQ(ext().functionTable()[i].functionData, nullptr) << i;
        EXPECT_NE(ext().functionTable()[i].function, nullptr) << i;
    }
    EXPECT_TRUE(ext().contextFinalizerSet());
    EXPECT_EQ(ext().extensionData(), nullptr);
}

TEST_F(SpeechTest, IsSupportedAnswersTrueAndWritesItsLineEitherWay) {
    // The same line is expected in both modes, so this one is not gated by the debug switch.
    for (bool on : {false, true}) {
        debug(on);
        Ref result;
        EXPECT_EQ(output("isSupported", {}, &result), "\nQuillora:,isSupport") << on;
        EXPECT_THAT(result, IsBool(true));
    }
    EXPECT_THAT(nlsstandin::calls(), IsEmpty());
}

// What setDebug writes, and whether the gated lines of a later command show.
TEST_F(SpeechTest, SetDebugNamesTheNewModeAndGatesTheOtherLines) {
    struct Case {
        std::vector<Ref> args;
        const char* line;
        const char* disposeLine;
    };
    // Each argument list that should turn debugging off follows one that turned it on, so an
    // ignored call would leave the dispose line showing. The dispose command serves as the probe:
    // no request is held, yet it still writes its gated line.
    const std::vector<Case> cases = {
        {{Bool(true)}, "\nQuillora:,setDebug,Debug", "\nQuillora:,ANEreleaseTranscriberSyncRequest"},
        {{Bool(false)}, "\nQuillora:,setDebug,Release", ""},
        {{Bool(true)}, "\nQuillora:,setDebug,Debug", "\nQuillora:,ANEreleaseTranscriberSyncRequest"},
        // Not a Boolean, or missing: off.
        {{Str("true")}, "\nQuillora:,setDebug,Release", ""},
        {{Bool(true)}, "\nQuillora:,setDebug,Debug", "\nQuillora:,ANEreleaseTranscriberSyncRequest"},
        {{Int(1)}, "\nQuillora:,setDebug,Release", ""},
        {{Bool(true)}, "\nQuillora:,setDebug,Debug", "\nQuillora:,ANEreleaseTranscriberSyncRequest"},
        {{}, "\nQuillora:,setDebug,Release", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Ref result;
        EXPECT_EQ(output("setDebug", c.args, &result), c.line);
        // The answer is true even for arguments that do not convert; it does not report the new
        // mode.
        EXPECT_THAT(result, IsBool(true));
        EXPECT_EQ(output("disposeTranscriberSyncRequest"), c.disposeLine);
    }
}

TEST_F(SpeechTest, GatedLinesAreOffBeforeAnySetDebug) {
    EXPECT_EQ(output("createNlsTranscriberSyncRequest", requestArgs()), "");
    EXPECT_EQ(output("disposeTranscriberSyncRequest"), "");
}

TEST_F(SpeechTest, ContextFinalizerWritesItsGbkLineAndKeepsTheRequest) {
    holdRequest();
    StdoutCapture capture;
    ext().finalizeContext();
    ext().finalizeExtension();
    // One line for both finalizers, so the extension's own writes nothing. The bytes \xA3\xBA are
    // the full-width colon in GBK, written raw rather than as UTF-8.
    EXPECT_EQ(capture.stop(), "\nQuillora:,QuilloraContextFinalizer\xA3\xBArelease()");
    EXPECT_THAT(nlsstandin::calls(), IsEmpty());
    EXPECT_EQ(nlsstandin::liveRequests(), 1);
}

// A second context of the same library in the same process.
TEST_F(SpeechTest, ContextsShareTheDebugSwitchAndTheRequest) {
    Extension second(libraryPath("Quillora"), "QuilloraExtInitializer", "QuilloraExtFinalizer");
    second.initialize();
    ASSERT_NE(second.context(), ext().context());
    {
        // The inner scope ends this capture before the next one begins.
        StdoutCapture quietly;
        second.call("setDebug", {Bool(true)});
        EXPECT_THAT(second.call("createNlsTranscriberSyncRequest", requestArgs()), IsBool(true));
    }
    // Ending the second context gives nothing back to the SDK.
    {
        StdoutCapture capture;
        second.finalizeContext();
        EXPECT_EQ(capture.stop(), "\nQuillora:,QuilloraContextFinalizer\xA3\xBArelease()");
    }
    // Drops the calls of the creation, so that the check below sees the release alone.
    nlsstandin::clearCalls();

    Ref result;
    // Run through the first context, this line shows only if the switch set through the second one
    // is shared, and #1 below is the request that the second one created.
    EXPECT_EQ(output("disposeTranscriberSyncRequest", {}, &result),
              "\nQuillora:,ANEreleaseTranscriberSyncRequest");
    EXPECT_THAT(result, IsBool(true));
    EXPECT_THAT(takeCalls(),
                ElementsAre("NlsClient::getInstance(true)", "NlsClient::releaseTranscriberSyncRequest(#1)"));
    StdoutCapture quietly;
    second.finalizeExtension();
}

#ifndef NDEBUG
// The record has no lock, as every native function comes on the runtime's
// thread: a debug build stops at one that comes on another.
TEST_F(SpeechTest, ADebugBuildStopsANativeFunctionCalledOnASecondThread) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Makes a native call on the test's own thread first. In the threadsafe style the child
    // process runs the test again from its start, so this happens there too.
    debug(false);
    EXPECT_DEATH(
        {
            std::thread other([&] { call("setDebug", {Bool(true)}); });
            other.join();
        },
        "Quillora: the record that every context shares is touched on the runtime's thread only: "
        "setDebug called on another thread");
}
#endif

}  // namespace
}  // namespace speech
