#include "standin_engine.h"

#include "autoplay.h"
#include "call_text.h"
#include "sdk_state.h"

#include <new>
#include <string>
#include <vector>

namespace alirtcstandin {

namespace {

using Args = std::vector<std::string>;

const std::string kOut = "out";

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
    if (answer.writesCount) list.count = answer.count;
    list.ids = arrayOf(answer.ids);
    list.names = arrayOf(answer.names);
}

}  // namespace

int32_t StandInEngine::setAutoPublishSubscribe(bool autoPub, bool autoSub) {
    return recordInt("setAutoPublishSubscribe", {boolText(autoPub), boolText(autoSub)});
}

int32_t StandInEngine::setAudioOnlyMode(bool audioOnly) {
    return recordInt("setAudioOnlyMode", {boolText(audioOnly)});
}

int32_t StandInEngine::setChannelProfile(int32_t profile) {
    return recordInt("setChannelProfile", {num(profile)});
}

int32_t StandInEngine::setClientRole(int32_t role) { return recordInt("setClientRole", {num(role)}); }

void StandInEngine::joinChannel(const JoinInfo& info, const AliRtc::String& name, void* onResult,
                                  void* userData) {
    record("joinChannel", {joinInfoText(info), quoted(name), pointerText(onResult), pointerText(userData)});
    joinedChannel();
}

void StandInEngine::leaveChannel() {
    record("leaveChannel");
    leftChannel();
}

int32_t StandInEngine::setLocalViewConfig(const AliVideoCanvas& canvas, AliRtcVideoTrack track) {
    return recordInt("setLocalViewConfig", {canvasText(canvas), num(track)});
}

int32_t StandInEngine::startPreview() { return recordInt("startPreview"); }

int32_t StandInEngine::stopPreview() { return recordInt("stopPreview"); }

int32_t StandInEngine::muteLocalCamera(bool mute, AliRtcVideoTrack track) {
    return recordInt("muteLocalCamera", {boolText(mute), num(track)});
}

void StandInEngine::publish(void* onResult, void* userData) {
    record("publish", {pointerText(onResult), pointerText(userData)});
}

void StandInEngine::setVideoProfile(int32_t profile, AliRtcVideoTrack track) {
    record("setVideoProfile", {num(profile), num(track)});
}

int32_t StandInEngine::muteLocalMic(bool mute, int32_t mode) {
    return recordInt("muteLocalMic", {boolText(mute), num(mode)});
}

void StandInEngine::configLocalCameraPublish(bool enable) {
    record("configLocalCameraPublish", {boolText(enable)});
}

bool StandInEngine::isLocalCameraPublishEnabled() { return recordBool("isLocalCameraPublishEnabled"); }

void StandInEngine::configLocalScreenPublish(bool enable) {
    record("configLocalScreenPublish", {boolText(enable)});
}

bool StandInEngine::isLocalScreenPublishEnabled() { return recordBool("isLocalScreenPublishEnabled"); }

void StandInEngine::configLocalAudioPublish(bool enable) {
    record("configLocalAudioPublish", {boolText(enable)});
}

bool StandInEngine::isLocalAudioPublishEnabled() { return recordBool("isLocalAudioPublishEnabled"); }

void StandInEngine::configLocalSimulcast(bool enable, AliRtcVideoTrack track) {
    record("configLocalSimulcast", {boolText(enable), num(track)});
}

bool StandInEngine::isLocalSimulcastEnabled() { return recordBool("isLocalSimulcastEnabled"); }

void StandInEngine::getOnlineRemoteUsers(AliRtc::StringArray& users) {
    record("getOnlineRemoteUsers", {kOut});
    users = arrayOf(state().answers().onlineUsers);
}

bool StandInEngine::isUserOnline(const AliRtc::String& uid) {
    return recordBool("isUserOnline", {quoted(uid)});
}

void StandInEngine::getAudioCaptures(IdNameList& list) {
    record("getAudioCaptures", {listOut("getAudioCaptures", list)});
    fillNameList("getAudioCaptures", list);
}

AliRtc::String StandInEngine::getCurrentAudioCapture() { return recordText("getCurrentAudioCapture"); }

void StandInEngine::setCurrentAudioCapture(const AliRtc::String& name) {
    record("setCurrentAudioCapture", {quoted(name)});
}

void StandInEngine::getAudioRenderers(IdNameList& list) {
    record("getAudioRenderers", {listOut("getAudioRenderers", list)});
    fillNameList("getAudioRenderers", list);
}

AliRtc::String StandInEngine::getCurrentAudioRenderer() { return recordText("getCurrentAudioRenderer"); }

void StandInEngine::setCurrentAudioRenderer(const AliRtc::String& name) {
    record("setCurrentAudioRenderer", {quoted(name)});
}

void StandInEngine::getCameraList(IdNameList& list) {
    record("getCameraList", {listOut("getCameraList", list)});
    fillNameList("getCameraList", list);
}

AliRtc::String StandInEngine::getCurrentCamera() { return recordText("getCurrentCamera"); }

void StandInEngine::setCurrentCamera(const AliRtc::String& name) {
    record("setCurrentCamera", {quoted(name)});
}

void StandInEngine::setLogLevel(int32_t level) { record("setLogLevel", {num(level)}); }

bool StandInEngine::isCameraOn() { return recordBool("isCameraOn"); }

bool StandInEngine::isInCall() { return recordBool("isInCall"); }

bool StandInEngine::isAutoPublish() { return recordBool("isAutoPublish"); }

bool StandInEngine::isAudioOnly() { return recordBool("isAudioOnly"); }

int32_t StandInEngine::getUserInfo(const AliRtc::String& uid, AliRtc::Dictionary& info) {
    const int32_t result = recordInt("getUserInfo", {quoted(uid), kOut});
    for (const auto& [key, value] : state().answers().userInfo) {
        info.setValue(AliRtc::String(key.c_str()), AliRtc::String(value.c_str()));
    }
    return result;
}

int32_t StandInEngine::setRecordingVolume(int32_t volume) {
    return recordInt("setRecordingVolume", {num(volume)});
}

int32_t StandInEngine::setPlayoutVolume(int32_t volume) {
    return recordInt("setPlayoutVolume", {num(volume)});
}

int32_t StandInEngine::setVolumeCallbackIntervalMs(int32_t interval, int32_t smooth, int32_t reportVad) {
    return recordInt("setVolumeCallbackIntervalMs", {num(interval), num(smooth), num(reportVad)});
}

void StandInEngine::setSubscribeAudioNumChannel(int32_t channels) {
    record("setSubscribeAudioNumChannel", {num(channels)});
}

void StandInEngine::setSubscribeAudioSampleRate(int32_t rate) {
    record("setSubscribeAudioSampleRate", {num(rate)});
}

void StandInEngine::subscribeAudioData(int32_t source) { record("subscribeAudioData", {num(source)}); }

void StandInEngine::unsubscribeAudioData(int32_t source) {
    record("unsubscribeAudioData", {num(source)});
}

void StandInEngine::getScreenShareSourceInfo(int32_t sourceType, IdNameList& list) {
    record("getScreenShareSourceInfo", {num(sourceType), listOut("getScreenShareSourceInfo", list)});
    fillNameList("getScreenShareSourceInfo", list);
}

void StandInEngine::getDesktopResolution(const AliRtc::String& a, const AliRtc::String& b,
                                           int32_t& width, int32_t& height) {
    record("getDesktopResolution", {quoted(a), quoted(b), kOut, kOut});
    const Answers answers = state().answers();
    if (!answers.resolutionWrites) return;
    width = answers.width;
    height = answers.height;
}

int32_t StandInEngine::setScreenShareSource(const ScreenShareSource& source) {
    return recordInt("setScreenShareSource", {shareSourceText(source)});
}

ScreenShareSource StandInEngine::getScreenShareSource() {
    record("getScreenShareSource");
    const Answers answers = state().answers();
    ScreenShareSource source;
    source.sourceType = answers.shareType;
    source.sourceId = answers.shareId.c_str();
    source.sourceTitle = answers.shareTitle.c_str();
    return source;
}

void StandInEngine::postCreate() { record("postCreate"); }

void StandInEngine::startLiveStreaming(const JoinInfo& info, AliRtcLiveStreamingResultCallback onResult,
                                         void* userData) {
    record("startLiveStreaming",
           {joinInfoText(info), onResult != nullptr ? "ptr" : "null", pointerText(userData)});
    state().keepLiveStreamingResult({onResult, userData});
}

int32_t StandInEngine::stopLiveStreaming() { return recordInt("stopLiveStreaming"); }

int32_t StandInEngine::setLiveStreamingViewConfig(const AliVideoCanvas& canvas) {
    return recordInt("setLiveStreamingViewConfig", {canvasText(canvas)});
}

int32_t StandInEngine::setBeautyEffect(bool enable, float whitening, float smoothness) {
    return recordInt("setBeautyEffect", {boolText(enable), floatText(whitening), floatText(smoothness)});
}

}  // namespace alirtcstandin
