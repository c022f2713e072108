// When a runtime call is allowed at all: on the thread of a running call,
// not while a ByteArray or a BitmapData is held, with handles of this call, and with no null
// pointer where a value is needed. Each broken rule is counted.
#include "runtime_test.h"

#include <functional>
#include <thread>

namespace runtimetest {
namespace {

using aneloader::Bytes;
using aneloader::Int;
using aneloader::Str;

// Handles one call may use; all null outside a call.
struct Handles {
    FREObject bytes = nullptr, otherBytes = nullptr, flag = nullptr, number = nullptr, text = nullptr,
              array = nullptr, object = nullptr, bitmap = nullptr, otherBitmap = nullptr;
};

// The name is more than a label: it is compared with the function named in the recorded violation,
// so it must match the called function exactly.
struct AnyCall {
    const char* name;
    std::function<FREResult(const Handles&)> run;
};

// Every call but the dispatch, each with arguments that would succeed.
std::vector<AnyCall> everyCall() {
    return {
        {"FREGetObjectAsBool",
         [](const Handles& h) {
             uint32_t v = 0;
             return FREGetObjectAsBool(h.flag, &v);
         }},
        {"FREGetObjectAsInt32",
         [](const Handles& h) {
             int32_t v = 0;
             return FREGetObjectAsInt32(h.number, &v);
         }},
        {"FREGetObjectAsDouble",
         [](const Handles& h) {
             double v = 0;
             return FREGetObjectAsDouble(h.number, &v);
         }},
        {"FREGetObjectAsUTF8",
         [](const Handles& h) {
             uint32_t n = 0;
             const uint8_t* t = nullptr;
             return FREGetObjectAsUTF8(h.text, &n, &t);
         }},
        {"FRENewObjectFromBool",
         [](const Handles&) {
             FREObject o = nullptr;
             return FRENewObjectFromBool(1, &o);
         }},
        {"FRENewObjectFromInt32",
         [](const Handles&) {
             FREObject o = nullptr;
             return FRENewObjectFromInt32(1, &o);
         }},
        {"FRENewObjectFromUint32",
         [](const Handles&) {
             FREObject o = nullptr;
             return FRENewObjectFromUint32(1, &o);
         }},
        {"FRENewObjectFromUTF8",
         [](const Handles&) {
             FREObject o = nullptr;
             return FRENewObjectFromUTF8(2, u8("a"), &o);
         }},
        {"FRENewObject",
         [](const Handles&) {
             FREObject o = nullptr;
             return FRENewObject(u8("Object"), 0, nullptr, &o, nullptr);
         }},
        {"FRESetArrayLength", [](const Handles& h) { return FRESetArrayLength(h.array, 2); }},
        {"FRESetArrayElementAt", [](const Handles& h) { return FRESetArrayElementAt(h.array, 0, h.number); }},
        {"FRESetObjectProperty",
         [](const Handles& h) { return FRESetObjectProperty(h.object, u8("p"), h.number, nullptr); }},
        {"FREAcquireByteArray",
         [](const Handles& h) {
             FREByteArray b{0, nullptr};
             return FREAcquireByteArray(h.otherBytes, &b);
         }},
        {"FREReleaseByteArray", [](const Handles& h) { return FREReleaseByteArray(h.otherBytes); }},
        {"FREGetObjectType",
         [](const Handles& h) {
             FREObjectType t;
             return FREGetObjectType(h.object, &t);
         }},
        {"FREGetObjectProperty",
         [](const Handles& h) {
             FREObject v = nullptr;
             return FREGetObjectProperty(h.object, u8("p"), &v, nullptr);
         }},
        {"FREAcquireBitmapData2",
         [](const Handles& h) {
             FREBitmapData2 d{};
             return FREAcquireBitmapData2(h.otherBitmap, &d);
         }},
        {"FREInvalidateBitmapDataRect",
         [](const Handles& h) { return FREInvalidateBitmapDataRect(h.otherBitmap, 0, 0, 1, 1); }},
        {"FREReleaseBitmapData", [](const Handles& h) { return FREReleaseBitmapData(h.otherBitmap); }},
    };
}

// Calls that are only right on what is acquired.
bool needsAcquisition(const std::string& name) {
    return name == "FREReleaseByteArray" || name == "FREInvalidateBitmapDataRect" ||
           name == "FREReleaseBitmapData";
}

Handles freshHandles() {
    Handles h;
    h.bytes = airstandin::handleFor(Bytes({1, 2}));
    h.otherBytes = airstandin::handleFor(Bytes({3}));
    h.flag = airstandin::handleFor(aneloader::Bool(true));
    h.number = airstandin::handleFor(Int(3));
    h.text = airstandin::handleFor(Str("t"));
    h.array = airstandin::handleFor(airstandin::Value::newArray());
    h.object = airstandin::handleFor(airstandin::Value::newObject());
    h.bitmap = airstandin::handleFor(airstandin::Value::newBitmapData(2, 2, false, 0));
    h.otherBitmap = airstandin::handleFor(airstandin::Value::newBitmapData(3, 1, true, 0));
    return h;
}

TEST_F(RuntimeTest, EveryCallOutsideARunningCallIsTheWrongThread) {
    expectViolations_ = true;
    for (const AnyCall& c : everyCall()) {
        SCOPED_TRACE(c.name);
        // All handles are null here, yet the code is the wrong thread and not an invalid object or
        // argument, so the thread is checked before any argument is looked at.
        EXPECT_EQ(c.run(Handles{}), FRE_WRONG_THREAD);
        // Taking the violations in each round empties the record, so each call must account for
        // exactly one of its own.
        EXPECT_THAT(takeViolations(), OneViolation(c.name, "no running native-function call"));
    }
}

TEST_F(RuntimeTest, EveryCallFromAnotherThreadDuringACallIsTheWrongThread) {
    expectViolations_ = true;
    for (const AnyCall& c : everyCall()) {
        SCOPED_TRACE(c.name);
        airstandin::runAsCall([&] {
            const Handles h = freshHandles();
            FREResult fromThread = FRE_OK;
            std::thread other([&] { fromThread = c.run(h); });
            other.join();
            EXPECT_EQ(fromThread, FRE_WRONG_THREAD);
        });
        EXPECT_THAT(takeViolations(), OneViolation(c.name, "no running native-function call"));
    }
}

TEST_F(RuntimeTest, EveryOtherCallWhileAByteArrayIsHeldIsAnIllegalState) {
    expectViolations_ = true;
    for (const AnyCall& c : everyCall()) {
        SCOPED_TRACE(c.name);
        airstandin::runAsCall([&] {
            const Handles h = freshHandles();
            FREByteArray access{0, nullptr};
            ASSERT_EQ(FREAcquireByteArray(h.bytes, &access), FRE_OK);
            EXPECT_EQ(c.run(h), FRE_ILLEGAL_STATE);
            EXPECT_EQ(FREReleaseByteArray(h.bytes), FRE_OK);
            const std::string name = c.name;
            if (name == "FREAcquireByteArray") {
                // Released: acquiring is fine again.
                EXPECT_EQ(c.run(h), FRE_OK);
                EXPECT_EQ(FREReleaseByteArray(h.otherBytes), FRE_OK);
            } else if (name == "FREAcquireBitmapData2") {
                EXPECT_EQ(c.run(h), FRE_OK);
                EXPECT_EQ(FREReleaseBitmapData(h.otherBitmap), FRE_OK);
            } else if (!needsAcquisition(name)) {
                EXPECT_EQ(c.run(h), FRE_OK);
            }
        });
        const bool release = std::string(c.name) == "FREReleaseByteArray";
        EXPECT_THAT(takeViolations(), OneViolation(c.name, release ? "another ByteArray than the one acquired"
                                                                   : "while a ByteArray is acquired"));
    }
}

TEST_F(RuntimeTest, EveryCallButInvalidateAndReleaseOfItWhileABitmapIsHeldIsAnIllegalState) {
    expectViolations_ = true;
    for (const AnyCall& c : everyCall()) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        airstandin::runAsCall([&] {
            const Handles h = freshHandles();
            FREBitmapData2 access{};
            ASSERT_EQ(FREAcquireBitmapData2(h.bitmap, &access), FRE_OK);
            EXPECT_EQ(c.run(h), FRE_ILLEGAL_STATE);
            // Its own invalidate and release stay allowed.
            EXPECT_EQ(FREInvalidateBitmapDataRect(h.bitmap, 0, 0, 2, 2), FRE_OK);
            EXPECT_EQ(FREReleaseBitmapData(h.bitmap), FRE_OK);
        });
        const bool otherBitmap = name == "FREInvalidateBitmapDataRect" || name == "FREReleaseBitmapData";
        EXPECT_THAT(takeViolations(),
                    OneViolation(c.name, otherBitmap ? "another BitmapData than the one acquired"
                                                     : "while a BitmapData is acquired"));
    }
}

TEST_F(RuntimeTest, AcquisitionHeldWhenTheCallReturnsIsCountedAndReleased) {
    expectViolations_ = true;
    Ref bytes = Bytes({1});
    airstandin::runAsCall([&] {
        FREByteArray access{0, nullptr};
        ASSERT_EQ(FREAcquireByteArray(airstandin::handleFor(bytes), &access), FRE_OK);
    });
    EXPECT_THAT(takeViolations(), OneViolation("FREAcquireByteArray", "still acquired"));
    // The next call starts free.
    airstandin::runAsCall([] {
        FREObject o = nullptr;
        EXPECT_EQ(FRENewObjectFromInt32(1, &o), FRE_OK);
    });
}

TEST_F(RuntimeTest, HandlesDieWithTheirCall) {
    expectViolations_ = true;
    FREObject kept = nullptr;
    airstandin::runAsCall([&] {
        kept = airstandin::handleFor(Int(5));
        FREObject inner = nullptr;
        airstandin::runAsCall([&] { inner = airstandin::handleFor(Int(6)); });
        int32_t v = 0;
        EXPECT_EQ(FREGetObjectAsInt32(kept, &v), FRE_OK);  // its own call still runs
        EXPECT_EQ(v, 5);
        EXPECT_EQ(FREGetObjectAsInt32(inner, &v), FRE_INVALID_OBJECT);
        EXPECT_EQ(v, 5);
    });
    EXPECT_THAT(takeViolations(),
                OneViolation("FREGetObjectAsInt32", "after the call that made it returned"));
    airstandin::runAsCall([&] {
        int32_t v = 1;
        EXPECT_EQ(FREGetObjectAsInt32(kept, &v), FRE_INVALID_OBJECT);
        EXPECT_EQ(v, 1);
        EXPECT_EQ(airstandin::valueOf(kept), nullptr);
        FREObject fresh = airstandin::handleFor(Int(5));
        EXPECT_NE(fresh, kept);  // never reused
    });
    EXPECT_THAT(takeViolations(),
                OneViolation("FREGetObjectAsInt32", "after the call that made it returned"));
}

TEST_F(RuntimeTest, StaleOrForgedHandlesAreInvalidObjectsWhereverUsed) {
    expectViolations_ = true;
    FREObject stale = nullptr;
    airstandin::runAsCall([&] { stale = airstandin::handleFor(Bytes({1})); });
    int32_t onStack = 0;
    const std::vector<std::pair<const char*, FREObject>> bad = {
        {"after the call that made it returned", stale},
        {"never gave out", reinterpret_cast<FREObject>(uintptr_t{0x1234})},
        {"never gave out", reinterpret_cast<FREObject>(&onStack)},
    };
    for (const auto& [what, handle] : bad) {
        SCOPED_TRACE(what);
        airstandin::runAsCall([&, handle = handle] {
            FREObject array = airstandin::handleFor(airstandin::Value::newArray());
            FREObject object = airstandin::handleFor(airstandin::Value::newObject());
            FREByteArray access{0, nullptr};
            uint32_t b = 0;
            EXPECT_EQ(FREGetObjectAsBool(handle, &b), FRE_INVALID_OBJECT);
            EXPECT_EQ(FRESetArrayElementAt(array, 0, handle), FRE_INVALID_OBJECT);
            EXPECT_EQ(FRESetObjectProperty(object, u8("p"), handle, nullptr), FRE_INVALID_OBJECT);
            EXPECT_EQ(FRESetObjectProperty(handle, u8("length"), airstandin::handleFor(Int(1)), nullptr),
                      FRE_INVALID_OBJECT);
            EXPECT_EQ(FREAcquireByteArray(handle, &access), FRE_INVALID_OBJECT);
            EXPECT_EQ(FREReleaseByteArray(handle), FRE_INVALID_OBJECT);
            EXPECT_EQ(airstandin::valueOf(array)->elements.size(), 0u);
            EXPECT_TRUE(airstandin::valueOf(object)->properties.empty());
        });
        auto broken = takeViolations();
        EXPECT_EQ(broken.size(), 6u);
        for (const auto& line : broken) EXPECT_THAT(line, ::testing::HasSubstr(what));
    }
}

TEST_F(RuntimeTest, NullPointersAreInvalidArguments) {
    expectViolations_ = true;
    const std::vector<AnyCall> calls = {
        {"FREGetObjectAsBool", [](const Handles& h) { return FREGetObjectAsBool(h.number, nullptr); }},
        {"FREGetObjectAsInt32", [](const Handles& h) { return FREGetObjectAsInt32(h.number, nullptr); }},
        {"FREGetObjectAsDouble", [](const Handles& h) { return FREGetObjectAsDouble(h.number, nullptr); }},
        {"FREGetObjectAsUTF8",
         [](const Handles& h) {
             const uint8_t* t = nullptr;
             return FREGetObjectAsUTF8(h.text, nullptr, &t);
         }},
        {"FREGetObjectAsUTF8",
         [](const Handles& h) {
             uint32_t n = 0;
             return FREGetObjectAsUTF8(h.text, &n, nullptr);
         }},
        {"FRENewObjectFromBool", [](const Handles&) { return FRENewObjectFromBool(1, nullptr); }},
        {"FRENewObjectFromInt32", [](const Handles&) { return FRENewObjectFromInt32(1, nullptr); }},
        {"FRENewObjectFromUint32", [](const Handles&) { return FRENewObjectFromUint32(1, nullptr); }},
        {"FRENewObjectFromUTF8",
         [](const Handles&) {
             FREObject o = nullptr;
             return FRENewObjectFromUTF8(1, nullptr, &o);
         }},
        {"FRENewObjectFromUTF8", [](const Handles&) { return FRENewObjectFromUTF8(2, u8("a"), nullptr); }},
        {"FRENewObject",
         [](const Handles&) {
             FREObject o = nullptr;
             return FRENewObject(nullptr, 0, nullptr, &o, nullptr);
         }},
        {"FRENewObject",
         [](const Handles&) { return FRENewObject(u8("Array"), 0, nullptr, nullptr, nullptr); }},
        {"FRESetObjectProperty",
         [](const Handles& h) { return FRESetObjectProperty(h.object, nullptr, h.number, nullptr); }},
        {"FREAcquireByteArray", [](const Handles& h) { return FREAcquireByteArray(h.bytes, nullptr); }},
        {"FREAcquireBitmapData2", [](const Handles& h) { return FREAcquireBitmapData2(h.bitmap, nullptr); }},
        {"FREGetObjectType", [](const Handles& h) { return FREGetObjectType(h.object, nullptr); }},
        {"FREGetObjectProperty",
         [](const Handles& h) {
             FREObject v = nullptr;
             return FREGetObjectProperty(h.object, nullptr, &v, nullptr);
         }},
        {"FREGetObjectProperty",
         [](const Handles& h) { return FREGetObjectProperty(h.object, u8("p"), nullptr, nullptr); }},
    };
    for (const AnyCall& c : calls) {
        SCOPED_TRACE(c.name);
        airstandin::runAsCall([&] { EXPECT_EQ(c.run(freshHandles()), FRE_INVALID_ARGUMENT); });
        EXPECT_THAT(takeViolations(), OneViolation(c.name, "null"));
    }
}

TEST_F(RuntimeTest, HandleForOutsideACallGivesNothing) {
    expectViolations_ = true;
    EXPECT_EQ(airstandin::handleFor(Int(1)), nullptr);
    EXPECT_THAT(takeViolations(), OneViolation("airsim::handleFor", "no running"));
}

}  // namespace
}  // namespace runtimetest
