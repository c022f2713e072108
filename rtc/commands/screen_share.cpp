// Screen sharing: the sources on offer, the desktop resolution, and the
// source the screen stream shows.
#include "commands/commands.h"
#include "commands/name_list.h"

#include <string>

MIRELTA_ENGINE_COMMAND(getScreenShareSourceInfo) {
    const int32_t sourceType = call.int32(0);
    IdNameList list;
    list.count = 0;  // an engine that writes no count lists nothing
    engine.getScreenShareSourceInfo(sourceType, list);

    // Entry i of both arrays describes one source; read only what both hold.
    const uint32_t entries = readableEntries(list.count, {list.ids.size(), list.names.size()});
    FREObject array = fre::newArray();
    fre::setArrayLength(array, entries);
    for (uint32_t i = 0; i < entries; ++i) {
        const AliRtc::String title = list.names.at(static_cast<int>(i));
        const AliRtc::String id = list.ids.at(static_cast<int>(i));
        if (debugOn()) printLine("\n%s-%s   = %s", kPrefix, title.c_str(), id.c_str());
        FREObject source = fre::newObject();
        fre::setProperty(source, "sourceTitle", fre::newString(title.c_str()));
        fre::setProperty(source, "sourceId", fre::newString(id.c_str()));
        fre::setArrayElement(array, i, source);
    }
    return array;
}

MIRELTA_ENGINE_COMMAND(getDesktopResolution) {
    const std::string first = call.string(0);
    const std::string second = call.string(1);
    // An engine that writes neither gives 0 x 0, not whatever the stack held.
    int32_t width = 0;
    int32_t height = 0;
    engine.getDesktopResolution(AliRtc::String(first.c_str()), AliRtc::String(second.c_str()),
                                 width, height);
    FREObject resolution = fre::newObject();
    fre::setProperty(resolution, "width", fre::newInt(width));
    fre::setProperty(resolution, "height", fre::newInt(height));
    return resolution;
}

MIRELTA_ENGINE_COMMAND(setScreenShareSource) {
    ScreenShareSource source;
    source.sourceType = call.int32(0);
    source.sourceId = call.string(1).c_str();
    source.sourceTitle = call.string(2).c_str();
    // The whole source, no region of it.
    source.regionFlag = false;
    source.region[0] = -1.0f;
    source.region[1] = -1.0f;
    source.region[2] = 0.0f;
    source.region[3] = 0.0f;
    return successFlag(engine.setScreenShareSource(source));
}

MIRELTA_ENGINE_COMMAND(getScreenShareSource) {
    const ScreenShareSource source = engine.getScreenShareSource();
    FREObject result = fre::newObject();
    fre::setProperty(result, "sourceId", fre::newString(source.sourceId.c_str()));
    fre::setProperty(result, "sourceTitle", fre::newString(source.sourceTitle.c_str()));
    // As text, and with its terminator counted like every other text, so the
    // last digit is not lost.
    fre::setProperty(result, "sourceType", fre::newString(std::to_string(source.sourceType)));
    return result;
}
