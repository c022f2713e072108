// Automatic publishing, joining and leaving a channel, profile and role.
#include "commands/commands.h"
#include "commands/join_info.h"

FREObject setAutoPublishSubscribe(const fre::Call& call) {
    const bool autoPublish = call.boolean(0);
    const bool autoSubscribe = call.boolean(1);
    if (debugOn()) printLine("\n%s = %s", kPrefix, "setAutoPublishSubscribe");
    // The arguments were read first, so a call made before sharedInstance still prints what it was
    // given and then answers notInitFalse.
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    return successFlag(engine->setAutoPublishSubscribe(autoPublish, autoSubscribe));
}

FREObject joinChannel(const fre::Call& call, AliRtcEngine& engine) {
    // Argument 0 goes to the engine apart from the join record; buildJoinInfo starts at argument
    // 1, so the two must keep these places together.
    const std::string name = call.string(0);
    const AliRtcAuthInfo info = buildJoinInfo(call);
    // Nulls fill the last two parameters and no result is read here, so true means the request was
    // made, not that the channel was joined.
    engine.joinChannel(info, AliRtc::String(name.c_str()), nullptr, nullptr);
    return constantTrue();
}

FREObject leaveChannel(const fre::Call&, AliRtcEngine& engine) {
    engine.leaveChannel();
    return constantTrue();
}

FREObject isInCall(const fre::Call&, AliRtcEngine& engine) { return boolResult(engine.isInCall()); }

FREObject setChannelProfile(const fre::Call& call) {
    const int32_t value = call.int32(0);
    if (debugOn()) printLine("\n%s-%s   model=%i", kPrefix, "setChannelProfile", value);
    AliRtcEngine* engine = engineOrComplain();
    // This command answers a number, so a missing engine gives notInitCode rather than the
    // notInitFalse of setAutoPublishSubscribe.
    if (engine == nullptr) return notInitCode();
    const auto profile =
        sdkArgument("setChannelProfile", value, AliRtcCommunication, AliRtcInteractiveWithLowLatencyLive);
    // The engine's own refusal.
    if (!profile) return intResult(-1);
    return intResult(engine->setChannelProfile(*profile));
}

FREObject setClientRole(const fre::Call& call) {
    const int32_t role = call.int32(0);
    if (debugOn()) printLine("\n%s-%s   role=%i", kPrefix, "setClientRole", role);
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitCode();
    // Only the two roles the engine knows reach it; any other comes back as is.
    const auto known = sdkEnum(role, AliRtcClientRoleInteractive, AliRtcClientRoleLive);
    // For an unknown role such as 99 the engine is not called, and 99 itself is printed and
    // returned as the code.
    const int32_t code = known ? engine->setClientRole(*known) : role;
    // Unlike the line above, this one is printed whether or not diagnostics are on.
    printLine("\n%s-%s = %i", kPrefix, "setClientRole code=", code);
    return intResult(code);
}

FREObject isAutoPublish(const fre::Call&, AliRtcEngine& engine) { return boolResult(engine.isAutoPublish()); }
