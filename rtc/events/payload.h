// Builds the level text of a status event: fields as decimal text (Booleans
// as 1 or 0, engine texts unchanged) joined by the listener's separator.
#pragma once

#include "alirtc_sdk.h"
#include "glue/fields.h"

#include <cstdint>
#include <string>
#include <utility>

// The bytes of an engine text up to its first NUL; empty for a null text.
std::string engineText(const AliRtc::String& text);

class Payload {
public:
    explicit Payload(std::string separator) : fields_(std::move(separator)) {}

    Payload& addInt(int32_t value);
    Payload& addUint(uint32_t value);
    Payload& addInt64(int64_t value);
    Payload& addUint64(uint64_t value);
    Payload& addBool(bool value);
    // An SDK enum as its value; the SDK may report one it does not name.
    template <typename Enum>
    Payload& addEnum(Enum value) {
        return addInt(static_cast<int32_t>(value));
    }
    Payload& addText(const std::string& text) {
        fields_.add(text);
        return *this;
    }
    Payload& addText(const char* text) { return addText(std::string(text)); }
    Payload& addText(const AliRtc::String& text);

    const std::string& text() const { return fields_.text(); }

private:
    fre::Fields fields_;
};
