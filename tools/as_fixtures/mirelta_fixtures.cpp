// Mirelta's fixtures: every status code raised through the listener the
// engine stand-in holds, and a frame-store scenario with what getVideoData
// really delivered at each fetch.
#include "alirtc_sim.h"
#include "ane_host.h"
#include "fixtures.h"
#include "json_writer.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fixtures {
namespace {

using Notify = std::function<void(AliRtcEventListener&)>;

// An expected field value, with kind telling which member counts; Bool has no member of its own
// and uses i as 0 or 1. Signed and unsigned numbers are kept apart so that both INT64_MIN / 1024
// and UINT64_MAX reach the JSON exactly.
struct Value {
    enum Kind { Int, Uint, Text, Bool } kind;
    int64_t i = 0;
    uint64_t u = 0;
    std::string s;
};
Value I(int64_t v) { return {Value::Int, v, 0, {}}; }
Value U(uint64_t v) { return {Value::Uint, 0, v, {}}; }
Value T(std::string v) { return {Value::Text, 0, 0, std::move(v)}; }
Value B(bool v) { return {Value::Bool, v ? 1 : 0, 0, {}}; }
using Fields = std::vector<std::pair<std::string, Value>>;

// Keys come out in the order of the vector, and a name given twice would be written twice.
void writeFields(Json& json, const Fields& fields) {
    json.beginObject();
    for (const auto& [name, v] : fields) {
        json.key(name);
        switch (v.kind) {
            case Value::Int: json.number(v.i); break;
            case Value::Uint: json.number(v.u); break;
            case Value::Text: json.text(v.s); break;
            case Value::Bool: json.boolean(v.i != 0); break;
        }
    }
    json.endObject();
}

// The constructor makes the third part optional, so that cases other than volume reports can be
// listed as a notification and its fields.
struct Case {
    Case(Notify n, Fields e, std::vector<Fields> v = {})
        : notify(std::move(n)), expect(std::move(e)), entries(std::move(v)) {}
    Notify notify;
    Fields expect;
    std::vector<Fields> entries;  // the volume report's
};

const int32_t kMin = INT32_MIN;
const int32_t kMax = INT32_MAX;

// Builds the notifications together with the fields a reader should find in their levels. The
// expectations are written by hand from the same inputs, and nothing in this tool compares them
// with the level raised, so a mistake here goes straight into the fixture.
std::vector<Case> eventCases() {
    using S = AliRtc::String;
    std::vector<Case> c;
    // Zero, a small negative number and both limits go through seven notifications, which makes 28
    // cases. The lambdas capture by value because they run after this function has returned.
    for (int32_t v : {0, -3, kMin, kMax}) {
        c.push_back({[v](AliRtcEventListener& l) { l.onJoinChannelResult(v); }, {{"result", I(v)}}});
        c.push_back({[v](AliRtcEventListener& l) { l.onLeaveChannelResult(v); }, {{"result", I(v)}}});
        c.push_back({[v](AliRtcEventListener& l) { l.onBye(v); }, {{"byeCode", I(v)}}});
        c.push_back({[v](AliRtcEventListener& l) { l.onOccurWarning(v); }, {{"warningCode", I(v)}}});
        c.push_back({[v](AliRtcEventListener& l) { l.onOccurError(v); }, {{"errorCode", I(v)}}});
        c.push_back({[v](AliRtcEventListener& l) { l.onLastmileDetectResultWithQuality(v); },
                     {{"quality", I(v)}}});
        c.push_back({[v](AliRtcEventListener& l) { l.onUpdateRoleNotify(v, 1); },
                     {{"oldRole", I(v)}, {"newRole", I(1)}}});
    }
    for (bool p : {true, false}) {
        c.push_back({[p](AliRtcEventListener& l) { l.onPublishChangedNotify(-3, p); },
                     {{"result", I(-3)}, {"published", B(p)}}});
    }
    // User ids and texts as the engine may give them: empty, with the
    // separator inside, with a comma, not ASCII.
    for (std::string uid : {"u7", "", "a||b", "x,y", "\xe5\xbc\xa0"}) {
        // The lambda owns a copy of the id, and the engine's string is built from it only when the
        // notification is delivered. Eight notifications for each of the five ids make 40 cases.
        c.push_back({[uid](AliRtcEventListener& l) { l.onRemoteUserOnLineNotify(S(uid.c_str())); },
                     {{"userId", T(uid)}}});
        c.push_back({[uid](AliRtcEventListener& l) { l.onRemoteUserOffLineNotify(S(uid.c_str())); },
                     {{"userId", T(uid)}}});
        c.push_back({[uid](AliRtcEventListener& l) {
                         l.onRemoteTrackAvailableNotify(S(uid.c_str()), 1, kMin);
                     },
                     {{"userId", T(uid)}, {"audioTrack", I(1)}, {"videoTrack", I(kMin)}}});
        c.push_back({[uid](AliRtcEventListener& l) { l.onSubscribeChangedNotify(S(uid.c_str()), kMax, 3); },
                     {{"userId", T(uid)}, {"audioTrack", I(kMax)}, {"videoTrack", I(3)}}});
        c.push_back({[uid](AliRtcEventListener& l) { l.onNetworkQualityChanged(S(uid.c_str()), 2, -1); },
                     {{"userId", T(uid)}, {"upQuality", I(2)}, {"downQuality", I(-1)}}});
        c.push_back({[uid](AliRtcEventListener& l) { l.onExternalDeviceStateChange(S(uid.c_str()), -7); },
                     {{"deviceText", T(uid)}, {"deviceState", I(-7)}}});
        c.push_back({[uid](AliRtcEventListener& l) { l.onMediaRecordEvent(kMin, S(uid.c_str())); },
                     {{"recordEvent", I(kMin)}, {"recordText", T(uid)}}});
        c.push_back({[uid](AliRtcEventListener& l) {
                         // The number after the id is signed and the other five are unsigned. None
                         // is scaled: UINT32_MAX is expected back as it went in.
                         RemoteVideoStatsRecord r{S(uid.c_str()), kMin, 0, 1, 2, 3, UINT32_MAX};
                         l.onRTCRemoteVideoStats(r);
                     },
                     {{"userId", T(uid)}, {"signedStat", I(kMin)}, {"stat2", U(0)}, {"stat3", U(1)},
                      {"stat4", U(2)}, {"stat5", U(3)}, {"stat6", U(UINT32_MAX)}}});
    }
    // These notifications carry no values, so their expected object is empty. The element type has
    // to be spelled out because each lambda has a type of its own.
    for (auto n : std::vector<Notify>{[](AliRtcEventListener& l) { l.onConnectionLost(); },
                                      [](AliRtcEventListener& l) { l.onTryToReconnect(); },
                                      [](AliRtcEventListener& l) { l.onConnectionRecovery(); },
                                      [](AliRtcEventListener& l) { l.onPerformanceLow(); },
                                      [](AliRtcEventListener& l) { l.onPermormanceRecovery(); }}) {
        c.push_back({n, {}});
    }
    // 64-bit statistics arrive divided by 1024, truncated toward zero.
    c.push_back({[](AliRtcEventListener& l) {
                     // The first six are divided: -1536 / 1024 is -1.5 and becomes -1, where a
                     // right shift would give -2, and 1023 becomes 0. The last three are unsigned
                     // and pass undivided, up to UINT64_MAX.
                     RtcStatsRecord r{-1536, 2048, 1023, INT64_MAX, INT64_MIN, 0, 0, UINT32_MAX, UINT64_MAX};
                     l.onRTCStats(r);
                 },
                 {{"stat1", I(-1)}, {"stat2", I(2)}, {"stat3", I(0)}, {"stat4", I(INT64_MAX / 1024)},
                  {"stat5", I(INT64_MIN / 1024)}, {"stat6", I(0)}, {"stat7", U(0)},
                  {"stat8", U(UINT32_MAX)}, {"stat9", U(UINT64_MAX)}}});
    c.push_back({[](AliRtcEventListener& l) {
                     // Small numbers show which fields are divided: 10240 becomes 10 and 1 to 5
                     // become 0, while 6, 7 and 8 stay as they are.
                     RtcStatsRecord r{10240, 1, 2, 3, 4, 5, 6, 7, 8};
                     l.onRTCStats(r);
                 },
                 {{"stat1", I(10)}, {"stat2", I(0)}, {"stat3", I(0)}, {"stat4", I(0)}, {"stat5", I(0)},
                  {"stat6", I(0)}, {"stat7", U(6)}, {"stat8", U(7)}, {"stat9", U(8)}}});
    c.push_back({[](AliRtcEventListener& l) {
                     // Of the local statistics the second alone is divided, so 512 * 1024 becomes
                     // 512 while 30, 640 and 480 are unchanged.
                     LocalVideoStatsRecord r{30, 512 * 1024, 640, 480};
                     l.onRTCLocalVideoStats(r);
                 },
                 {{"signedStat", I(30)}, {"stat2", U(512)}, {"stat3", U(640)}, {"stat4", U(480)}}});
    c.push_back({[](AliRtcEventListener& l) {
                     // The largest unsigned value divided by 1024 is 4194303; it must not be taken
                     // for -1 on the way.
                     LocalVideoStatsRecord r{kMin, UINT32_MAX, 0, UINT32_MAX};
                     l.onRTCLocalVideoStats(r);
                 },
                 {{"signedStat", I(kMin)}, {"stat2", U(UINT32_MAX >> 10)}, {"stat3", U(0)},
                  {"stat4", U(UINT32_MAX)}}});
    // Volume reports: none, one, the local user ("0"), ids with a comma or
    // the separator inside.
    c.push_back({[](AliRtcEventListener& l) { l.onAudioVolumeCallback(7, nullptr, 0); }, {}, {}});
    c.push_back({[](AliRtcEventListener& l) {
                     // Five speakers come in one callback and must still raise one event. The
                     // entries below follow the array's order, repeat the shared -7, and expect
                     // the id "0" as "me", the name mirelta() passes to sharedInstance.
                     VolumeEntry e[] = {{S("u7"), 12, 1}, {S("0"), 40, 0}, {S("x,y"), kMin, kMax},
                                        {S("a||b"), -1, 0}, {S(""), 0, 0}};
                     l.onAudioVolumeCallback(-7, e, 5);
                 },
                 {},
                 {{{"sharedValue", I(-7)}, {"userId", T("u7")}, {"value1", I(12)}, {"value2", I(1)}},
                  {{"sharedValue", I(-7)}, {"userId", T("me")}, {"value1", I(40)}, {"value2", I(0)}},
                  {{"sharedValue", I(-7)}, {"userId", T("x,y")}, {"value1", I(kMin)}, {"value2", I(kMax)}},
                  {{"sharedValue", I(-7)}, {"userId", T("a||b")}, {"value1", I(-1)}, {"value2", I(0)}},
                  {{"sharedValue", I(-7)}, {"userId", T("")}, {"value1", I(0)}, {"value2", I(0)}}}});
    // Frames: remote and local, every kind, a kind outside 0 to 2, an
    // empty one, a negative extra value.
    struct Frame {
        std::string uid;  // empty: the local user
        int32_t kind, width, height, extra;
    };
    for (const Frame& f : {Frame{"u7", 0, 4, 2, 90}, Frame{"u7", 2, 2, 4, -1}, Frame{"", 1, 6, 2, kMax},
                           Frame{"a||b", 5, 2, 2, kMin}, Frame{"u7", -1, 0, 2, 0}}) {
        c.push_back({[f](AliRtcEventListener& l) {
                         // Room for width * height * 3 / 2 bytes and one more: a 4 by 2 frame gets
                         // 13. The extra byte keeps the vector from being empty for the frame of
                         // width 0, so data points at a real byte there too.
                         std::vector<uint8_t> pixels(size_t(f.width) * size_t(f.height) * 3 / 2 + 1, 128);
                         VideoSample s;
                         s.data = pixels.data();
                         s.dataLength = static_cast<int32_t>(pixels.size());
                         s.width = f.width;
                         s.height = f.height;
                         s.extraValue = f.extra;
                         // The local callback takes no user id, which is why an empty uid is
                         // expected as "me" in the event.
                         if (f.uid.empty()) {
                             l.onLocalVideoFrame(f.kind, &s);
                         } else {
                             l.onRemoteVideoFrame(S(f.uid.c_str()), f.kind, &s);
                         }
                     },
                     {{"userId", T(f.uid.empty() ? "me" : f.uid)}, {"width", I(f.width)},
                      {"height", I(f.height)}, {"extra", I(f.extra)}, {"videoKind", I(f.kind)}}});
    }
    return c;
}

// Hands back what is queued once the notification has run. The queue must be empty beforehand, or
// older events would be counted as this notification's.
std::vector<airsim::StatusEvent> deliver(const Notify& notify) {
    if (!alirtcsim::deliver(notify)) throw std::runtime_error("no engine to deliver to");
    return airsim::takeEvents();
}

// Raises the cases one after another on the same extension and writes the code and level as they
// came, beside the fields expected.
void writeEvents(Json& json) {
    json.key("events").beginArray();
    for (const Case& c : eventCases()) {
        auto raised = deliver(c.notify);
        // Silence or a second event stops the whole run. The exception leaves mirelta() before
        // main opens the output file, so an earlier mirelta.json stays as it was.
        if (raised.size() != 1) throw std::runtime_error("a notification raised " + std::to_string(raised.size()) + " events");
        json.beginObject().key("code").text(raised[0].code).key("level").text(raised[0].level);
        json.key("expect");
        writeFields(json, c.expect);
        // The code that was raised decides whether entries are written, not the case: an empty
        // volume report gets an empty array, and other events get no such key.
        if (raised[0].code == "AudioVolumeCallback") {
            json.key("entries").beginArray();
            for (const Fields& e : c.entries) writeFields(json, e);
            json.endArray();
        }
        json.endObject();
    }
    json.endArray();
}

// A scenario for the frame store, faster announced than fetched, with size
// changes, kinds outside 0 to 2, frames that are not kept and users going
// offline; each step with what the extension really did.
struct Step {
    const char* op;  // "frame", "fetch", "offline"
    std::string uid;
    // Fetch and offline steps leave width and height at 0, and writeVideo does not write them
    // there.
    int32_t kind, width, height;
};

// The steps build on one another, so moving one can change what later fetches deliver. Three sizes
// for u1 arrive before the first fetch, later fetches outnumber the frames, and "U1" differs from
// "u1" in case alone. No pair of user and kind here also occurs among the frames of eventCases,
// which the same extension has already received.
std::vector<Step> videoScenario() {
    return {{"frame", "u1", 0, 4, 2}, {"frame", "u1", 0, 6, 2}, {"frame", "u1", 0, 2, 2},
            {"fetch", "u1", 0, 0, 0}, {"frame", "u1", 0, 8, 4}, {"fetch", "u1", 0, 0, 0},
            {"fetch", "u1", 0, 0, 0}, {"fetch", "u1", 0, 0, 0}, {"frame", "u1", 3, 2, 2},
            {"fetch", "u1", 3, 0, 0}, {"frame", "u1", 1, 2, 3}, {"fetch", "u1", 1, 0, 0},
            {"frame", "u2", 2, 0, 2}, {"frame", "u1", 1, 4, 4}, {"frame", "u2", 2, 2, 2},
            {"offline", "u1", 0, 0, 0}, {"fetch", "u1", 1, 0, 0}, {"fetch", "u2", 2, 0, 0},
            {"fetch", "u2", 2, 0, 0}, {"frame", "u1", 1, 2, 2}, {"fetch", "u1", 1, 0, 0},
            {"offline", "nobody", 0, 0, 0}, {"fetch", "U1", 1, 0, 0}, {"frame", "me", -1, 2, 2},
            {"fetch", "me", -1, 0, 0}};
}

void writeVideo(anehost::Extension& ext, Json& json) {
    using S = AliRtc::String;
    json.key("video").beginArray();
    for (const Step& step : videoScenario()) {
        // The braces choose the signed overload; a plain int would be ambiguous between the three
        // versions of number.
        json.beginObject().key("op").text(step.op).key("userId").text(step.uid).key("videoKind").number(int64_t{step.kind});
        // A std::string makes the comparisons below go by text, not by the address of a literal.
        const std::string op = step.op;
        if (op == "fetch") {
            // A marker of three bytes shows an array left untouched.
            anehost::Ref target = anehost::Bytes({1, 2, 3});
            ext.call("getVideoData", {target, anehost::Str(step.uid), anehost::Int(step.kind)});
            // An array left alone is recorded as -1, which keeps it apart from one that was
            // emptied, recorded as 0.
            const bool untouched = target->bytes == std::vector<uint8_t>{1, 2, 3};
            json.key("length").number(untouched ? int64_t{-1} : static_cast<int64_t>(target->bytes.size()));
        } else {
            std::vector<airsim::StatusEvent> raised;
            if (op == "frame") {
                json.key("width").number(int64_t{step.width}).key("height").number(int64_t{step.height});
                std::vector<uint8_t> pixels(size_t(step.width) * size_t(step.height) * 3 / 2 + 1, 64);
                VideoSample s;
                s.data = pixels.data();
                s.width = step.width;
                s.height = step.height;
                // The lambda refers to locals of this branch, so it has to run before deliver
                // returns.
                raised = deliver([&](AliRtcEventListener& l) { l.onRemoteVideoFrame(S(step.uid.c_str()), step.kind, &s); });
            } else {
                raised = deliver([&](AliRtcEventListener& l) { l.onRemoteUserOffLineNotify(S(step.uid.c_str())); });
            }
            json.key("raised").beginArray();
            // Unlike in writeEvents, any number of events is accepted here, and an empty array
            // records that a step raised none.
            for (const auto& e : raised) json.beginObject().key("code").text(e.code).key("level").text(e.level).endObject();
            json.endArray();
        }
        json.endObject();
    }
    json.endArray();
}

}  // namespace

// Runs the extension through one whole life and returns the JSON text. The order matters: the
// engine must exist before writeEvents and writeVideo deliver to it, since deliver throws without
// one.
std::string mirelta() {
    airsim::reset();
    alirtcsim::reset();
    Json json;
    {
        // The extension's diagnostics are not part of the fixtures.
        anehost::StdoutCapture quiet;
        anehost::Extension ext(anehost::libraryPath("Mirelta"), "MireltaExtInitializer", "MireltaExtFinalizer");
        ext.initialize();
        json.beginObject().key("functions").beginArray();
        for (const auto& name : ext.functionNames()) json.text(name);
        json.endArray();
        ext.call("initRTCSdk", {anehost::Bool(false), anehost::Bool(false)});
        ext.call("sharedInstance", {anehost::Str("me")});
        // Drops whatever the setup raised; otherwise the first case would seem to raise those
        // events as well and fail the count of one.
        airsim::takeEvents();
        writeEvents(json);
        writeVideo(ext, json);
        json.endObject();
        // Called while ext is still alive. At the end of the block ext goes before quiet, so what
        // the library prints while being finalized is still captured.
        ext.call("destroy");
    }
    alirtcsim::reset();
    // Checked after the block, so that rules broken during destroy or finalizing count too. The
    // message names the first one, and the JSON is given up.
    if (!airsim::violations().empty()) throw std::runtime_error("Mirelta broke a rule: " + airsim::violations()[0]);
    return json.str();
}

}  // namespace fixtures
