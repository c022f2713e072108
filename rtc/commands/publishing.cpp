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
    const auto track = trackArgument("configLocalSimulcast", call.int32(1));
    if (!track) return fre::newBool(false);
    // Answers true whatever the engine says, as it always has.
    engine.configLocalSimulcast(enable, *track);
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(isLocalSimulcastEnabled) {
    return boolResult(engine.isLocalSimulcastEnabled());
}

MIRELTA_ENGINE_COMMAND(publish) {
    engine.publish(nullptr, nullptr);
    return constantTrue();
}

namespace {

std::optional<AliRtcAudioSource> audioSourceArgument(const char* command, int32_t value) {
    return sdkArgument(command, value, AliRtcAudiosourcePub, AliRtcAudioSourceVolume);
}

}  // namespace

MIRELTA_ENGINE_COMMAND(subscribeAudioData) {
    const auto source = audioSourceArgument("subscribeAudioData", call.int32(0));
    if (!source) return fre::newBool(false);
    engine.subscribeAudioData(*source);
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(unsubscribeAudioData) {
    const auto source = audioSourceArgument("unsubscribeAudioData", call.int32(0));
    if (!source) return fre::newBool(false);
    engine.unsubscribeAudioData(*source);
    return constantTrue();
}
