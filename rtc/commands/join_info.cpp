/*
 * Builds the engine's join record from a call's arguments. The texts and the number are copied
 * into their fields, and the address text is cut at its commas into the record's list. An empty
 * address text leaves that list empty.
 */
#include "commands/join_info.h"

#include "core/extension.h"
#include "core/globals.h"

#include <string>
#include <vector>

namespace {

// Cuts `text` at every `delimiter`. Empty tokens are kept, except that a
// trailing delimiter adds none.
std::vector<std::string> splitString(const std::string& text, char delimiter) {
    std::vector<std::string> tokens;
    std::string::size_type start = 0;
    while (start < text.size()) {
        // Traced with "a,,b,": the cuts give "a", "" and "b", then start equals the size 5 and the
        // loop ends without a fourth token.
        const auto end = text.find(delimiter, start);
        if (end == std::string::npos) {
            tokens.push_back(text.substr(start));
            break;
        }
        tokens.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return tokens;
}

}  // namespace

AliRtcAuthInfo buildJoinInfo(const fre::Call& call) {
    std::string texts[5];
    // Shifted by one because argument 0 is not part of the record: texts[0] is argument 1, the
    // channel.
    for (uint32_t i = 0; i < 5; ++i) texts[i] = call.string(i + 1);
    const int32_t number = call.int32(6);
    const std::string addresses = call.string(7);

    AliRtcAuthInfo info;
    info.channel = texts[0].c_str();
    info.user_id = texts[1].c_str();
    info.appid = texts[2].c_str();
    info.nonce = texts[3].c_str();
    info.token = texts[4].c_str();
    info.timestamp = static_cast<long long>(number);

    AliRtc::StringArray gslb;
    for (const std::string& address : splitString(addresses, ',')) {
        gslb.AddString(AliRtc::String(address.c_str()));
        if (debugOn()) printLine("\n%s-  gslb url-%s\n", kPrefix, address.c_str());
    }
    if (debugOn()) printLine("\n%s-  gslb-%i\n", kPrefix, gslb.size());
    info.gslb = gslb;
    return info;
}
