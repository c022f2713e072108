/*
 * Renders strings and Booleans as printable text for recorded calls, with hex escapes in upper
 * case.
 */
#include "call_text.h"

#include <cstdio>

namespace nlssim {

std::string quoted(const char* text) {
    if (text == nullptr) return "null";
    std::string out = "\"";
    for (const char* p = text; *p != '\0'; ++p) {
        // Without the unsigned cast, bytes from 0x80 up could be negative and print as more than
        // two hex digits.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

std::string boolText(bool value) { return value ? "true" : "false"; }

}  // namespace nlssim
