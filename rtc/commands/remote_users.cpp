// The other participants of the channel. Without an engine every one of
// these answers no object.
#include "commands/commands.h"

#include <string>

FREObject getOnlineRemoteUsers(const fre::Call&, AliRtcEngine& engine) {
    AliRtc::StringArray users;
    engine.getOnlineRemoteUsers(users);
    const int count = users.size();
    FREObject array = fre::newArray();
    // A negative count is raised to 0 first: cast as it is, -1 would ask for 4294967295 entries.
    fre::setArrayLength(array, static_cast<uint32_t>(count < 0 ? 0 : count));
    // The index stays signed like size(), so a negative size gives no turns and an empty Array.
    for (int i = 0; i < users.size(); ++i) {
        const AliRtc::String user = users.at(i);
        if (debugOn()) fre::printMessage(user.c_str());
        fre::setArrayElement(array, static_cast<uint32_t>(i), fre::newString(user.c_str()));
    }
    return array;
}

FREObject getUserInfo(const fre::Call& call, AliRtcEngine& engine) {
    const std::string userId = call.string(0);
    AliRtc::Dictionary info;
    // Any code but 0 answers no object, not false, so callers must test for null.
    if (engine.getUserInfo(AliRtc::String(userId.c_str()), info) != 0) return nullptr;
    const AliRtc::String shownId = info.getValue("userID");
    // Printed whether or not diagnostics are on.
    printLine("\n%s-%s   userID:%s", kPrefix, "getUserInfo", shownId.c_str());
    // The dictionary stays here: the caller learns only that the engine had an answer for this
    // user.
    return constantTrue();
}

FREObject isUserOnline(const fre::Call& call, AliRtcEngine& engine) {
    const std::string userId = call.string(0);
    return boolResult(engine.isUserOnline(AliRtc::String(userId.c_str())));
}
