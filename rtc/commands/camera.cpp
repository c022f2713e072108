// The local camera: video profile, local view, muting, camera choice, beauty
// effect and preview.
#include "commands/commands.h"
#include "commands/name_list.h"

// The profile number goes to the engine unchecked, while the track number is first mapped by
// videoTrackSelector. The answer is true whatever the engine does with them.
MIRELTA_COMMAND(setVideoProfile) {
    const fre::Args args(argc, argv);
    entryLine("setVideoProfile");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    const int32_t profile = freToInt32(args[0]);
    const int32_t track = freToInt32(args[1]);
    // Printed whether or not diagnostics are on.
    printLine("\n%s-   AliRtcVideoProfile= %i", kPrefix, profile);
    engine->setVideoProfile(profile, videoTrackSelector(track));
    return constantTrue();
}

// The script chooses only the track. The canvas is default-constructed and nothing from the
// arguments is put into it.
MIRELTA_COMMAND(setLocalViewConfig) {
    const fre::Args args(argc, argv);
    entryLine("setLocalViewConfig");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    const AliVideoCanvas canvas;
    const AliRtcVideoTrack track = videoTrackSelector(freToInt32(args[0]));
    return successFlag(engine->setLocalViewConfig(canvas, track));
}

// The second argument is a track and goes through videoTrackSelector, so a raw script number never
// reaches the engine as one.
MIRELTA_COMMAND(muteLocalCamera) {
    const fre::Args args(argc, argv);
    entryLine("muteLocalCamera");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    const bool mute = freToBool(args[0]);
    const AliRtcVideoTrack track = videoTrackSelector(freToInt32(args[1]));
    return successFlag(engine->muteLocalCamera(mute, track));
}

// The result has two shapes: an array when there is an engine, and the notInitFalse answer when
// there is none. A script has to tell them apart before it indexes the result.
MIRELTA_COMMAND(getCameraList) {
    entryLine("getCameraList");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    IdNameList list;
    list.count = 0;  // an engine that writes no count lists nothing
    engine->getCameraList(list);
    return nameListToArray(list);
}

// Without an engine this answers no object, unlike getCameraList and isCameraOn, which answer
// notInitFalse. setCurrentCamera and setBeautyEffect follow this one.
MIRELTA_COMMAND(getCurrentCamera) {
    entryLine("getCurrentCamera");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    // The named local keeps the text alive until textResult has read it.
    const AliRtc::String camera = engine->getCurrentCamera();
    return textResult(camera.c_str());
}

// True means that the name was handed over, not that the camera was found or switched.
MIRELTA_COMMAND(setCurrentCamera) {
    const fre::Args args(argc, argv);
    entryLine("setCurrentCamera");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    const std::string name = freToString(args[0]);
    engine->setCurrentCamera(AliRtc::String(name.c_str()));
    return constantTrue();
}

MIRELTA_COMMAND(isCameraOn) {
    entryLine("isCameraOn");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    return boolResult(engine->isCameraOn());
}

// Takes the switch and two levels. The levels are not clamped here, and they are passed on even
// when the switch is false.
MIRELTA_COMMAND(setBeautyEffect) {
    const fre::Args args(argc, argv);
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return nullptr;
    const bool enable = freToBool(args[0]);
    // The engine takes the levels as floats.
    const float first = static_cast<float>(freToDouble(args[1]));
    const float second = static_cast<float>(freToDouble(args[2]));
    // This line stands in for entryLine, since it also shows the levels. It comes after the engine
    // check, so a call without an engine prints nothing here. The values shown are the narrowed
    // floats, exactly as the engine gets them.
    if (debugOn()) {
        printLine("\n%s-%s    %f =  %f", kPrefix, "setBeautyEffect", static_cast<double>(first),
                  static_cast<double>(second));
    }
    return successFlag(engine->setBeautyEffect(enable, first, second));
}

// Takes no arguments, so neither a view nor a track can be chosen here; setLocalViewConfig is the
// command that passes a track.
MIRELTA_COMMAND(startPreview) {
    entryLine("startPreview");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    return successFlag(engine->startPreview());
}

MIRELTA_COMMAND(stopPreview) {
    entryLine("stopPreview");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    return successFlag(engine->stopPreview());
}
