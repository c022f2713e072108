// Automatic publishing, joining and leaving a channel, profile and role.
#include "commands/commands.h"
#include "commands/join_info.h"

AutoPublishArgs AutoPublishArgs::read(const fre::Call& call) {
    AutoPublishArgs args;
    args.autoPublish = call.boolean(0);
    args.autoSubscribe = call.boolean(1);
    if (debugOn()) printLine("\n%s = %s", kPrefix, "setAutoPublishSubscribe");
    return args;
}

FREObject setAutoPublishSubscribe(const AutoPublishArgs& args, AliRtcEngine& engine) {
    return successFlag(engine.setAutoPublishSubscribe(args.autoPublish, args.autoSubscribe));
}

MIRELTA_ENGINE_COMMAND(joinChannel) {
    const std::string name = call.string(0);
    const AliRtcAuthInfo info = buildJoinInfo(call);
    engine.joinChannel(info, AliRtc::String(name.c_str()), nullptr, nullptr);
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(leaveChannel) {
    engine.leaveChannel();
    return constantTrue();
}

MIRELTA_ENGINE_COMMAND(isInCall) {
    return boolResult(engine.isInCall());
}

ChannelProfileArgs ChannelProfileArgs::read(const fre::Call& call) {
    const int32_t profile = call.int32(0);
    if (debugOn()) printLine("\n%s-%s   model=%i", kPrefix, "setChannelProfile", profile);
    return {profile};
}

FREObject setChannelProfile(const ChannelProfileArgs& args, AliRtcEngine& engine) {
    const auto profile = sdkArgument("setChannelProfile", args.profile, AliRtcCommunication,
                                     AliRtcInteractiveWithLowLatencyLive);
    // The engine's own refusal.
    if (!profile) return intResult(-1);
    return intResult(engine.setChannelProfile(*profile));
}

ClientRoleArgs ClientRoleArgs::read(const fre::Call& call) {
    const int32_t role = call.int32(0);
    if (debugOn()) printLine("\n%s-%s   role=%i", kPrefix, "setClientRole", role);
    return {role};
}

FREObject setClientRole(const ClientRoleArgs& args, AliRtcEngine& engine) {
    const int32_t role = args.role;
    // Only the two roles the engine knows reach it; any other comes back as is.
    const auto known = sdkEnum(role, AliRtcClientRoleInteractive, AliRtcClientRoleLive);
    const int32_t code = known ? engine.setClientRole(*known) : role;
    printLine("\n%s-%s = %i", kPrefix, "setClientRole code=", code);
    return intResult(code);
}

MIRELTA_ENGINE_COMMAND(isAutoPublish) {
    return boolResult(engine.isAutoPublish());
}
