// How recorded calls write their arguments (one function per argument kind).
#pragma once

#include "alirtc_sdk.h"

#include <cstdint>
#include <string>
#include <vector>

namespace alirtcstandin {

// "text" with bytes outside 0x20..0x7e, the quote and the backslash as \xNN.
std::string quoted(const char* text);
inline std::string quoted(const AliRtc::String& text) { return quoted(text.c_str()); }
std::string boolText(bool value);
std::string floatText(float value);
std::string pointerText(const void* pointer);  // "null" or "ptr"
std::string listText(const AliRtc::StringArray& list);
std::string canvasText(const AliVideoCanvas& canvas);
std::string joinInfoText(const AliRtcAuthInfo& info);
std::string shareSourceText(const AliRtcScreenSource& source);

// name(arg, arg, ...)
std::string callLine(const std::string& name, const std::vector<std::string>& args = {});

}  // namespace alirtcstandin
