// The rules broken by an extension loaded through the host, as the
// extensions under test would break them.
#include "runtime_test.h"

#include <map>

namespace runtimetest {
namespace {

using airstandin::StatusEvent;
using aneloader::Bytes;
using aneloader::Int;
using aneloader::Str;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(RulebreakerTest, HandleKeptIntoTheNextCallIsInvalid) {
    expectViolations_ = true;
    // Stores two handles in globals of the extension, the argument and a String made during the
    // call, and both outlive the call they belong to.
    call("keep", {Int(41)});
    // The third code concerns the stored value: the Array is made in the current call and valid,
    // but the element put into it is the stale handle.
    EXPECT_THAT(codesOf(call("useKept")),
                ElementsAre(FRE_INVALID_OBJECT, FRE_INVALID_OBJECT, FRE_INVALID_OBJECT));
    auto broken = takeViolations();
    // ASSERT because the indexing below needs all three entries.
    ASSERT_EQ(broken.size(), 3u);
    EXPECT_THAT(broken[0],
                HasSubstr("FREGetObjectAsInt32: FREObject used after the call that made it returned"));
    EXPECT_THAT(broken[1], HasSubstr("FREGetObjectAsUTF8: FREObject used after"));
    EXPECT_THAT(broken[2], HasSubstr("FRESetArrayElementAt: FREObject used after"));
}

TEST_F(RulebreakerTest, ReturningAHandleThatIsNotValidGivesNoObject) {
    expectViolations_ = true;
    call("keep", {Int(41)});
    EXPECT_THAT(call("returnKept"), aneloader::IsNoObject());
    // Reading the violations also clears them, so the same check after the second call sees that
    // call's violation alone.
    EXPECT_THAT(takeViolations(), OneViolation("native function", "returned an FREObject that is not valid"));
    EXPECT_THAT(call("returnForged"), aneloader::IsNoObject());
    EXPECT_THAT(takeViolations(), OneViolation("native function", "returned an FREObject that is not valid"));
}

TEST_F(RulebreakerTest, ForgedHandlesAreInvalidAndDoNotCrash) {
    expectViolations_ = true;
    // One handle is a small number, the other the address of a local variable. The second points
    // at readable memory, so a handle has to be checked against those given out, not by looking at
    // what it points to.
    EXPECT_THAT(codesOf(call("useForged")), ElementsAre(FRE_INVALID_OBJECT, FRE_INVALID_OBJECT));
    auto broken = takeViolations();
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[0], "FREGetObjectAsInt32: FREObject that the runtime never gave out");
}

TEST_F(RulebreakerTest, NothingButTheReleaseWhileAByteArrayIsHeld) {
    expectViolations_ = true;
    Ref bytes = Bytes({0, 0, 0, 0});
    Ref other = Bytes({9});
    // The 8 serves twice: as the int to read and as the new "length" to set. Had the resize been
    // let through, the byte array would no longer have the four elements checked below.
    const auto codes = codesOf(call("callWhileHeld", {bytes, Int(8), other}));
    EXPECT_THAT(codes, ElementsAre(FRE_OK,               // acquire
                                   FRE_ILLEGAL_STATE,    // read an int
                                   FRE_ILLEGAL_STATE,    // make an int
                                   FRE_ILLEGAL_STATE,    // set "length"
                                   FRE_ILLEGAL_STATE,    // acquire again
                                   FRE_ILLEGAL_STATE,    // release another one
                                   FRE_OK,               // dispatch
                                   FRE_OK,               // release
                                   FRE_OK));             // a call after the release
    EXPECT_THAT(bytes->bytes, ElementsAre(1, 2, 3, 0));  // the copy went through, the resize did not
    EXPECT_EQ(other->bytes, std::vector<uint8_t>{9});
    auto broken = takeViolations();
    // Five refusals give five violations, in the order of the calls; the dispatch is allowed while
    // the array is held and adds none.
    ASSERT_EQ(broken.size(), 5u);
    EXPECT_EQ(broken[0], "FREGetObjectAsInt32: called while a ByteArray is acquired");
    EXPECT_EQ(broken[4], "FREReleaseByteArray: another ByteArray than the one acquired");
    EXPECT_THAT(takeEvents(), ElementsAre(StatusEvent{ext().context(), "held", "same thread"}));
}

TEST_F(RulebreakerTest, AcquisitionHeldPastReturnIsCountedAndTheResultStillArrives) {
    expectViolations_ = true;
    // The function makes its 7 before it acquires the bytes, since making an object while they are
    // held would be refused.
    EXPECT_THAT(call("holdPastReturn", {Bytes({1})}), aneloader::IsInt(7));
    // The violation is noticed when the call returns, yet it is reported under the name of the
    // acquiring call.
    EXPECT_THAT(takeViolations(),
                OneViolation("FREAcquireByteArray", "still acquired when the native-function call returned"));
    // argumentCount has to make an int for its result, which would fail if the acquisition were
    // still in force.
    EXPECT_THAT(call("argumentCount", {Int(1), Int(2)}), aneloader::IsInt(2));  // released by the runtime
}

// Each bitmap rule broken from inside an extension: counted, the call goes
// on, and what was written and invalidated reaches the bitmap.
TEST_F(RulebreakerTest, EveryBitmapRuleBrokenIsCountedAndTheCallGoesOn) {
    expectViolations_ = true;
    // Three pixels wide and two rows high, with one unused pixel after the first stored row, so
    // code that ignores the line stride would write to the wrong place.
    Ref bitmap = airstandin::Value::newBitmapData(3, 2, false, 0, 1, true);
    Ref result = call("bitmapRules", {bitmap, Bytes({1, 2, 3, 4})});
    // In order: the ByteArray taken for a bitmap, the release without an acquisition, the
    // acquisition, the int made while held, the rectangle of 3 rows on a bitmap of 2, the full
    // rectangle, the release.
    EXPECT_THAT(codesOf(result), ElementsAre(FRE_TYPE_MISMATCH, FRE_ILLEGAL_STATE, FRE_OK, FRE_ILLEGAL_STATE,
                                             FRE_INVALID_ARGUMENT, FRE_OK, FRE_OK));
    // Four entries against seven codes: the type mismatch is returned but not counted, and the
    // last entry comes from the second acquisition, which has no code in the result because it
    // follows the making of the Array.
    EXPECT_THAT(
        takeViolations(),
        ElementsAre(
            "FREReleaseBitmapData: BitmapData that is not acquired",
            "FRENewObjectFromInt32: called while a BitmapData is acquired",
            "FREInvalidateBitmapDataRect: rectangle outside the BitmapData",
            "FREAcquireBitmapData2: BitmapData still acquired when the native-function call returned"));
    for (uint32_t y = 0; y < 2; ++y) {
        for (uint32_t x = 0; x < 3; ++x) EXPECT_EQ(bitmap->bitmap.pixel(x, y), 0xff00ff00u);
    }
    // Index 3 follows pixels 0 to 2 of the first stored row. The extension writes x below the
    // width, so this value must survive.
    EXPECT_EQ(bitmap->bitmap.storage[3], 0xff000000u);  // the padding
}

TEST_F(RulebreakerTest, ReleasingWhatIsNotHeldIsAnIllegalState) {
    expectViolations_ = true;
    // Here nothing is acquired at all, unlike in callWhileHeld, where another array is held at the
    // time of the release.
    EXPECT_THAT(codesOf(call("releaseUnheld", {Bytes({1})})), ElementsAre(FRE_ILLEGAL_STATE));
    EXPECT_THAT(takeViolations(), OneViolation("FREReleaseByteArray", "not acquired"));
}

TEST_F(RulebreakerTest, OwnThreadMayOnlyDispatch) {
    expectViolations_ = true;
    // The native call is still running, waiting in join(), while the worker makes its calls, so it
    // is the thread that gets them refused and not the lack of a call.
    EXPECT_THAT(codesOf(call("callFromThread", {Int(3)})),
                ElementsAre(FRE_WRONG_THREAD, FRE_WRONG_THREAD, FRE_OK));
    auto broken = takeViolations();
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_THAT(broken[0], HasSubstr("FRENewObjectFromInt32: called on a thread with no running"));
    EXPECT_THAT(broken[1], HasSubstr("FREGetObjectAsInt32: called on a thread with no running"));
    EXPECT_THAT(takeEvents(), ElementsAre(StatusEvent{ext().context(), "fromThread", "ok"}));
}

TEST_F(RulebreakerTest, DispatchFromAnotherThreadWhileAByteArrayIsHeld) {
    // The test announces no violations because none may occur: holding a ByteArray does not block
    // a dispatch, from whichever thread it comes.
    EXPECT_THAT(codesOf(call("dispatchWhileHeld", {Bytes({1})})), ElementsAre(FRE_OK, FRE_OK, FRE_OK));
    EXPECT_THAT(takeEvents(), ElementsAre(StatusEvent{ext().context(), "engine", "while held"}));
}

// Many engine threads at once: every event arrives, each thread's in the
// order it raised them.
TEST_F(RulebreakerTest, DispatchFromManyThreadsAtOnce) {
    const int threads = 8, each = 400;
    // The result is the number of refused dispatches, summed over the threads after all have been
    // joined.
    EXPECT_THAT(call("dispatchFromThreads", {Int(threads), Int(each)}), aneloader::IsInt(0));
    const auto events = takeEvents();
    ASSERT_EQ(events.size(), static_cast<size_t>(threads * each));
    // The next number expected from each thread, starting at 0 because operator[] creates missing
    // entries with that value.
    std::map<std::string, int> next;
    for (const auto& e : events) {
        ASSERT_EQ(e.code, "tick");
        ASSERT_EQ(e.context, ext().context());
        const auto colon = e.level.find(':');
        // Must stop the test: with npos, colon + 1 wraps to 0 and the whole text would be parsed
        // as the number.
        ASSERT_NE(colon, std::string::npos) << e.level;
        // For "3:17" the entry "3" must be at 17 and then moves to 18. Events of different threads
        // may interleave freely, but a lost, doubled or swapped one within a thread breaks the
        // count.
        EXPECT_EQ(std::stoi(e.level.substr(colon + 1)), next[e.level.substr(0, colon)]++) << e.level;
    }
    EXPECT_EQ(next.size(), static_cast<size_t>(threads));
}

TEST_F(RulebreakerTest, ForgottenTerminatorLosesTheLastCharacter) {
    expectViolations_ = true;
    // The function adds a zero byte, so "123" becomes 4 bytes, and a length of 4 counts the
    // terminator as the runtime expects.
    EXPECT_THAT(call("newString", {Str("123"), Int(4)}), aneloader::IsString("123"));
    EXPECT_THAT(takeViolations(), ::testing::IsEmpty());
    // With 3 the last byte counted is the "3", which is dropped in place of the terminator,
    // leaving "12".
    EXPECT_THAT(call("newString", {Str("123"), Int(3)}), aneloader::IsString("12"));
    EXPECT_THAT(takeViolations(),
                OneViolation("FRENewObjectFromUTF8", "length 3 does not count the terminating zero byte"));
}

}  // namespace
}  // namespace runtimetest
