// AliRtc::StringArray and AliRtc::Dictionary: value types, copies independent.
#include "alirtc_sdk.h"

#include <map>
#include <string>
#include <vector>

namespace AliRtc {

struct StringArray::Impl {
    std::vector<std::string> items;
};

StringArray::StringArray() : impl_(new Impl) {}

StringArray::StringArray(const StringArray& other) : impl_(new Impl(*other.impl_)) {}

StringArray& StringArray::operator=(const StringArray& other) {
    if (this != &other) impl_->items = other.impl_->items;
    return *this;
}

StringArray::~StringArray() { delete impl_; }

void StringArray::AddString(const String& value) { impl_->items.emplace_back(value.c_str()); }

int StringArray::size() const { return static_cast<int>(impl_->items.size()); }

// Callers walk lists by a count the engine wrote, which may exceed what is
// stored: an index outside the array reads as empty rather than crashing.
String StringArray::at(int index) const {
    if (index < 0 || index >= size()) return String();
    return String(impl_->items[static_cast<size_t>(index)].c_str());
}

struct Dictionary::Impl {
    std::map<std::string, std::string> values;
};

Dictionary::Dictionary() : impl_(new Impl) {}

Dictionary::Dictionary(const Dictionary& other) : impl_(new Impl(*other.impl_)) {}

Dictionary& Dictionary::operator=(const Dictionary& other) {
    if (this != &other) impl_->values = other.impl_->values;
    return *this;
}

Dictionary::~Dictionary() { delete impl_; }

void Dictionary::setValue(const String& key, const String& value) {
    impl_->values[key.c_str()] = value.c_str();
}

String Dictionary::getValue(const String& key) const {
    auto it = impl_->values.find(key.c_str());
    return it == impl_->values.end() ? String() : String(it->second.c_str());
}

}  // namespace AliRtc
