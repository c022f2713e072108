// getVideoData as ActionScript calls it: always no object, the frame's bytes
// in the ByteArray when one is kept, the array untouched otherwise.
#include "events_fixture.h"

#include <tuple>
#include <utility>

namespace events {
namespace {

using aneloader::Bool;
using aneloader::Bytes;
using aneloader::Int;
using aneloader::Str;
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
        aneloader::StdoutCapture quiet;
        call("destroy");
    }
    Ref target = markedByteArray();
    Ref result = Bool(true);
    EXPECT_EQ(output("getVideoData", {target, Str("u7"), Int(0)}, &result), "\nMirelta:-RTC not init");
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
    I420Picture kept = flatPicture(2, 2, 60), forEmpty = flatPicture(2, 2, 160);
    remoteFrame("u7", 0, kept);
    remoteFrame("", 0, forEmpty);

    Ref target = markedByteArray();
    EXPECT_EQ(output("getVideoData", {target, Str("u7"), Str("one")}), "");
    EXPECT_TRUE(frames::isConversionOf(target->bytes, kept));

    target = markedByteArray();
    EXPECT_EQ(output("getVideoData", {target, Int(7), Int(0)}), "isFREResultOK = Could not convert UTF8.");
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
    for (const Case& c : {Case{"Object", aneloader::Value::newObject()}, Case{"int", Int(4)},
                          Case{"String", Str("bytes")}, Case{"null", aneloader::Null()}}) {
        SCOPED_TRACE(c.what);
        remoteFrame("u7", 0, first);
        remoteFrame("u7", 0, second);
        EXPECT_EQ(call("getVideoData", {c.target, Str("u7"), Int(0)}), nullptr);
        EXPECT_TRUE(frames::isConversionOf(fetch("u7", 0), second));
    }
}

// The optional size Object: the size and extra value of the frame
// delivered, so that a caller never has to guess which of several sizes the
// bytes have, nor which rotation they were sent with.
Ref sizeObject(int32_t width, int32_t height, int32_t extra = -3) {
    Ref object = aneloader::Value::newObject();
    object->properties.emplace_back("width", Int(width));
    object->properties.emplace_back("height", Int(height));
    object->properties.emplace_back("other", Str("kept"));
    object->properties.emplace_back("extra", Int(extra));
    return object;
}

void expectSize(const Ref& object, int32_t width, int32_t height, int32_t extra = -3) {
    ASSERT_EQ(object->properties.size(), 4u);
    for (auto [name, value] :
         {std::pair<const char*, int32_t>{"width", width}, {"height", height}, {"extra", extra}}) {
        SCOPED_TRACE(name);
        ASSERT_NE(object->property(name), nullptr);
        EXPECT_EQ(object->property(name)->kind, airstandin::Kind::Int);
        EXPECT_EQ(object->property(name)->intValue, value);
    }
    EXPECT_EQ(object->property("other")->text, "kept");
}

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
    expectSize(size, 640, 480, 0);

    EXPECT_EQ(output("getVideoData", {target, Str("u7"), Int(0), size}), "");
    EXPECT_TRUE(frames::isConversionOf(target->bytes, tall));
    expectSize(size, 480, 640, 0);

    // An Object that has neither property gets both.
    Ref bare = aneloader::Value::newObject();
    EXPECT_EQ(output("getVideoData", {target, Str("u7"), Int(2), bare}), "");
    EXPECT_TRUE(target->bytes.empty());
    ASSERT_NE(bare->property("width"), nullptr);
    ASSERT_NE(bare->property("height"), nullptr);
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
    for (const Case& c : {Case{"no frame", "nobody", 0, markedByteArray()},
                          Case{"kind outside 0..2", "u7", 3, markedByteArray()},
                          Case{"kind with nothing kept", "u7", 1, markedByteArray()},
                          Case{"target no ByteArray", "u7", 0, aneloader::Value::newObject()}}) {
        SCOPED_TRACE(c.what);
        Ref size = sizeObject(-1, -2);
        EXPECT_EQ(output("getVideoData", {c.target, Str(c.user), Int(c.kind), size}), "");
        expectSize(size, -1, -2);
    }

    aneloader::StdoutCapture quiet;
    call("destroy");
    quiet.stop();
    Ref size = sizeObject(-1, -2);
    EXPECT_EQ(output("getVideoData", {markedByteArray(), Str("u7"), Int(0), size}),
              "\nMirelta:-RTC not init");
    expectSize(size, -1, -2);
}

// A fourth argument that is neither an Object nor an Array changes nothing,
// and the fixture sees no broken runtime rule.
TEST_F(VideoDataTest, FourthArgumentThatIsNoObjectChangesNothing) {
    I420Picture picture = gradientPicture(6, 4);
    struct Case {
        const char* what;
        Ref fourth;
    };
    for (const Case& c : {Case{"null", aneloader::Null()}, Case{"int", Int(4)}, Case{"String", Str("size")},
                          Case{"Boolean", Bool(true)}, Case{"ByteArray", markedByteArray()}}) {
        SCOPED_TRACE(c.what);
        remoteFrame("u7", 0, picture);
        Ref target = markedByteArray();
        Ref result = Bool(true);
        EXPECT_EQ(output("getVideoData", {target, Str("u7"), Int(0), c.fourth}, &result), "");
        EXPECT_EQ(result, nullptr);
        EXPECT_TRUE(frames::isConversionOf(target->bytes, picture));
        if (c.fourth->kind == airstandin::Kind::ByteArray) {
            EXPECT_EQ(c.fourth->bytes, marker());
        }
        EXPECT_TRUE(c.fourth->properties.empty());
    }
}

// An Array is dynamic in ActionScript: it takes the properties as an Object
// does, its elements untouched. An object that cannot take a height keeps
// the width it had; one that takes a size but no extra value gets the size.
TEST_F(VideoDataTest, SizeIsToldBothOrNeither) {
    I420Picture picture = gradientPicture(6, 4);
    Ref array = aneloader::Value::newArray({Int(1)});
    Ref onlyWidth = aneloader::Value::newObject();
    onlyWidth->properties.emplace_back("width", Int(-1));
    onlyWidth->sealed = true;
    Ref noExtra = aneloader::Value::newObject();
    noExtra->properties.emplace_back("width", Int(-1));
    noExtra->properties.emplace_back("height", Int(-1));
    noExtra->sealed = true;
    for (const Ref& size : {array, onlyWidth, noExtra}) {
        remoteFrame("u7", 0, picture, 90);
        Ref target = markedByteArray();
        EXPECT_EQ(output("getVideoData", {target, Str("u7"), Int(0), size}), "");
        EXPECT_TRUE(frames::isConversionOf(target->bytes, picture));
    }
    ASSERT_EQ(array->elements.size(), 1u);
    ASSERT_EQ(array->properties.size(), 3u);
    EXPECT_EQ(array->property("width")->intValue, 6);
    EXPECT_EQ(array->property("height")->intValue, 4);
    EXPECT_EQ(array->property("extra")->intValue, 90);
    ASSERT_EQ(onlyWidth->properties.size(), 1u);
    EXPECT_EQ(onlyWidth->property("width")->intValue, -1);
    ASSERT_EQ(noExtra->properties.size(), 2u);
    EXPECT_EQ(noExtra->property("width")->intValue, 6);
    EXPECT_EQ(noExtra->property("height")->intValue, 4);
}

// The frame fetched can be older than the event being handled: the size
// Object says the extra value sent with the frame delivered.
TEST_F(VideoDataTest, SizeObjectTakesTheExtraValueOfTheFrameDelivered) {
    I420Picture flat = flatPicture(4, 2, 50), upright = flatPicture(2, 4, 150);
    for (bool bitmap : {false, true}) {
        SCOPED_TRACE(bitmap ? "BitmapData" : "ByteArray");
        remoteFrame("u7", 0, flat, 0);
        remoteFrame("u7", 0, flat, 0);
        remoteFrame("u7", 0, upright, 90);  // the first is dropped
        for (auto [width, height, extra] : {std::tuple<int32_t, int32_t, int32_t>{4, 2, 0}, {2, 4, 90}}) {
            Ref size = sizeObject(-1, -1);
            Ref target = bitmap ? aneloader::Value::newBitmapData(uint32_t(width), uint32_t(height), false, 0)
                                : markedByteArray();
            EXPECT_EQ(output("getVideoData", {target, Str("u7"), Int(0), size}), "");
            expectSize(size, width, height, extra);
        }
    }
}

// A ByteArray subclass whose "length" setter destroys the engine: nothing
// read before the setter may be used after it (the listener is gone).
TEST_F(VideoDataTest, ASetterThatDestroysTheEngineLeavesNothingUsed) {
    for (int32_t pixels : {640, 1920}) {
        SCOPED_TRACE(pixels);
        startEngine("me");
        I420Picture picture = gradientPicture(pixels, pixels * 9 / 16);
        remoteFrame("u7", 0, picture);
        Ref target = markedByteArray();
        bool destroyed = false;
        target->afterSet = [&](const std::string&) {
            aneloader::StdoutCapture quiet;
            destroyed = call("destroy") != nullptr;
        };
        Ref size = sizeObject(-1, -1);
        EXPECT_EQ(call("getVideoData", {target, Str("u7"), Int(0), size}), nullptr);
        EXPECT_TRUE(destroyed);
        expectSize(size, -1, -1);
        target->afterSet = nullptr;
    }
}

// The bitmap road: the frame converted into the bitmap's own storage, for
// every size the byte road is checked at, with padded rows and rows stored
// bottom-up: the image equals the ByteArray road's bytes (what setPixels
// of them gives), the padding untouched.
TEST_F(VideoDataTest, BitmapHoldsExactlyTheByteArrayRoadsPixels) {
    struct Size {
        int32_t width, height;
    };
    struct Storage {
        uint32_t padding;
        bool inverted;
    };
    constexpr uint32_t kPad = 0x5a5a5a5a;
    for (Size size : {Size{3840, 2160}, Size{1920, 1080}, Size{1281, 720}, Size{719, 1281}, Size{1280, 722},
                      Size{1278, 720}, Size{640, 480}, Size{63, 2}, Size{5, 4}, Size{3, 2}, Size{1, 2},
                      Size{2, 1}, Size{2, 3}, Size{1, 3}, Size{3, 5}}) {
        I420Picture picture = gradientPicture(size.width, size.height);
        remoteFrame("u1", 0, picture);
        const std::vector<uint8_t> bytes = fetch("u1", 0);
        for (Storage storage : {Storage{0, false}, Storage{0, true}, Storage{3, false}, Storage{16, true}}) {
            SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " padding " +
                         std::to_string(storage.padding) + (storage.inverted ? " bottom-up" : ""));
            remoteFrame("u1", 0, picture);
            Ref bitmap = aneloader::Value::newBitmapData(uint32_t(size.width), uint32_t(size.height), true,
                                                         kPad, storage.padding, storage.inverted);
            Ref info = aneloader::Value::newObject();
            EXPECT_EQ(output("getVideoData", {bitmap, Str("u1"), Int(0), info}), "");
            EXPECT_EQ(frames::firstMismatch(bitmap->bitmap.imageBytes(), bytes, 0), -1);
            const airstandin::Bitmap& b = bitmap->bitmap;
            size_t touched = 0;
            for (uint32_t row = 0; row < b.height; ++row) {
                for (uint32_t x = b.width; x < b.lineStride32; ++x)
                    touched += b.storage[row * b.lineStride32 + x] != kPad;
            }
            EXPECT_EQ(touched, 0u);
            ASSERT_NE(info->property("width"), nullptr);
            EXPECT_EQ(info->property("width")->intValue, size.width);
            EXPECT_EQ(fetch("u1", 0), marker());  // used up
        }
    }
}

// A bitmap of another size than the oldest frame: nothing drawn, the frame
// kept, and the size Object says the frame's size, so that a bitmap of that
// size takes it. An empty frame fits no bitmap and is used up.
TEST_F(VideoDataTest, BitmapOfAnotherSizeDrawsNothingAndKeepsTheFrame) {
    I420Picture picture = gradientPicture(4, 2);
    remoteFrame("u7", 0, picture, 270);
    for (auto [width, height] : {std::pair<uint32_t, uint32_t>{2, 4}, {4, 3}, {5, 2}}) {
        Ref other = aneloader::Value::newBitmapData(width, height, false, 0x123456);
        Ref size = sizeObject(-1, -1);
        EXPECT_EQ(output("getVideoData", {other, Str("u7"), Int(0), size}), "");
        expectSize(size, 4, 2, 270);
        for (uint32_t v : other->bitmap.storage) ASSERT_EQ(v, 0xff123456u);
    }
    Ref fitting = aneloader::Value::newBitmapData(4, 2, false, 0);
    EXPECT_EQ(output("getVideoData", {fitting, Str("u7"), Int(0)}), "");
    EXPECT_TRUE(frames::isConversionOf(fitting->bitmap.imageBytes(), picture));
    EXPECT_EQ(fetch("u7", 0), marker());

    I420Picture empty = flatPicture(0, 4, 0);
    remoteFrame("u7", 1, empty);
    Ref size = sizeObject(-1, -1);
    EXPECT_EQ(output("getVideoData", {fitting, Str("u7"), Int(1), size}), "");
    expectSize(size, 0, 4, 0);
    EXPECT_EQ(fetch("u7", 1), marker());
}

// Wrong input on the bitmap road loses no frame: a disposed bitmap, nothing
// kept, no engine.
TEST_F(VideoDataTest, BitmapThatCannotBeDrawnIntoLosesNoFrame) {
    I420Picture picture = gradientPicture(4, 2);
    remoteFrame("u7", 0, picture);
    Ref disposed = aneloader::Value::newBitmapData(4, 2, false, 0x10);
    disposed->bitmap.disposed = true;
    Ref size = sizeObject(-1, -1);
    EXPECT_EQ(output("getVideoData", {disposed, Str("u7"), Int(0), size}), "");
    expectSize(size, -1, -1);
    for (const char* user : {"nobody", "U7"}) {
        Ref bitmap = aneloader::Value::newBitmapData(4, 2, false, 0x10);
        EXPECT_EQ(output("getVideoData", {bitmap, Str(user), Int(0), size}), "");
        expectSize(size, -1, -1);
        for (uint32_t v : bitmap->bitmap.storage) ASSERT_EQ(v, 0xff000010u);
    }
    EXPECT_TRUE(frames::isConversionOf(fetch("u7", 0), picture));

    remoteFrame("u7", 0, picture);
    {
        aneloader::StdoutCapture quiet;
        call("destroy");
    }
    Ref bitmap = aneloader::Value::newBitmapData(4, 2, false, 0x10);
    EXPECT_EQ(output("getVideoData", {bitmap, Str("u7"), Int(0), size}), "\nMirelta:-RTC not init");
    expectSize(size, -1, -1);
    for (uint32_t v : bitmap->bitmap.storage) ASSERT_EQ(v, 0xff000010u);
}

}  // namespace
}  // namespace events
