/*
 * Turns values into the joined text of one event: each add method has beginField place the
 * separator, appends its own field and returns the payload for chaining.
 */
#include "events/payload.h"

std::string engineText(const AliRtc::String& text) {
    const char* bytes = text.c_str();
    return bytes != nullptr ? std::string(bytes) : std::string();
}

// Goes by the flag, not by whether text_ is empty, so an empty first field still counts: "" then 5
// gives "||5" when the separator is "||".
void Payload::beginField() {
    if (!empty_) text_ += separator_;
    empty_ = false;
}

Payload& Payload::addInt(int32_t value) {
    beginField();
    text_ += std::to_string(value);
    return *this;
}

Payload& Payload::addUint(uint32_t value) {
    beginField();
    text_ += std::to_string(value);
    return *this;
}

Payload& Payload::addInt64(int64_t value) {
    beginField();
    text_ += std::to_string(value);
    return *this;
}

Payload& Payload::addUint64(uint64_t value) {
    beginField();
    text_ += std::to_string(value);
    return *this;
}

Payload& Payload::addBool(bool value) {
    beginField();
    text_ += value ? '1' : '0';
    return *this;
}

Payload& Payload::addText(const std::string& text) {
    beginField();
    text_ += text;
    return *this;
}

Payload& Payload::addText(const AliRtc::String& text) { return addText(engineText(text)); }
