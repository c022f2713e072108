// AliRtc::String: owns a heap copy of its text; a null text reads as empty.
#include "alirtc_sdk.h"

#include <cstring>

namespace AliRtc {

namespace {

char* copyOf(const char* text) {
    if (text == nullptr) text = "";
    const size_t length = std::strlen(text);
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length + 1);
    return copy;
}

}  // namespace

String::String() : data_(copyOf(nullptr)) {}

String::String(const char* text) : data_(copyOf(text)) {}

String::String(const String& other) : data_(copyOf(other.data_)) {}

String& String::operator=(const String& other) {
    if (this != &other) *this = other.data_;
    return *this;
}

String& String::operator=(const char* text) {
    // Copy first: `text` may point into our own buffer.
    char* copy = copyOf(text);
    delete[] data_;
    data_ = copy;
    return *this;
}

String::~String() { delete[] data_; }

const char* String::c_str() const { return data_; }

}  // namespace AliRtc
