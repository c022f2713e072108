#include "alirtc_standin.h"
#include "controls.h"
#include "napi_util.h"
#include "rtc_notifications.h"

#include <atomic>
#include <map>

namespace bridge {
namespace {

// Becomes true at the first control call and is never set back, not even by reset. It is atomic,
// so it may be read from a thread other than the one that sets it.
std::atomic<bool> driven{false};

using Body = napi_value (*)(napi_env, const std::vector<napi_value>&);

// The flag is set before the arguments are read, so even a call that then throws counts as use.
// Four arguments are padded in because setNameList, the longest reader, goes up to a[3].
template <Body body>
napi_value control(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        driven = true;
        return body(env, arguments(env, info, 4));
    });
}

napi_value calls(napi_env env, const std::vector<napi_value>&) {
    return fromTexts(env, alirtcstandin::calls());
}
napi_value clearCalls(napi_env env, const std::vector<napi_value>&) {
    alirtcstandin::clearCalls();
    return undefinedValue(env);
}
napi_value reset(napi_env env, const std::vector<napi_value>&) {
    alirtcstandin::reset();
    return undefinedValue(env);
}
napi_value setSimulatedCall(napi_env env, const std::vector<napi_value>& a) {
    alirtcstandin::setSimulatedCall(toBool(env, a[0]));
    return undefinedValue(env);
}
napi_value setIntResult(napi_env env, const std::vector<napi_value>& a) {
    alirtcstandin::setIntResult(toText(env, a[0]), static_cast<int32_t>(toInt64(env, a[1])));
    return undefinedValue(env);
}
napi_value setBoolResult(napi_env env, const std::vector<napi_value>& a) {
    alirtcstandin::setBoolResult(toText(env, a[0]), toBool(env, a[1]));
    return undefinedValue(env);
}
napi_value setTextResult(napi_env env, const std::vector<napi_value>& a) {
    alirtcstandin::setTextResult(toText(env, a[0]), toText(env, a[1]));
    return undefinedValue(env);
}
napi_value setSdkVersion(napi_env env, const std::vector<napi_value>& a) {
    alirtcstandin::setSdkVersion(toText(env, a[0]));
    return undefinedValue(env);
}
napi_value setNameList(napi_env env, const std::vector<napi_value>& a) {
    alirtcstandin::setNameList(toText(env, a[0]), toInt64(env, a[1]), toTexts(env, a[2]), toTexts(env, a[3]));
    return undefinedValue(env);
}
napi_value setNameListLeavingCount(napi_env env, const std::vector<napi_value>& a) {
    alirtcstandin::setNameListLeavingCount(toText(env, a[0]), toTexts(env, a[1]), toTexts(env, a[2]));
    return undefinedValue(env);
}
napi_value setOnlineUsers(napi_env env, const std::vector<napi_value>& a) {
    alirtcstandin::setOnlineUsers(toTexts(env, a[0]));
    return undefinedValue(env);
}
napi_value setUserInfo(napi_env env, const std::vector<napi_value>& a) {
    if (typeOf(env, a[0]) != napi_object) throw JsError("setUserInfo takes an Object of Strings");
    napi_value names = nullptr;
    check(env, napi_get_property_names(env, a[0], &names));
    std::map<std::string, std::string> info;
    for (uint32_t i = 0, n = arrayLength(env, names); i < n; ++i) {
        const std::string key = toText(env, element(env, names, i));
        info[key] = toText(env, property(env, a[0], key.c_str()));
    }
    alirtcstandin::setUserInfo(std::move(info));
    return undefinedValue(env);
}
napi_value setDesktopResolution(napi_env env, const std::vector<napi_value>& a) {
    alirtcstandin::setDesktopResolution(toBool(env, a[0]), toInt(env, a[1]), toInt(env, a[2]));
    return undefinedValue(env);
}
napi_value setScreenShareSource(napi_env env, const std::vector<napi_value>& a) {
    alirtcstandin::setScreenShareSource(toInt(env, a[0]), toText(env, a[1]), toText(env, a[2]));
    return undefinedValue(env);
}
napi_value setGivesEngine(napi_env env, const std::vector<napi_value>& a) {
    alirtcstandin::setGivesEngine(toBool(env, a[0]));
    return undefinedValue(env);
}
napi_value setThrows(napi_env env, const std::vector<napi_value>& a) {
    alirtcstandin::setThrows(toText(env, a[0]));
    return undefinedValue(env);
}
napi_value hasEngine(napi_env env, const std::vector<napi_value>&) {
    return fromBool(env, alirtcstandin::engine() != nullptr);
}
// deliver(operation, args, thread): thread -1 (or absent) is this thread.
napi_value deliver(napi_env env, const std::vector<napi_value>& a) {
    Notify notify = notification(env, toText(env, a[0]), a[1]);
    const int32_t thread = typeOf(env, a[2]) == napi_undefined ? -1 : toInt(env, a[2]);
    if (thread < 0) return fromBool(env, alirtcstandin::deliver(notify));
    if (thread > 7) throw JsError("the SDK's threads are 0 to 7");
    const bool engine = alirtcstandin::engine() != nullptr;
    alirtcstandin::deliverOnThread(thread, std::move(notify));
    return fromBool(env, engine);
}
napi_value waitIdle(napi_env env, const std::vector<napi_value>&) {
    alirtcstandin::waitIdle();
    return undefinedValue(env);
}
napi_value fireLiveStreamingResult(napi_env env, const std::vector<napi_value>& a) {
    const int32_t code = toInt(env, a[0]);
    const int32_t thread = typeOf(env, a[1]) == napi_undefined ? -1 : toInt(env, a[1]);
    return fromBool(env, thread < 0 ? alirtcstandin::fireLiveStreamingResult(code)
                                    : alirtcstandin::fireLiveStreamingResultOnThread(thread, code));
}
napi_value simulateCall(napi_env env, const std::vector<napi_value>& a) {
    alirtcstandin::CallOptions o;
    if (typeOf(env, a[0]) == napi_object) {
        auto read = [&](const char* name, int& into) {
            if (hasProperty(env, a[0], name)) into = toInt(env, property(env, a[0], name));
        };
        read("remoteUsers", o.remoteUsers);
        read("width", o.width);
        read("height", o.height);
        read("fps", o.fps);
        read("durationMs", o.durationMs);
        read("statsIntervalMs", o.statsIntervalMs);
        read("frameFormat", o.frameFormat);
        read("rowPadding", o.rowPadding);
        if (hasProperty(env, a[0], "localVideo"))
            o.localVideo = toBool(env, property(env, a[0], "localVideo"));
    }
    alirtcstandin::simulateCall(o);
    return undefinedValue(env);
}
napi_value libyuvArgb(napi_env env, const std::vector<napi_value>& a) {
    const std::vector<uint8_t> argb = bridge::libyuvArgb(env, a[0]);
    return fromBytes(env, argb.data(), argb.size());
}
napi_value waitCallEnd(napi_env env, const std::vector<napi_value>&) {
    alirtcstandin::waitCallEnd();
    return undefinedValue(env);
}
napi_value framesDelivered(napi_env env, const std::vector<napi_value>& a) {
    return fromNumber(
        env, static_cast<double>(alirtcstandin::framesDelivered(toText(env, a[0]), toInt(env, a[1]))));
}

}  // namespace

void waitRtcIdleIfDriven() {
    if (driven) alirtcstandin::waitIdle();
}

napi_value rtcControls(napi_env env) {
    napi_value rtc = nullptr;
    check(env, napi_create_object(env, &rtc));
    exportFunctions(env, rtc,
                    {
                        {"calls", control<calls>},
                        {"clearCalls", control<clearCalls>},
                        {"reset", control<reset>},
                        {"setIntResult", control<setIntResult>},
                        {"setBoolResult", control<setBoolResult>},
                        {"setTextResult", control<setTextResult>},
                        {"setSdkVersion", control<setSdkVersion>},
                        {"setNameList", control<setNameList>},
                        {"setNameListLeavingCount", control<setNameListLeavingCount>},
                        {"setOnlineUsers", control<setOnlineUsers>},
                        {"setUserInfo", control<setUserInfo>},
                        {"setDesktopResolution", control<setDesktopResolution>},
                        {"setScreenShareSource", control<setScreenShareSource>},
                        {"setGivesEngine", control<setGivesEngine>},
                        {"setThrows", control<setThrows>},
                        {"hasEngine", control<hasEngine>},
                        {"deliver", control<deliver>},
                        {"libyuvArgb", control<libyuvArgb>},
                        {"waitIdle", control<waitIdle>},
                        {"fireLiveStreamingResult", control<fireLiveStreamingResult>},
                        {"setSimulatedCall", control<setSimulatedCall>},
                        {"simulateCall", control<simulateCall>},
                        {"waitCallEnd", control<waitCallEnd>},
                        {"framesDelivered", control<framesDelivered>},
                    });
    return rtc;
}

}  // namespace bridge
