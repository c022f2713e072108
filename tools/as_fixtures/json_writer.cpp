#include "json_writer.h"

#include <cstdio>

namespace fixtures {

void Json::separate() {
    if (!first_) out_ += ',';
    first_ = false;
}

Json& Json::beginObject() { separate(); out_ += '{'; first_ = true; return *this; }
Json& Json::endObject() { out_ += '}'; first_ = false; return *this; }
Json& Json::beginArray() { separate(); out_ += '['; first_ = true; return *this; }
Json& Json::endArray() { out_ += ']'; first_ = false; return *this; }

Json& Json::key(const std::string& name) {
    text(name);
    out_ += ':';
    first_ = true;
    return *this;
}

// Bytes outside printable ASCII as \u00XX would re-encode UTF-8; texts here
// are ASCII apart from what passes through unchanged, so only escapes JSON
// needs are written and other bytes go as they are.
Json& Json::text(const std::string& utf8) {
    separate();
    out_ += '"';
    for (unsigned char c : utf8) {
        if (c == '"' || c == '\\') {
            out_ += '\\';
            out_ += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out_ += buf;
        } else {
            out_ += static_cast<char>(c);
        }
    }
    out_ += '"';
    return *this;
}

Json& Json::number(int64_t value) { separate(); out_ += std::to_string(value); return *this; }
Json& Json::number(uint64_t value) { separate(); out_ += std::to_string(value); return *this; }

Json& Json::number(double value) {
    separate();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    out_ += buf;
    return *this;
}

Json& Json::boolean(bool value) { separate(); out_ += value ? "true" : "false"; return *this; }

}  // namespace fixtures
