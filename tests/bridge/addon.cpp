// The addon's entry: the runtime's side of ExtensionContext, the event
// queue, the broken rules and the controls, and the end of the environment
// finalizing every context and extension.
#include "air_standin.h"
#include "controls.h"
#include "events.h"
#include "extensions.h"
#include "napi_util.h"
#include "values.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace bridge {
namespace {

// Arguments are the id, the library path and the names of the initializer and finalizer exports.
// Nothing is loaded yet; that waits for the first createContext.
napi_value addExtension(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        auto a = arguments(env, info, 4);
        extensions::add(toText(env, a[0]), toText(env, a[1]), toText(env, a[2]), toText(env, a[3]));
        return undefinedValue(env);
    });
}

napi_value createContext(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        auto a = arguments(env, info, 2);
        // Anything but a string becomes the empty text instead of an error.
        const std::string type = typeOf(env, a[1]) == napi_string ? toText(env, a[1]) : std::string();
        const uint32_t context = extensions::createContext(toText(env, a[0]), type);
        // Context numbers start at 1, so 0 is free to mean that no context was made; JavaScript
        // sees null.
        return context == 0 ? nullValue(env) : fromNumber(env, context);
    });
}

// call(context, name, args, byteArrayHooks)
napi_value call(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        auto a = arguments(env, info, 4);
        const auto target = extensions::function(static_cast<uint32_t>(toInt(env, a[0])), toText(env, a[1]));
        if (!isArray(env, a[2])) throw JsError("call's arguments must be an Array");
        CallValues values(env, ByteArrayHooks::from(env, a[3]));
        std::vector<airstandin::Ref> args;
        for (uint32_t i = 0, n = arrayLength(env, a[2]); i < n; ++i)
            args.push_back(values.in(element(env, a[2], i)));
        const airstandin::Ref result = airstandin::call(target.function, target.context, target.data, args);
        values.writeBack();
        return values.out(result);
    });
}

// An unknown or already disposed number is ignored, so disposing twice has no further effect.
napi_value dispose(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        extensions::dispose(static_cast<uint32_t>(toInt(env, arguments(env, info, 1)[0])));
        return undefinedValue(env);
    });
}

napi_value functions(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        return fromTexts(
            env, extensions::functionNames(static_cast<uint32_t>(toInt(env, arguments(env, info, 1)[0]))));
    });
}

napi_value onStatus(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        napi_value fn = arguments(env, info, 1)[0];
        // Checked before setHandler, so a bad value leaves the previous handler in place.
        if (typeOf(env, fn) != napi_function) throw JsError("onStatus takes a function");
        events::setHandler(env, fn);
        return undefinedValue(env);
    });
}

// After the engine SDK's threads have delivered what was queued: the number
// of events raised so far, for waiting until delivered() reaches it.
napi_value quiesce(napi_env env, napi_callback_info) {
    return guarded(env, [&] {
        // Waiting first lets events that the SDK threads raise meanwhile count in the number
        // returned.
        waitRtcIdleIfDriven();
        return fromNumber(env, static_cast<double>(events::raised()));
    });
}

napi_value raised(napi_env env, napi_callback_info) {
    return guarded(env, [&] { return fromNumber(env, static_cast<double>(events::raised())); });
}

// Includes dropped events, so it can catch up with raised() even after a context is disposed.
napi_value delivered(napi_env env, napi_callback_info) {
    return guarded(env, [&] { return fromNumber(env, static_cast<double>(events::delivered())); });
}

napi_value violations(napi_env env, napi_callback_info) {
    return guarded(env, [&] { return fromTexts(env, airstandin::violations()); });
}

napi_value clearViolations(napi_env env, napi_callback_info) {
    return guarded(env, [&] {
        airstandin::clearViolations();
        return undefinedValue(env);
    });
}

// kinds(args, hooks): the runtime's kind of each value as a call would pass it.
napi_value kinds(napi_env env, napi_callback_info info) {
    return guarded(env, [&] {
        auto a = arguments(env, info, 2);
        CallValues values(env, ByteArrayHooks::from(env, a[1]));
        std::vector<std::string> names;
        for (uint32_t i = 0, n = arrayLength(env, a[0]); i < n; ++i) {
            names.emplace_back(airstandin::kindName(values.in(element(env, a[0], i))->kind));
        }
        return fromTexts(env, names);
    });
}

napi_value numbers(napi_env env, std::initializer_list<std::pair<const char*, double>> fields) {
    napi_value object;
    check(env, napi_create_object(env, &object));
    for (const auto& field : fields)
        check(env, napi_set_named_property(env, object, field.first, fromNumber(env, field.second)));
    return object;
}

// What the runtime and the bridge hold now, for telling what a call left behind.
napi_value holds(napi_env env, napi_callback_info) {
    return guarded(env, [&] {
        const airstandin::Holds h = airstandin::holds();
        return numbers(env, {{"objects", double(h.objects)},
                             {"acquired", double(h.acquired)},
                             {"lent", double(h.lent)},
                             {"runtimeContexts", double(h.contexts)},
                             {"keptEvents", double(h.events)},
                             {"contextsMade", double(extensions::contextsMade())},
                             {"contextsLive", double(extensions::contextsLive())},
                             {"eventsOnTheirWay", double(events::raised() - events::delivered())}});
    });
}

// The allocator's own figures for the whole process (the extensions, the
// stand-ins, node's buffers): bytes in use, in the heap and mapped alone,
// and what the heap keeps free. All 0 off glibc.
napi_value heap(napi_env env, napi_callback_info) {
    return guarded(env, [&] {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
        const struct mallinfo2 m = mallinfo2();
        return numbers(env, {{"inUse", double(m.uordblks + m.hblkhd)},
                             {"heap", double(m.arena)},
                             {"mapped", double(m.hblkhd)},
                             {"free", double(m.fordblks)}});
#else
        return numbers(env, {{"inUse", 0}, {"heap", 0}, {"mapped", 0}, {"free", 0}});
#endif
    });
}

void atExit(void*) {
    // Events raised while finalizing have no one left to go to.
    events::stop();
    extensions::finalizeAll();
    // No test step is left to fail for a rule broken by the finalizers.
    const auto broken = airstandin::violations();
    if (broken.empty()) return;
    for (const auto& line : broken)
        std::fprintf(stderr, "FAIL at the end: runtime rule broken: %s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

napi_value init(napi_env env, napi_value exports) {
    return guarded(env, [&] {
        events::start(env);
        check(env, napi_add_env_cleanup_hook(env, atExit, nullptr));
        exportFunctions(env, exports,
                        {
                            {"addExtension", addExtension},
                            {"createContext", createContext},
                            {"call", call},
                            {"dispose", dispose},
                            {"functions", functions},
                            {"onStatus", onStatus},
                            {"quiesce", quiesce},
                            {"raised", raised},
                            {"delivered", delivered},
                            {"violations", violations},
                            {"clearViolations", clearViolations},
                            {"kinds", kinds},
                            {"holds", holds},
                            {"heap", heap},
                        });
        exportOutputCapture(env, exports);
        check(env, napi_set_named_property(env, exports, "rtc", rtcControls(env)));
        check(env, napi_set_named_property(env, exports, "nls", nlsControls(env)));
        return exports;
    });
}

}  // namespace
}  // namespace bridge

NAPI_MODULE(NODE_GYP_MODULE_NAME, bridge::init)
