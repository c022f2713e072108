/*
 * Turns runtime argument objects into C++ values and cuts strings into tokens. The string and
 * number readers test for null before they ask the runtime, and report a failure through one
 * shared helper.
 */
#include "core/readers.h"

#include "core/print_line.h"

namespace {

void conversionFailed(const char* message) { printLine("isFREResultOK = %s", message); }

}  // namespace

std::string freToString(FREObject object) {
    uint32_t length = 0;
    const uint8_t* bytes = nullptr;
    if (object == nullptr || FREGetObjectAsUTF8(object, &length, &bytes) != FRE_OK) {
        conversionFailed("Could not convert UTF8.");
        return std::string();
    }
    if (bytes == nullptr) return std::string();
    // The length is passed explicitly, so a zero byte inside the text does not end it.
    return std::string(reinterpret_cast<const char*>(bytes), length);
}

int32_t freToInt32(FREObject object) {
    int32_t value = 0;
    if (object == nullptr || FREGetObjectAsInt32(object, &value) != FRE_OK) {
        conversionFailed("Could not convert FREObject to int32_t.");
    }
    return value;
}

double freToDouble(FREObject object) {
    double value = 0.0;
    if (object == nullptr || FREGetObjectAsDouble(object, &value) != FRE_OK) {
        conversionFailed("Could not convert FREObject to double.");
    }
    return value;
}

bool freToBool(FREObject object) {
    uint32_t value = 0;
    if (object != nullptr) FREGetObjectAsBool(object, &value);
    return value != 0;
}

std::vector<std::string> splitString(const std::string& text, char delimiter) {
    std::vector<std::string> tokens;
    std::string::size_type start = 0;
    // Cutting "a,,b," at commas gives "a", "" and "b": after the last comma start is 5, the size,
    // and the loop ends. Empty text gives no tokens.
    while (start < text.size()) {
        const auto end = text.find(delimiter, start);
        if (end == std::string::npos) {
            tokens.push_back(text.substr(start));
            break;
        }
        tokens.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return tokens;
}
