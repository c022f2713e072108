// AliRtc::StringArray and AliRtc::Dictionary: value types, copies
// independent; and the canvas's defaults.
#include "alirtc_sdk.h"

#include <map>
#include <string>
#include <vector>

namespace AliRtc {

namespace {

using Items = std::vector<std::string>;
using Values = std::map<std::string, std::string>;

// The casts hold only because each StringArray constructor allocates exactly an Items and each
// Dictionary constructor exactly a Values; changing one side alone breaks every access.
Items& itemsOf(void* data) { return *static_cast<Items*>(data); }
Values& valuesOf(void* data) { return *static_cast<Values*>(data); }

}  // namespace

StringArray::StringArray() : data(new Items) {}

StringArray::StringArray(const StringArray& other)
    : data(new Items(*static_cast<const Items*>(other.data))) {}

StringArray& StringArray::operator=(const StringArray& other) {
    // The contents are copied into the vector this object already owns, so `data` keeps its
    // address and neither side ever shares storage with the other.
    if (this != &other) itemsOf(data) = *static_cast<const Items*>(other.data);
    return *this;
}

StringArray::~StringArray() { delete static_cast<Items*>(data); }

// The text passes through c_str(), so it is stored up to its first NUL.
void StringArray::AddString(const String& value) { itemsOf(data).emplace_back(value.c_str()); }

void StringArray::clear() { itemsOf(data).clear(); }

int StringArray::size() const { return static_cast<int>(static_cast<const Items*>(data)->size()); }

// Callers walk lists by a count the engine wrote, which may exceed what is
// stored: an index outside the array reads as empty rather than crashing.
String StringArray::at(int index) const {
    if (index < 0 || index >= size()) return String();
    // With two entries stored and a count of 5 reported, indexes 0 and 1 give texts and 2 to 4
    // take the empty return above.
    return String((*static_cast<const Items*>(data))[static_cast<size_t>(index)].c_str());
}

Dictionary::Dictionary() : data(new Values) {}

Dictionary::Dictionary(const Dictionary& other) : data(new Values(*static_cast<const Values*>(other.data))) {}

Dictionary& Dictionary::operator=(const Dictionary& other) {
    if (this != &other) valuesOf(data) = *static_cast<const Values*>(other.data);
    return *this;
}

Dictionary::~Dictionary() { delete static_cast<Values*>(data); }

void Dictionary::setValue(const char* key, const char* value) {
    // A null key and "" are the same entry, and setting a key again replaces its value.
    valuesOf(data)[key != nullptr ? key : ""] = value != nullptr ? value : "";
}

// The conditional yields a const char*, which picks the text overload; passing the bool on would
// make this method call itself.
void Dictionary::setValue(const char* key, bool value) { setValue(key, value ? "true" : "false"); }

String Dictionary::getValue(const char* key) {
    const Values& values = valuesOf(data);
    auto it = values.find(key != nullptr ? key : "");
    // A missing key and a stored empty text look the same to the caller.
    return it == values.end() ? String() : String(it->second.c_str());
}

bool Dictionary::getBoolValue(const char* key, bool def) {
    const Values& values = valuesOf(data);
    auto it = values.find(key != nullptr ? key : "");
    // `def` applies only when the key is absent. A stored value counts as true only when it is
    // exactly "true": "1", "TRUE" or "" give false even with a `def` of true.
    return it == values.end() ? def : it->second == "true";
}

}  // namespace AliRtc

AliVideoCanvas::AliVideoCanvas()
    : hWnd(nullptr), renderMode(AliRtcRenderModeAuto), scaleRatio(AliRtcScaleRatio_16_9), flip(false) {}

// Memberwise copy: both canvases then name the same window, as the pointer alone is copied.
AliVideoCanvas::AliVideoCanvas(const AliVideoCanvas& other) = default;
