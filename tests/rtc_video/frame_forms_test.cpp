// Frames in every form the engine's record can describe: I420 with any
// strides per plane, NV12, NV21 and BGRA, with padded rows and odd sizes,
// each fetched on the ByteArray road and the bitmap road and compared byte
// for byte with libyuv's own conversion of the same input. Records that lie
// (a length too short for their strides, strides shorter than a row) and
// forms not taken are dropped without an event and without a byte read past
// their length: their bytes end where readable memory ends.
#include "events_fixture.h"
#include "guarded_buffer.h"

#include <libyuv/convert_argb.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace events {
namespace {

using aneloader::Int;
using aneloader::Str;
using fuzzing::GuardedBuffer;

constexpr uint8_t kPaddingByte = 0xEE;

// The record as the engine's DLL lays it out (MSVC ABI, x86 and x64).
#if defined(_WIN32) || defined(__x86_64__)
constexpr bool kWide = sizeof(void*) == 8;
static_assert(sizeof(AliRtcVideoDataSample) == (kWide ? 56 : 48), "the published size");
static_assert(offsetof(AliRtcVideoDataSample, dataLen) == (kWide ? 16 : 12), "dataLen's place");
static_assert(offsetof(AliRtcVideoDataSample, strideY) == (kWide ? 24 : 16), "strideY's place");
static_assert(offsetof(AliRtcVideoDataSample, rotation) == (kWide ? 44 : 36), "rotation's place");
static_assert(offsetof(AliRtcVideoDataSample, timeStamp) == (kWide ? 48 : 40), "timeStamp's place");
#endif

// One frame as the engine hands it over, its bytes in a guarded buffer that
// ends exactly at dataLen.
struct EngineFrame {
    AliRtcVideoFormat format = AliRtcVideoFormatI420;
    int32_t width = 0, height = 0;
    int strides[3] = {};
    size_t planeSize[3] = {};  // stride x rows of each plane
    std::unique_ptr<GuardedBuffer> buffer;
    size_t length = 0;  // the bytes readable, and the record's dataLen

    size_t planes() const { return planeSize[0] + planeSize[1] + planeSize[2]; }
    const uint8_t* plane(int i) const {
        size_t at = 0;
        for (int p = 0; p < i; ++p) at += planeSize[p];
        return buffer->data() + at;
    }

    AliRtcVideoDataSample sample(int rotation) const {
        AliRtcVideoDataSample s{};
        s.format = format;
        s.bufferType = AliRtcBufferTypeRawData;
        s.data = buffer->data();
        s.dataLen = length;
        s.strideY = strides[0];
        s.strideU = strides[1];
        s.strideV = strides[2];
        s.width = width;
        s.height = height;
        s.rotation = rotation;
        s.timeStamp = 1234;
        return s;
    }

    // libyuv's direct conversion of these bytes: B, G, R, A rows, no gap.
    std::vector<uint8_t> expected() const {
        std::vector<uint8_t> argb(size_t(width) * size_t(height) * 4);
        const int out = width * 4;
        switch (format) {
            case AliRtcVideoFormatI420:
                libyuv::I420ToARGB(plane(0), strides[0], plane(1), strides[1], plane(2), strides[2],
                                   argb.data(), out, width, height);
                break;
            case AliRtcVideoFormatNV12:
                libyuv::NV12ToARGB(plane(0), strides[0], plane(1), strides[1], argb.data(), out, width,
                                   height);
                break;
            case AliRtcVideoFormatNV21:
                libyuv::NV21ToARGB(plane(0), strides[0], plane(1), strides[1], argb.data(), out, width,
                                   height);
                break;
            default:
                libyuv::ARGBCopy(plane(0), strides[0], argb.data(), out, width, height);
                for (size_t i = 3; i < argb.size(); i += 4) argb[i] = 255;  // kept frames are opaque
                break;
        }
        return argb;
    }
};

// A frame of that form with `padding` bytes after every row of every plane
// (`chromaPadding` for the chroma planes, when given), its pixels varying
// everywhere and its padding a byte no pixel uses. `shortBy` bytes fewer are
// readable (and given as the length) than the planes need.
EngineFrame makeFrame(AliRtcVideoFormat format, int32_t width, int32_t height, int padding,
                      int chromaPadding = -1, size_t shortBy = 0) {
    if (chromaPadding < 0) chromaPadding = padding;
    EngineFrame f;
    f.format = format;
    f.width = width;
    f.height = height;
    const int cw = (width + 1) / 2;
    const size_t rows[3] = {size_t(height), size_t((height + 1) / 2), size_t((height + 1) / 2)};
    switch (format) {
        case AliRtcVideoFormatBGRA: f.strides[0] = width * 4 + padding; break;
        case AliRtcVideoFormatNV12:
        case AliRtcVideoFormatNV21:
            f.strides[0] = width + padding;
            f.strides[1] = cw * 2 + chromaPadding;
            break;
        default:
            f.strides[0] = width + padding;
            // U and V with strides of their own, not width / 2.
            f.strides[1] = cw + chromaPadding;
            f.strides[2] = cw + chromaPadding * 2;
            break;
    }
    for (int i = 0; i < 3; ++i) f.planeSize[i] = size_t(f.strides[i]) * rows[i];
    f.length = f.planes() - shortBy;
    f.buffer = std::make_unique<GuardedBuffer>(f.length);
    uint8_t* bytes = f.buffer->data();
    std::fill(bytes, bytes + f.length, kPaddingByte);
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t rowBytes = format == AliRtcVideoFormatBGRA     ? size_t(width) * 4
                                : i == 0                            ? size_t(width)
                                : (format == AliRtcVideoFormatI420) ? size_t(cw)
                                                                    : size_t(cw) * 2;
        for (size_t row = 0; row < rows[i] && f.strides[i] > 0; ++row) {
            for (size_t x = 0; x < rowBytes; ++x) {
                const size_t to = at + row * size_t(f.strides[i]) + x;
                if (to < f.length) bytes[to] = uint8_t(16 + (x * 7 + row * 13 + size_t(i) * 61) % 220);
            }
        }
        at += f.planeSize[i];
    }
    return f;
}

// The SDK's enums as another binary fills them: any int, read and written
// as one.
template <typename Enum>
void setRaw(Enum& field, int32_t value) {
    std::memcpy(&field, &value, sizeof value);
}
template <typename Enum>
int32_t raw(const Enum& field) {
    int32_t value = 0;
    std::memcpy(&value, &field, sizeof value);
    return value;
}

std::string formName(AliRtcVideoFormat format) {
    switch (format) {
        case AliRtcVideoFormatI420: return "I420";
        case AliRtcVideoFormatNV12: return "NV12";
        case AliRtcVideoFormatNV21: return "NV21";
        case AliRtcVideoFormatBGRA: return "BGRA";
        default: return "format " + std::to_string(int(format));
    }
}

class FrameFormsTest : public EventsTest {
protected:
    // Delivers the remote user's frame as a camera frame, or the local
    // user's as a screen frame; returns what was printed.
    std::string deliverFrame(const AliRtcVideoDataSample& sample, bool local) {
        AliRtcVideoDataSample s = sample;
        return deliverAndCapture([&](AliRtcEventListener& l) {
            if (local) {
                l.onCaptureVideoSample(AliRtcVideoSourceScreenShare, &s);
            } else {
                l.onRemoteVideoSample(AliRtc::String("u1"), AliRtcVideoSourceCamera, &s);
            }
        });
    }
};

struct Form {
    AliRtcVideoFormat format;
    int32_t width, height;
    int padding, chromaPadding;
};

const Form kForms[] = {
    {AliRtcVideoFormatI420, 64, 48, 0, 0},
    {AliRtcVideoFormatI420, 33, 17, 16, 8},  // odd size, padded rows, U and V strides apart
    {AliRtcVideoFormatI420, 1, 1, 3, 0},
    {AliRtcVideoFormatI420, 1280, 720, 64, 32},  // converted in stripes
    {AliRtcVideoFormatNV12, 64, 48, 0, 0},
    {AliRtcVideoFormatNV12, 35, 19, 13, 5},
    {AliRtcVideoFormatNV12, 1920, 1080, 128, 128},
    {AliRtcVideoFormatNV21, 64, 48, 0, 0},
    {AliRtcVideoFormatNV21, 7, 5, 9, 1},
    {AliRtcVideoFormatNV21, 1281, 721, 31, 7},
    {AliRtcVideoFormatBGRA, 64, 48, 0, 0},
    {AliRtcVideoFormatBGRA, 9, 7, 12, 0},
    {AliRtcVideoFormatBGRA, 1280, 720, 256, 0},
};

TEST_F(FrameFormsTest, EveryFormIsDrawnAsLibyuvConvertsItOnBothRoads) {
    for (const Form& form : kForms) {
        for (bool local : {false, true}) {
            SCOPED_TRACE(formName(form.format) + " " + std::to_string(form.width) + "x" +
                         std::to_string(form.height) + " padding " + std::to_string(form.padding) + "/" +
                         std::to_string(form.chromaPadding) + (local ? " local screen" : " remote camera"));
            const EngineFrame frame =
                makeFrame(form.format, form.width, form.height, form.padding, form.chromaPadding);
            const std::vector<uint8_t> expected = frame.expected();
            const std::string user = local ? "me" : "u1";
            const std::string kind = local ? "1" : "0";
            const std::string size = std::to_string(form.width) + "||" + std::to_string(form.height);

            // The ByteArray road; the rotation goes where the extra value does.
            EXPECT_EQ(deliverFrame(frame.sample(90), local), "");
            EXPECT_EQ(raised(), (std::vector<Raised>{{"video", user + "||" + size + "||0||90||" + kind}}));
            const std::vector<uint8_t> bytes = fetch(user, local ? 1 : 0);
            EXPECT_EQ(frames::firstMismatch(bytes, expected, 0), -1);

            // The bitmap road: padded, bottom-up storage.
            EXPECT_EQ(deliverFrame(frame.sample(270), local), "");
            raised();
            constexpr uint32_t kPad = 0x5a5a5a5a;
            Ref bitmap = aneloader::Value::newBitmapData(uint32_t(form.width), uint32_t(form.height), true,
                                                         kPad, 5, true);
            Ref info = aneloader::Value::newObject();
            EXPECT_EQ(output("getVideoData", {bitmap, Str(user), Int(local ? 1 : 0), info}), "");
            EXPECT_EQ(frames::firstMismatch(bitmap->bitmap.imageBytes(), expected, 0), -1);
            ASSERT_NE(info->property("extra"), nullptr);
            EXPECT_EQ(info->property("extra")->intValue, 270);
        }
    }
}

// The frame is copied before the callback returns: what the engine writes
// into its buffer afterwards changes nothing kept.
TEST_F(FrameFormsTest, TheRecordsBytesAreCopiedBeforeTheCallReturns) {
    const EngineFrame frame = makeFrame(AliRtcVideoFormatNV12, 16, 8, 4);
    const std::vector<uint8_t> expected = frame.expected();
    deliverFrame(frame.sample(0), false);
    raised();
    std::fill(frame.buffer->data(), frame.buffer->data() + frame.length, uint8_t(0));
    EXPECT_EQ(frames::firstMismatch(fetch("u1", 0), expected, 0), -1);
}

struct Refused {
    const char* what;
    AliRtcVideoFormat format;
    int32_t width, height;
    size_t shortBy;
    std::function<void(AliRtcVideoDataSample&)> change;
    const char* reason;
};

TEST_F(FrameFormsTest, RecordsThatLieAndFormsNotTakenAreDroppedWithALine) {
    const auto none = [](AliRtcVideoDataSample&) {};
    const std::vector<Refused> cases = {
        {"format unknown", AliRtcVideoFormatI420, 8, 4, 0,
         [](AliRtcVideoDataSample& s) { s.format = AliRtcVideoFormatUnknow; },
         "format not BGRA, I420, NV12 or NV21"},
        {"format past the last", AliRtcVideoFormatI420, 8, 4, 0,
         [](AliRtcVideoDataSample& s) { setRaw(s.format, 4); }, "format not BGRA, I420, NV12 or NV21"},
        {"a pixel buffer", AliRtcVideoFormatI420, 8, 4, 0,
         [](AliRtcVideoDataSample& s) { s.bufferType = AliRtcBufferTypeCVPixelBuffer; },
         "buffer not raw data"},
        {"a texture", AliRtcVideoFormatNV12, 8, 4, 0,
         [](AliRtcVideoDataSample& s) { s.bufferType = AliRtcBufferTypeTexture; }, "buffer not raw data"},
        {"I420 a byte short", AliRtcVideoFormatI420, 33, 17, 1, none, "planes longer than the data"},
        {"I420 as long as packed planes, strides padded", AliRtcVideoFormatI420, 32, 16, 160, none,
         "planes longer than the data"},
        {"NV12 a byte short", AliRtcVideoFormatNV12, 35, 19, 1, none, "planes longer than the data"},
        {"NV21 short by a chroma row", AliRtcVideoFormatNV21, 16, 8, 20, none, "planes longer than the data"},
        {"BGRA a byte short", AliRtcVideoFormatBGRA, 9, 7, 1, none, "planes longer than the data"},
        {"luma stride below the width", AliRtcVideoFormatI420, 8, 4, 0,
         [](AliRtcVideoDataSample& s) { s.strideY = 7; }, "a stride shorter than a row"},
        {"U stride of width / 2 for an odd width", AliRtcVideoFormatI420, 9, 4, 0,
         [](AliRtcVideoDataSample& s) { s.strideU = 4; }, "a stride shorter than a row"},
        {"V stride 0", AliRtcVideoFormatI420, 8, 4, 0, [](AliRtcVideoDataSample& s) { s.strideV = 0; },
         "a stride shorter than a row"},
        {"NV12 chroma stride of one plane's width", AliRtcVideoFormatNV12, 8, 4, 0,
         [](AliRtcVideoDataSample& s) { s.strideU = 4; }, "a stride shorter than a row"},
        {"BGRA stride of one byte a pixel", AliRtcVideoFormatBGRA, 8, 4, 0,
         [](AliRtcVideoDataSample& s) { s.strideY = 8; }, "a stride shorter than a row"},
        {"negative stride", AliRtcVideoFormatI420, 8, 4, 0, [](AliRtcVideoDataSample& s) { s.strideY = -8; },
         "a stride shorter than a row"},
        {"no data", AliRtcVideoFormatI420, 8, 4, 0, [](AliRtcVideoDataSample& s) { s.data = nullptr; },
         "no data"},
        {"negative size", AliRtcVideoFormatI420, 8, 4, 0, [](AliRtcVideoDataSample& s) { s.height = -4; },
         "size out of range"},
    };
    const EngineFrame good = makeFrame(AliRtcVideoFormatI420, 4, 2, 2);
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        deliverFrame(good.sample(0), false);
        raised();
        // Padded rows, so that the planes' true size is past the length.
        const EngineFrame bad = makeFrame(c.format, c.width, c.height, c.shortBy > 0 ? 4 : 0, -1, c.shortBy);
        AliRtcVideoDataSample sample = bad.sample(0);
        c.change(sample);
        const std::string printed = deliverFrame(sample, false);
        EXPECT_EQ(printed, std::string("\n onRemoteVideoSample-frame dropped: ") + c.reason + " (format " +
                               std::to_string(raw(sample.format)) + ", buffer " +
                               std::to_string(raw(sample.bufferType)) + ", " + std::to_string(sample.width) +
                               "x" + std::to_string(sample.height) + ")");
        EXPECT_THAT(raised(), ::testing::IsEmpty());
        EXPECT_EQ(frames::firstMismatch(fetch("u1", 0), good.expected(), 0), -1);
        EXPECT_EQ(fetch("u1", 0), marker());
    }
}

// A stream of refused frames prints its line once; a frame taken, or
// another reason, prints again.
TEST_F(FrameFormsTest, ARefusedStreamPrintsItsLineOnce) {
    const EngineFrame good = makeFrame(AliRtcVideoFormatI420, 4, 2, 0);
    AliRtcVideoDataSample texture = good.sample(0);
    texture.bufferType = AliRtcBufferTypeTexture;
    AliRtcVideoDataSample unknown = good.sample(0);
    unknown.format = AliRtcVideoFormatUnknow;
    const std::string textureLine =
        "\n onRemoteVideoSample-frame dropped: buffer not raw data (format 1, buffer 2, 4x2)";
    const std::string unknownLine =
        "\n onRemoteVideoSample-frame dropped: format not BGRA, I420, NV12 or NV21 (format -1, buffer 0, "
        "4x2)";
    EXPECT_EQ(deliverFrame(texture, false), textureLine);
    EXPECT_EQ(deliverFrame(texture, false), "");
    EXPECT_EQ(deliverFrame(texture, false), "");
    EXPECT_EQ(deliverFrame(unknown, false), unknownLine);
    EXPECT_EQ(deliverFrame(good.sample(0), false), "");
    EXPECT_EQ(deliverFrame(unknown, false), unknownLine);
    EXPECT_EQ(raised().size(), 1u);
}

// An empty frame reads nothing: whatever its strides and length, it is kept
// and announced as before.
TEST_F(FrameFormsTest, AnEmptyFrameOfAnyTakenFormIsKept) {
    for (AliRtcVideoFormat format :
         {AliRtcVideoFormatI420, AliRtcVideoFormatNV12, AliRtcVideoFormatNV21, AliRtcVideoFormatBGRA}) {
        SCOPED_TRACE(formName(format));
        AliRtcVideoDataSample s{};
        s.format = format;
        s.bufferType = AliRtcBufferTypeRawData;
        s.width = 0;
        s.height = 6;
        EXPECT_EQ(deliverFrame(s, false), "");
        EXPECT_EQ(raised(), (std::vector<Raised>{{"video", "u1||0||6||0||0||0"}}));
        EXPECT_EQ(fetch("u1", 0), std::vector<uint8_t>{});
    }
}

}  // namespace
}  // namespace events
