/*
 * Turns SDK argument values into one-line text, which callLine joins into the form a recorded call
 * has. The functions share no state: the larger records are built from the small ones for strings,
 * flags, floats and lists. Pointers are reduced to null or ptr, so the text does not depend on
 * addresses.
 */
#include "call_text.h"

#include "recorded_text.h"

#include <cstdio>

namespace alirtcstandin {

std::string quoted(const char* text) { return standin::quotedText(text); }

std::string boolText(bool value) { return standin::boolText(value); }

std::string floatText(float value) {
    char text[32];
    // Nine significant digits tell any two floats apart: 0.1f gives 0.100000001, while -1.0f stays
    // -1. The longest results, such as -1.17549435e-38, fit well inside the 32 bytes.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string pointerText(const void* pointer) { return pointer == nullptr ? "null" : "ptr"; }

std::string listText(const AliRtc::StringArray& list) {
    std::string out = "[";
    for (int i = 0; i < list.size(); ++i) {
        // The separator goes before each item but the first, so an empty list gives [] and no list
        // ends in a comma.
        if (i > 0) out += ", ";
        out += quoted(list.at(i));
    }
    return out + "]";
}

std::string canvasText(const AliVideoCanvas& canvas) {
    // Comparing with a newly made canvas lets the short form follow whatever the constructor sets,
    // with no second copy of the defaults here.
    const AliVideoCanvas fresh;
    if (canvas.hWnd == fresh.hWnd && canvas.renderMode == fresh.renderMode &&
        canvas.scaleRatio == fresh.scaleRatio && canvas.flip == fresh.flip) {
        return "canvas{default}";
    }
    // Enums are written as their numbers: a canvas in Stretch mode shows render=1.
    return "canvas{view=" + pointerText(canvas.hWnd) + ", render=" + std::to_string(canvas.renderMode) +
           ", scale=" + std::to_string(canvas.scaleRatio) + ", flip=" + boolText(canvas.flip) + "}";
}

std::string joinInfoText(const AliRtcAuthInfo& info) {
    return "{" + quoted(info.channel) + ", " + quoted(info.user_id) + ", " + quoted(info.appid) + ", " +
           quoted(info.nonce) + ", " + quoted(info.token) + ", gslb=" + listText(info.gslb) +
           ", timestamp=" + std::to_string(info.timestamp) + ", agent=" + listText(info.agent) + "}";
}

std::string shareSourceText(const AliRtcScreenSource& source) {
    const AliRtcScreenShareRegion& region = source.shareRegion;
    // A source whose region was left alone ends in region=[-1, -1, 0, 0].
    return "{type=" + std::to_string(source.eType) + ", id=" + quoted(source.sourceId) +
           ", title=" + quoted(source.sourceTitle) + ", byRegion=" + boolText(source.isShareByRegion) +
           ", region=[" + floatText(region.originX) + ", " + floatText(region.originY) + ", " +
           floatText(region.width) + ", " + floatText(region.height) + "]}";
}

std::string callLine(const std::string& name, const std::vector<std::string>& args) {
    std::string out = name + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) out += ", ";
        out += args[i];
    }
    return out + ")";
}

}  // namespace alirtcstandin
