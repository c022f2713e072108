// Which local streams the engine publishes, publishing itself, and raw
// audio data delivery.
#include "commands/commands.h"

MIRELTA_ENGINE_COMMAND(configLocalCameraPublish) {
    engine.configLocalCameraPublish(call.boolean(0));
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(isLocalCameraPublishEnabled) {
    return boolResult(engine.isLocalCameraPublishEnabled());
}

MIRELTA_ENGINE_COMMAND(configLocalScreenPublish) {
    engine.configLocalScreenPublish(call.boolean(0));
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(isLocalScreenPublishEnabled) {
    return boolResult(engine.isLocalScreenPublishEnabled());
}

// The audio pair's lines have always ended in a tab; logs are read by it.
MIRELTA_ENGINE_COMMAND(configLocalAudioPublish) {
    engine.configLocalAudioPublish(call.boolean(0));
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(isLocalAudioPublishEnabled) {
    return boolResult(engine.isLocalAudioPublishEnabled());
}

MIRELTA_ENGINE_COMMAND(configLocalSimulcast) {
    const bool enable = call.boolean(0);
    const AliRtcVideoTrack track = videoTrackSelector(call.int32(1));
    engine.configLocalSimulcast(enable, track);
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(isLocalSimulcastEnabled) {
    return boolResult(engine.isLocalSimulcastEnabled());
}

MIRELTA_ENGINE_COMMAND(publish) {
    engine.publish(nullptr, nullptr);
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(subscribeAudioData) {
    engine.subscribeAudioData(call.int32(0));
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(unsubscribeAudioData) {
    engine.unsubscribeAudioData(call.int32(0));
    return constantTrue();
}
