/*
 * Converts runtime objects to C++ values, starting each from a zero or null default that stands
 * when the runtime writes nothing.
 */
#include "readers.h"

bool checkFREResult(FREResult result, const char* /*message*/) { return result == FRE_OK; }

std::string readStringArg(FREObject object) {
    uint32_t length = 0;
    const uint8_t* bytes = nullptr;
    const FREResult result = FREGetObjectAsUTF8(object, &length, &bytes);
    if (!checkFREResult(result, "Could not convert UTF8.") || bytes == nullptr) return {};
    // Built from the length, so zero bytes inside the text are kept.
    return std::string(reinterpret_cast<const char*>(bytes), length);
}

int32_t readIntArg(FREObject object) {
    int32_t value = 0;
    // The check's answer is dropped on purpose of the default: `value` is still 0 if nothing was
    // written.
    checkFREResult(FREGetObjectAsInt32(object, &value), "Could not convert FREObject to int32_t.");
    return value;
}

bool readBoolArg(FREObject object) {
    uint32_t value = 0;
    FREGetObjectAsBool(object, &value);
    return value != 0;
}
