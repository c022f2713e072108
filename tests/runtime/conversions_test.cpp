// Every kind of value against every conversion: what converts, to what, and
// that an out value that does not convert keeps the caller's preset.
#include "runtime_test.h"

#include <cmath>
#include <limits>

namespace runtimetest {
namespace {

using airstandin::Value;
using aneloader::Bool;
using aneloader::Bytes;
using aneloader::Int;
using aneloader::Num;
using aneloader::Str;
using aneloader::Uint;

// The short names keep each row of the table on one line.
constexpr FREResult OK = FRE_OK;
constexpr FREResult TM = FRE_TYPE_MISMATCH;

// The presets are values that no row expects: 77 is neither 0 nor 1, and 99 is longer than any
// text below. A conversion that fails but still writes its out value, even a plain 0, is therefore
// noticed.
constexpr uint32_t kBoolPreset = 77;
constexpr int32_t kIntPreset = 12345;
constexpr double kDoublePreset = -0.25;
constexpr uint32_t kLengthPreset = 99;
const uint8_t kTextPreset[] = "preset";

// Each conversion has a code and a value. The value is compared only where the code is OK; the
// zeros and empty texts beside a mismatch are fillers, and the preset is expected instead.
struct Row {
    const char* name;
    Ref value;  // nullptr: the null FREObject
    FREResult boolCode;
    uint32_t boolValue;
    FREResult intCode;
    int32_t intValue;
    FREResult doubleCode;
    double doubleValue;
    FREResult textCode;
    std::string text;
};

std::vector<Row> rows() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {
        {"null FREObject", nullptr, TM, 0, TM, 0, TM, 0, TM, ""},
        {"null", Value::null(), TM, 0, TM, 0, TM, 0, TM, ""},
        {"true", Bool(true), OK, 1, TM, 0, TM, 0, TM, ""},
        {"false", Bool(false), OK, 0, TM, 0, TM, 0, TM, ""},
        {"int -5", Int(-5), TM, 0, OK, -5, OK, -5.0, TM, ""},
        {"int min", Int(INT32_MIN), TM, 0, OK, INT32_MIN, OK, -2147483648.0, TM, ""},
        {"uint 7", Uint(7), TM, 0, OK, 7, OK, 7.0, TM, ""},
        {"uint int max", Uint(2147483647u), TM, 0, OK, 2147483647, OK, 2147483647.0, TM, ""},
        {"uint past int", Uint(2147483648u), TM, 0, TM, 0, OK, 2147483648.0, TM, ""},
        {"Number 2", Num(2.0), TM, 0, OK, 2, OK, 2.0, TM, ""},
        {"Number -0", Num(-0.0), TM, 0, OK, 0, OK, -0.0, TM, ""},
        {"Number int min", Num(-2147483648.0), TM, 0, OK, INT32_MIN, OK, -2147483648.0, TM, ""},
        {"Number past int", Num(2147483648.0), TM, 0, TM, 0, OK, 2147483648.0, TM, ""},
        {"Number below int", Num(-2147483649.0), TM, 0, TM, 0, OK, -2147483649.0, TM, ""},
        {"Number 2.5", Num(2.5), TM, 0, TM, 0, OK, 2.5, TM, ""},
        {"Number NaN", Num(nan), TM, 0, TM, 0, OK, nan, TM, ""},
        {"Number infinity", Num(INFINITY), TM, 0, TM, 0, OK, INFINITY, TM, ""},
        {"String 12", Str("12"), TM, 0, TM, 0, TM, 0, OK, "12"},
        {"String true", Str("true"), TM, 0, TM, 0, TM, 0, OK, "true"},
        {"empty String", Str(""), TM, 0, TM, 0, TM, 0, OK, ""},
        {"String with A3 BA and UTF-8", Str("a\xA3\xBA h\xC3\xA9"), TM, 0, TM, 0, TM, 0, OK,
         "a\xA3\xBA h\xC3\xA9"},
        {"Array", Value::newArray({Int(1)}), TM, 0, TM, 0, TM, 0, TM, ""},
        {"Object", Value::newObject(), TM, 0, TM, 0, TM, 0, TM, ""},
        {"ByteArray", Bytes({1, 2}), TM, 0, TM, 0, TM, 0, TM, ""},
    };
}

bool sameDouble(double a, double b) {
    // NaN is not equal even to itself, so two NaNs are matched by kind. If only one side is NaN,
    // the result is false.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    // 0.0 == -0.0 is true, so the sign bits are compared as well; otherwise the Number -0 row
    // would pass with its sign lost.
    return a == b && std::signbit(a) == std::signbit(b);
}

TEST_F(RuntimeTest, EveryKindAgainstEveryConversion) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        airstandin::runAsCall([&] {
            FREObject object = airstandin::handleFor(row.value);

            uint32_t b = kBoolPreset;
            EXPECT_EQ(FREGetObjectAsBool(object, &b), row.boolCode);
            EXPECT_EQ(b, row.boolCode == OK ? row.boolValue : kBoolPreset);

            int32_t i = kIntPreset;
            EXPECT_EQ(FREGetObjectAsInt32(object, &i), row.intCode);
            EXPECT_EQ(i, row.intCode == OK ? row.intValue : kIntPreset);

            double d = kDoublePreset;
            EXPECT_EQ(FREGetObjectAsDouble(object, &d), row.doubleCode);
            EXPECT_TRUE(sameDouble(d, row.doubleCode == OK ? row.doubleValue : kDoublePreset)) << d;

            uint32_t length = kLengthPreset;
            const uint8_t* text = kTextPreset;
            EXPECT_EQ(FREGetObjectAsUTF8(object, &length, &text), row.textCode);
            if (row.textCode == OK) {
                ASSERT_EQ(length, row.text.size());
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(text), length), row.text);
            } else {
                EXPECT_EQ(length, kLengthPreset);
                EXPECT_EQ(text, kTextPreset);
            }
        });
    }
}

// The text handed back stays put for the rest of the call, even when the
// String was made in it and nothing else holds it.
TEST_F(RuntimeTest, TextOfAStringMadeInTheCallLastsUntilItReturns) {
    airstandin::runAsCall([] {
        FREObject made = nullptr;
        ASSERT_EQ(FRENewObjectFromUTF8(6, u8("hello"), &made), FRE_OK);
        uint32_t length = 0;
        const uint8_t* text = nullptr;
        ASSERT_EQ(FREGetObjectAsUTF8(made, &length, &text), FRE_OK);
        for (int n = 0; n < 100; ++n) {
            FREObject other = nullptr;
            FRENewObjectFromUTF8(6, u8("xxxxx"), &other);
        }
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(text), length), "hello");
    });
}

}  // namespace
}  // namespace runtimetest
