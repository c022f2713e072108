// How the SDK stand-ins write texts and Booleans into their recorded calls,
// one form for both so that tests read them alike.
#pragma once

#include <cstdio>
#include <string>

namespace standin {

// "text" with bytes outside 0x20..0x7e, the quote and the backslash as \xNN
// (lower-case hex); null for a null pointer.
inline std::string quotedText(const char* text) {
    if (text == nullptr) return "null";
    std::string out = "\"";
    for (const char* p = text; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

inline std::string boolText(bool value) { return value ? "true" : "false"; }

}  // namespace standin
