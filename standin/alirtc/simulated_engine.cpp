/*
 * Turns each engine operation into a line in the shared SimState and answers it from what the test
 * side prepared there. Every method goes through record, directly or by way of recordInt,
 * recordBool or recordText, before it touches an output argument or any other state. The
 * operation's bare name does triple duty: it starts the call line, keys the answer and selects the
 * operation that throws. Setters do not feed getters: a value passed in shows up only in the
 * record.
 */
#include "simulated_engine.h"

#include "autoplay.h"
#include "call_text.h"
#include "sim_state.h"

#include <new>
#include <string>
#include <vector>

namespace alirtcsim {

namespace {

using Args = std::vector<std::string>;

const std::string kOut = "out";

// Must stay the first step of an operation. The line is stored before the throw, so a failing call
// is still seen in the record, while its outputs and later steps are left undone.
void record(const char* name, const Args& args = {}) {
    state().record(callLine(name, args));
    if (state().answers().throwingOperation == name) throw std::bad_alloc();
}

std::string num(int64_t value) { return std::to_string(value); }

int32_t recordInt(const char* name, const Args& args = {}) {
    record(name, args);
    return state().intResult(name);
}

bool recordBool(const char* name, const Args& args = {}) {
    record(name, args);
    return state().boolResult(name);
}

AliRtc::String recordText(const char* name) {
    record(name);
    // The temporary std::string lives until the end of this statement, long enough for String to
    // take its own copy.
    return AliRtc::String(state().textResult(name).c_str());
}

AliRtc::StringArray arrayOf(const std::vector<std::string>& items) {
    AliRtc::StringArray array;
    for (const auto& item : items) array.AddString(AliRtc::String(item.c_str()));
    return array;
}

// "out"; for a list whose count the engine leaves, also the count it was
// handed, which is all the caller will read.
std::string listOut(const char* operation, const IdNameList& list) {
    if (state().nameList(operation).writesCount) return kOut;
    return kOut + "{count=" + num(list.count) + "}";
}

void fillNameList(const char* operation, IdNameList& list) {
    const NameList answer = state().nameList(operation);
    // Only the count is optional; both arrays are replaced either way. Without a prepared answer
    // the caller gets count 0 and two empty arrays.
    if (answer.writesCount) list.count = answer.count;
    list.ids = arrayOf(answer.ids);
    list.names = arrayOf(answer.names);
}

}  // namespace

int32_t SimulatedEngine::setAutoPublishSubscribe(bool autoPub, bool autoSub) {
    return recordInt("setAutoPublishSubscribe", {boolText(autoPub), boolText(autoSub)});
}

int32_t SimulatedEngine::setAudioOnlyMode(bool audioOnly) {
    return recordInt("setAudioOnlyMode", {boolText(audioOnly)});
}

int32_t SimulatedEngine::setChannelProfile(int32_t profile) {
    return recordInt("setChannelProfile", {num(profile)});
}

int32_t SimulatedEngine::setClientRole(int32_t role) { return recordInt("setClientRole", {num(role)}); }

void SimulatedEngine::joinChannel(const JoinInfo& info, const AliRtc::String& name, void* onResult,
                                  void* userData) {
    record("joinChannel", {joinInfoText(info), quoted(name), pointerText(onResult), pointerText(userData)});
    // Reached only if record did not throw, so a failing join does not count as joined. onResult
    // is written to the record but not called here.
    joinedChannel();
}

void SimulatedEngine::leaveChannel() {
    record("leaveChannel");
    // As with joining, a throw from record leaves the channel state as it was.
    leftChannel();
}

int32_t SimulatedEngine::setLocalViewConfig(const AliVideoCanvas& canvas, AliRtcVideoTrack track) {
    return recordInt("setLocalViewConfig", {canvasText(canvas), num(track)});
}

int32_t SimulatedEngine::startPreview() { return recordInt("startPreview"); }

int32_t SimulatedEngine::stopPreview() { return recordInt("stopPreview"); }

int32_t SimulatedEngine::muteLocalCamera(bool mute, AliRtcVideoTrack track) {
    return recordInt("muteLocalCamera", {boolText(mute), num(track)});
}

void SimulatedEngine::publish(void* onResult, void* userData) {
    // Both pointers serve only as text for the record; nothing is kept for a later call.
    record("publish", {pointerText(onResult), pointerText(userData)});
}

void SimulatedEngine::setVideoProfile(int32_t profile, AliRtcVideoTrack track) {
    record("setVideoProfile", {num(profile), num(track)});
}

int32_t SimulatedEngine::muteLocalMic(bool mute, int32_t mode) {
    return recordInt("muteLocalMic", {boolText(mute), num(mode)});
}

void SimulatedEngine::configLocalCameraPublish(bool enable) {
    record("configLocalCameraPublish", {boolText(enable)});
}

// Answers what setBoolResult stored, false by default, even right after
// configLocalCameraPublish(true).
bool SimulatedEngine::isLocalCameraPublishEnabled() { return recordBool("isLocalCameraPublishEnabled"); }

void SimulatedEngine::configLocalScreenPublish(bool enable) {
    record("configLocalScreenPublish", {boolText(enable)});
}

bool SimulatedEngine::isLocalScreenPublishEnabled() { return recordBool("isLocalScreenPublishEnabled"); }

void SimulatedEngine::configLocalAudioPublish(bool enable) {
    record("configLocalAudioPublish", {boolText(enable)});
}

bool SimulatedEngine::isLocalAudioPublishEnabled() { return recordBool("isLocalAudioPublishEnabled"); }

void SimulatedEngine::configLocalSimulcast(bool enable, AliRtcVideoTrack track) {
    record("configLocalSimulcast", {boolText(enable), num(track)});
}

bool SimulatedEngine::isLocalSimulcastEnabled() { return recordBool("isLocalSimulcastEnabled"); }

void SimulatedEngine::getOnlineRemoteUsers(AliRtc::StringArray& users) {
    record("getOnlineRemoteUsers", {kOut});
    // Replaces whatever the caller's array held, so passing the same array twice does not pile up
    // users.
    users = arrayOf(state().answers().onlineUsers);
}

bool SimulatedEngine::isUserOnline(const AliRtc::String& uid) {
    // The uid is recorded but does not pick the answer: one prepared value serves all users.
    return recordBool("isUserOnline", {quoted(uid)});
}

void SimulatedEngine::getAudioCaptures(IdNameList& list) {
    // The handed-in count is put into the line first; swapping these two statements would record
    // the answer's count instead.
    record("getAudioCaptures", {listOut("getAudioCaptures", list)});
    fillNameList("getAudioCaptures", list);
}

AliRtc::String SimulatedEngine::getCurrentAudioCapture() { return recordText("getCurrentAudioCapture"); }

void SimulatedEngine::setCurrentAudioCapture(const AliRtc::String& name) {
    record("setCurrentAudioCapture", {quoted(name)});
}

void SimulatedEngine::getAudioRenderers(IdNameList& list) {
    record("getAudioRenderers", {listOut("getAudioRenderers", list)});
    fillNameList("getAudioRenderers", list);
}

AliRtc::String SimulatedEngine::getCurrentAudioRenderer() { return recordText("getCurrentAudioRenderer"); }

void SimulatedEngine::setCurrentAudioRenderer(const AliRtc::String& name) {
    record("setCurrentAudioRenderer", {quoted(name)});
}

void SimulatedEngine::getCameraList(IdNameList& list) {
    record("getCameraList", {listOut("getCameraList", list)});
    fillNameList("getCameraList", list);
}

// Does not follow setCurrentCamera; a test that expects the new name must set it with
// setTextResult.
AliRtc::String SimulatedEngine::getCurrentCamera() { return recordText("getCurrentCamera"); }

void SimulatedEngine::setCurrentCamera(const AliRtc::String& name) {
    record("setCurrentCamera", {quoted(name)});
}

void SimulatedEngine::setLogLevel(int32_t level) { record("setLogLevel", {num(level)}); }

bool SimulatedEngine::isCameraOn() { return recordBool("isCameraOn"); }

bool SimulatedEngine::isInCall() { return recordBool("isInCall"); }

bool SimulatedEngine::isAutoPublish() { return recordBool("isAutoPublish"); }

bool SimulatedEngine::isAudioOnly() { return recordBool("isAudioOnly"); }

int32_t SimulatedEngine::getUserInfo(const AliRtc::String& uid, AliRtc::Dictionary& info) {
    const int32_t result = recordInt("getUserInfo", {quoted(uid), kOut});
    // The loop binds to a member of the temporary Answers, which keeps that whole copy alive until
    // the loop ends. Entries are filled in whatever the result code is, and keys already in the
    // caller's dictionary stay unless they are named again.
    for (const auto& [key, value] : state().answers().userInfo) {
        info.setValue(AliRtc::String(key.c_str()), AliRtc::String(value.c_str()));
    }
    return result;
}

int32_t SimulatedEngine::setRecordingVolume(int32_t volume) {
    // Volumes are recorded as given, with no clamping, so an out-of-range value from the caller
    // shows up in the line.
    return recordInt("setRecordingVolume", {num(volume)});
}

int32_t SimulatedEngine::setPlayoutVolume(int32_t volume) {
    return recordInt("setPlayoutVolume", {num(volume)});
}

int32_t SimulatedEngine::setVolumeCallbackIntervalMs(int32_t interval, int32_t smooth, int32_t reportVad) {
    return recordInt("setVolumeCallbackIntervalMs", {num(interval), num(smooth), num(reportVad)});
}

void SimulatedEngine::setSubscribeAudioNumChannel(int32_t channels) {
    record("setSubscribeAudioNumChannel", {num(channels)});
}

void SimulatedEngine::setSubscribeAudioSampleRate(int32_t rate) {
    record("setSubscribeAudioSampleRate", {num(rate)});
}

void SimulatedEngine::subscribeAudioData(int32_t source) { record("subscribeAudioData", {num(source)}); }

void SimulatedEngine::unsubscribeAudioData(int32_t source) {
    record("unsubscribeAudioData", {num(source)});
}

void SimulatedEngine::getScreenShareSourceInfo(int32_t sourceType, IdNameList& list) {
    record("getScreenShareSourceInfo", {num(sourceType), listOut("getScreenShareSourceInfo", list)});
    // The prepared list is the same for each sourceType; only the recorded number tells two
    // requests apart.
    fillNameList("getScreenShareSourceInfo", list);
}

void SimulatedEngine::getDesktopResolution(const AliRtc::String& a, const AliRtc::String& b,
                                           int32_t& width, int32_t& height) {
    record("getDesktopResolution", {quoted(a), quoted(b), kOut, kOut});
    // One copy, so the flag, width and height belong to the same moment even if the test side
    // changes them meanwhile.
    const Answers answers = state().answers();
    if (!answers.resolutionWrites) return;
    width = answers.width;
    height = answers.height;
}

int32_t SimulatedEngine::setScreenShareSource(const ScreenShareSource& source) {
    return recordInt("setScreenShareSource", {shareSourceText(source)});
}

ScreenShareSource SimulatedEngine::getScreenShareSource() {
    record("getScreenShareSource");
    // Built from setScreenShareSource on the test side, not from the engine method of the same
    // name.
    const Answers answers = state().answers();
    ScreenShareSource source;
    source.sourceType = answers.shareType;
    source.sourceId = answers.shareId.c_str();
    source.sourceTitle = answers.shareTitle.c_str();
    return source;
}

void SimulatedEngine::postCreate() { record("postCreate"); }

void SimulatedEngine::startLiveStreaming(const JoinInfo& info, AliRtcLiveStreamingResultCallback onResult,
                                         void* userData) {
    record("startLiveStreaming",
           {joinInfoText(info), onResult != nullptr ? "ptr" : "null", pointerText(userData)});
    // Replaces an earlier callback, and only once record has passed without throwing.
    // stopLiveStreaming does not clear it, so a result can still be fired after the stop.
    state().keepLiveStreamingResult({onResult, userData});
}

int32_t SimulatedEngine::stopLiveStreaming() { return recordInt("stopLiveStreaming"); }

int32_t SimulatedEngine::setLiveStreamingViewConfig(const AliVideoCanvas& canvas) {
    return recordInt("setLiveStreamingViewConfig", {canvasText(canvas)});
}

int32_t SimulatedEngine::setBeautyEffect(bool enable, float whitening, float smoothness) {
    // The effect values reach only the record; no image is processed.
    return recordInt("setBeautyEffect", {boolText(enable), floatText(whitening), floatText(smoothness)});
}

}  // namespace alirtcsim
