// getVideoData as ActionScript calls it: always no object, the frame's bytes
// in the ByteArray when one is kept, the array untouched otherwise.
#include "events_fixture.h"

namespace events {
namespace {

using anehost::Bool;
using anehost::Bytes;
using anehost::Int;
using anehost::Str;
using frames::flatPicture;
using frames::gradientPicture;
using frames::I420Picture;

// Stores frames through the fixture, calls getVideoData with varied arguments and checks the
// answer, the printed text and the bytes left in the target. Frames are kept by user and kind, and
// each successful call takes the oldest one, so several tests store two frames and tell from the
// picture which was delivered. Targets usually start out with the marker bytes, which makes an
// untouched array distinguishable from an emptied one. sizeObject() and expectSize() do the same
// for the optional fourth argument, with starting values that no frame could have.
class VideoDataTest : public EventsTest {};

TEST_F(VideoDataTest, BeforeAnEngineItComplainsAndAnswersNoObject) {
    {
        // The fixture begins with a running engine, so it is destroyed first, and what that prints
        // is kept out of the text compared below.
        anehost::StdoutCapture quiet;
        call("destroy");
    }
    Ref target = markedByteArray();
    // Starts as a non-null object, so the later comparison with nullptr proves that the call's
    // answer was stored.
    Ref result = Bool(true);
    EXPECT_EQ(output("getVideoData", {target, Str("u7"), Int(0)}, &result),
              "\nMirelta:-RTC not init");
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(target->bytes, marker());

    // The guard comes before the arguments: a user id that would not
    // convert prints nothing of its own.
    EXPECT_EQ(output("getVideoData", {target, Int(7), Int(0)}), "\nMirelta:-RTC not init");
}

TEST_F(VideoDataTest, DeliversWithoutAnyLineEvenWithDiagnosticsOn) {
    // Starts the engine again with diagnostics on, before the frame is delivered.
    startEngine("me", /*debug=*/true);
    I420Picture picture = flatPicture(4, 2, 77);
    remoteFrame("u7", 0, picture);
    Ref target = markedByteArray();
    Ref result = Bool(true);
    EXPECT_EQ(output("getVideoData", {target, Str("u7"), Int(0)}, &result), "");
    EXPECT_EQ(result, nullptr);
    EXPECT_TRUE(frames::isConversionOf(target->bytes, picture));
}

TEST_F(VideoDataTest, NothingKeptLeavesTheArrayUntouched) {
    I420Picture picture = flatPicture(2, 2, 77);
    remoteFrame("u7", 0, picture);
    struct Case {
        const char* user;
        int32_t kind;
    };
    // Covers an unknown user, a valid kind with nothing kept, kinds above and below the range, and
    // a user id that differs only in case.
    for (Case c : {Case{"nobody", 0}, Case{"u7", 1}, Case{"u7", 3}, Case{"u7", -1}, Case{"U7", 0}}) {
        SCOPED_TRACE(std::string(c.user) + " " + std::to_string(c.kind));
        Ref target = markedByteArray();
        EXPECT_EQ(output("getVideoData", {target, Str(c.user), Int(c.kind)}), "");
        EXPECT_EQ(target->bytes, marker());
    }
    // Looking did not take or disturb the kept frame.
    EXPECT_TRUE(frames::isConversionOf(fetch("u7", 0), picture));
}

TEST_F(VideoDataTest, OverwritesALongerArrayWithTheFrameAlone) {
    I420Picture picture = flatPicture(2, 2, 30);
    remoteFrame("u7", 0, picture);
    // A 2 by 2 frame takes 2 * 2 * 4 = 16 bytes, so the array has to shrink; otherwise 984 of the
    // old bytes would trail the picture.
    Ref target = Bytes(std::vector<uint8_t>(1000, 0x55));
    fetchInto(target, "u7", 0);
    EXPECT_TRUE(frames::isConversionOf(target->bytes, picture));
}

TEST_F(VideoDataTest, EmptyFrameSetsTheLengthToZero) {
    I420Picture picture = flatPicture(0, 4, 0);
    remoteFrame("u7", 2, picture);
    Ref target = markedByteArray();
    fetchInto(target, "u7", 2);
    // A kept frame without pixels still counts as delivered: the marker bytes must go, whereas
    // with no frame at all they would stay.
    EXPECT_TRUE(target->bytes.empty());
}

// Arguments that do not convert: a kind counts as 0 silently; a user id
// prints the reader's line and reads as the empty text.
TEST_F(VideoDataTest, ArgumentsThatDoNotConvert) {
    // The two shades differ so that the delivered picture shows which user id was looked up.
    I420Picture kept = flatPicture(2, 2, 60), forEmpty = flatPicture(2, 2, 160);
    remoteFrame("u7", 0, kept);
    remoteFrame("", 0, forEmpty);

    Ref target = markedByteArray();
    // "one" reads as kind 0, under which the frame of u7 is kept.
    EXPECT_EQ(output("getVideoData", {target, Str("u7"), Str("one")}), "");
    EXPECT_TRUE(frames::isConversionOf(target->bytes, kept));

    // A new array, so that the bytes of the previous call cannot pass for the result of this one.
    target = markedByteArray();
    // The number 7 is not turned into the text "7"; the lookup uses the empty id and finds the
    // frame stored under it.
    EXPECT_EQ(output("getVideoData", {target, Int(7), Int(0)}),
              "isFREResultOK = Could not convert UTF8.");
    EXPECT_TRUE(frames::isConversionOf(target->bytes, forEmpty));
}

TEST_F(VideoDataTest, MissingArgumentsReadAsThoseThatDoNotConvert) {
    I420Picture kept = flatPicture(2, 2, 60), forEmpty = flatPicture(2, 2, 160);
    remoteFrame("u7", 0, kept);
    remoteFrame("", 0, forEmpty);

    Ref target = markedByteArray();
    // A missing kind reads as 0, without a line.
    EXPECT_EQ(output("getVideoData", {target, Str("u7")}), "");
    EXPECT_TRUE(frames::isConversionOf(target->bytes, kept));

    target = markedByteArray();
    // With the target alone, the user id is missing too, which prints the reader's line and
    // selects the empty id.
    EXPECT_EQ(output("getVideoData", {target}), "isFREResultOK = Could not convert UTF8.");
    EXPECT_TRUE(frames::isConversionOf(target->bytes, forEmpty));

    // Both frames have been taken by now. Even without a target the only trace is the user id's
    // line.
    EXPECT_EQ(output("getVideoData", {}), "isFREResultOK = Could not convert UTF8.");
}

// When the target cannot take the frame, nothing is copied and the frame is
// gone all the same: the next call delivers the next one.
TEST_F(VideoDataTest, TargetThatIsNoByteArrayUsesUpTheFrame) {
    I420Picture first = flatPicture(2, 2, 40), second = flatPicture(2, 2, 140);
    struct Case {
        const char* what;
        Ref target;
    };
    // None of these can receive bytes, and null stands for a target that is no object at all.
    for (const Case& c : {Case{"Object", anehost::Value::newObject()}, Case{"int", Int(4)},
                          Case{"String", Str("bytes")}, Case{"null", anehost::Null()}}) {
        SCOPED_TRACE(c.what);
        // Two frames go in each round: the failed call uses up the first and fetch() takes the
        // second, so the next round starts with nothing left over. Had the failed call kept its
        // frame, fetch() would return the first.
        remoteFrame("u7", 0, first);
        remoteFrame("u7", 0, second);
        EXPECT_EQ(call("getVideoData", {c.target, Str("u7"), Int(0)}), nullptr);
        EXPECT_TRUE(frames::isConversionOf(fetch("u7", 0), second));
    }
}

// The optional size Object: the size of the frame delivered, so that a
// caller never has to guess which of several sizes the bytes have.
Ref sizeObject(int32_t width, int32_t height) {
    Ref object = anehost::Value::newObject();
    object->properties.emplace_back("width", Int(width));
    object->properties.emplace_back("height", Int(height));
    // A bystander property that shows whether the call changes anything besides width and height.
    object->properties.emplace_back("other", Str("kept"));
    return object;
}

// An ASSERT that fails here leaves only this helper, not the calling test, which goes on with its
// remaining checks.
void expectSize(const Ref& object, int32_t width, int32_t height) {
    // Exactly three properties means that existing ones were overwritten in place, not added a
    // second time.
    ASSERT_EQ(object->properties.size(), 3u);
    ASSERT_NE(object->property("width"), nullptr);
    ASSERT_NE(object->property("height"), nullptr);
    // The kind is checked as well as the value, so a size stored as another numeric type fails.
    EXPECT_EQ(object->property("width")->kind, airsim::Kind::Int);
    EXPECT_EQ(object->property("width")->intValue, width);
    EXPECT_EQ(object->property("height")->kind, airsim::Kind::Int);
    EXPECT_EQ(object->property("height")->intValue, height);
    EXPECT_EQ(object->property("other")->text, "kept");
}

// Both large pictures convert to 640 * 480 * 4 = 1228800 bytes, so the array's length cannot tell
// them apart and the size object has to.
TEST_F(VideoDataTest, SizeObjectTakesTheSizeOfEachFrameDelivered) {
    // Stored before anything is fetched: the older frame comes first.
    I420Picture wide = gradientPicture(640, 480), tall = gradientPicture(480, 640);
    I420Picture empty = flatPicture(0, 4, 0);
    remoteFrame("u7", 0, wide);
    remoteFrame("u7", 0, tall);
    remoteFrame("u7", 2, empty);

    Ref size = sizeObject(-1, -1);
    Ref target = markedByteArray();
    EXPECT_EQ(output("getVideoData", {target, Str("u7"), Int(0), size}), "");
    EXPECT_TRUE(frames::isConversionOf(target->bytes, wide));
    expectSize(size, 640, 480);

    // The same size object is used again, still holding 640 and 480, so the call has to replace
    // both values.
    EXPECT_EQ(output("getVideoData", {target, Str("u7"), Int(0), size}), "");
    EXPECT_TRUE(frames::isConversionOf(target->bytes, tall));
    expectSize(size, 480, 640);

    // An Object that has neither property gets both.
    Ref bare = anehost::Value::newObject();
    EXPECT_EQ(output("getVideoData", {target, Str("u7"), Int(2), bare}), "");
    EXPECT_TRUE(target->bytes.empty());
    ASSERT_NE(bare->property("width"), nullptr);
    ASSERT_NE(bare->property("height"), nullptr);
    // A width of 0 is written like any other, so a delivered empty frame can be told from no
    // delivery.
    EXPECT_EQ(bare->property("width")->intValue, 0);
    EXPECT_EQ(bare->property("height")->intValue, 4);
}

TEST_F(VideoDataTest, SizeObjectUntouchedWhenNothingIsDelivered) {
    I420Picture picture = flatPicture(4, 2, 50);
    struct Case {
        const char* what;
        const char* user;
        int32_t kind;
        Ref target;
    };
    remoteFrame("u7", 0, picture);
    // The row with the wrong target comes last because it uses up the stored frame, which the rows
    // before it must leave alone.
    for (const Case& c : {Case{"no frame", "nobody", 0, markedByteArray()},
                          Case{"kind outside 0..2", "u7", 3, markedByteArray()},
                          Case{"kind with nothing kept", "u7", 1, markedByteArray()},
                          Case{"target no ByteArray", "u7", 0, anehost::Value::newObject()}}) {
        SCOPED_TRACE(c.what);
        // Two different negative values, so that a swap of the properties would be noticed as well
        // as a write.
        Ref size = sizeObject(-1, -2);
        EXPECT_EQ(output("getVideoData", {c.target, Str(c.user), Int(c.kind), size}), "");
        expectSize(size, -1, -2);
    }

    anehost::StdoutCapture quiet;
    call("destroy");
    // Ends this capture before output() collects the text of the next call.
    quiet.stop();
    Ref size = sizeObject(-1, -2);
    // Without an engine the call ends at its guard, so a valid size object stays as it was too.
    EXPECT_EQ(output("getVideoData", {markedByteArray(), Str("u7"), Int(0), size}),
              "\nMirelta:-RTC not init");
    expectSize(size, -1, -2);
}

// A fourth argument that is no Object changes nothing, and the fixture sees
// no broken runtime rule.
TEST_F(VideoDataTest, FourthArgumentThatIsNoObjectChangesNothing) {
    I420Picture picture = gradientPicture(6, 4);
    struct Case {
        const char* what;
        Ref fourth;
    };
    for (const Case& c : {Case{"null", anehost::Null()}, Case{"int", Int(4)},
                          Case{"String", Str("size")}, Case{"Boolean", Bool(true)},
                          Case{"ByteArray", markedByteArray()},
                          Case{"Array", anehost::Value::newArray({Int(1)})}}) {
        SCOPED_TRACE(c.what);
        // Stored anew in each round, because every call below takes one frame.
        remoteFrame("u7", 0, picture);
        Ref target = markedByteArray();
        Ref result = Bool(true);
        EXPECT_EQ(output("getVideoData", {target, Str("u7"), Int(0), c.fourth}, &result), "");
        EXPECT_EQ(result, nullptr);
        EXPECT_TRUE(frames::isConversionOf(target->bytes, picture));
        // A ByteArray in fourth place must not be taken for a second target.
        if (c.fourth->kind == airsim::Kind::ByteArray) {
            EXPECT_EQ(c.fourth->bytes, marker());
        }
        if (c.fourth->kind == airsim::Kind::Array) {
            EXPECT_EQ(c.fourth->elements.size(), 1u);
        }
        // A width or height set on any of these values would show up here.
        EXPECT_TRUE(c.fourth->properties.empty());
    }
}

}  // namespace
}  // namespace events
