// Frames from the engine as ActionScript sees them: the "video" event, the
// converted pixels, two frames kept per user and kind, and what is dropped.
#include "events_fixture.h"

#include <libyuv/convert_argb.h>

#include <climits>

namespace events {
namespace {

using frames::flatPicture;
using frames::gradientPicture;
using frames::I420Picture;
using ::testing::IsEmpty;

// The tests share the fixture's helpers: remoteFrame and localFrame pass a picture in as the
// engine would, and fetch takes the older kept frame of a user and kind out of the store as ARGB
// bytes, or gives marker() when there is none. raised hands over the events since its last call,
// so each turn of a loop sees just its own.
class FrameStoreTest : public EventsTest {};

// The event's fields are the user, the width, the height, a 0, remoteFrame's last argument (here
// 90) and the kind. ARGB takes 4 bytes a pixel, so the fetch gives 640 x 480 x 4 = 1,228,800
// bytes.
TEST_F(FrameStoreTest, AnnouncesTheFrameAfterStoringIt) {
    I420Picture picture = gradientPicture(640, 480);
    remoteFrame("u7", 0, picture, 90);
    EXPECT_EQ(raised(), (std::vector<Raised>{{"video", "u7||640||480||0||90||0"}}));
    EXPECT_EQ(fetch("u7", 0).size(), 640u * 480u * 4u);
}

TEST_F(FrameStoreTest, PrintsNothing) {
    I420Picture picture = gradientPicture(4, 4);
    AliRtcVideoDataSample sample = picture.sample();
    // Both callbacks are called directly so that one capture covers the remote and the local path;
    // a single character from either fails the comparison.
    EXPECT_EQ(deliverAndCapture([&](AliRtcEventListener& l) {
                  l.onRemoteVideoSample(AliRtc::String("u7"), AliRtcVideoSource(1), &sample);
                  l.onCaptureVideoSample(AliRtcVideoSource(2), &sample);
              }),
              "");
}

// firstMismatch gives -1 when no byte is further off than its last argument. Here a byte may be 2
// off the reference; the next test allows no difference.
TEST_F(FrameStoreTest, PixelsMatchTheBt601Reference) {
    struct Size {
        int32_t width, height;
    };
    // Odd widths with even heights keep their chroma rows inside the picture.
    for (Size size : {Size{64, 48}, Size{18, 6}, Size{5, 4}, Size{3, 2}, Size{1, 2}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        I420Picture picture = gradientPicture(size.width, size.height);
        remoteFrame("u1", 0, picture);
        const std::vector<uint8_t> argb = fetch("u1", 0);
        EXPECT_EQ(frames::firstMismatch(argb, frames::referenceArgb(picture), 2), -1);
    }
}

// Byte for byte what libyuv's I420ToARGB gives on the engine's layout, for
// the sizes that are kept (odd widths, the odd heights that stay inside the
// picture, sizes 0), even when the engine reuses its buffer right after the
// callback.
TEST_F(FrameStoreTest, DeliversExactlyWhatI420ToArgbGivesForTheSameInput) {
    struct Size {
        int32_t width, height;
    };
    // From 1280 x 720 on in stripes, which must not show.
    for (Size size : {Size{3840, 2160}, Size{1920, 1080}, Size{1281, 720}, Size{719, 1281}, Size{1280, 722},
                      Size{1278, 720}, Size{640, 480}, Size{63, 2}, Size{5, 4}, Size{3, 2}, Size{1, 2},
                      Size{2, 1}, Size{2, 3}, Size{1, 3}, Size{3, 5}, Size{0, 0}, Size{0, 6}, Size{6, 0}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        I420Picture picture = gradientPicture(size.width, size.height);
        // Filled before the frame is delivered, from picture bytes that are overwritten further
        // down. The size is worked out in size_t, at most 3840 x 2160 x 4 = 33,177,600 bytes; with
        // a side of 0 it is empty and the conversion has nothing to write.
        std::vector<uint8_t> expected(size_t(size.width) * size_t(size.height) * 4);
        const uint8_t* data = picture.bytes.data();
        const int stride = int(picture.chromaStride());
        libyuv::I420ToARGB(data, size.width, data + picture.uOffset(), stride, data + picture.vOffset(),
                           stride, expected.data(), size.width * 4, size.width, size.height);

        remoteFrame("u1", 0, picture);
        // This must stand between the callback and the fetch: a store that had kept only the
        // engine's pointer would now convert zeros and miss the expected bytes.
        std::fill(picture.bytes.begin(), picture.bytes.end(), uint8_t(0));
        EXPECT_EQ(frames::firstMismatch(fetch("u1", 0), expected, 0), -1);
    }
}

// Three frames go into a queue of two, so luma 40 is pushed out by luma 200. The fetches then give
// 120 and 200, and the third finds the queue empty, which also shows that a fetch removes what it
// delivers.
TEST_F(FrameStoreTest, KeepsTheNewestTwoAndDeliversTheOlderFirst) {
    std::vector<I420Picture> pictures;
    for (uint8_t luma : {uint8_t{40}, uint8_t{120}, uint8_t{200}})
        pictures.push_back(flatPicture(4, 2, luma));
    for (I420Picture& p : pictures) remoteFrame("u7", 1, p);

    EXPECT_TRUE(frames::isConversionOf(fetch("u7", 1), pictures[1]));
    EXPECT_TRUE(frames::isConversionOf(fetch("u7", 1), pictures[2]));
    EXPECT_EQ(fetch("u7", 1), marker());
}

// The pictures differ in luma so that a mix-up shows in the pixels. The two empty fetches ask for
// keys that exist only in part: "a" has kinds 0 and 2 while kind 1 belongs to "me", and "me" has
// no kind 0 although "a" and "b" do.
TEST_F(FrameStoreTest, KindsAndUsersAreKeptApart) {
    I420Picture dark = flatPicture(2, 2, 20), mid = flatPicture(2, 2, 120), light = flatPicture(2, 2, 220);
    remoteFrame("a", 0, dark);
    remoteFrame("a", 2, mid);
    remoteFrame("b", 0, light);
    localFrame(1, mid);

    EXPECT_EQ(fetch("a", 1), marker());
    EXPECT_TRUE(frames::isConversionOf(fetch("b", 0), light));
    EXPECT_TRUE(frames::isConversionOf(fetch("a", 2), mid));
    EXPECT_TRUE(frames::isConversionOf(fetch("a", 0), dark));
    EXPECT_TRUE(frames::isConversionOf(fetch("me", 1), mid));
    EXPECT_EQ(fetch("me", 0), marker());
}

// A lookup that ignored case would find "e" under "E", and one that ignored accents would put both
// frames into one queue. The escapes are the two UTF-8 bytes of the letter.
TEST_F(FrameStoreTest, UserKeysCompareAsBytes) {
    I420Picture dark = flatPicture(2, 2, 20), light = flatPicture(2, 2, 220);
    remoteFrame("\xc3\xa9", 0, dark);  // é
    remoteFrame("e", 0, light);
    EXPECT_EQ(fetch("E", 0), marker());
    EXPECT_TRUE(frames::isConversionOf(fetch("\xc3\xa9", 0), dark));
    EXPECT_TRUE(frames::isConversionOf(fetch("e", 0), light));
}

// localFrame takes no user; the store files the picture under the id the engine was started with,
// "me". The -7 must come through in the event unchanged, sign included.
TEST_F(FrameStoreTest, LocalFramesAreAnnouncedAndFetchedUnderTheLocalUser) {
    I420Picture picture = gradientPicture(8, 4);
    localFrame(0, picture, -7);
    EXPECT_EQ(raised(), (std::vector<Raised>{{"video", "me||8||4||0||-7||0"}}));
    EXPECT_TRUE(frames::isConversionOf(fetch("me", 0), picture));
}

TEST_F(FrameStoreTest, KindOutsideTheThreeIsAnnouncedButNeverDelivered) {
    I420Picture picture = flatPicture(4, 2, 100);
    remoteFrame("u7", 5, picture, 3);
    remoteFrame("u7", -1, picture, 3);
    EXPECT_EQ(raised(),
              (std::vector<Raised>{{"video", "u7||4||2||0||3||5"}, {"video", "u7||4||2||0||3||-1"}}));
    // All three valid kinds are fetched too, to show that the odd ones were not folded into range:
    // 5 modulo 3 would land in kind 2, and clamping would put -1 into kind 0 and 5 into kind 2.
    for (int32_t kind : {5, -1, 0, 1, 2}) EXPECT_EQ(fetch("u7", kind), marker()) << kind;
}

// Going offline empties every kind of that user and touches nobody else, hence the frame of "u8".
// The user is not barred afterwards: the next frame starts a new queue, and the fetch gives the
// later picture, not the first.
TEST_F(FrameStoreTest, OfflineUserLosesItsFramesUntilNewOnesArrive) {
    I420Picture first = flatPicture(2, 2, 50), later = flatPicture(2, 2, 150);
    remoteFrame("u7", 0, first);
    remoteFrame("u7", 2, first);
    remoteFrame("u8", 0, first);
    deliverQuietly([](AliRtcEventListener& l) { l.onRemoteUserOffLineNotify(AliRtc::String("u7")); });

    EXPECT_EQ(fetch("u7", 0), marker());
    EXPECT_EQ(fetch("u7", 2), marker());
    EXPECT_TRUE(frames::isConversionOf(fetch("u8", 0), first));
    remoteFrame("u7", 0, later);
    EXPECT_TRUE(frames::isConversionOf(fetch("u7", 0), later));
}

// The local user's frames lie under an ordinary key, so an offline notice that names "me" drops
// them like those of a remote user.
TEST_F(FrameStoreTest, OfflineForTheLocalUserDropsLocalFrames) {
    I420Picture picture = flatPicture(2, 2, 50);
    localFrame(0, picture);
    deliverQuietly([](AliRtcEventListener& l) { l.onRemoteUserOffLineNotify(AliRtc::String("me")); });
    EXPECT_EQ(fetch("me", 0), marker());
}

TEST_F(FrameStoreTest, DeliveredSizeIsThatOfTheFrameTaken) {
    I420Picture small = flatPicture(2, 2, 60), large = flatPicture(6, 4, 60);
    remoteFrame("u7", 0, small);
    remoteFrame("u7", 0, large);
    // The latest event announced 6 x 4; the older 2 x 2 frame comes first.
    EXPECT_EQ(fetch("u7", 0).size(), 16u);
    // The two sizes are 2 x 2 x 4 = 16 and 6 x 4 x 4 = 96 bytes. A receiver must therefore size
    // its image from the frame it took, not from the last event.
    EXPECT_EQ(fetch("u7", 0).size(), 96u);
}

TEST_F(FrameStoreTest, EmptyFramesAreStoredAndAnnounced) {
    struct Size {
        int32_t width, height;
    };
    for (Size size : {Size{0, 0}, Size{0, 6}, Size{6, 0}}) {
        I420Picture picture = flatPicture(size.width, size.height, 0);
        remoteFrame("u7", 0, picture);
        EXPECT_EQ(raised(), (std::vector<Raised>{{"video", "u7||" + std::to_string(size.width) + "||" +
                                                               std::to_string(size.height) + "||0||0||0"}}));
        // A frame without pixels is still a frame: the fetch succeeds with no bytes, unlike the
        // marker() of a queue that holds nothing. It also empties the queue for the next size.
        EXPECT_THAT(fetch("u7", 0), IsEmpty());
    }
}

// Frames that the conversion cannot take safely: nothing read, nothing kept,
// nothing announced. Each is delivered after a good frame, which must still
// be the one delivered.
TEST_F(FrameStoreTest, FramesThatCannotBeConvertedSafelyAreDropped) {
    struct Case {
        const char* what;
        int32_t width, height;
        bool withData;
    };
    // The sizes at work, at 4 bytes a pixel: 65536 x 16384 is exactly 2^32 bytes, which 32 bits
    // hold as 0; one more row leaves 262,144. INT32_MAX x 2 needs about 17 GB. A row of
    // 600,000,000 pixels has 2,400,000,000 bytes, more than an int can hold.
    const std::vector<Case> cases = {
        {"ARGB size wraps 32 bits to 0", 65536, 16384, true},
        {"ARGB size wraps 32 bits to a small size", 65536, 16385, true},
        {"ARGB size past 4 GiB", INT32_MAX, 2, true},
        {"ARGB row too wide for the conversion", 600000000, 1, true},
        {"negative width", -4, 2, true},
        {"negative height", 4, -2, true},
        {"no data", 4, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        I420Picture good = flatPicture(2, 2, 90);
        remoteFrame("u7", 0, good);
        // Takes away the good frame's event, so that the check for no events below is about the
        // refused frame alone.
        raised();
        // Only as many bytes as the picture would hold when small, so that a
        // read past it is caught; never more than a small buffer.
        const uint64_t w = uint64_t(c.width > 0 ? c.width : 0), h = uint64_t(c.height > 0 ? c.height : 0);
        // The I420 size, with chroma sides rounded up: 4 x 2 gives 8 + 2 x 2 x 1 = 12 bytes. It
        // needs 64 bits, as INT32_MAX x 2 comes to 6,442,450,942. A negative side counts as 0.
        const uint64_t picture = w * h + 2 * ((w + 1) / 2) * ((h + 1) / 2);
        std::vector<uint8_t> bytes(picture < 4096 ? size_t(picture) : 4096, 128);
        AliRtcVideoDataSample sample{};
        sample.format = AliRtcVideoFormatI420;
        sample.bufferType = AliRtcBufferTypeRawData;
        sample.data = c.withData ? bytes.data() : nullptr;
        // A length that claims the whole picture: only the size may refuse it.
        sample.dataLen = size_t(picture);
        sample.strideY = c.width;
        // Halved and rounded up without adding 1 to the width first, which would overflow an int
        // at INT32_MAX; this way it gives 1,073,741,824.
        sample.strideU = sample.strideV = int(c.width / 2 + c.width % 2);
        sample.width = c.width;
        sample.height = c.height;
        deliverQuietly([&](AliRtcEventListener& l) {
            l.onRemoteVideoSample(AliRtc::String("u7"), AliRtcVideoSourceCamera, &sample);
        });
        EXPECT_THAT(raised(), IsEmpty());
        EXPECT_TRUE(frames::isConversionOf(fetch("u7", 0), good));
        // The fetch that catches a wrongly kept frame. It would have queued behind the good one,
        // so the fetch before would still have passed.
        EXPECT_EQ(fetch("u7", 0), marker());
    }
}

// A null sample carries no size to announce, so both callbacks must return before they read it and
// raise nothing.
TEST_F(FrameStoreTest, NoSampleIsIgnored) {
    deliverQuietly([](AliRtcEventListener& l) {
        l.onRemoteVideoSample(AliRtc::String("u7"), AliRtcVideoSourceCamera, nullptr);
        l.onCaptureVideoSample(AliRtcVideoSourceCamera, nullptr);
    });
    EXPECT_THAT(raised(), IsEmpty());
}

// Many frames for 8 users x 3 kinds, none fetched: each queue still gives
// exactly its newest two, older first.
TEST_F(FrameStoreTest, EveryQueueKeepsOnlyItsNewestTwo) {
    // The lumas run from 20 to 20 + 11 x 15 = 185, so they fit a byte and no two are alike; the
    // newest two are 170 and 185.
    constexpr int kUsers = 8, kFramesEach = 12;
    std::vector<I420Picture> pictures;
    for (int n = 0; n < kFramesEach; ++n) pictures.push_back(flatPicture(4, 2, uint8_t(20 + n * 15)));
    // Frame n reaches all 24 queues before frame n + 1 reaches any. A limit shared between users
    // or kinds would thus push out frames that their own queue should still hold.
    for (int n = 0; n < kFramesEach; ++n) {
        for (int user = 0; user < kUsers; ++user) {
            for (int kind = 0; kind < 3; ++kind) {
                remoteFrame("user" + std::to_string(user), kind, pictures[n]);
            }
        }
    }
    // Frames pushed out before a fetch were announced all the same: 8 x 3 x 12 = 288 events for
    // the 48 frames left.
    EXPECT_EQ(raised().size(), size_t(kUsers * 3 * kFramesEach));
    for (int user = 0; user < kUsers; ++user) {
        for (int kind = 0; kind < 3; ++kind) {
            const std::string uid = "user" + std::to_string(user);
            SCOPED_TRACE(uid + " kind " + std::to_string(kind));
            EXPECT_TRUE(frames::isConversionOf(fetch(uid, kind), pictures[kFramesEach - 2]));
            EXPECT_TRUE(frames::isConversionOf(fetch(uid, kind), pictures[kFramesEach - 1]));
            EXPECT_EQ(fetch(uid, kind), marker());
        }
    }
}

TEST_F(FrameStoreTest, DestroyForgetsEveryFrame) {
    I420Picture picture = flatPicture(2, 2, 90);
    remoteFrame("u7", 0, picture);
    localFrame(0, picture);
    {
        // Holds back what destroy prints; the block ends the capture before the new engine starts.
        aneloader::StdoutCapture quiet;
        call("destroy");
    }
    // Started under the same id as before, so that both old keys are valid again and a frame that
    // outlived destroy would be found.
    startEngine("me");
    EXPECT_EQ(fetch("u7", 0), marker());
    EXPECT_EQ(fetch("me", 0), marker());
}

}  // namespace
}  // namespace events
