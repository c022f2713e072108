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

// The two list records: one layout, other names.
struct ListFields {
    long long& count;
    AliRtc::StringArray& ids;
    AliRtc::StringArray& names;
};
ListFields fieldsOf(AliRtcDeviceList& list) { return {list.deviceCount, list.deviceIds, list.deviceNames}; }
ListFields fieldsOf(AliRtcScreenSourceList& list) {
    return {list.sourceNum, list.sourceId, list.sourceTitle};
}

// "out"; for a list whose count the engine leaves, also the count it was
// handed, which is all the caller will read.
std::string listOut(const char* operation, ListFields list) {
    if (state().nameList(operation).writesCount) return kOut;
    return kOut + "{count=" + num(list.count) + "}";
}

void fillNameList(const char* operation, ListFields list) {
    const NameList answer = state().nameList(operation);
    if (answer.writesCount) list.count = answer.count;
    list.ids = arrayOf(answer.ids);
    list.names = arrayOf(answer.names);
}

}  // namespace

int StandInEngine::setAutoPublishSubscribe(bool autoPub, bool autoSub) {
    return recordInt("setAutoPublishSubscribe", {boolText(autoPub), boolText(autoSub)});
}

int StandInEngine::setAudioOnlyMode(bool audioOnly) {
    return recordInt("setAudioOnlyMode", {boolText(audioOnly)});
}

int StandInEngine::setChannelProfile(const AliRtcChannelProfile profile) {
    return recordInt("setChannelProfile", {num(profile)});
}

int StandInEngine::setClientRole(const AliRtcClientRole role) {
    return recordInt("setClientRole", {num(role)});
}

void StandInEngine::joinChannel(const AliRtcAuthInfo& info, const AliRtc::String& name,
                                AliRtcOnResult onResult, void* userData) {
    record("joinChannel",
           {joinInfoText(info), quoted(name), onResult != nullptr ? "ptr" : "null", pointerText(userData)});
    joinedChannel();
}

void StandInEngine::leaveChannel() {
    record("leaveChannel");
    leftChannel();
}

int StandInEngine::setLocalViewConfig(const AliVideoCanvas& canvas, AliRtcVideoTrack track) {
    return recordInt("setLocalViewConfig", {canvasText(canvas), num(track)});
}

int StandInEngine::startPreview() { return recordInt("startPreview"); }

int StandInEngine::stopPreview() { return recordInt("stopPreview"); }

int StandInEngine::muteLocalCamera(bool mute, AliRtcVideoTrack track) {
    return recordInt("muteLocalCamera", {boolText(mute), num(track)});
}

void StandInEngine::publish(AliRtcOnResult onResult, void* userData) {
    record("publish", {onResult != nullptr ? "ptr" : "null", pointerText(userData)});
}

void StandInEngine::setVideoProfile(AliRtcVideoProfile profile, AliRtcVideoTrack track) {
    record("setVideoProfile", {num(profile), num(track)});
}

int StandInEngine::muteLocalMic(bool mute, AliRtcMuteLocalAudioMode mode) {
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

int StandInEngine::configLocalSimulcast(bool enable, AliRtcVideoTrack track) {
    return recordInt("configLocalSimulcast", {boolText(enable), num(track)});
}

bool StandInEngine::isLocalSimulcastEnabled() { return recordBool("isLocalSimulcastEnabled"); }

void StandInEngine::getOnlineRemoteUsers(AliRtc::StringArray& users) {
    record("getOnlineRemoteUsers", {kOut});
    users = arrayOf(state().answers().onlineUsers);
}

bool StandInEngine::isUserOnline(const AliRtc::String& uid) {
    return recordBool("isUserOnline", {quoted(uid)});
}

void StandInEngine::getAudioCaptures(AliRtcDeviceList& list) {
    record("getAudioCaptures", {listOut("getAudioCaptures", fieldsOf(list))});
    fillNameList("getAudioCaptures", fieldsOf(list));
}

AliRtc::String StandInEngine::getCurrentAudioCapture() { return recordText("getCurrentAudioCapture"); }

void StandInEngine::setCurrentAudioCapture(const AliRtc::String& name) {
    record("setCurrentAudioCapture", {quoted(name)});
}

void StandInEngine::getAudioRenderers(AliRtcDeviceList& list) {
    record("getAudioRenderers", {listOut("getAudioRenderers", fieldsOf(list))});
    fillNameList("getAudioRenderers", fieldsOf(list));
}

AliRtc::String StandInEngine::getCurrentAudioRenderer() { return recordText("getCurrentAudioRenderer"); }

void StandInEngine::setCurrentAudioRenderer(const AliRtc::String& name) {
    record("setCurrentAudioRenderer", {quoted(name)});
}

void StandInEngine::getCameraList(AliRtcDeviceList& list) {
    record("getCameraList", {listOut("getCameraList", fieldsOf(list))});
    fillNameList("getCameraList", fieldsOf(list));
}

AliRtc::String StandInEngine::getCurrentCamera() { return recordText("getCurrentCamera"); }

void StandInEngine::setCurrentCamera(const AliRtc::String& name) {
    record("setCurrentCamera", {quoted(name)});
}

void StandInEngine::setLogLevel(AliRtcLogLevel level) { record("setLogLevel", {num(level)}); }

bool StandInEngine::isCameraOn() { return recordBool("isCameraOn"); }

bool StandInEngine::isInCall() { return recordBool("isInCall"); }

bool StandInEngine::isAutoPublish() { return recordBool("isAutoPublish"); }

bool StandInEngine::isAudioOnly() { return recordBool("isAudioOnly"); }

int StandInEngine::getUserInfo(const AliRtc::String& uid, AliRtc::Dictionary& info) {
    const int32_t result = recordInt("getUserInfo", {quoted(uid), kOut});
    for (const auto& [key, value] : state().answers().userInfo) {
        info.setValue(key.c_str(), value.c_str());
    }
    return result;
}

int StandInEngine::setRecordingVolume(int volume) { return recordInt("setRecordingVolume", {num(volume)}); }

int StandInEngine::setPlayoutVolume(int volume) { return recordInt("setPlayoutVolume", {num(volume)}); }

int StandInEngine::setVolumeCallbackIntervalMs(int interval, int smooth, int reportVad) {
    return recordInt("setVolumeCallbackIntervalMs", {num(interval), num(smooth), num(reportVad)});
}

void StandInEngine::setSubscribeAudioNumChannel(AliRtcAudioNumChannelType channels) {
    record("setSubscribeAudioNumChannel", {num(channels)});
}

void StandInEngine::setSubscribeAudioSampleRate(AliRtcAudioSampleRate rate) {
    record("setSubscribeAudioSampleRate", {num(rate)});
}

void StandInEngine::subscribeAudioData(AliRtcAudioSource source) {
    record("subscribeAudioData", {num(source)});
}

void StandInEngine::unsubscribeAudioData(AliRtcAudioSource source) {
    record("unsubscribeAudioData", {num(source)});
}

int StandInEngine::getScreenShareSourceInfo(AliRtcScreenShareType sourceType, AliRtcScreenSourceList& list) {
    const int result = recordInt("getScreenShareSourceInfo",
                                 {num(sourceType), listOut("getScreenShareSourceInfo", fieldsOf(list))});
    fillNameList("getScreenShareSourceInfo", fieldsOf(list));
    return result;
}

int StandInEngine::getDesktopResolution(const AliRtc::String& a, const AliRtc::String& b, int& width,
                                        int& height) {
    const int result = recordInt("getDesktopResolution", {quoted(a), quoted(b), kOut, kOut});
    const Answers answers = state().answers();
    if (!answers.resolutionWrites) return result;
    width = answers.width;
    height = answers.height;
    return result;
}

int StandInEngine::setScreenShareSource(const AliRtcScreenSource& source) {
    return recordInt("setScreenShareSource", {shareSourceText(source)});
}

AliRtcScreenSource StandInEngine::getScreenShareSource() {
    record("getScreenShareSource");
    const Answers answers = state().answers();
    AliRtcScreenSource source;
    // The SDK has two types; any other set answers as the desktop.
    source.eType =
        answers.shareType == AliRtcScreenShareWindow ? AliRtcScreenShareWindow : AliRtcScreenShareDesktop;
    source.sourceId = answers.shareId.c_str();
    source.sourceTitle = answers.shareTitle.c_str();
    return source;
}

void StandInEngine::registerVideoSampleObserver() { record("registerVideoSampleObserver"); }

void StandInEngine::unRegisterVideoSampleObserver() { record("unRegisterVideoSampleObserver"); }

void StandInEngine::startLiveStreaming(const AliRtcAuthInfo& info, AliRtcLiveStreamingResultCallback onResult,
                                       void* userData) {
    record("startLiveStreaming",
           {joinInfoText(info), onResult != nullptr ? "ptr" : "null", pointerText(userData)});
    state().keepLiveStreamingResult({onResult, userData});
}

int StandInEngine::stopLiveStreaming() { return recordInt("stopLiveStreaming"); }

int StandInEngine::setLiveStreamingViewConfig(AliVideoCanvas* canvas) {
    return recordInt("setLiveStreamingViewConfig", {canvas != nullptr ? canvasText(*canvas) : "null"});
}

#ifdef ALIRTC_STANDIN_FURTHER_OPERATIONS
int StandInEngine::setBeautyEffect(bool enable, float whitening, float smoothness) {
    return recordInt("setBeautyEffect", {boolText(enable), floatText(whitening), floatText(smoothness)});
}
#endif

}  // namespace alirtcstandin
