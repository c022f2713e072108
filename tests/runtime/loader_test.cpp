// The loader: loading a library as the runtime does, its function table,
// calls with fewer arguments, finalizers, several contexts of one extension,
// and capturing standard output.
#include "runtime_test.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#ifdef _WIN32
#include <io.h>
// Writes straight to a descriptor, past the stdio buffer, so the capture test can mix both routes
// to standard output.
#define ANE_WRITE _write
#else
#include <unistd.h>
#define ANE_WRITE write
#endif

namespace runtimetest {
namespace {

using aneloader::Extension;
using aneloader::Int;
using aneloader::StdoutCapture;
using aneloader::Str;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Both names must match the exports in entry.cpp letter for letter, because the loader looks them
// up by name.
const char* kInit = "RulebreakerExtInitializer";
const char* kFinal = "RulebreakerExtFinalizer";

TEST_F(RulebreakerTest, TableHandedOverByTheContextInitializer) {
    EXPECT_TRUE(ext().contextInitializerSet());
    EXPECT_TRUE(ext().contextFinalizerSet());
    EXPECT_NE(ext().context(), nullptr);
    EXPECT_NE(ext().extensionData(), nullptr);
    // ElementsAre compares in order, so a function added to or moved in the table in breaks.cpp
    // changes this list, the count of 17 and the index 13 used for "sum".
    EXPECT_THAT(ext().functionNames(),
                ElementsAre("keep", "useKept", "returnKept", "returnForged", "useForged", "callWhileHeld",
                            "holdPastReturn", "releaseUnheld", "callFromThread", "dispatchFromThreads",
                            "dispatchWhileHeld", "newString", "argumentCount", "sum", "print", "functionData",
                            "bitmapRules"));
    EXPECT_EQ(ext().functionCount(), 17u);
    EXPECT_EQ(ext().function("sum"), ext().functionTable()[13].function);
    // Lookup respects case: "Sum" is as unknown as "absent".
    EXPECT_THROW(ext().function("Sum"), std::runtime_error);
    EXPECT_THROW(call("absent"), std::runtime_error);
}

TEST_F(RulebreakerTest, CallsPassExactlyTheArgumentsGiven) {
    EXPECT_THAT(call("argumentCount"), aneloader::IsInt(0));
    EXPECT_THAT(call("argumentCount", {Int(1), Str("a"), Int(3)}), aneloader::IsInt(3));
    EXPECT_THAT(call("sum", {Int(1), Int(2), Int(3)}), aneloader::IsInt(6));
    // intArg leaves 0 for a position at or past the count, so this is 5 + 0 + 0.
    EXPECT_THAT(call("sum", {Int(5)}), aneloader::IsInt(5));  // fewer than it reads
    EXPECT_THAT(call("sum"), aneloader::IsInt(0));
    // Position 0 is below the count, so the null handle does reach FREGetObjectAsInt32. The read
    // leaves the value at 0, and the sum is 0 + 2 + 0.
    EXPECT_THAT(call("sum", {nullptr, Int(2)}), aneloader::IsInt(2));  // the null FREObject
    // True means the pointer stored in this table entry came back unchanged; the other entries
    // carry null.
    EXPECT_THAT(call("functionData"), aneloader::IsBool(true));
}

TEST(LoaderTest, InitializersSeeTheirDataAndTheContextType) {
    // A plain TEST has no fixture to clear the runtime's state, so the test does it itself.
    airstandin::reset();
    auto ext = std::make_unique<Extension>(aneloader::libraryPath("Rulebreaker"), kInit, kFinal);
    // Started after the library is loaded and before initialize(), so the text holds what
    // initializing prints and nothing else.
    StdoutCapture capture;
    ext->initialize("main");
    EXPECT_EQ(capture.stop(), "context initializer: data ours, type \"main\"\n");
    // Keeps whatever is printed while the extension is destroyed out of the test's own output.
    StdoutCapture quiet;
    ext.reset();
    quiet.stop();
    EXPECT_TRUE(airstandin::violations().empty());
}

// Context finalizer first, then the extension finalizer, each once, and the
// context takes no events afterwards.
TEST(LoaderTest, FinalizersRunOnceInOrder) {
    airstandin::reset();
    // Declared outside the block because the handle is still compared and dispatched on after the
    // Extension is gone.
    FREContext ctx = nullptr;
    {
        StdoutCapture quiet;
        auto ext = std::make_unique<Extension>(aneloader::libraryPath("Rulebreaker"), kInit, kFinal);
        ext->initialize();
        ctx = ext->context();
        quiet.stop();
        StdoutCapture capture;
        // Deliberately called in the wrong order: the context finalizer's line must still come
        // first, so finalizing the extension has to finalize its live context before itself. The
        // two calls after it and the destruction must add no second line.
        ext->finalizeExtension();
        ext->finalizeContext();
        ext->finalizeExtension();
        ext.reset();
        EXPECT_EQ(capture.stop(), "context finalizer: dispatch 0\nextension finalizer: data ours\n");
    }
    // The "dispatch 0" above and this event belong together: a context still accepts events while
    // its finalizer runs and is refused once that has finished.
    EXPECT_THAT(airstandin::takeEvents(), ElementsAre(airstandin::StatusEvent{ctx, "finalizing", ""}));
    EXPECT_EQ(FREDispatchStatusEventAsync(ctx, u8("late"), u8("")), FRE_INVALID_ARGUMENT);
    // The one violation is the late dispatch just made, so finalizing itself broke no rule.
    EXPECT_EQ(airstandin::violations().size(), 1u);
    airstandin::reset();
}

// Several contexts of one extension, as the bridge makes them: the
// extension initialized once, each context with a runtime context and a
// table of its own, all of them finalized before the extension.
TEST(LoaderTest, ServesSeveralContextsOfOneExtension) {
    airstandin::reset();
    StdoutCapture capture;
    auto ext = std::make_unique<Extension>(aneloader::libraryPath("Rulebreaker"), kInit, kFinal);
    std::vector<FREContext> made;
    // Prints a line so that the moment of the callback shows in the capture: "made" stands before
    // the line of the context initializer, so the runtime context exists by then.
    const auto seen = [&](FREContext runtime) {
        made.push_back(runtime);
        std::printf("made\n");
        // Flushed at once, so the line keeps its place even if the library prints through a stdio
        // buffer of its own.
        std::fflush(stdout);
    };
    aneloader::Context* first = ext->openContext("one", seen);
    aneloader::Context* second = ext->openContext("two", seen);
    // ASSERT, not EXPECT, because both pointers are dereferenced from here on.
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(ext->extensionInitialized());
    EXPECT_THAT(made, ElementsAre(first->runtime(), second->runtime()));
    EXPECT_NE(first->runtime(), second->runtime());
    EXPECT_EQ(ext->context(), nullptr);  // initialize() was not called
    EXPECT_THAT(first->call("sum", {Int(2), Int(3)}), aneloader::IsInt(5));
    EXPECT_THAT(second->call("argumentCount", {Int(1)}), aneloader::IsInt(1));
    // find() answers an unknown name with null, while call() throws for it.
    EXPECT_EQ(second->find("absent"), nullptr);
    EXPECT_THROW(second->call("absent"), std::runtime_error);
    EXPECT_EQ(first->functionNames(), second->functionNames());

    ext->finalizeContext(*first);
    // The repeat must do nothing: the expected output has two context finalizer lines for two
    // contexts.
    ext->finalizeContext(*first);
    EXPECT_FALSE(first->live());
    EXPECT_TRUE(second->live());
    EXPECT_EQ(FREDispatchStatusEventAsync(first->runtime(), u8("late"), u8("")), FRE_INVALID_ARGUMENT);
    // Finalizes the second context on the way, since it is still live, and skips the first, which
    // is already done.
    ext->finalizeExtension();
    EXPECT_FALSE(second->live());
    EXPECT_EQ(capture.stop(),
              "made\ncontext initializer: data ours, type \"one\"\n"
              "made\ncontext initializer: data ours, type \"two\"\n"
              "context finalizer: dispatch 0\ncontext finalizer: dispatch 0\n"
              "extension finalizer: data ours\n");
    // runtime() still gives the old handle after finalizing, which lets the events be matched to
    // their contexts.
    EXPECT_THAT(airstandin::takeEvents(),
                ElementsAre(airstandin::StatusEvent{first->runtime(), "finalizing", ""},
                            airstandin::StatusEvent{second->runtime(), "finalizing", ""}));
    EXPECT_EQ(airstandin::violations().size(), 1u);  // the late dispatch
    // Comes after the last use of first and second, which were handed out by this extension.
    ext.reset();
    airstandin::reset();
}

TEST(LoaderTest, ReportsWhatCannotBeLoaded) {
    EXPECT_THROW(Extension(aneloader::libraryPath("NoSuchLibrary"), kInit, kFinal), std::runtime_error);
    // Written out instead of EXPECT_THROW because the message is checked too: it has to name the
    // missing export.
    try {
        Extension ext(aneloader::libraryPath("Rulebreaker"), "NoSuchInitializer", kFinal);
        ADD_FAILURE() << "loaded without its initializer";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("NoSuchInitializer"));
    }
    // A missing finalizer is reported on construction, not put off until the extension is
    // finalized.
    EXPECT_THROW(Extension(aneloader::libraryPath("Rulebreaker"), kInit, "NoSuchFinalizer"),
                 std::runtime_error);
}

TEST(LoaderTest, LibraryPathLiesBesideTheProgram) {
    const std::string dir = aneloader::programDir();
    const std::string path = aneloader::libraryPath("Mirelta");
    // Stops here if the path is too short, because substr() below throws when its start lies past
    // the end.
    ASSERT_GT(path.size(), dir.size() + 1);
    EXPECT_EQ(path.substr(0, dir.size()), dir);
#ifdef _WIN32
    EXPECT_EQ(path.substr(dir.size()), "\\Mirelta.dll");
#else
    EXPECT_EQ(path.substr(dir.size()), "/Mirelta.so");
#endif
}

TEST(StdoutCaptureTest, CapturesTheStreamAndTheDescriptorByteForByte) {
    // The zero byte is added as a char because a string built from a literal ends at the first
    // zero.
    const std::string expected = std::string("\nMirelta:-joinChannel\n\nA\xA3\xBA") + '\0' + "z\r\nfd\n";
    StdoutCapture capture;
    std::printf("\n%s-%s\n", "Mirelta:", "joinChannel");
    std::printf("\nA\xA3\xBA");
    // fwrite takes a count, so all four bytes go out, while printf would stop at the leading zero.
    // The "\r\n" also shows that no line ending is translated.
    std::fwrite("\0z\r\n", 1, 4, stdout);
    // Without this flush the direct write below could overtake text still waiting in the stdio
    // buffer.
    std::fflush(stdout);
    EXPECT_EQ(ANE_WRITE(1, "fd\n", 3), 3);
    EXPECT_EQ(capture.stop(), expected);
    // The text is handed over once; a second stop() gives an empty string.
    EXPECT_EQ(capture.stop(), "");
}

TEST(StdoutCaptureTest, LargeAndNestedOutput) {
    std::string line(999, 'x');
    line += '\n';
    StdoutCapture outer;
    // Left unflushed on purpose: it must still land in the outer capture, although the inner one
    // starts before the buffer is written out.
    std::printf("before ");
    std::string inner;
    {
        StdoutCapture capture;
        // 4000 lines of 1000 bytes make 4,000,000 bytes, so a capture that relied on a small fixed
        // buffer would stall or lose text here.
        for (int i = 0; i < 4000; ++i) std::fputs(line.c_str(), stdout);
        inner = capture.stop();
    }
    std::printf("after");
    EXPECT_EQ(outer.stop(), "before after");
    EXPECT_EQ(inner.size(), 4000u * 1000u);
    EXPECT_EQ(inner.substr(inner.size() - 1000), line);
}

TEST_F(RulebreakerTest, CapturesWhatTheExtensionPrints) {
    // The "%s" must come out as it is, which shows that the text is written as data and not used
    // as a format.
    EXPECT_EQ(output("print", {Str("\n%s\xA3\xBA\n")}), "\n%s\xA3\xBA\n");
}

}  // namespace
}  // namespace runtimetest
