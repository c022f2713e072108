// Constructors of ActionScript values; each new handle lives until the
// running native-function call returns.
#include "call_state.h"

#include <cstring>
#include <new>
#include <string>

using airstandin::Ref;
using airstandin::Value;
using airstandin::detail::Gate;

namespace {

// Issuing a handle allocates, and the catch turns a failed allocation into a result code instead
// of letting it leave through the C interface. The caller must already have checked the gate and
// `object`.
FREResult hand(Gate& gate, FREObject* object, const Ref& value) {
    try {
        *object = gate.issue(value);
        return FRE_OK;
    } catch (const std::bad_alloc&) {
        return FRE_INSUFFICIENT_MEMORY;
    }
}

}  // namespace

// Any non-zero value counts as true, so 2 gives the same Boolean as 1.
FREResult FRE_CALL FRENewObjectFromBool(uint32_t value, FREObject* object) {
    Gate gate("FRENewObjectFromBool");
    if (gate.result() != FRE_OK) return gate.result();
    if (object == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null out object");
    return hand(gate, object, Value::fromBool(value != 0));
}

FREResult FRE_CALL FRENewObjectFromInt32(int32_t value, FREObject* object) {
    Gate gate("FRENewObjectFromInt32");
    if (gate.result() != FRE_OK) return gate.result();
    if (object == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null out object");
    return hand(gate, object, Value::fromInt(value));
}

FREResult FRE_CALL FRENewObjectFromUint32(uint32_t value, FREObject* object) {
    Gate gate("FRENewObjectFromUint32");
    if (gate.result() != FRE_OK) return gate.result();
    if (object == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null out object");
    return hand(gate, object, Value::fromUint(value));
}

FREResult FRE_CALL FRENewObjectFromUTF8(uint32_t length, const uint8_t* value, FREObject* object) {
    Gate gate("FRENewObjectFromUTF8");
    if (gate.result() != FRE_OK) return gate.result();
    if (value == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null text");
    if (object == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null out object");
    // The length counts the terminator: the String is the bytes before the
    // last one, so a caller that did not count it loses its last character.
    if (length == 0) {
        // Passing FRE_OK only counts the violation; the call goes on and makes an empty String.
        gate.broken(FRE_OK, "length 0 does not count the terminating zero byte");
    } else if (value[length - 1] != 0) {
        // Counted, but not refused. For "abc" with length 3 the last byte is 'c', so the String
        // becomes "ab"; length 4 gives "abc" with nothing counted.
        gate.broken(FRE_OK, "length " + std::to_string(length) +
                                " does not count the terminating zero byte (the byte before it is not zero)");
    }
    const char* text = reinterpret_cast<const char*>(value);
    // Length 0 is handled apart because 0 - 1 would wrap to a huge unsigned count.
    const size_t available = length == 0 ? 0 : length - 1;
    // An earlier zero byte ends the text: 'a', 0, 'b', 0 with length 4 leaves 3 bytes to search,
    // finds the zero at 1 and gives "a".
    const void* zero = std::memchr(text, 0, available);
    const size_t size = zero ? static_cast<size_t>(static_cast<const char*>(zero) - text) : available;
    // hand has its own try, but the string and the Value are built as its arguments before it
    // starts, so running out of memory there is caught here.
    try {
        return hand(gate, object, Value::fromString(std::string(text, size)));
    } catch (const std::bad_alloc&) {
        return FRE_INSUFFICIENT_MEMORY;
    }
}

FREResult FRE_CALL FRENewObject(const uint8_t* className, uint32_t argc, FREObject argv[], FREObject* object,
                                FREObject* thrownException) {
    (void)argv;
    Gate gate("FRENewObject");
    if (gate.result() != FRE_OK) return gate.result();
    if (className == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null class name");
    if (object == nullptr) return gate.broken(FRE_INVALID_ARGUMENT, "null out object");
    if (thrownException != nullptr) *thrownException = nullptr;
    if (argc != 0) {
        return gate.broken(FRE_INVALID_ARGUMENT, "constructor arguments given (" + std::to_string(argc) +
                                                     "); Array and Object take none");
    }
    const char* name = reinterpret_cast<const char*>(className);
    if (std::strcmp(name, "Array") == 0) return hand(gate, object, Value::newArray());
    if (std::strcmp(name, "Object") == 0) return hand(gate, object, Value::newObject());
    return FRE_NO_SUCH_NAME;
}
