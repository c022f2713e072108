// The local camera: video profile, local view, muting, camera choice, beauty
// effect and preview.
#include "commands/commands.h"
#include "commands/name_list.h"

MIRELTA_ENGINE_COMMAND(setVideoProfile) {
    const int32_t profile = call.int32(0);
    const int32_t track = call.int32(1);
    // Printed whether or not diagnostics are on.
    printLine("\n%s-   AliRtcVideoProfile= %i", kPrefix, profile);
    engine.setVideoProfile(profile, videoTrackSelector(track));
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(setLocalViewConfig) {
    const AliVideoCanvas canvas;
    const AliRtcVideoTrack track = videoTrackSelector(call.int32(0));
    return successFlag(engine.setLocalViewConfig(canvas, track));
}

MIRELTA_ENGINE_COMMAND(muteLocalCamera) {
    const bool mute = call.boolean(0);
    const AliRtcVideoTrack track = videoTrackSelector(call.int32(1));
    return successFlag(engine.muteLocalCamera(mute, track));
}

MIRELTA_ENGINE_COMMAND(getCameraList) {
    IdNameList list;
    list.count = 0;  // an engine that writes no count lists nothing
    engine.getCameraList(list);
    return nameListToArray(list);
}

MIRELTA_ENGINE_COMMAND(getCurrentCamera) {
    const AliRtc::String camera = engine.getCurrentCamera();
    return textResult(camera.c_str());
}

MIRELTA_ENGINE_COMMAND(setCurrentCamera) {
    const std::string name = call.string(0);
    engine.setCurrentCamera(AliRtc::String(name.c_str()));
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(isCameraOn) {
    return boolResult(engine.isCameraOn());
}

MIRELTA_ENGINE_COMMAND(setBeautyEffect) {
    const bool enable = call.boolean(0);
    // The engine takes the levels as floats.
    const float first = static_cast<float>(call.number(1));
    const float second = static_cast<float>(call.number(2));
    if (debugOn()) {
        printLine("\n%s-%s    %f =  %f", kPrefix, "setBeautyEffect", static_cast<double>(first),
                  static_cast<double>(second));
    }
    return successFlag(engine.setBeautyEffect(enable, first, second));
}

MIRELTA_ENGINE_COMMAND(startPreview) {
    return successFlag(engine.startPreview());
}

MIRELTA_ENGINE_COMMAND(stopPreview) {
    return successFlag(engine.stopPreview());
}
