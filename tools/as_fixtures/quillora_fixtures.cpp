// Quillora's fixtures: every recognition event type handed out by the speech
// SDK stand-in during sendSyncAudio, with the level the extension raised.
#include "ane_host.h"
#include "fixtures.h"
#include "json_writer.h"
#include "nls_sim.h"

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

namespace fixtures {
namespace {

// One row of input. recognised() fills it by position, so reordering the members would shift
// values, silently where the types still fit.
struct Recognised {
    int type;
    std::string taskId, result;
    int index, time, beginTime;
    double confidence;
};

// Results stay ASCII: the conversion from the ANSI code page is tested with
// the extension itself.
std::vector<Recognised> recognised() {
    std::vector<Recognised> r;
    // Seventeen rows that differ only in type, so a difference in what is raised comes from the
    // type alone.
    for (int type = -1; type <= 15; ++type) r.push_back({type, "t1", "ok", 2, 960, 420, 0.95});
    r.push_back({6, "", "", INT_MIN, INT_MAX, 0, 0});
    r.push_back({7, "a||b", "", -1, 0, 0, 0});
    r.push_back({7, "t2", "x||y", 0, -5, 0, 0});
    // The separator-like bars in the result and the negative begin time stay fixed while
    // confidence varies, which puts 1e-07 and 0.0 through number formatting.
    for (double confidence : {1.0, 1e-07, 0.5, 0.0}) r.push_back({8, "t3", "a||b||c", 4, 100, -20, confidence});
    r.push_back({8, "t4", "", INT_MAX, INT_MIN, INT_MAX, 123456.0});
    return r;
}

// Picks the fields by the code actually raised, not by r.type, and takes their values from the
// input row, so they can be compared with the level string. Any other code yields an empty expect
// object.
void writeExpect(Json& json, const Recognised& r, const std::string& code) {
    json.key("expect").beginObject();
    if (code == "SentenceBegin" || code == "TranscriptionResultChanged" || code == "SentenceEnd") {
        json.key("taskId").text(r.taskId).key("sentenceIndex").number(int64_t{r.index});
        json.key("sentenceTime").number(int64_t{r.time});
    }
    if (code == "TranscriptionResultChanged" || code == "SentenceEnd") json.key("result").text(r.result);
    if (code == "SentenceEnd") {
        json.key("sentenceBeginTime").number(int64_t{r.beginTime}).key("confidence").number(r.confidence);
    }
    json.endObject();
}

}  // namespace

std::string quillora() {
    airsim::reset();
    nlssim::reset();
    Json json;
    {
        // Declared before ext and so destroyed after it, which keeps the capture in place while
        // the extension is torn down.
        anehost::StdoutCapture quiet;
        anehost::Extension ext(anehost::libraryPath("Quillora"), "QuilloraExtInitializer", "QuilloraExtFinalizer");
        ext.initialize();
        json.beginObject().key("functions").beginArray();
        for (const auto& name : ext.functionNames()) json.text(name);
        json.endArray();
        using namespace anehost;
        ext.call("createNlsTranscriberSyncRequest",
                 {Str("key"), Str("token"), Str("pcm"), Int(16000), Bool(true), Bool(true), Bool(false), Str(""),
                  Str(""), Int(800)});
        json.key("events").beginArray();
        for (const Recognised& r : recognised()) {
            // Exactly one event is queued per sendSyncAudio call, and takeEvents follows at once,
            // so whatever was raised belongs to this row.
            nlssim::queueEvents({AlibabaNls::NlsEvent(r.type, r.taskId.c_str(), r.result.c_str(), r.index, r.time,
                                                      r.beginTime, r.confidence)});
            ext.call("sendSyncAudio", {Bytes({0, 0}), Int(2), Int(0), Bool(false)});
            auto raised = airsim::takeEvents();
            // Only raised[0] is recorded below, so a second event must stop the run rather than
            // vanish. None at all is a valid outcome, written as raised false without code, level
            // or expect.
            if (raised.size() > 1) throw std::runtime_error("one recognition event raised several");
            json.beginObject().key("type").number(int64_t{r.type});
            if (raised.empty()) {
                json.key("raised").boolean(false);
            } else {
                json.key("raised").boolean(true).key("code").text(raised[0].code).key("level").text(raised[0].level);
                writeExpect(json, r, raised[0].code);
            }
            json.endObject();
        }
        json.endArray().endObject();
        ext.call("disposeTranscriberSyncRequest");
    }
    nlssim::reset();
    // Checked once the block has ended, so violations recorded while ext is destroyed count too.
    // Only the first is reported.
    if (!airsim::violations().empty()) throw std::runtime_error("Quillora broke a rule: " + airsim::violations()[0]);
    return json.str();
}

}  // namespace fixtures
