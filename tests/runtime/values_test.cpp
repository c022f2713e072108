// Constructors, Arrays, Objects and a ByteArray's length, as ActionScript
// sees them afterwards.
#include "runtime_test.h"

namespace runtimetest {
namespace {

using airstandin::Kind;
using aneloader::Bytes;
using aneloader::Int;
using aneloader::Num;
using aneloader::Str;
using aneloader::Uint;
using ::testing::ElementsAre;

// Each result is read back with valueOf inside the runAsCall that made it, while the handle's call
// is still running.
TEST_F(RuntimeTest, ConstructorsMakeValuesOfTheirKind) {
    airstandin::runAsCall([] {
        FREObject t = nullptr, i = nullptr, u = nullptr;
        ASSERT_EQ(FRENewObjectFromBool(2, &t), FRE_OK);  // any non-zero is true
        ASSERT_EQ(FRENewObjectFromInt32(-9, &i), FRE_OK);
        // Larger than the int32 maximum of 2147483647; kept in a signed field it would read back
        // as -294967296.
        ASSERT_EQ(FRENewObjectFromUint32(4000000000u, &u), FRE_OK);
        EXPECT_THAT(airstandin::valueOf(t), aneloader::IsBool(true));
        EXPECT_THAT(airstandin::valueOf(i), aneloader::IsInt(-9));
        Ref uv = airstandin::valueOf(u);
        ASSERT_TRUE(uv);
        EXPECT_EQ(uv->kind, Kind::Uint);
        EXPECT_EQ(uv->uintValue, 4000000000u);
        EXPECT_NE(t, i);
        EXPECT_NE(i, u);
    });
}

TEST_F(RuntimeTest, NewObjectKnowsArrayAndObjectOnly) {
    airstandin::runAsCall([] {
        FREObject array = nullptr, object = nullptr, date = nullptr;
        // Starts as a non-null junk pointer so that the null check below proves FRENewObject
        // cleared it on success; starting from null, an untouched slot would pass too.
        FREObject thrown = reinterpret_cast<FREObject>(uintptr_t{1});
        EXPECT_EQ(FRENewObject(u8("Array"), 0, nullptr, &array, &thrown), FRE_OK);
        EXPECT_EQ(thrown, nullptr);
        EXPECT_EQ(FRENewObject(u8("Object"), 0, nullptr, &object, nullptr), FRE_OK);
        // Names match exactly: an unsupported class and a wrongly cased "array" get the same code.
        // Both calls share `date`, so one check afterwards shows that neither wrote a handle.
        EXPECT_EQ(FRENewObject(u8("Date"), 0, nullptr, &date, nullptr), FRE_NO_SUCH_NAME);
        EXPECT_EQ(FRENewObject(u8("array"), 0, nullptr, &date, nullptr), FRE_NO_SUCH_NAME);
        EXPECT_EQ(date, nullptr);
        EXPECT_EQ(airstandin::valueOf(array)->kind, Kind::Array);
        EXPECT_EQ(airstandin::valueOf(object)->kind, Kind::Object);
    });
}

// The argument is a real handle to an int, so the refusal is about the count of 1 and not about a
// bad pointer. The call fails, leaves `array` null and also records a violation.
TEST_F(RuntimeTest, NewObjectWithConstructorArgumentsIsABrokenRule) {
    expectViolations_ = true;
    airstandin::runAsCall([] {
        FREObject arg = airstandin::handleFor(Int(3));
        FREObject array = nullptr;
        EXPECT_EQ(FRENewObject(u8("Array"), 1, &arg, &array, nullptr), FRE_INVALID_ARGUMENT);
        EXPECT_EQ(array, nullptr);
    });
    EXPECT_THAT(takeViolations(), OneViolation("FRENewObject", "constructor arguments"));
}

// Strings from UTF-8: the length counts the terminator. One that does not
// is a broken rule, and the last character is visibly lost.
TEST_F(RuntimeTest, StringFromUtf8ByItsLength) {
    // `length` is kept apart from `bytes` so that a row can pass a count that leaves out the
    // terminator. It must not exceed bytes.size(), or the call could read past the vector.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        uint32_t length;
        std::string expected;
        bool broken;
    };
    // Length 3 over "123" treats the third byte as the terminator and leaves "12". A zero before
    // the counted end closes the string, so a, 0, b, 0 gives "a". A3 BA is not valid UTF-8 and
    // still has to come through byte for byte.
    const std::vector<Case> cases = {
        {"terminator counted", {'a', 'b', 'c', 0}, 4, "abc", false},
        {"only the terminator", {0}, 1, "", false},
        {"ends at an earlier zero", {'a', 0, 'b', 0}, 4, "a", false},
        {"bytes A3 BA kept", {'x', 0xA3, 0xBA, 0}, 4, "x\xA3\xBA", false},
        {"terminator not counted", {'1', '2', '3'}, 3, "12", true},
        {"zero length", {'a'}, 0, "", true},
    };
    expectViolations_ = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref made;
        airstandin::runAsCall([&] {
            FREObject object = nullptr;
            // The broken rows return FRE_OK as well; only the recorded violation tells them apart.
            EXPECT_EQ(FRENewObjectFromUTF8(c.length, c.bytes.data(), &object), FRE_OK);
            made = airstandin::valueOf(object);
        });
        EXPECT_THAT(made, aneloader::IsString(c.expected));
        // Taken once per row, so that each row is judged on its own call: with two broken rows, a
        // violation left over from the first would make the second see two.
        auto broken = takeViolations();
        if (c.broken) {
            EXPECT_THAT(broken, OneViolation("FRENewObjectFromUTF8", "terminating zero byte"));
        } else {
            EXPECT_THAT(broken, ::testing::IsEmpty());
        }
    }
}

TEST_F(RuntimeTest, ArrayElementsGrowTheArrayAndLengthCutsIt) {
    // Held outside the call, so what the FRE functions do through the handle can be read directly
    // from this Ref.
    Ref array = airstandin::Value::newArray();
    airstandin::runAsCall([&] {
        FREObject a = airstandin::handleFor(array);
        FREObject seven = nullptr;
        FRENewObjectFromInt32(7, &seven);
        // Index 2 on an empty array makes three elements. Index 0 is then filled, which leaves
        // index 1 as the one hole, stored as a null Ref rather than as a value of Kind::Null.
        EXPECT_EQ(FRESetArrayElementAt(a, 2, seven), FRE_OK);  // past the end: holes before it
        EXPECT_EQ(FRESetArrayElementAt(a, 0, airstandin::handleFor(Str("s"))), FRE_OK);
        ASSERT_EQ(array->elements.size(), 3u);
        EXPECT_THAT(array->elements[0], aneloader::IsString("s"));
        EXPECT_EQ(array->elements[1], nullptr);
        EXPECT_THAT(array->elements[2], aneloader::IsInt(7));

        EXPECT_EQ(FRESetArrayLength(a, 1), FRE_OK);
        EXPECT_EQ(array->elements.size(), 1u);
        EXPECT_EQ(FRESetArrayLength(a, 4), FRE_OK);
        EXPECT_EQ(array->elements.size(), 4u);
    });
    EXPECT_EQ(array->elements.size(), 4u);
}

TEST_F(RuntimeTest, ArrayCallsOnOtherKindsAreTypeMismatches) {
    airstandin::runAsCall([] {
        for (const Ref& v : {airstandin::Value::newObject(), Bytes({1}), Str("a"), Int(1)}) {
            SCOPED_TRACE(airstandin::kindName(v->kind));
            FREObject h = airstandin::handleFor(v);
            EXPECT_EQ(FRESetArrayLength(h, 2), FRE_TYPE_MISMATCH);
            EXPECT_EQ(FRESetArrayElementAt(h, 0, nullptr), FRE_TYPE_MISMATCH);
        }
        // A null handle gets the same code as a value of the wrong kind.
        EXPECT_EQ(FRESetArrayLength(nullptr, 2), FRE_TYPE_MISMATCH);
    });
}

TEST_F(RuntimeTest, ObjectPropertiesKeepTheOrderFirstSet) {
    Ref object = airstandin::Value::newObject();
    airstandin::runAsCall([&] {
        FREObject o = airstandin::handleFor(object);
        EXPECT_EQ(FRESetObjectProperty(o, u8("sourceTitle"), airstandin::handleFor(Str("t")), nullptr),
                  FRE_OK);
        EXPECT_EQ(FRESetObjectProperty(o, u8("sourceId"), airstandin::handleFor(Str("1")), nullptr), FRE_OK);
        // Setting an existing name replaces its value in place: four calls leave three entries,
        // and "sourceTitle" stays first with "u".
        EXPECT_EQ(FRESetObjectProperty(o, u8("sourceTitle"), airstandin::handleFor(Str("u")), nullptr),
                  FRE_OK);
        // A null handle is stored as a real property of Kind::Null, so looking it up gives a
        // value, while a name that was not set gives nullptr.
        EXPECT_EQ(FRESetObjectProperty(o, u8("none"), nullptr, nullptr), FRE_OK);
    });
    ASSERT_EQ(object->properties.size(), 3u);
    EXPECT_EQ(object->properties[0].first, "sourceTitle");
    EXPECT_THAT(object->properties[0].second, aneloader::IsString("u"));
    EXPECT_EQ(object->properties[1].first, "sourceId");
    EXPECT_EQ(object->property("none")->kind, Kind::Null);
    EXPECT_EQ(object->property("absent"), nullptr);
}

// A ByteArray has one property, "length", set from a number that converts
// to uint32; new bytes are zero.
TEST_F(RuntimeTest, ByteArrayLengthProperty) {
    struct Case {
        const char* name;
        const char* property;
        Ref length;
        FREResult code;
        std::vector<uint8_t> after;
    };
    // Refused rows expect all four original bytes, so a failure must leave the array untouched. A
    // number that uint32 cannot hold exactly, 2.5 or -1, is an ActionScript error, whereas a
    // non-number is a type mismatch. The wrong-name rows carry a valid length, so the name alone
    // causes the refusal.
    const std::vector<Case> cases = {
        {"int grows with zeros", "length", Int(6), FRE_OK, {1, 2, 3, 4, 0, 0}},
        {"uint shrinks", "length", Uint(2), FRE_OK, {1, 2}},
        {"integral Number", "length", Num(3.0), FRE_OK, {1, 2, 3}},
        {"zero", "length", Int(0), FRE_OK, {}},
        {"fractional Number", "length", Num(2.5), FRE_ACTIONSCRIPT_ERROR, {1, 2, 3, 4}},
        {"negative int", "length", Int(-1), FRE_ACTIONSCRIPT_ERROR, {1, 2, 3, 4}},
        {"String", "length", Str("2"), FRE_TYPE_MISMATCH, {1, 2, 3, 4}},
        {"null", "length", nullptr, FRE_TYPE_MISMATCH, {1, 2, 3, 4}},
        {"other property", "position", Int(1), FRE_NO_SUCH_NAME, {1, 2, 3, 4}},
        {"case matters", "Length", Int(1), FRE_NO_SUCH_NAME, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref bytes = Bytes({1, 2, 3, 4});
        airstandin::runAsCall([&] {
            // No exception slot is passed, so even the FRE_ACTIONSCRIPT_ERROR rows have to report
            // through the return code alone.
            EXPECT_EQ(FRESetObjectProperty(airstandin::handleFor(bytes), u8(c.property),
                                           airstandin::handleFor(c.length), nullptr),
                      c.code);
        });
        EXPECT_EQ(bytes->bytes, c.after);
    }
}

// Cutting four nines to one and growing back to four must give 9, 0, 0, 0; nines in the tail would
// mean that the dropped bytes came back.
TEST_F(RuntimeTest, ByteArrayShrunkThenGrownGetsZerosNotOldBytes) {
    Ref bytes = Bytes({9, 9, 9, 9});
    airstandin::runAsCall([&] {
        FREObject b = airstandin::handleFor(bytes);
        FRESetObjectProperty(b, u8("length"), airstandin::handleFor(Int(1)), nullptr);
        FRESetObjectProperty(b, u8("length"), airstandin::handleFor(Int(4)), nullptr);
    });
    EXPECT_THAT(bytes->bytes, ElementsAre(9, 0, 0, 0));
}

// Setting the length it already has neither moves nor touches the bytes.
TEST_F(RuntimeTest, ByteArraySameLengthKeepsItsBytesInPlace) {
    Ref bytes = Bytes({5, 6, 7});
    airstandin::runAsCall([&] {
        FREObject b = airstandin::handleFor(bytes);
        FREByteArray before{0, nullptr}, after{0, nullptr};
        ASSERT_EQ(FREAcquireByteArray(b, &before), FRE_OK);
        before.bytes[1] = 66;
        // Access ends before the length is set, as the FRE API allows no other FRE calls between
        // acquire and release. From here on before.bytes is only compared, not read.
        ASSERT_EQ(FREReleaseByteArray(b), FRE_OK);
        ASSERT_EQ(FRESetObjectProperty(b, u8("length"), airstandin::handleFor(Uint(3)), nullptr), FRE_OK);
        ASSERT_EQ(FREAcquireByteArray(b, &after), FRE_OK);
        EXPECT_EQ(after.bytes, before.bytes);
        EXPECT_EQ(after.length, 3u);
        ASSERT_EQ(FREReleaseByteArray(b), FRE_OK);
    });
    EXPECT_THAT(bytes->bytes, ElementsAre(5, 66, 7));
}

TEST_F(RuntimeTest, AcquiredBytesAreTheByteArraysOwn) {
    Ref bytes = Bytes({0, 0, 0});
    Ref empty = Bytes();
    airstandin::runAsCall([&] {
        FREByteArray access{0, nullptr};
        FREObject b = airstandin::handleFor(bytes);
        ASSERT_EQ(FREAcquireByteArray(b, &access), FRE_OK);
        ASSERT_EQ(access.length, 3u);
        access.bytes[0] = 0xA3;
        access.bytes[2] = 0xBA;
        EXPECT_EQ(FREReleaseByteArray(b), FRE_OK);

        FREObject e = airstandin::handleFor(empty);
        // `access` still holds length 3 from the first array, so the zero below has to come from
        // this call.
        ASSERT_EQ(FREAcquireByteArray(e, &access), FRE_OK);
        EXPECT_EQ(access.length, 0u);
        EXPECT_NE(access.bytes, nullptr);  // safe to hand to memcpy with 0
        EXPECT_EQ(FREReleaseByteArray(e), FRE_OK);

        EXPECT_EQ(FREAcquireByteArray(airstandin::handleFor(Str("x")), &access), FRE_TYPE_MISMATCH);
        EXPECT_EQ(FREReleaseByteArray(airstandin::handleFor(Int(1))), FRE_TYPE_MISMATCH);
    });
    EXPECT_THAT(bytes->bytes, ElementsAre(0xA3, 0, 0xBA));
}

}  // namespace
}  // namespace runtimetest
