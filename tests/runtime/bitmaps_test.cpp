// BitmapData access as the runtime allows it: what acquiring reports, what
// reaches the bitmap (only invalidated rectangles, only until the release),
// and each misuse counted. Also the properties of dynamic and sealed objects.
#include "runtime_test.h"

#include <cstring>

namespace runtimetest {
namespace {

using airstandin::Value;
using aneloader::Bytes;
using aneloader::Int;

// The cases cross padding with row order: neither, padding alone, both, and bottom-up rows alone.
// The stride counts pixels, not bytes, so 5 wide with 3 of padding gives 8.
TEST_F(RuntimeTest, AcquiringReportsTheBitmapAsTheRuntimeKeepsIt) {
    struct Case {
        uint32_t width, height;
        bool transparent;
        uint32_t padding;
        bool inverted;
    };
    for (Case c : {Case{3, 2, false, 0, false}, Case{5, 4, true, 3, false}, Case{1, 7, false, 1, true},
                   Case{4, 3, true, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Ref bitmap =
            Value::newBitmapData(c.width, c.height, c.transparent, 0x80402010, c.padding, c.inverted);
        // Makes the storage uneven, so that the comparison below cannot pass on a plain fill. In
        // the 1-wide case with 1 of padding, this entry is the padding of the first row, which is
        // lent along with the pixels.
        bitmap->bitmap.storage[1] = 0xff00ff00;
        airstandin::runAsCall([&] {
            FREObject handle = airstandin::handleFor(bitmap);
            FREBitmapData2 d{};
            // An ASSERT in a lambda leaves only the lambda; the test goes on after runAsCall.
            ASSERT_EQ(FREAcquireBitmapData2(handle, &d), FRE_OK);
            EXPECT_EQ(d.width, c.width);
            EXPECT_EQ(d.height, c.height);
            EXPECT_EQ(d.hasAlpha, c.transparent ? 1u : 0u);
            EXPECT_EQ(d.isPremultiplied, 1u);
            EXPECT_EQ(d.lineStride32, c.width + c.padding);
            EXPECT_EQ(d.isInvertedY, c.inverted ? 1u : 0u);
            ASSERT_NE(d.bits32, nullptr);
            EXPECT_EQ(std::memcmp(d.bits32, bitmap->bitmap.storage.data(), bitmap->bitmap.storage.size() * 4),
                      0);
            EXPECT_NE(d.bits32, bitmap->bitmap.storage.data());  // lent, not the storage itself
            EXPECT_EQ(FREReleaseBitmapData(handle), FRE_OK);
        });
        // An opaque bitmap has its alpha forced to ff, so 0x80402010 is kept as 0xff402010; a
        // transparent one keeps the colour as given. Acquiring and releasing without an
        // invalidated rectangle leaves it so.
        EXPECT_EQ(bitmap->bitmap.pixel(0, 0), c.transparent ? 0x80402010u : 0xff402010u);
    }
}

TEST_F(RuntimeTest, AnythingButABitmapIsATypeMismatchAndADisposedOneInvalid) {
    Ref disposed = Value::newBitmapData(2, 2, false, 0);
    // Still a BitmapData by kind, which is why the result is an invalid object and not a type
    // mismatch.
    disposed->bitmap.disposed = true;
    struct Case {
        const char* what;
        Ref value;
        FREResult result;
    };
    for (const Case& c : {Case{"ByteArray", Bytes({1, 2, 3, 4}), FRE_TYPE_MISMATCH},
                          Case{"Object", Value::newObject(), FRE_TYPE_MISMATCH},
                          Case{"Array", Value::newArray({Int(1)}), FRE_TYPE_MISMATCH},
                          Case{"int", Int(4), FRE_TYPE_MISMATCH}, Case{"null", nullptr, FRE_TYPE_MISMATCH},
                          Case{"disposed BitmapData", disposed, FRE_INVALID_OBJECT}}) {
        SCOPED_TRACE(c.what);
        airstandin::runAsCall([&] {
            FREBitmapData2 d{};
            // ActionScript's null reaches native code as a null handle, so it is passed as such
            // and handleFor is not asked for one.
            EXPECT_EQ(FREAcquireBitmapData2(c.value ? airstandin::handleFor(c.value) : nullptr, &d),
                      c.result);
            // The descriptor was zeroed beforehand; a refused acquire must not leave a pointer in
            // it.
            EXPECT_EQ(d.bits32, nullptr);
            // Nothing is held: any call goes on.
            FREObject o = nullptr;
            EXPECT_EQ(FRENewObjectFromInt32(1, &o), FRE_OK);
        });
    }
}

// ActionScript's int and Number share one kind here, so 1 and 0.5 both give FRE_TYPE_NUMBER. A
// null handle is a valid question with its own answer, not an error.
TEST_F(RuntimeTest, TheKindOfEachValue) {
    struct Case {
        Ref value;
        FREObjectType type;
    };
    for (const Case& c : {Case{nullptr, FRE_TYPE_NULL}, Case{aneloader::Bool(true), FRE_TYPE_BOOLEAN},
                          Case{Int(1), FRE_TYPE_NUMBER}, Case{Value::fromNumber(0.5), FRE_TYPE_NUMBER},
                          Case{aneloader::Str("a"), FRE_TYPE_STRING}, Case{Value::newArray(), FRE_TYPE_ARRAY},
                          Case{Value::newObject(), FRE_TYPE_OBJECT}, Case{Bytes({}), FRE_TYPE_BYTEARRAY},
                          Case{Value::newBitmapData(1, 1, true, 0), FRE_TYPE_BITMAPDATA}}) {
        airstandin::runAsCall([&] {
            // Starts as a value that no case expects, so a call that returned FRE_OK without
            // setting the kind would fail.
            FREObjectType type = FREObjectType_ENUMPADDING;
            EXPECT_EQ(FREGetObjectType(c.value ? airstandin::handleFor(c.value) : nullptr, &type), FRE_OK);
            EXPECT_EQ(type, c.type);
        });
    }
}

// Every pixel written, one rectangle invalidated: only that rectangle of the
// image changes, in whichever order the rows are stored.
TEST_F(RuntimeTest, OnlyTheInvalidatedRectanglesReachTheBitmap) {
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "bottom-up" : "top-down");
        // 5 pixels and 2 of padding make a stride of 7, so a copy that confused width and stride
        // would shift the rows.
        Ref bitmap = Value::newBitmapData(5, 4, false, 0xff000000, 2, inverted);
        airstandin::runAsCall([&] {
            FREObject handle = airstandin::handleFor(bitmap);
            FREBitmapData2 d{};
            ASSERT_EQ(FREAcquireBitmapData2(handle, &d), FRE_OK);
            // Each pixel gets its own image position as its colour: x = 2, y = 1 becomes
            // 0xff000102. A row that lands in the wrong place then shows which one it was.
            for (uint32_t row = 0; row < d.height; ++row) {
                // The image's row y lies at storage row y, or height - 1 - y.
                const uint32_t y = d.isInvertedY ? d.height - 1 - row : row;
                for (uint32_t x = 0; x < d.width; ++x)
                    d.bits32[row * d.lineStride32 + x] = 0xff000000u | (y << 8) | x;
            }
            // The rectangle covers x 1 to 2 and y 0 to 2, counted from the top of the image in
            // both row orders. Bottom-up, those image rows are storage rows 3, 2 and 1.
            EXPECT_EQ(FREInvalidateBitmapDataRect(handle, 1, 0, 2, 3), FRE_OK);
            EXPECT_EQ(FREReleaseBitmapData(handle), FRE_OK);
        });
        for (uint32_t y = 0; y < 4; ++y) {
            for (uint32_t x = 0; x < 5; ++x) {
                const bool inside = x >= 1 && x < 3 && y < 3;
                EXPECT_EQ(bitmap->bitmap.pixel(x, y), inside ? (0xff000000u | (y << 8) | x) : 0xff000000u)
                    << x << "," << y;
            }
        }
        // Entries 5 and 6 are the padding after the first stored row. The loop above did not write
        // them, so they must still have the fill colour.
        for (uint32_t v : {bitmap->bitmap.storage[5], bitmap->bitmap.storage[6]}) EXPECT_EQ(v, 0xff000000u);
    }
}

TEST_F(RuntimeTest, ARectangleOutsideTheBitmapIsCounted) {
    expectViolations_ = true;
    struct Rect {
        uint32_t x, y, width, height;
    };
    // On 4 x 3 pixels: one too wide, one too tall, one starting at the right edge, one at the
    // bottom edge. The last two wrap in 32 bits: 0xffffffff + 2 is 1 and 1 + 0xffffffff is 0, so a
    // check that simply adds start and length would accept them.
    for (Rect r : {Rect{0, 0, 5, 1}, Rect{0, 0, 1, 4}, Rect{4, 0, 1, 1}, Rect{0, 3, 1, 1},
                   Rect{0xffffffffu, 0, 2, 1}, Rect{0, 1, 1, 0xffffffffu}}) {
        Ref bitmap = Value::newBitmapData(4, 3, false, 0);
        airstandin::runAsCall([&] {
            FREObject handle = airstandin::handleFor(bitmap);
            FREBitmapData2 d{};
            ASSERT_EQ(FREAcquireBitmapData2(handle, &d), FRE_OK);
            d.bits32[0] = 0xffffffff;
            EXPECT_EQ(FREInvalidateBitmapDataRect(handle, r.x, r.y, r.width, r.height), FRE_INVALID_ARGUMENT);
            // A refused rectangle does not end the acquisition; the bitmap still has to be
            // released, and that succeeds.
            EXPECT_EQ(FREReleaseBitmapData(handle), FRE_OK);
        });
        // takeViolations also empties the list, so each rectangle is judged by its own single
        // entry.
        EXPECT_THAT(takeViolations(), OneViolation("FREInvalidateBitmapDataRect", "rectangle outside"));
        // The pixel was written in the lent block, but with its rectangle refused the release
        // copies nothing back. Colour 0 in an opaque bitmap reads as 0xff000000.
        EXPECT_EQ(bitmap->bitmap.pixel(0, 0), 0xff000000u);
    }
}

// Three misuses around one correct pair: a release and an invalidation before the acquire, and a
// second release after the first. Each is refused and counted, and the pair between them still
// works.
TEST_F(RuntimeTest, InvalidatingOrReleasingWhatIsNotAcquiredIsCounted) {
    expectViolations_ = true;
    Ref bitmap = Value::newBitmapData(2, 2, false, 0);
    airstandin::runAsCall([&] {
        FREObject handle = airstandin::handleFor(bitmap);
        EXPECT_EQ(FREReleaseBitmapData(handle), FRE_ILLEGAL_STATE);
        EXPECT_EQ(FREInvalidateBitmapDataRect(handle, 0, 0, 1, 1), FRE_ILLEGAL_STATE);
        FREBitmapData2 d{};
        ASSERT_EQ(FREAcquireBitmapData2(handle, &d), FRE_OK);
        EXPECT_EQ(FREReleaseBitmapData(handle), FRE_OK);
        EXPECT_EQ(FREReleaseBitmapData(handle), FRE_ILLEGAL_STATE);  // twice
    });
    const auto broken = takeViolations();
    // Asserted, not expected, as the entries are read by index next. They come in the order of the
    // calls.
    ASSERT_EQ(broken.size(), 3u);
    EXPECT_EQ(broken[0], "FREReleaseBitmapData: BitmapData that is not acquired");
    EXPECT_EQ(broken[1], "FREInvalidateBitmapDataRect: BitmapData that is not acquired");
    EXPECT_EQ(broken[2], "FREReleaseBitmapData: BitmapData that is not acquired");
    // A ByteArray is no bitmap to release.
    airstandin::runAsCall(
        [&] { EXPECT_EQ(FREReleaseBitmapData(airstandin::handleFor(Bytes({1}))), FRE_TYPE_MISMATCH); });
}

TEST_F(RuntimeTest, ABitmapLeftAcquiredIsCountedAndKeepsNothingWritten) {
    expectViolations_ = true;
    Ref bitmap = Value::newBitmapData(2, 1, false, 0);
    airstandin::runAsCall([&] {
        FREObject handle = airstandin::handleFor(bitmap);
        FREBitmapData2 d{};
        ASSERT_EQ(FREAcquireBitmapData2(handle, &d), FRE_OK);
        d.bits32[0] = 0xffffffff;
        // Accepted, yet it only marks the rectangle: pixels are copied at the release, which this
        // call leaves out, so the write is lost.
        EXPECT_EQ(FREInvalidateBitmapDataRect(handle, 0, 0, 2, 1), FRE_OK);
    });
    EXPECT_THAT(takeViolations(),
                OneViolation("FREAcquireBitmapData2",
                             "BitmapData still acquired when the native-function call returned"));
    EXPECT_EQ(bitmap->bitmap.pixel(0, 0), 0xff000000u);
    // A second call, because the end of the first one must also end the acquisition; a bitmap
    // still counted as held would stand in the way of this one.
    airstandin::runAsCall([] {
        FREObject o = nullptr;
        EXPECT_EQ(FRENewObjectFromInt32(1, &o), FRE_OK);  // the next call starts free
    });
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with this macro, Clang through __has_feature.
#define ANE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature is asked for in an #if of its own, since a preprocessor without __has_feature could
// not parse the call even behind a defined() in the same condition.
#define ANE_ASAN 1
#endif
#endif

#ifdef ANE_ASAN
// The pixels are lent in a block freed at the release: a write after it is
// one the address sanitizer reports.
TEST_F(RuntimeTest, PixelsWrittenAfterTheReleaseAreAUseAfterFree) {
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    Ref bitmap = Value::newBitmapData(2, 2, false, 0);
    // The statement runs in a child process, which is the one the sanitizer ends; the test passes
    // if its error output contains the text below.
    EXPECT_DEATH(airstandin::runAsCall([&] {
                     FREObject handle = airstandin::handleFor(bitmap);
                     FREBitmapData2 d{};
                     // A failed acquire returns early, the child then does not die, and the test
                     // fails for that instead of passing unnoticed.
                     if (FREAcquireBitmapData2(handle, &d) != FRE_OK) return;
                     FREReleaseBitmapData(handle);
                     d.bits32[0] = 1;
                 }),
                 "heap-use-after-free");
}
#endif

TEST_F(RuntimeTest, ArraysAndObjectsAreDynamicSealedObjectsAreNot) {
    Ref array = Value::newArray({Int(1), Int(2)});
    Ref object = Value::newObject();
    Ref sealed = Value::newObject();
    // Declared before the object is sealed: from then on width can be changed but no name can be
    // added.
    sealed->properties.emplace_back("width", Int(-1));
    sealed->sealed = true;
    airstandin::runAsCall([&] {
        FREObject a = airstandin::handleFor(array), o = airstandin::handleFor(object),
                  s = airstandin::handleFor(sealed);
        FREObject three = airstandin::handleFor(Int(3)), value = nullptr;
        EXPECT_EQ(FRESetObjectProperty(a, u8("width"), three, nullptr), FRE_OK);
        // On an Array, length is not a plain dynamic property: setting it to 1 cuts the two
        // elements down to one, as checked below.
        EXPECT_EQ(FRESetObjectProperty(a, u8("length"), airstandin::handleFor(Int(1)), nullptr), FRE_OK);
        EXPECT_EQ(FRESetObjectProperty(o, u8("width"), three, nullptr), FRE_OK);
        EXPECT_EQ(FRESetObjectProperty(s, u8("width"), three, nullptr), FRE_OK);
        // The name was never declared, so the set is an ActionScript error, and the object must
        // not have gained the property afterwards.
        EXPECT_EQ(FRESetObjectProperty(s, u8("height"), three, nullptr), FRE_ACTIONSCRIPT_ERROR);
        // Reading: a dynamic property never set is undefined; a sealed
        // object has no such property.
        EXPECT_EQ(FREGetObjectProperty(o, u8("width"), &value, nullptr), FRE_OK);
        EXPECT_EQ(airstandin::valueOf(value)->intValue, 3);
        EXPECT_EQ(FREGetObjectProperty(o, u8("height"), &value, nullptr), FRE_OK);
        // The read before left a handle in value, so null here shows that the call wrote undefined
        // into it and did not just leave it alone.
        EXPECT_EQ(value, nullptr);
        EXPECT_EQ(FREGetObjectProperty(s, u8("height"), &value, nullptr), FRE_ACTIONSCRIPT_ERROR);
        EXPECT_EQ(FREGetObjectProperty(a, u8("width"), &value, nullptr), FRE_OK);
        EXPECT_EQ(airstandin::valueOf(value)->intValue, 3);
    });
    EXPECT_EQ(array->elements.size(), 1u);
    // Stops here if the property is missing. The array keeps width beside its elements, not among
    // them.
    ASSERT_NE(array->property("width"), nullptr);
    EXPECT_EQ(object->property("width")->intValue, 3);
    EXPECT_EQ(sealed->property("width")->intValue, 3);
    EXPECT_EQ(sealed->property("height"), nullptr);
}

// A setter's ActionScript runs once the property is set, with the runtime
// free to be called: here it calls a native function of its own.
TEST_F(RuntimeTest, ASetterRunsActionScriptThatMayCallTheRuntime) {
    Ref bytes = Bytes({1});
    int ran = 0;
    // Called by the set of length below, while the outer native call is still running. The inner
    // runAsCall is thus nested, and must end without ending the outer one.
    bytes->afterSet = [&](const std::string& name) {
        EXPECT_EQ(name, "length");
        airstandin::runAsCall([&] {
            FREObject o = nullptr;
            EXPECT_EQ(FRENewObjectFromInt32(1, &o), FRE_OK);
            ++ran;
        });
    };
    airstandin::runAsCall([&] {
        EXPECT_EQ(FRESetObjectProperty(airstandin::handleFor(bytes), u8("length"),
                                       airstandin::handleFor(Int(4)), nullptr),
                  FRE_OK);
        FREObject o = nullptr;
        // Back in the outer call after the nested one has returned: the runtime must still take
        // calls from it.
        EXPECT_EQ(FRENewObjectFromInt32(2, &o), FRE_OK);
    });
    // Once for the one set, no more. The ByteArray has grown from 1 byte to the 4 that were asked
    // for.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(bytes->bytes.size(), 4u);
}

}  // namespace
}  // namespace runtimetest
