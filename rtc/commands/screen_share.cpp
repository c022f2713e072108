// Screen sharing: the sources on offer, the desktop resolution, and the
// source the screen stream shows.
#include "commands/commands.h"
#include "commands/name_list.h"

#include <string>

FREObject getScreenShareSourceInfo(const fre::Call& call, AliRtcEngine& engine) {
    const auto sourceType = sdkArgument("getScreenShareSourceInfo", call.int32(0), AliRtcScreenShareDesktop,
                                        AliRtcScreenShareWindow);
    AliRtcScreenSourceList list;
    list.sourceNum = 0;  // an engine that writes no count lists nothing
    // A refused request lists nothing, whatever the list holds.
    if (sourceType && engine.getScreenShareSourceInfo(*sourceType, list) != 0) list.sourceNum = 0;

    // Entry i of both arrays describes one source; read only what both hold.
    const uint32_t entries = readableEntries(list.sourceNum, {list.sourceId.size(), list.sourceTitle.size()});
    FREObject array = fre::newArray();
    fre::setArrayLength(array, entries);
    for (uint32_t i = 0; i < entries; ++i) {
        const AliRtc::String title = list.sourceTitle.at(static_cast<int>(i));
        const AliRtc::String id = list.sourceId.at(static_cast<int>(i));
        if (debugOn()) printLine("\n%s-%s   = %s", kPrefix, title.c_str(), id.c_str());
        FREObject source = fre::newObject();
        fre::setProperty(source, "sourceTitle", fre::newString(title.c_str()));
        fre::setProperty(source, "sourceId", fre::newString(id.c_str()));
        fre::setArrayElement(array, i, source);
    }
    return array;
}

FREObject getDesktopResolution(const fre::Call& call, AliRtcEngine& engine) {
    const std::string first = call.string(0);
    const std::string second = call.string(1);
    // An engine that writes neither gives 0 x 0, not whatever the stack held.
    int width = 0;
    int height = 0;
    // A refused request gives 0 x 0 too, whatever it wrote.
    if (engine.getDesktopResolution(AliRtc::String(first.c_str()), AliRtc::String(second.c_str()), width,
                                    height) != 0) {
        width = 0;
        height = 0;
    }
    FREObject resolution = fre::newObject();
    fre::setProperty(resolution, "width", fre::newInt(width));
    fre::setProperty(resolution, "height", fre::newInt(height));
    return resolution;
}

FREObject setScreenShareSource(const fre::Call& call, AliRtcEngine& engine) {
    const auto sourceType =
        sdkArgument("setScreenShareSource", call.int32(0), AliRtcScreenShareDesktop, AliRtcScreenShareWindow);
    AliRtcScreenSource source;
    source.sourceId = call.string(1).c_str();
    source.sourceTitle = call.string(2).c_str();
    if (!sourceType) return fre::newBool(false);
    source.eType = *sourceType;
    // The whole source, no region of it.
    source.isShareByRegion = false;
    source.shareRegion = AliRtcScreenShareRegion{};
    return successFlag(engine.setScreenShareSource(source));
}

FREObject getScreenShareSource(const fre::Call&, AliRtcEngine& engine) {
    const AliRtcScreenSource source = engine.getScreenShareSource();
    FREObject result = fre::newObject();
    fre::setProperty(result, "sourceId", fre::newString(source.sourceId.c_str()));
    fre::setProperty(result, "sourceTitle", fre::newString(source.sourceTitle.c_str()));
    // As text, and with its terminator counted like every other text, so the
    // last digit is not lost.
    fre::setProperty(result, "sourceType", fre::newString(std::to_string(static_cast<int>(source.eType))));
    return result;
}
