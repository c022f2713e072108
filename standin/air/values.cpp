// ActionScript values as the test side builds and reads them.
#include "air_standin.h"

#include <cstring>

namespace airstandin {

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
        case Kind::BitmapData: return "BitmapData";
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

Ref Value::newBitmapData(uint32_t width, uint32_t height, bool transparent, uint32_t fill, uint32_t padding,
                         bool invertedY) {
    Ref r = make(Kind::BitmapData);
    Bitmap& b = r->bitmap;
    b.width = width;
    b.height = height;
    b.transparent = transparent;
    b.lineStride32 = width + padding;
    b.invertedY = invertedY;
    b.storage.assign(size_t(b.lineStride32) * height, transparent ? fill : (fill | 0xff000000u));
    return r;
}

std::vector<uint8_t> Bitmap::imageBytes() const {
    std::vector<uint8_t> out(size_t(width) * height * 4);
    const size_t rowBytes = size_t(width) * 4;
    // Row by row where the machine stores a pixel's bytes as B, G, R, A
    // (little-endian, as every target is): tests compare 4K frames in
    // builds without optimization under the sanitizers.
    const uint32_t probe = 1;
    uint8_t lowest = 0;
    std::memcpy(&lowest, &probe, 1);
    for (uint32_t y = 0; y < height && rowBytes > 0; ++y) {
        uint8_t* row = out.data() + size_t(y) * rowBytes;
        if (lowest == 1) {
            std::memcpy(row, &storage[at(0, y)], rowBytes);
            continue;
        }
        for (uint32_t x = 0; x < width; ++x) {
            const uint32_t p = pixel(x, y);
            for (int shift = 0; shift < 32; shift += 8) *row++ = uint8_t(p >> shift);
        }
    }
    return out;
}

// Returns the stored Ref, so changes made through it show in the Object. The kind is not checked;
// without properties the loop finds nothing.
Ref Value::property(const std::string& name) const {
    for (const auto& p : properties) {
        if (p.first == name) return p.second;
    }
    return nullptr;
}

}  // namespace airstandin
