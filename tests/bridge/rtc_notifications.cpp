// Records are Objects with the record's field names (missing fields are 0);
// 64-bit fields take a Number or a decimal String. A video sample is the
// frame record's fields {width, height, rotation, format (I420 when absent),
// bufferType, strideY, strideU, strideV (packed rows of the format when
// absent), timeStamp, dataLen (the bytes' length when absent)} with its
// planes in `bytes` (a Uint8Array), or `pattern` (the test pattern's frame
// number, tinted by `tint`, in the format with `padding` bytes after every
// row), or else grey planes as the strides lay them out.
#include "rtc_notifications.h"

#include "napi_util.h"
#include "test_pattern.h"

#include <libyuv/convert_argb.h>

#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace bridge {
namespace {

// A view of the arguments Array for the length of one JavaScript call. Its handle dies with that
// call, so a Notify must hold copies of what it needs and never the Reader. An index past the end
// reads as undefined, which the typed readers refuse.
struct Reader {
    napi_env env;
    napi_value args;
    napi_value at(size_t i) const { return element(env, args, static_cast<uint32_t>(i)); }
    size_t size() const { return arrayLength(env, args); }
};

int32_t field32(napi_env env, napi_value object, const char* name) {
    return hasProperty(env, object, name) ? static_cast<int32_t>(toInt64(env, property(env, object, name)))
                                          : 0;
}
uint32_t fieldU32(napi_env env, napi_value object, const char* name) {
    return hasProperty(env, object, name) ? static_cast<uint32_t>(toUint64(env, property(env, object, name)))
                                          : 0;
}
int64_t field64(napi_env env, napi_value object, const char* name) {
    return hasProperty(env, object, name) ? toInt64(env, property(env, object, name)) : 0;
}
uint64_t fieldU64(napi_env env, napi_value object, const char* name) {
    return hasProperty(env, object, name) ? toUint64(env, property(env, object, name)) : 0;
}
std::string fieldText(napi_env env, napi_value object, const char* name) {
    return hasProperty(env, object, name) ? toText(env, property(env, object, name)) : std::string();
}
napi_value record(napi_env env, napi_value v) {
    if (typeOf(env, v) != napi_object) throw JsError("a record (an Object) was expected");
    return v;
}

// What an argument of each parameter type is kept as until delivery.
template <typename T>
struct Held;

template <>
struct Held<int32_t> {
    int32_t v;
    static Held read(const Reader& r, size_t i) { return {static_cast<int32_t>(toInt64(r.env, r.at(i)))}; }
    int32_t get() const { return v; }
};
template <>
struct Held<bool> {
    bool v;
    static Held read(const Reader& r, size_t i) { return {toBool(r.env, r.at(i))}; }
    bool get() const { return v; }
};
template <>
struct Held<AliRtc::String> {
    std::string v;
    static Held read(const Reader& r, size_t i) { return {toText(r.env, r.at(i))}; }
    // The SDK's String is made only at delivery, from the std::string kept here.
    AliRtc::String get() const { return AliRtc::String(v.c_str()); }
};
template <>
struct Held<unsigned int> {
    unsigned int v;
    static Held read(const Reader& r, size_t i) {
        return {static_cast<unsigned int>(toUint64(r.env, r.at(i)))};
    }
    unsigned int get() const { return v; }
};
// Any value, named by the SDK or not: a test may send one it does not name.
#define BRIDGE_ENUM_HELD(Enum)                                                                \
    template <>                                                                               \
    struct Held<Enum> {                                                                       \
        int32_t v;                                                                            \
        static Held read(const Reader& r, size_t i) { return {Held<int32_t>::read(r, i).v}; } \
        Enum get() const { return static_cast<Enum>(v); }                                     \
    };
BRIDGE_ENUM_HELD(AliRtcAudioTrack)
BRIDGE_ENUM_HELD(AliRtcVideoTrack)
BRIDGE_ENUM_HELD(AliRtcNetworkQuality)
BRIDGE_ENUM_HELD(AliRtcExternalDeviceState)
BRIDGE_ENUM_HELD(AliRtcClientRole)
BRIDGE_ENUM_HELD(AliRtcAudioSource)
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
BRIDGE_ENUM_HELD(AliRtcConnectionStatus)
BRIDGE_ENUM_HELD(AliRtcConnectionStatusChangeReason)
#endif
BRIDGE_ENUM_HELD(AliRtcVideoSource)
#undef BRIDGE_ENUM_HELD

// Audio samples and the render data: passed as null, as nothing here reads them.
template <>
struct Held<AliRtcAudioDataSample*> {
    static Held read(const Reader&, size_t) { return {}; }
    AliRtcAudioDataSample* get() const { return nullptr; }
};
template <>
struct Held<unsigned char*> {
    static Held read(const Reader&, size_t) { return {}; }
    unsigned char* get() const { return nullptr; }
};

template <>
struct Held<AliRtcStats> {
    AliRtcStats v;
    static Held read(const Reader& r, size_t i) {
        napi_env e = r.env;
        napi_value o = record(e, r.at(i));
        return {{field64(e, o, "sent_kbitrate"), field64(e, o, "rcvd_kbitrate"), field64(e, o, "sent_bytes"),
                 field64(e, o, "rcvd_bytes"), field64(e, o, "video_rcvd_kbitrate"),
                 field64(e, o, "video_sent_kbitrate"), fieldU32(e, o, "system_cpu"),
                 fieldU32(e, o, "app_cpu"), fieldU64(e, o, "call_duration")}};
    }
    const AliRtcStats& get() const { return v; }
};
template <>
struct Held<AliRtcLocalVideoStats> {
    AliRtcLocalVideoStats v;
    static Held read(const Reader& r, size_t i) {
        napi_env e = r.env;
        napi_value o = record(e, r.at(i));
        return {{static_cast<AliRtcVideoTrack>(field32(e, o, "track")), fieldU32(e, o, "sent_bitrate"),
                 fieldU32(e, o, "sent_fps"), fieldU32(e, o, "encode_fps")}};
    }
    const AliRtcLocalVideoStats& get() const { return v; }
};
template <>
struct Held<AliRtcRemoteVideoStats> {
    std::string userId;
    AliRtcRemoteVideoStats v;
    static Held read(const Reader& r, size_t i) {
        napi_env e = r.env;
        napi_value o = record(e, r.at(i));
        return {fieldText(e, o, "user_id"),
                {AliRtc::String(), static_cast<AliRtcVideoTrack>(field32(e, o, "track")),
                 fieldU32(e, o, "width"), fieldU32(e, o, "height"), fieldU32(e, o, "decode_fps"),
                 fieldU32(e, o, "render_fps"), fieldU32(e, o, "frozen_times")}};
    }
    // The SDK's String is made on the delivering thread, as the SDK makes it.
    AliRtcRemoteVideoStats get() const {
        AliRtcRemoteVideoStats copy = v;
        copy.user_id = userId.c_str();
        return copy;
    }
};
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
template <>
struct Held<tagAliRtcRemoteAudioStats> {
    std::string userId;
    int32_t quality, jitter, loss;
    static Held read(const Reader& r, size_t i) {
        napi_env e = r.env;
        napi_value o = record(e, r.at(i));
        return {fieldText(e, o, "userId"), field32(e, o, "quality"), field32(e, o, "jitterBufferDelay"),
                field32(e, o, "lossRate")};
    }
    tagAliRtcRemoteAudioStats get() const { return {AliRtc::String(userId.c_str()), quality, jitter, loss}; }
};
#endif
template <>
struct Held<AliRtcVideoDataSample*> {
    AliRtcVideoDataSample sample{};
    std::vector<uint8_t> bytes;
    std::shared_ptr<alirtcstandin::TestPattern> pattern;
    static Held read(const Reader& r, size_t i) {
        napi_env e = r.env;
        napi_value o = record(e, r.at(i));
        Held h;
        AliRtcVideoDataSample& s = h.sample;
        s.width = field32(e, o, "width");
        s.height = field32(e, o, "height");
        s.rotation = field32(e, o, "rotation");
        const int32_t format = hasProperty(e, o, "format") ? field32(e, o, "format") : AliRtcVideoFormatI420;
        s.format = AliRtcVideoFormat(format);
        s.bufferType = AliRtcBufferType(field32(e, o, "bufferType"));
        s.timeStamp = field64(e, o, "timeStamp");
        // Strides not given are those of packed rows of the format.
        const int32_t w = s.width > 0 ? s.width : 0;
        const int32_t cw = w / 2 + w % 2;
        const bool bgra = format == AliRtcVideoFormatBGRA;
        const bool interleaved = format == AliRtcVideoFormatNV12 || format == AliRtcVideoFormatNV21;
        s.strideY = hasProperty(e, o, "strideY") ? field32(e, o, "strideY") : bgra ? w * 4 : w;
        s.strideU = hasProperty(e, o, "strideU") ? field32(e, o, "strideU")
                    : bgra                       ? 0
                    : interleaved                ? cw * 2
                                                 : cw;
        s.strideV = hasProperty(e, o, "strideV") ? field32(e, o, "strideV") : bgra || interleaved ? 0 : cw;
        if (hasProperty(e, o, "bytes")) {
            size_t length = 0;
            void* data = nullptr;
            napi_typedarray_type type;
            check(e, napi_get_typedarray_info(e, property(e, o, "bytes"), &type, &length, &data, nullptr,
                                              nullptr));
            const auto* b = static_cast<const uint8_t*>(data);
            h.bytes.assign(b, b + length);
        } else if (hasProperty(e, o, "pattern")) {
            if (s.width <= 0 || s.height <= 0) throw JsError("the test pattern needs a size");
            h.pattern = std::make_shared<alirtcstandin::TestPattern>(s.width, s.height, field32(e, o, "tint"),
                                                                     format, field32(e, o, "padding"));
            h.pattern->draw(fieldU64(e, o, "pattern"));
        } else {
            // Grey planes as the strides lay them out.
            const size_t hh = s.height > 0 ? size_t(s.height) : 0;
            const size_t ch = hh / 2 + hh % 2;
            auto rows = [](int32_t stride, size_t n) { return stride > 0 ? size_t(stride) * n : 0; };
            h.bytes.assign(rows(s.strideY, hh) + rows(s.strideU, ch) + rows(s.strideV, ch), 128);
        }
        s.dataLen = hasProperty(e, o, "dataLen") ? size_t(fieldU64(e, o, "dataLen")) : h.bytes.size();
        return h;
    }
    // A fresh sample per delivery: the listener may not keep it.
    AliRtcVideoDataSample* get() const {
        if (pattern) {
            current = pattern->sample(sample.timeStamp);
            current.rotation = sample.rotation;
            current.bufferType = sample.bufferType;
            return &current;
        }
        current = sample;
        current.data = bytes.empty() ? nullptr : const_cast<uint8_t*>(bytes.data());
        return &current;
    }
    mutable AliRtcVideoDataSample current{};
};

// Strips the reference and outer const, so a parameter taken as const AliRtc::String& and one
// taken by value both use Held<AliRtc::String>. A pointer type such as VideoSample* is left whole
// and has its own specialisation.
template <typename T>
using HeldFor = Held<std::remove_const_t<std::remove_reference_t<T>>>;

// Pairs parameter type A with argument index I, so the first parameter is read from entry 0, the
// second from entry 1, and so on. Surplus arguments are ignored; too few throw.
template <typename... A, size_t... I>
Notify bindWith(void (AliRtcEventListener::*op)(A...), const Reader& r, std::index_sequence<I...>) {
    if (r.size() < sizeof...(A)) throw JsError("too few arguments for the listener operation");
    // Every argument is converted here, so a bad one throws in the JavaScript call and not at
    // delivery. Behind the shared pointer, copies of the Notify use one set of values.
    auto held = std::make_shared<std::tuple<HeldFor<A>...>>(HeldFor<A>::read(r, I)...);
    // Values that get returns as temporaries live until the listener call has finished, so
    // references to them hold during the call but not after it.
    return [op, held](AliRtcEventListener& l) { (l.*op)(std::get<I>(*held).get()...); };
}

template <typename... A>
Notify bind(void (AliRtcEventListener::*op)(A...), const Reader& r) {
    return bindWith(op, r, std::index_sequence_for<A...>{});
}

#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
// onAudioVolumeCallback(shared, [{userId, value1, value2}...], count = entries)
Notify volume(const Reader& r) {
    napi_env e = r.env;
    const int32_t shared = Held<int32_t>::read(r, 0).v;
    napi_value list = r.at(1);
    if (!isArray(e, list)) throw JsError("volume entries must be an Array");
    struct Entry {
        std::string userId;
        int32_t value1, value2;
    };
    auto entries = std::make_shared<std::vector<Entry>>();
    for (uint32_t i = 0, n = arrayLength(e, list); i < n; ++i) {
        napi_value o = record(e, element(e, list, i));
        entries->push_back({fieldText(e, o, "userId"), field32(e, o, "value1"), field32(e, o, "value2")});
    }
    const int32_t count = r.size() > 2 ? Held<int32_t>::read(r, 2).v : static_cast<int32_t>(entries->size());
    return [shared, entries, count](AliRtcEventListener& l) {
        std::vector<VolumeEntry> made;
        for (const Entry& x : *entries)
            made.push_back({AliRtc::String(x.userId.c_str()), x.value1, x.value2});
        l.onAudioVolumeCallback(shared, made.empty() ? nullptr : made.data(), count);
    };
}
#endif

using Binder = std::function<Notify(const Reader&)>;

// Hides the operation's signature behind the one Binder type, which lets operations with different
// parameters share a map.
template <typename Op>
Binder binder(Op op) {
    return [op](const Reader& r) { return bind(op, r); };
}

const std::map<std::string, Binder>& operations() {
    using L = AliRtcEventListener;
    static const std::map<std::string, Binder> table = {
        {"onJoinChannelResult", binder(&L::onJoinChannelResult)},
        {"onLeaveChannelResult", binder(&L::onLeaveChannelResult)},
        {"onPublishChangedNotify", binder(&L::onPublishChangedNotify)},
        {"onRemoteUserOnLineNotify", binder(&L::onRemoteUserOnLineNotify)},
        {"onRemoteUserOffLineNotify", binder(&L::onRemoteUserOffLineNotify)},
        {"onRemoteTrackAvailableNotify", binder(&L::onRemoteTrackAvailableNotify)},
        {"onSubscribeChangedNotify", binder(&L::onSubscribeChangedNotify)},
        {"onNetworkQualityChanged", binder(&L::onNetworkQualityChanged)},
        {"onBye", binder(&L::onBye)},
        {"onOccurWarning", binder(&L::onOccurWarning)},
        {"onOccurError", binder(&L::onOccurError)},
        {"onFirstRemoteVideoFrameDrawn", binder(&L::onFirstRemoteVideoFrameDrawn)},
        {"onExternalDeviceStateChange", binder(&L::onExternalDeviceStateChange)},
        {"onFirstPacketSent", binder(&L::onFirstPacketSent)},
        {"onFirstPacketReceived", binder(&L::onFirstPacketReceived)},
        {"onConnectionLost", binder(&L::onConnectionLost)},
        {"onTryToReconnect", binder(&L::onTryToReconnect)},
        {"onConnectionRecovery", binder(&L::onConnectionRecovery)},
        {"onVideoRenderData", binder(&L::onVideoRenderData)},
        {"onUpdateRoleNotify", binder(&L::onUpdateRoleNotify)},
        {"onRTCStats", binder(&L::onRTCStats)},
        {"onRTCLocalVideoStats", binder(&L::onRTCLocalVideoStats)},
        {"onRTCRemoteVideoStats", binder(&L::onRTCRemoteVideoStats)},
        {"onPerformanceLow", binder(&L::onPerformanceLow)},
        {"onPermormanceRecovery", binder(&L::onPermormanceRecovery)},
        {"onAudioSampleCallback", binder(&L::onAudioSampleCallback)},
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
        {"onAudioVolumeCallback", volume},
#else
        // (type, volume, uid, audiostate): one user per call.
        {"onAudioVolumeCallback", binder(&L::onAudioVolumeCallback)},
#endif
        {"onLastmileDetectResultWithQuality", binder(&L::onLastmileDetectResultWithQuality)},
        {"onCaptureVideoSample", binder(&L::onCaptureVideoSample)},
        {"onRemoteVideoSample", binder(&L::onRemoteVideoSample)},
        {"onMediaRecordEvent", binder(&L::onMediaRecordEvent)},
#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
        {"onRTCRemoteAudioStats", binder(&L::onRTCRemoteAudioStats)},
        {"onAudioDeviceRecordLevel", binder(&L::onAudioDeviceRecordLevel)},
        {"onAudioDevicePlayoutLevel", binder(&L::onAudioDevicePlayoutLevel)},
        {"onAudioDevicePlayoutEnd", binder(&L::onAudioDevicePlayoutEnd)},
        {"onMediaExtensionMsgReceived", binder(&L::onMediaExtensionMsgReceived)},
        {"onConnectionStatusChange", binder(&L::onConnectionStatusChange)},
#endif
    };
    return table;
}

}  // namespace

std::vector<uint8_t> libyuvArgb(napi_env env, napi_value sample) {
    napi_value args = nullptr;
    check(env, napi_create_array_with_length(env, 1, &args));
    check(env, napi_set_element(env, args, 0, sample));
    const Held<AliRtcVideoDataSample*> held = Held<AliRtcVideoDataSample*>::read(Reader{env, args}, 0);
    const AliRtcVideoDataSample& s = *held.get();
    int32_t format = 0;
    std::memcpy(&format, &s.format, sizeof format);
    if (s.width <= 0 || s.height <= 0) return {};
    std::vector<uint8_t> argb(size_t(s.width) * size_t(s.height) * 4);
    const size_t ch = size_t(s.height / 2 + s.height % 2);
    const uint8_t* y = s.data;
    const uint8_t* u = y + size_t(s.strideY) * size_t(s.height);
    const uint8_t* v = u + size_t(s.strideU) * ch;
    uint8_t* out = argb.data();
    const int stride = s.width * 4;
    switch (format) {
        case AliRtcVideoFormatI420:
            libyuv::I420ToARGB(y, s.strideY, u, s.strideU, v, s.strideV, out, stride, s.width, s.height);
            break;
        case AliRtcVideoFormatNV12:
            libyuv::NV12ToARGB(y, s.strideY, u, s.strideU, out, stride, s.width, s.height);
            break;
        case AliRtcVideoFormatNV21:
            libyuv::NV21ToARGB(y, s.strideY, u, s.strideU, out, stride, s.width, s.height);
            break;
        case AliRtcVideoFormatBGRA:
            libyuv::ARGBCopy(y, s.strideY, out, stride, s.width, s.height);
            for (size_t i = 3; i < argb.size(); i += 4) argb[i] = 255;
            break;
        default: throw JsError("no conversion for that format");
    }
    return argb;
}

Notify notification(napi_env env, const std::string& operation, napi_value args) {
    const auto found = operations().find(operation);
    if (found == operations().end()) throw JsError("the listener has no operation " + operation);
    if (!isArray(env, args)) throw JsError("a listener operation's arguments must be an Array");
    // The Reader lasts only for this call. The Notify returned owns its data and does not use env,
    // so it may be stored or run on another thread.
    return found->second(Reader{env, args});
}

}  // namespace bridge
