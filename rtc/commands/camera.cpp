// The local camera: video profile, local view, muting, camera choice, beauty
// effect and preview.
#include "commands/commands.h"
#include "commands/name_list.h"

FREObject setVideoProfile(const fre::Call& call, AliRtcEngine& engine) {
    const int32_t profile = call.int32(0);
    const int32_t track = call.int32(1);
    // Printed whether or not diagnostics are on.
    printLine("\n%s-   AliRtcVideoProfile= %i", kPrefix, profile);
    const auto sdkProfile = sdkArgument("setVideoProfile", profile, AliRtcVideoProfile_Default,
                                        AliRtcVideoProfile_480_640P_15_1500Kb);
    const auto sdkTrack = trackArgument("setVideoProfile", track);
    if (!sdkProfile || !sdkTrack) return fre::newBool(false);
    engine.setVideoProfile(*sdkProfile, *sdkTrack);
    return constantTrue();
}

FREObject setLocalViewConfig(const fre::Call& call, AliRtcEngine& engine) {
    const AliVideoCanvas canvas;
    const auto track = trackArgument("setLocalViewConfig", call.int32(0));
    if (!track) return fre::newBool(false);
    return successFlag(engine.setLocalViewConfig(canvas, *track));
}

FREObject muteLocalCamera(const fre::Call& call, AliRtcEngine& engine) {
    const bool mute = call.boolean(0);
    const auto track = trackArgument("muteLocalCamera", call.int32(1));
    if (!track) return fre::newBool(false);
    return successFlag(engine.muteLocalCamera(mute, *track));
}

FREObject getCameraList(const fre::Call&, AliRtcEngine& engine) {
    AliRtcDeviceList list;
    list.deviceCount = 0;  // an engine that writes no count lists nothing
    engine.getCameraList(list);
    return nameListToArray(list);
}

FREObject getCurrentCamera(const fre::Call&, AliRtcEngine& engine) {
    const AliRtc::String camera = engine.getCurrentCamera();
    return textResult(camera.c_str());
}

FREObject setCurrentCamera(const fre::Call& call, AliRtcEngine& engine) {
    const std::string name = call.string(0);
    engine.setCurrentCamera(AliRtc::String(name.c_str()));
    return constantTrue();
}

FREObject isCameraOn(const fre::Call&, AliRtcEngine& engine) { return boolResult(engine.isCameraOn()); }

FREObject setBeautyEffect(const fre::Call& call, AliRtcEngine& engine) {
    const bool enable = call.boolean(0);
    // The engine takes the levels as floats.
    const float first = static_cast<float>(call.number(1));
    const float second = static_cast<float>(call.number(2));
    if (debugOn()) {
        printLine("\n%s-%s    %f =  %f", kPrefix, "setBeautyEffect", static_cast<double>(first),
                  static_cast<double>(second));
    }
#if MIRELTA_ENGINE_HAS_SET_BEAUTY_EFFECT
    return successFlag(engine.setBeautyEffect(enable, first, second));
#else
    (void)enable;
    (void)engine;
    noSuchOperation("setBeautyEffect");
    return fre::newBool(false);
#endif
}

FREObject startPreview(const fre::Call&, AliRtcEngine& engine) { return successFlag(engine.startPreview()); }

FREObject stopPreview(const fre::Call&, AliRtcEngine& engine) { return successFlag(engine.stopPreview()); }
