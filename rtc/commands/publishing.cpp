// Which local streams the engine publishes, publishing itself, and raw
// audio data delivery.
#include "commands/commands.h"

FREObject configLocalCameraPublish(const fre::Call& call, AliRtcEngine& engine) {
    // Nothing is checked or reported back: the caller gets true, and isLocalCameraPublishEnabled
    // is the way to see what the engine took.
    engine.configLocalCameraPublish(call.boolean(0));
    return constantTrue();
}

FREObject isLocalCameraPublishEnabled(const fre::Call&, AliRtcEngine& engine) {
    return boolResult(engine.isLocalCameraPublishEnabled());
}

FREObject configLocalScreenPublish(const fre::Call& call, AliRtcEngine& engine) {
    // Set apart from the camera switch, so changing one stream passes nothing to the engine about
    // the other.
    engine.configLocalScreenPublish(call.boolean(0));
    return constantTrue();
}

FREObject isLocalScreenPublishEnabled(const fre::Call&, AliRtcEngine& engine) {
    return boolResult(engine.isLocalScreenPublishEnabled());
}

// The audio pair's lines have always ended in a tab; logs are read by it.
FREObject configLocalAudioPublish(const fre::Call& call, AliRtcEngine& engine) {
    engine.configLocalAudioPublish(call.boolean(0));
    return constantTrue();
}

FREObject isLocalAudioPublishEnabled(const fre::Call&, AliRtcEngine& engine) {
    return boolResult(engine.isLocalAudioPublishEnabled());
}

FREObject configLocalSimulcast(const fre::Call& call, AliRtcEngine& engine) {
    const bool enable = call.boolean(0);
    // Both arguments are read before the track is judged. A number that names no track ends the
    // call with false, so the engine never sees it.
    const auto track = trackArgument("configLocalSimulcast", call.int32(1));
    if (!track) return fre::newBool(false);
    // Answers true whatever the engine says, as it always has.
    engine.configLocalSimulcast(enable, *track);
    return constantTrue();
}

FREObject isLocalSimulcastEnabled(const fre::Call&, AliRtcEngine& engine) {
    return boolResult(engine.isLocalSimulcastEnabled());
}

FREObject publish(const fre::Call&, AliRtcEngine& engine) {
    // No callback is handed over and no result is read, so true says only that the engine was
    // asked to publish.
    engine.publish(nullptr, nullptr);
    return constantTrue();
}

namespace {

// One range for both commands below, from AliRtcAudiosourcePub to AliRtcAudioSourceVolume, so that
// whatever can be subscribed can also be unsubscribed. A number outside it gives an empty
// optional, which must be tested before it is dereferenced.
std::optional<AliRtcAudioSource> audioSourceArgument(const char* command, int32_t value) {
    return sdkArgument(command, value, AliRtcAudiosourcePub, AliRtcAudioSourceVolume);
}

}  // namespace

FREObject subscribeAudioData(const fre::Call& call, AliRtcEngine& engine) {
    const auto source = audioSourceArgument("subscribeAudioData", call.int32(0));
    // False here means the number was not a source; a refusal by the engine is not told apart from
    // success.
    if (!source) return fre::newBool(false);
    engine.subscribeAudioData(*source);
    return constantTrue();
}

FREObject unsubscribeAudioData(const fre::Call& call, AliRtcEngine& engine) {
    // The command's own name is passed along, as the helper serves two commands.
    const auto source = audioSourceArgument("unsubscribeAudioData", call.int32(0));
    if (!source) return fre::newBool(false);
    engine.unsubscribeAudioData(*source);
    return constantTrue();
}
