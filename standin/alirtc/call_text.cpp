#include "call_text.h"

#include "recorded_text.h"

#include <cstdio>

namespace alirtcstandin {

std::string quoted(const char* text) { return standin::quotedText(text); }

std::string boolText(bool value) { return standin::boolText(value); }

std::string floatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string pointerText(const void* pointer) { return pointer == nullptr ? "null" : "ptr"; }

std::string listText(const AliRtc::StringArray& list) {
    std::string out = "[";
    for (int i = 0; i < list.size(); ++i) {
        if (i > 0) out += ", ";
        out += quoted(list.at(i));
    }
    return out + "]";
}

std::string canvasText(const AliVideoCanvas& canvas) {
    const AliVideoCanvas fresh;
    if (canvas.displayView == fresh.displayView && canvas.renderMode == fresh.renderMode &&
        canvas.mirrorMode == fresh.mirrorMode && canvas.backgroundColor == fresh.backgroundColor) {
        return "canvas{default}";
    }
    return "canvas{view=" + pointerText(canvas.displayView) +
           ", render=" + std::to_string(canvas.renderMode) +
           ", mirror=" + std::to_string(canvas.mirrorMode) +
           ", background=" + std::to_string(canvas.backgroundColor) + "}";
}

std::string joinInfoText(const JoinInfo& info) {
    return "{" + quoted(info.text1) + ", " + quoted(info.text2) + ", " + quoted(info.text3) + ", " +
           quoted(info.text4) + ", " + quoted(info.text5) + ", gslb=" + listText(info.gslb) +
           ", number=" + std::to_string(info.number) + ", secondList=" + listText(info.secondList) +
           "}";
}

std::string shareSourceText(const ScreenShareSource& source) {
    std::string out = "{type=" + std::to_string(source.sourceType) + ", id=" + quoted(source.sourceId) +
                      ", title=" + quoted(source.sourceTitle) +
                      ", regionFlag=" + boolText(source.regionFlag) + ", region=[";
    for (int i = 0; i < 4; ++i) {
        if (i > 0) out += ", ";
        out += floatText(source.region[i]);
    }
    return out + "]}";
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
