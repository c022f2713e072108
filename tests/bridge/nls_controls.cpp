#include "controls.h"
#include "napi_util.h"
#include "nls_standin.h"

namespace bridge {
namespace {

using Body = napi_value (*)(napi_env, const std::vector<napi_value>&);

// The body is a template argument, so each instance is a plain function pointer such as Exported
// holds. The 3 is the highest argument count a body uses: it makes a[0] to a[2] valid to index
// even when the call passed fewer, and a missing one reads as undefined, which the converters
// reject. A body that needs a fourth argument must raise it.
template <Body body>
napi_value control(napi_env env, napi_callback_info info) {
    return guarded(env, [&] { return body(env, arguments(env, info, 3)); });
}

napi_value calls(napi_env env, const std::vector<napi_value>&) { return fromTexts(env, nlsstandin::calls()); }
napi_value clearCalls(napi_env env, const std::vector<napi_value>&) {
    nlsstandin::clearCalls();
    return undefinedValue(env);
}
napi_value chunks(napi_env env, const std::vector<napi_value>&) {
    // Held by value, so the array's length and the loop work from the same list.
    const auto all = nlsstandin::chunks();
    napi_value list = nullptr;
    check(env, napi_create_array_with_length(env, all.size(), &list));
    for (size_t i = 0; i < all.size(); ++i) {
        napi_value c = nullptr;
        check(env, napi_create_object(env, &c));
        // bytes is a copy, so a test may keep it after clearCalls or reset. size is the chunk's
        // own field, reported beside the bytes and not computed from them.
        check(env, napi_set_named_property(env, c, "bytes",
                                           fromBytes(env, all[i].bytes.data(), all[i].bytes.size())));
        check(env, napi_set_named_property(env, c, "size", fromNumber(env, all[i].size)));
        check(env, napi_set_named_property(env, c, "status", fromNumber(env, all[i].status)));
        check(env, napi_set_named_property(env, c, "flag", fromBool(env, all[i].flag)));
        check(env, napi_set_element(env, list, static_cast<uint32_t>(i), c));
    }
    return list;
}
napi_value setRecording(napi_env env, const std::vector<napi_value>& a) {
    nlsstandin::setRecording(toBool(env, a[0]));
    return undefinedValue(env);
}
napi_value chunkCount(napi_env env, const std::vector<napi_value>&) {
    // JavaScript Numbers are doubles, so the count is exact up to 2^53.
    return fromNumber(env, static_cast<double>(nlsstandin::chunkCount()));
}
napi_value setCreateFails(napi_env env, const std::vector<napi_value>& a) {
    nlsstandin::setCreateFails(toBool(env, a[0]));
    return undefinedValue(env);
}
napi_value setSendResult(napi_env env, const std::vector<napi_value>& a) {
    nlsstandin::setSendResult(toInt(env, a[0]));
    return undefinedValue(env);
}
// An event type by its enumerator's name ("SentenceEnd"), or a number as it is.
int eventType(napi_env env, napi_value value) {
    // Numbers are not checked against the table below, so a test can send a type that has no name
    // here. Anything that is neither a String nor a Number throws in toNumber.
    if (typeOf(env, value) != napi_string) return static_cast<int>(toNumber(env, value));
    using E = AlibabaNls::NlsEvent;
    const std::string name = toText(env, value);
    const std::pair<const char*, int> names[] = {
        {"TaskFailed", E::TaskFailed},
        {"TranscriptionStarted", E::TranscriptionStarted},
        {"SentenceBegin", E::SentenceBegin},
        {"TranscriptionResultChanged", E::TranscriptionResultChanged},
        {"SentenceEnd", E::SentenceEnd},
        {"TranscriptionCompleted", E::TranscriptionCompleted},
        {"Close", E::Close}};
    // The match is exact and case-sensitive: "SentenceEnd" is found, "sentenceEnd" throws.
    for (const auto& n : names) {
        if (name == n.first) return n.second;
    }
    throw JsError("no event type is named " + name);
}

// queueEvents([{type, taskId, result, sentenceIndex, sentenceTime,
// sentenceBeginTime, confidence, statusCode}]): the type a name or a number;
// missing fields are 0 or empty. A TaskFailed carries statusCode and, as its
// message, result.
napi_value queueEvents(napi_env env, const std::vector<napi_value>& a) {
    if (!isArray(env, a[0])) throw JsError("queueEvents takes an Array of events");
    // The whole batch is converted before any of it is handed over. If the third of four events is
    // malformed, the call throws and none of the four is queued.
    std::vector<AlibabaNls::NlsEvent> events;
    for (uint32_t i = 0, n = arrayLength(env, a[0]); i < n; ++i) {
        napi_value o = element(env, a[0], i);
        // null has a type of its own and is refused here. An Array counts as an object, so an
        // empty one passes as an event with every field missing.
        if (typeOf(env, o) != napi_object) throw JsError("an event must be an Object");
        // The default covers only absent or undefined fields; a null or a value of the wrong type
        // still throws. Every number is read as a double, and the integer fields are cut at the
        // cast, so a sentenceTime of 12.7 becomes 12.
        auto num = [&](const char* name) {
            return hasProperty(env, o, name) ? toNumber(env, property(env, o, name)) : 0.0;
        };
        auto text = [&](const char* name) {
            return hasProperty(env, o, name) ? toText(env, property(env, o, name)) : std::string();
        };
        const std::string taskId = text("taskId"), result = text("result");
        const int type = hasProperty(env, o, "type") ? eventType(env, property(env, o, "type")) : 0;
        // Built by its own helper, since the general constructor below is given no status code.
        // Sentence fields and confidence are not read for this type, just as statusCode is not
        // read for the others.
        if (type == AlibabaNls::NlsEvent::TaskFailed) {
            events.push_back(nlsstandin::taskFailed(static_cast<int>(num("statusCode")), result, taskId));
            continue;
        }
        // Passed as C strings, so taskId and result end at their first zero byte.
        events.emplace_back(type, taskId.c_str(), result.c_str(), static_cast<int>(num("sentenceIndex")),
                            static_cast<int>(num("sentenceTime")), static_cast<int>(num("sentenceBeginTime")),
                            num("confidence"));
    }
    nlsstandin::queueEvents(std::move(events));
    return undefinedValue(env);
}
napi_value setStartRefused(napi_env env, const std::vector<napi_value>& a) {
    // Takes a Number, as setEndFails and failService do; passing true throws.
    nlsstandin::setStartRefused(toInt(env, a[0]));
    return undefinedValue(env);
}
napi_value setEndFails(napi_env env, const std::vector<napi_value>& a) {
    nlsstandin::setEndFails(toInt(env, a[0]));
    return undefinedValue(env);
}
napi_value failService(napi_env env, const std::vector<napi_value>& a) {
    nlsstandin::failService(toInt(env, a[0]));
    return undefinedValue(env);
}
napi_value setCloseLate(napi_env env, const std::vector<napi_value>& a) {
    nlsstandin::setCloseLate(toBool(env, a[0]));
    return undefinedValue(env);
}
// setBlockingTimes(firstMs, lastMs, releaseMs)
napi_value setBlockingTimes(napi_env env, const std::vector<napi_value>& a) {
    nlsstandin::setBlockingTimes({toInt(env, a[0]), toInt(env, a[1]), toInt(env, a[2])});
    return undefinedValue(env);
}
// The last started task's payload members, as an Object of texts.
napi_value startedPayload(napi_env env, const std::vector<napi_value>&) {
    napi_value payload = nullptr;
    check(env, napi_create_object(env, &payload));
    // Should a name occur twice, the later value replaces the earlier one, as with any property
    // set.
    for (const auto& member : nlsstandin::startedPayload()) {
        napi_value value = nullptr;
        check(env, napi_create_string_utf8(env, member.second.data(), member.second.size(), &value));
        check(env, napi_set_named_property(env, payload, member.first.c_str(), value));
    }
    return payload;
}
napi_value liveRequests(napi_env env, const std::vector<napi_value>&) {
    return fromNumber(env, nlsstandin::liveRequests());
}
napi_value misuse(napi_env env, const std::vector<napi_value>&) {
    return fromNumber(env, nlsstandin::misuse());
}
napi_value setVoiceActivitySimulation(napi_env env, const std::vector<napi_value>& a) {
    nlsstandin::setVoiceActivitySimulation(toBool(env, a[0]));
    return undefinedValue(env);
}
napi_value reset(napi_env env, const std::vector<napi_value>&) {
    nlsstandin::reset();
    return undefinedValue(env);
}

}  // namespace

napi_value nlsControls(napi_env env) {
    napi_value nls = nullptr;
    check(env, napi_create_object(env, &nls));
    // The strings are the names tests call. A new control needs a body with the Body signature and
    // an entry here; the wrapper comes from control.
    exportFunctions(env, nls,
                    {
                        {"calls", control<calls>},
                        {"clearCalls", control<clearCalls>},
                        {"chunks", control<chunks>},
                        {"setRecording", control<setRecording>},
                        {"chunkCount", control<chunkCount>},
                        {"setCreateFails", control<setCreateFails>},
                        {"setSendResult", control<setSendResult>},
                        {"queueEvents", control<queueEvents>},
                        {"setStartRefused", control<setStartRefused>},
                        {"setEndFails", control<setEndFails>},
                        {"failService", control<failService>},
                        {"setCloseLate", control<setCloseLate>},
                        {"setBlockingTimes", control<setBlockingTimes>},
                        {"startedPayload", control<startedPayload>},
                        {"liveRequests", control<liveRequests>},
                        {"misuse", control<misuse>},
                        {"setVoiceActivitySimulation", control<setVoiceActivitySimulation>},
                        {"reset", control<reset>},
                    });
    return nls;
}

}  // namespace bridge
