/*
 * Turns numbers, Booleans and engine texts into std::string and hands each to the addText overload
 * that appends a field, returning the Payload so calls can be chained.
 */
#include "events/payload.h"

std::string engineText(const AliRtc::String& text) {
    // Building a std::string from a null pointer is undefined, hence the test.
    const char* bytes = text.c_str();
    return bytes != nullptr ? std::string(bytes) : std::string();
}

Payload& Payload::addInt(int32_t value) { return addText(std::to_string(value)); }

Payload& Payload::addUint(uint32_t value) { return addText(std::to_string(value)); }

Payload& Payload::addInt64(int64_t value) { return addText(std::to_string(value)); }

Payload& Payload::addUint64(uint64_t value) { return addText(std::to_string(value)); }

Payload& Payload::addBool(bool value) { return addText(value ? "1" : "0"); }

Payload& Payload::addText(const AliRtc::String& text) { return addText(engineText(text)); }
