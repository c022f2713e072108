// ActionScript values as the test side builds and reads them.
#include "air_sim.h"

namespace airsim {

// The switch has no default, so compilers can warn when a new Kind lacks a name. The "?" is
// reached only by a value outside the enum.
const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "Null";
        case Kind::Boolean: return "Boolean";
        case Kind::Int: return "int";
        case Kind::Uint: return "uint";
        case Kind::Number: return "Number";
        case Kind::String: return "String";
        case Kind::Array: return "Array";
        case Kind::Object: return "Object";
        case Kind::ByteArray: return "ByteArray";
    }
    return "?";
}

namespace {
// Fields other than the kind keep their defaults, and each factory then fills just the one its
// kind uses. Readers must therefore look at kind first: a Uint's intValue is simply 0.
Ref make(Kind kind) {
    auto v = std::make_shared<Value>();
    v->kind = kind;
    return v;
}
}  // namespace

// A real Value of Kind::Null, unlike the nullptr that stands for an Array hole or an absent
// property.
Ref Value::null() { return make(Kind::Null); }

Ref Value::fromBool(bool v) {
    Ref r = make(Kind::Boolean);
    r->boolean = v;
    return r;
}

Ref Value::fromInt(int32_t v) {
    Ref r = make(Kind::Int);
    r->intValue = v;
    return r;
}

Ref Value::fromUint(uint32_t v) {
    Ref r = make(Kind::Uint);
    r->uintValue = v;
    return r;
}

Ref Value::fromNumber(double v) {
    Ref r = make(Kind::Number);
    r->number = v;
    return r;
}

Ref Value::fromString(std::string utf8) {
    Ref r = make(Kind::String);
    r->text = std::move(utf8);
    return r;
}

Ref Value::newArray(std::vector<Ref> elements) {
    Ref r = make(Kind::Array);
    r->elements = std::move(elements);
    return r;
}

Ref Value::newObject() { return make(Kind::Object); }

Ref Value::newByteArray(std::vector<uint8_t> bytes) {
    Ref r = make(Kind::ByteArray);
    r->bytes = std::move(bytes);
    return r;
}

// Returns the stored Ref, so changes made through it show in the Object. The kind is not checked;
// without properties the loop finds nothing.
Ref Value::property(const std::string& name) const {
    for (const auto& p : properties) {
        if (p.first == name) return p.second;
    }
    return nullptr;
}

}  // namespace airsim
