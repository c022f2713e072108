/*
 * Turns fuzzer bytes into runtime values by letting the input decide each choice. Integers and
 * texts are drawn either from a table of edge values or from the raw input, and anyValue builds on
 * them, calling itself for array elements and object properties up to a depth limit. The one state
 * shared between calls is the provider's read position. The order of the draws therefore gives an
 * input its meaning: adding, removing or moving one changes what saved inputs produce.
 */
#include "as_values.h"

#include <cmath>
#include <limits>

namespace fuzzing {
namespace {

constexpr int32_t kEdgeInts[] = {0,
                                 1,
                                 -1,
                                 2,
                                 3,
                                 5,
                                 7,
                                 9,
                                 100,
                                 1000,
                                 16000,
                                 65535,
                                 65536,
                                 std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max(),
                                 std::numeric_limits<int32_t>::min() + 1,
                                 std::numeric_limits<int32_t>::max() - 1};

// Holds separators alone and doubled, bytes above 0x7f, and printf directives that would show if a
// text were ever used as a format.
const char* const kEdgeTexts[] = {
    "",         "||",   ",",        ",,",           "a,b,,c,",          "u1",           "0",     "me",
    "\xff\xfe", "\xc3", "\xe4\xbd", "\xed\xa0\x80", "\xc4\xe3\xba\xc3", "\x80\xa4\x20", "%s%n%x"};

// The fixed 4294967296.5 lies just above the uint32 range and has a fraction. The default case
// adds a half to an int, so INT_MAX becomes 2147483647.5, just outside the int range.
double anyNumber(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0: return std::numeric_limits<double>::quiet_NaN();
        case 1: return std::numeric_limits<double>::infinity();
        case 2: return -std::numeric_limits<double>::infinity();
        case 3: return -0.0;
        case 4: return std::numeric_limits<double>::max();
        case 5: return 4294967296.5;
        case 6: return in.ConsumeFloatingPoint<double>();
        default: return static_cast<double>(anyInt(in)) + 0.5;
    }
}

std::vector<uint8_t> anyBytes(FuzzedDataProvider& in) {
    // Mostly small; now and then large enough to matter for copies.
    const size_t size = in.ConsumeBool() ? in.ConsumeIntegralInRange<size_t>(0, 64)
                                         : in.ConsumeIntegralInRange<size_t>(0, 1 << 16);
    std::vector<uint8_t> bytes = in.ConsumeBytes<uint8_t>(size);
    // ConsumeBytes returns fewer bytes when the input runs out. Filling up keeps the chosen size:
    // with 10 bytes left and a size of 100, 90 bytes of 0x5a follow.
    bytes.resize(size, 0x5a);
    return bytes;
}

}  // namespace

int32_t anyInt(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) {
        return kEdgeInts[in.ConsumeIntegralInRange<size_t>(0, std::size(kEdgeInts) - 1)];
    }
    return in.ConsumeIntegral<int32_t>();
}

std::string anyText(FuzzedDataProvider& in, size_t maxBytes) {
    if (in.ConsumeBool()) {
        // maxBytes limits the random text only; an edge text is returned whole, the longest being
        // 7 bytes.
        return kEdgeTexts[in.ConsumeIntegralInRange<size_t>(0, std::size(kEdgeTexts) - 1)];
    }
    return in.ConsumeRandomLengthString(maxBytes);
}

airstandin::Ref anyValue(FuzzedDataProvider& in, int depth) {
    using airstandin::Value;
    // Ints and strings have two of the eleven cases each, so they come up twice as often as the
    // other kinds.
    switch (in.ConsumeIntegralInRange(0, 10)) {
        case 0: return Value::null();
        case 1: return Value::fromBool(in.ConsumeBool());
        case 2:
        case 3: return Value::fromInt(anyInt(in));
        // The cast wraps negative edge values to large ones: -1 becomes 4294967295.
        case 4: return Value::fromUint(static_cast<uint32_t>(anyInt(in)));
        case 5: return Value::fromNumber(anyNumber(in));
        case 6:
        case 7: return Value::fromString(anyText(in));
        case 8: return Value::newByteArray(anyBytes(in));
        case 9: {
            std::vector<airstandin::Ref> elements;
            // Arrays at depth 0 and 1 may have up to 4 elements, at depth 2 none. This bounds the
            // recursion, whatever the input says.
            const size_t count = depth < 2 ? in.ConsumeIntegralInRange<size_t>(0, 4) : 0;
            for (size_t i = 0; i < count; ++i) elements.push_back(anyValue(in, depth + 1));
            return Value::newArray(std::move(elements));
        }
        default: {
            airstandin::Ref object = Value::newObject();
            if (depth < 2 && in.ConsumeBool()) {
                object->properties.emplace_back(anyText(in, 8), anyValue(in, depth + 1));
            }
            return object;
        }
    }
}

std::vector<airstandin::Ref> anyArguments(FuzzedDataProvider& in, size_t maxCount) {
    // The list starts as null references, and the loop replaces each with a value made at depth 0.
    std::vector<airstandin::Ref> args(in.ConsumeIntegralInRange<size_t>(0, maxCount));
    for (auto& arg : args) arg = anyValue(in);
    return args;
}

}  // namespace fuzzing
