// AliRtc::String: owns a heap copy of its text; a null text reads as empty.
#include "alirtc_sdk.h"

#include <cstring>

namespace AliRtc {

namespace {

char* copyOf(const char* text, int& length) {
    if (text == nullptr) text = "";
    const size_t size = std::strlen(text);
    char* copy = new char[size + 1];
    std::memcpy(copy, text, size + 1);
    length = static_cast<int>(size);
    return copy;
}

}  // namespace

String::String(const char* str) : mpData(copyOf(str, mnDataLen)) {}

String::String(const String& other) : mpData(copyOf(other.mpData, mnDataLen)) {}

String& String::operator=(const String& other) {
    if (this != &other) *this = other.mpData;
    return *this;
}

String& String::operator=(const char* str) {
    // Copy first: `str` may point into our own buffer.
    int length = 0;
    char* copy = copyOf(str, length);
    delete[] mpData;
    mpData = copy;
    mnDataLen = length;
    return *this;
}

String::~String() { delete[] mpData; }

const char* String::c_str() const { return mpData; }

}  // namespace AliRtc
