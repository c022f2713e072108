// Which local streams the engine publishes, publishing itself, and raw
// audio data delivery.
#include "commands/commands.h"

// The argument is converted only after the engine check, so a call without an engine leaves it
// unread. True says that the switch was handed over, since no status of the engine is looked at.
MIRELTA_COMMAND(configLocalCameraPublish) {
    const fre::Args args(argc, argv);
    entryLine("configLocalCameraPublish");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    engine->configLocalCameraPublish(freToBool(args[0]));
    return constantTrue();
}

// False has two meanings here: the engine reports the camera stream as off, or there is no engine.
// The not-initialised line in the log tells them apart.
MIRELTA_COMMAND(isLocalCameraPublishEnabled) {
    entryLine("isLocalCameraPublishEnabled");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    return boolResult(engine->isLocalCameraPublishEnabled());
}

// Same steps as the camera switch, for the screen stream; neither command touches the other's
// setting.
MIRELTA_COMMAND(configLocalScreenPublish) {
    const fre::Args args(argc, argv);
    entryLine("configLocalScreenPublish");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    engine->configLocalScreenPublish(freToBool(args[0]));
    return constantTrue();
}

MIRELTA_COMMAND(isLocalScreenPublishEnabled) {
    entryLine("isLocalScreenPublishEnabled");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    return boolResult(engine->isLocalScreenPublishEnabled());
}

// The audio pair's lines have always ended in a tab; logs are read by it.
MIRELTA_COMMAND(configLocalAudioPublish) {
    const fre::Args args(argc, argv);
    entryLine("configLocalAudioPublish\t");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    engine->configLocalAudioPublish(freToBool(args[0]));
    return constantTrue();
}

MIRELTA_COMMAND(isLocalAudioPublishEnabled) {
    entryLine("isLocalAudioPublishEnabled\t");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    return boolResult(engine->isLocalAudioPublishEnabled());
}

// Takes two arguments, the switch first and the track number second.
MIRELTA_COMMAND(configLocalSimulcast) {
    const fre::Args args(argc, argv);
    entryLine("configLocalSimulcast");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    const bool enable = freToBool(args[0]);
    // A number from 0 to 3 passes through as that track; 7, for example, becomes the invalid track
    // (-1). The engine is still called then, and the command still answers true.
    const AliRtcVideoTrack track = videoTrackSelector(freToInt32(args[1]));
    engine->configLocalSimulcast(enable, track);
    return constantTrue();
}

MIRELTA_COMMAND(isLocalSimulcastEnabled) {
    entryLine("isLocalSimulcastEnabled");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    return boolResult(engine->isLocalSimulcastEnabled());
}

MIRELTA_COMMAND(publish) {
    entryLine("publish");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    // Both arguments are null, so no callback is handed over and no outcome comes back to this
    // command. True means that the request was made, not that the streams are published.
    engine->publish(nullptr, nullptr);
    return constantTrue();
}

MIRELTA_COMMAND(subscribeAudioData) {
    const fre::Args args(argc, argv);
    entryLine("subscribeAudioData");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    // The number goes to the engine as it was converted, with no range check like the one for the
    // simulcast track.
    engine->subscribeAudioData(freToInt32(args[0]));
    return constantTrue();
}

MIRELTA_COMMAND(unsubscribeAudioData) {
    const fre::Args args(argc, argv);
    entryLine("unsubscribeAudioData");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    // Takes the number the same way as subscribeAudioData, so a caller ends a subscription with
    // the value that started it.
    engine->unsubscribeAudioData(freToInt32(args[0]));
    return constantTrue();
}
