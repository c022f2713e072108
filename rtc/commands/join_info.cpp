/*
 * Turns the positional arguments of joinChannel into the record that the engine's join call takes.
 * The arguments are read first, then the fields are filled, and the address text is split at
 * commas into a string array.
 */
#include "commands/join_info.h"

#include "core/globals.h"
#include "core/print_line.h"
#include "core/readers.h"

#include <string>

JoinInfo buildJoinInfo(const fre::Args& args) {
    std::string texts[5];
    // Reads positions 1 to 5; position 0 is the channel name, which joinChannel reads itself.
    for (uint32_t i = 0; i < 5; ++i) texts[i] = freToString(args[i + 1]);
    const int32_t number = freToInt32(args[6]);
    const std::string addresses = freToString(args[7]);

    JoinInfo info;
    info.text1 = texts[0].c_str();
    info.text2 = texts[1].c_str();
    info.text3 = texts[2].c_str();
    info.text4 = texts[3].c_str();
    info.text5 = texts[4].c_str();
    info.number = static_cast<int64_t>(number);

    AliRtc::StringArray gslb;
    for (const std::string& address : splitString(addresses, ',')) {
        gslb.AddString(AliRtc::String(address.c_str()));
        if (debugOn()) printLine("\n%s-  gslb url-%s\n", kPrefix, address.c_str());
    }
    if (debugOn()) printLine("\n%s-  gslb-%i\n", kPrefix, gslb.size());
    info.gslb = gslb;
    return info;
}
