#include "notifications.h"

#include "alirtc_standin.h"
#include "as_values.h"
#include "guarded_buffer.h"

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace fuzzing {
namespace {

// A size that the library must refuse to convert: negative, or past what
// 32-bit ARGB sizes and libyuv's int strides can hold.
bool unrepresentable(int32_t width, int32_t height) {
    // Tested first, because a negative value cast to uint64_t would turn into a huge one and spoil
    // the products below.
    if (width < 0 || height < 0) return true;
    // Cannot wrap: even two sides of 2147483647 give a product just below 2^64.
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * 4;
    // Two separate limits: 32768 by 32768 needs 2^32 bytes and fails the first, while 536870912 by
    // 1 needs only 2^31 and passes it, but its row of 2147483648 bytes fails the second.
    return bytes > std::numeric_limits<uint32_t>::max() ||
           uint64_t(width) * 4 > uint64_t(std::numeric_limits<int32_t>::max());
}

// A decoded frame as an engine would hand it over: readable memory ends
// exactly where its length says, whatever its strides claim. Sizes the library must refuse come with a
// one-byte buffer or none; large sizes it would accept come without data.
struct AnyFrame {
    // Owns the memory behind sample.data; it stays null for frames that come without data.
    std::unique_ptr<GuardedBuffer> buffer;
    // Zeroed, so that each early return of the constructor leaves a null data pointer and a length
    // of 0.
    AliRtcVideoDataSample sample{};

    explicit AnyFrame(FuzzedDataProvider& in) {
        int32_t width = 0, height = 0;
        // Small frames get two picks of five, middling ones one, and sizes from anyInt, negative
        // ones included, the other two.
        switch (in.ConsumeIntegralInRange(0, 4)) {
            case 0:
            case 1:
                width = in.ConsumeIntegralInRange(0, 48);
                height = in.ConsumeIntegralInRange(0, 48);
                break;
            case 2:
                width = in.ConsumeIntegralInRange(0, 700);
                height = in.ConsumeIntegralInRange(0, 500);
                break;
            default:
                width = anyInt(in);
                height = anyInt(in);
                break;
        }
        // Drawn here but acted on only after the strides are set, so a frame without data still
        // carries a full description.
        const bool withData = in.ConsumeIntegralInRange(0, 7) != 0;
        sample.width = width;
        sample.height = height;
        sample.rotation = anyInt(in);
        // Mostly the forms the library takes, raw; now and then anything.
        // The enums as another binary may fill them: any int, kept as one here.
        const int32_t format = in.ConsumeBool() ? in.ConsumeIntegralInRange(-1, 4) : anyInt(in);
        const int32_t bufferType = in.ConsumeIntegralInRange(0, 7) != 0 ? 0 : in.ConsumeIntegralInRange(1, 3);
        // Copying the bytes avoids casting an int that the enum type may be unable to represent,
        // which would be undefined behaviour. The enum fields must be as wide as an int32_t.
        std::memcpy(&sample.format, &format, sizeof format);
        std::memcpy(&sample.bufferType, &bufferType, sizeof bufferType);
        sample.timeStamp = in.ConsumeIntegral<int64_t>();
        // Strides of the rows as they are, padded, or anything.
        const int32_t w = width > 0 ? width : 0;
        // Half the width rounded up, 5 giving 3. Written this way because w + 1 would overflow at
        // the largest int32_t.
        const int32_t cw = w / 2 + w % 2;
        const bool bgra = format == AliRtcVideoFormatBGRA;
        const bool interleaved = format == AliRtcVideoFormatNV12 || format == AliRtcVideoFormatNV21;
        const int32_t pad = in.ConsumeIntegralInRange(0, 3) == 0 ? 0 : in.ConsumeIntegralInRange(0, 64);
        // The limit on w keeps w * 4 + pad inside int32_t: at most 1048575 * 4 + 64 = 4194364.
        // Wider frames take their strides from anyInt.
        if (in.ConsumeIntegralInRange(0, 5) != 0 && w < (1 << 20)) {
            // For width 5 and pad 3, BGRA gets strides 23, 0, 0, the interleaved formats 8, 9, 0,
            // and other formats 8, 6, 6.
            sample.strideY = (bgra ? w * 4 : w) + pad;
            sample.strideU = bgra ? 0 : (interleaved ? cw * 2 : cw) + pad;
            sample.strideV = bgra || interleaved ? 0 : cw + pad;
        } else {
            sample.strideY = anyInt(in);
            sample.strideU = anyInt(in);
            sample.strideV = anyInt(in);
        }
        if (!withData) return;
        // The planes as the strides lay them out; the length given is that,
        // or a few bytes less or more (a record that lies), and readable
        // memory ends exactly at the length given.
        size_t size = 1;
        // A size that must be refused skips this block and keeps the one-byte buffer.
        if (!unrepresentable(width, height)) {
            const uint64_t h = uint64_t(height), ch = h / 2 + h % 2;
            // Zero or negative strides count as no bytes; cast directly, a negative one would
            // become enormous.
            auto rows = [](int32_t stride, uint64_t n) { return stride > 0 ? uint64_t(stride) * n : 0; };
            // With strides 8, 6, 6 and height 3, chroma has 2 rows, so the planes take 24 + 12 +
            // 12 = 48 bytes.
            const uint64_t planes = rows(sample.strideY, h) + (bgra ? 0 : rows(sample.strideU, ch)) +
                                    (bgra || interleaved ? 0 : rows(sample.strideV, ch));
            if (planes > (uint64_t(1) << 22)) return;  // no data for a huge frame
            const int64_t lie = in.ConsumeIntegralInRange(0, 3) == 0 ? in.ConsumeIntegralInRange(-8, 8) : 0;
            // Signed, as the lie may exceed the planes: 48 - 8 gives 40, but 4 - 8 gives -4, which
            // becomes a one-byte buffer like any result below 1.
            const int64_t given = int64_t(planes) + lie;
            size = given > 0 ? size_t(given) : 1;
        }
        buffer = std::make_unique<GuardedBuffer>(size);
        // At most 64 bytes come from the input, and fewer when it runs out; the rest of the buffer
        // keeps the 0x80 fill, which therefore has to be written first.
        const std::vector<uint8_t> head = in.ConsumeBytes<uint8_t>(size < 64 ? size : 64);
        std::memset(buffer->data(), 0x80, size);
        // An empty vector may hand out a null pointer, which memcpy must not be given even for
        // zero bytes.
        if (!head.empty()) std::memcpy(buffer->data(), head.data(), head.size());
        sample.data = buffer->data();
        sample.dataLen = size;
    }
};

// Passing c_str() ends the id at the first zero byte of the text.
AliRtc::String anyUid(FuzzedDataProvider& in) { return AliRtc::String(anyText(in, 16).c_str()); }

// One of an SDK enum's first `count` values, as the SDK only sends those.
template <typename Enum>
Enum anyOf(int32_t value, uint32_t count) {
    // The unsigned cast keeps negative values in range: with count 7, -1 becomes 4294967295 and
    // gives 3. A count of 0 would divide by zero.
    return static_cast<Enum>(uint32_t(value) % count);
}

#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
// An array of volume entries with its announced count. The two disagree on purpose when
// nullEntries is set: data() is then null while count keeps its value, however large.
struct VolumeReport {
    std::vector<VolumeEntry> entries;
    int32_t count = 0;
    bool nullEntries = false;

    explicit VolumeReport(FuzzedDataProvider& in) {
        count = in.ConsumeBool() ? in.ConsumeIntegralInRange(-3, 12) : anyInt(in);
        // Entries as many as the engine says, or none at all.
        nullEntries = count > 64 || in.ConsumeIntegralInRange(0, 5) == 0;
        // Also keeps a negative count away from the size_t cast below, where it would ask for an
        // enormous vector.
        if (nullEntries || count <= 0) return;
        entries.resize(size_t(count));
        for (auto& entry : entries) {
            entry.userId = anyUid(in);
            entry.value1 = anyInt(in);
            entry.value2 = anyInt(in);
        }
    }
    const VolumeEntry* data() const { return nullEntries ? nullptr : entries.data(); }
};
#endif

}  // namespace

void deliverAnyNotification(FuzzedDataProvider& in) {
    // The numbers are part of what saved inputs mean, so new operations should not renumber old
    // ones. Without ALIRTC_STANDIN_FURTHER_OPERATIONS, 31 to 35 reach the default and call
    // nothing.
    const int operation = in.ConsumeIntegralInRange(0, 37);
    // Arguments are made before delivery, so the bytes are read the same way
    // whether or not an engine exists.
    const AliRtc::String uid = anyUid(in);
    // Separate declarators are evaluated from left to right, so a, b and c take their bytes in a
    // fixed order.
    const int32_t a = anyInt(in), b = anyInt(in), c = anyInt(in);
    const bool flag = in.ConsumeBool();
    switch (operation) {
        case 28:
        case 29:
        // 36 behaves like 29, which gives remote frames twice the weight of captured ones.
        case 36: {
            AnyFrame frame(in);
            // Half the time a small kind from -1 to 3, otherwise the unrestricted a.
            const int32_t kind = in.ConsumeBool() ? in.ConsumeIntegralInRange(-1, 3) : a;
            alirtcstandin::deliver([&](AliRtcEventListener& l) {
                if (operation == 28)
                    l.onCaptureVideoSample(AliRtcVideoSource(kind), &frame.sample);
                else
                    l.onRemoteVideoSample(uid, AliRtcVideoSource(kind), &frame.sample);
            });
            // The frame is destroyed on leaving this block, so the sample and its data are valid
            // only during the delivery above.
            return;
        }
        case 26: {
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
            const VolumeReport report(in);
            alirtcstandin::deliver(
                [&](AliRtcEventListener& l) { l.onAudioVolumeCallback(a, report.data(), report.count); });
#else
            alirtcstandin::deliver([&](AliRtcEventListener& l) {
                l.onAudioVolumeCallback(anyOf<AliRtcAudioSource>(a, 4), b, uid, c);
            });
#endif
            return;
        }
        case 37: alirtcstandin::fireLiveStreamingResult(a); return;
        default: break;
    }
    // At most one case runs per delivery; a, b, c and flag are reused with different meanings from
    // case to case.
    alirtcstandin::deliver([&](AliRtcEventListener& l) {
        switch (operation) {
            case 0: l.onJoinChannelResult(a); break;
            case 1: l.onLeaveChannelResult(a); break;
            case 2: l.onPublishChangedNotify(a, flag); break;
            case 3: l.onRemoteUserOnLineNotify(uid); break;
            case 4: l.onRemoteUserOffLineNotify(uid); break;
            case 5:
                l.onRemoteTrackAvailableNotify(uid, anyOf<AliRtcAudioTrack>(a, 2),
                                               anyOf<AliRtcVideoTrack>(b, 4));
                break;
            case 6:
                l.onSubscribeChangedNotify(uid, anyOf<AliRtcAudioTrack>(a, 2), anyOf<AliRtcVideoTrack>(b, 4));
                break;
            case 7:
                l.onNetworkQualityChanged(uid, anyOf<AliRtcNetworkQuality>(a, 7),
                                          anyOf<AliRtcNetworkQuality>(b, 7));
                break;
            case 8: l.onBye(a); break;
            case 9: l.onOccurWarning(a); break;
            case 10: l.onOccurError(a); break;
            case 11: l.onFirstRemoteVideoFrameDrawn(uid, anyOf<AliRtcVideoTrack>(a, 4)); break;
            case 12: l.onExternalDeviceStateChange(uid, anyOf<AliRtcExternalDeviceState>(a, 2)); break;
            case 13: l.onFirstPacketSent(anyOf<AliRtcAudioTrack>(a, 2), anyOf<AliRtcVideoTrack>(b, 4)); break;
            case 14:
                l.onFirstPacketReceived(anyOf<AliRtcAudioTrack>(a, 2), anyOf<AliRtcVideoTrack>(b, 4));
                break;
            case 15: l.onConnectionLost(); break;
            case 16: l.onTryToReconnect(); break;
            case 17: l.onConnectionRecovery(); break;
            case 18:
                l.onUpdateRoleNotify(anyOf<AliRtcClientRole>(a, 2), anyOf<AliRtcClientRole>(b, 2));
                break;
            case 19: {
                // Small arguments are stretched over the 64-bit fields. Shifting as unsigned
                // avoids shifting a negative number: a = 1 gives 4294967296. Widening b before
                // negating it keeps the lowest int32_t from overflowing, and c = -1 sign-extends
                // to the largest uint64_t.
                const AliRtcStats stats{a,
                                        b,
                                        c,
                                        int64_t(uint64_t(uint32_t(a)) << 32),
                                        -int64_t(b),
                                        c,
                                        uint32_t(a),
                                        uint32_t(b),
                                        uint64_t(int64_t(c))};
                l.onRTCStats(stats);
                break;
            }
            case 20:
                l.onRTCLocalVideoStats(
                    {anyOf<AliRtcVideoTrack>(a, 4), uint32_t(b), uint32_t(c), uint32_t(a)});
                break;
            case 21: {
                // The three integers fill several fields each, and negative ones turn into large
                // unsigned values.
                const AliRtcRemoteVideoStats stats{uid,         anyOf<AliRtcVideoTrack>(a, 4),
                                                   uint32_t(b), uint32_t(c),
                                                   uint32_t(a), uint32_t(b),
                                                   uint32_t(c)};
                l.onRTCRemoteVideoStats(stats);
                break;
            }
            case 23: l.onPerformanceLow(); break;
            case 24: l.onPermormanceRecovery(); break;
            // The sample pointer is null here, so the listener is called without any audio to
            // read.
            case 25: l.onAudioSampleCallback(anyOf<AliRtcAudioSource>(a, 4), nullptr); break;
            case 27: l.onLastmileDetectResultWithQuality(anyOf<AliRtcNetworkQuality>(a, 7)); break;
            case 30: l.onMediaRecordEvent(a, uid); break;
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
            case 22: l.onRTCRemoteAudioStats({uid, a, b, c}); break;
            case 31: l.onAudioDeviceRecordLevel(a); break;
            case 32: l.onAudioDevicePlayoutLevel(a); break;
            case 33: l.onAudioDevicePlayoutEnd(); break;
            case 34: l.onMediaExtensionMsgReceived(a, b, c); break;
            case 35:
                l.onConnectionStatusChange(anyOf<AliRtcConnectionStatus>(a, 6),
                                           anyOf<AliRtcConnectionStatusChangeReason>(b, 2));
                break;
#else
            // This build gives 22 another meaning than the one above: a render callback with null
            // data and zero sizes.
            case 22: l.onVideoRenderData(uid, anyOf<AliRtcVideoTrack>(a, 4), nullptr, 0, 0, flag); break;
#endif
            default: break;
        }
    });
}

}  // namespace fuzzing
