// Automatic publishing, joining and leaving a channel, profile and role.
#include "commands/commands.h"
#include "commands/join_info.h"

// Both flags are read and the trace line is printed before the engine lookup, so the trace appears
// even when the answer is notInitFalse.
MIRELTA_COMMAND(setAutoPublishSubscribe) {
    const fre::Args args(argc, argv);
    const bool autoPublish = freToBool(args[0]);
    const bool autoSubscribe = freToBool(args[1]);
    if (debugOn()) printLine("\n%s = %s", kPrefix, "setAutoPublishSubscribe");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    return successFlag(engine->setAutoPublishSubscribe(autoPublish, autoSubscribe));
}

// Position 0 is the channel name; buildJoinInfo reads positions 1 to 7. The last two engine
// parameters are passed as null and no result is examined, so true means that the join was
// requested, not that the channel was entered.
MIRELTA_COMMAND(joinChannel) {
    const fre::Args args(argc, argv);
    entryLine("joinChannel\n");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    const std::string name = freToString(args[0]);
    const JoinInfo info = buildJoinInfo(args);
    engine->joinChannel(info, AliRtc::String(name.c_str()), nullptr, nullptr);
    return constantTrue();
}

// Answers true once the request is made; isInCall asks the engine for its actual state.
MIRELTA_COMMAND(leaveChannel) {
    entryLine("leaveChannel");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    engine->leaveChannel();
    return constantTrue();
}

MIRELTA_COMMAND(isInCall) {
    entryLine("isInCall");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    return boolResult(engine->isInCall());
}

// The normal answer is a number, so a missing engine is reported through notInitCode rather than
// notInitFalse.
MIRELTA_COMMAND(setChannelProfile) {
    const fre::Args args(argc, argv);
    const int32_t profile = freToInt32(args[0]);
    if (debugOn()) printLine("\n%s-%s   model=%i", kPrefix, "setChannelProfile", profile);
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitCode();
    return intResult(engine->setChannelProfile(profile));
}

// Roles 0 and 1 give the engine's own code. Any other number skips the engine and is echoed: role
// 5 answers 5. A script therefore cannot tell from the number alone whether the engine was asked.
MIRELTA_COMMAND(setClientRole) {
    const fre::Args args(argc, argv);
    const int32_t role = freToInt32(args[0]);
    if (debugOn()) printLine("\n%s-%s   role=%i", kPrefix, "setClientRole", role);
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitCode();
    // Only the two roles the engine knows reach it; any other comes back as is.
    const int32_t code = (role == 0 || role == 1) ? engine->setClientRole(role) : role;
    // Printed even when diagnostics are off, unlike the role line above.
    printLine("\n%s-%s = %i", kPrefix, "setClientRole code=", code);
    return intResult(code);
}

MIRELTA_COMMAND(isAutoPublish) {
    entryLine("isAutoPublish");
    AliRtcEngine* engine = engineOrComplain();
    if (engine == nullptr) return notInitFalse();
    return boolResult(engine->isAutoPublish());
}
