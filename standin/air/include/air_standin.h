// Test-side control of the runtime stand-in: the values that ActionScript
// holds, running native functions the way the runtime does, and what the
// runtime saw (status events, broken rules).
#pragma once

#include "fre.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#if defined(_WIN32)
#ifdef FRE_BUILDING_RUNTIME
#define AIRSTANDIN_API __declspec(dllexport)
#else
#define AIRSTANDIN_API __declspec(dllimport)
#endif
#else
#define AIRSTANDIN_API __attribute__((visibility("default")))
#endif

namespace airstandin {

enum class Kind { Null, Boolean, Int, Uint, Number, String, Array, Object, ByteArray, BitmapData };

AIRSTANDIN_API const char* kindName(Kind kind);  // "Null", "Boolean", "int", ...

struct Value;
using Ref = std::shared_ptr<Value>;

// A BitmapData's storage as the runtime keeps it: lineStride32 values a row
// (the width or more: padding), rows top to bottom, or bottom to top when
// invertedY. Pixels are 0xAARRGGBB numbers. A native side reaches them only
// between acquire and release, and only the rectangles it invalidated are
// kept at the release.
struct AIRSTANDIN_API Bitmap {
    uint32_t width = 0;
    uint32_t height = 0;
    bool transparent = true;
    bool premultiplied = true;  // what the runtime reports, always
    uint32_t lineStride32 = 0;
    bool invertedY = false;
    bool disposed = false;  // dispose() was called: acquiring fails
    // The storage itself is lent, as the runtime lends its own: nothing is
    // copied, and neither the rectangles nor a use after the release are
    // checked. For benchmarks, which measure the extension, not the checks.
    bool lentDirectly = false;
    std::vector<uint32_t> storage;

    // Index into storage of the image's pixel (x, y).
    size_t at(uint32_t x, uint32_t y) const {
        return size_t(invertedY ? height - 1 - y : y) * lineStride32 + x;
    }
    uint32_t pixel(uint32_t x, uint32_t y) const { return storage[at(x, y)]; }
    // The image's pixels as bytes B, G, R, A, rows top to bottom with no gap:
    // what a ByteArray of the same pixels holds little-endian.
    std::vector<uint8_t> imageBytes() const;
};

// An ActionScript value. Arrays, Objects and ByteArrays are shared by
// reference, as in ActionScript: a native function that changes one changes
// the value the test holds.
struct AIRSTANDIN_API Value {
    Kind kind = Kind::Null;
    bool boolean = false;
    int32_t intValue = 0;
    uint32_t uintValue = 0;
    double number = 0.0;
    std::string text;                                     // String: its UTF-8 bytes
    std::vector<Ref> elements;                            // Array (holes are nullptr)
    std::vector<std::pair<std::string, Ref>> properties;  // Object, in the order first set
    std::vector<uint8_t> bytes;                           // ByteArray
    Bitmap bitmap;                                        // BitmapData
    // An Object of a sealed class takes only the properties it has.
    bool sealed = false;
    // ActionScript that runs once a property of this value was set (a
    // subclass's setter), outside the runtime's lock: it may call native
    // functions, as a setter can.
    std::function<void(const std::string& name)> afterSet;

    static Ref null();
    static Ref fromBool(bool v);
    static Ref fromInt(int32_t v);
    static Ref fromUint(uint32_t v);
    static Ref fromNumber(double v);
    static Ref fromString(std::string utf8);
    static Ref newArray(std::vector<Ref> elements = {});
    static Ref newObject();
    static Ref newByteArray(std::vector<uint8_t> bytes = {});
    // Every pixel `fill` (made opaque when not transparent); each row
    // `padding` values longer than the width.
    static Ref newBitmapData(uint32_t width, uint32_t height, bool transparent, uint32_t fill,
                             uint32_t padding = 0, bool invertedY = false);

    // Object (or Array) property by name; nullptr when absent.
    Ref property(const std::string& name) const;
};

struct StatusEvent {
    FREContext context;
    std::string code;
    std::string level;
    bool operator==(const StatusEvent& o) const {
        return context == o.context && code == o.code && level == o.level;
    }
};

// Contexts. Status events are accepted only for contexts the runtime made.
AIRSTANDIN_API FREContext newContext();
AIRSTANDIN_API void forgetContext(FREContext ctx);

// Runs `body` as one native-function call of the runtime on this thread:
// while it runs, runtime calls on this thread are allowed; when it returns,
// every FREObject handed out during it becomes invalid and an acquisition
// still held is counted as a broken rule.
AIRSTANDIN_API void runAsCall(const std::function<void()>& body);

// Handle of `value` for use inside runAsCall; valid until that call returns.
AIRSTANDIN_API FREObject handleFor(const Ref& value);
// Value behind a handle that is valid now; nullptr for the null FREObject or
// a handle that is not valid.
AIRSTANDIN_API Ref valueOf(FREObject object);

// Calls a native function as the runtime does: fresh handles for the
// arguments, an argument array of exactly args.size() entries, and the
// result read back before the handles die. Returns nullptr when the function
// returned no object (the null FREObject) or an invalid handle (counted).
AIRSTANDIN_API Ref call(FREFunction function, FREContext ctx, void* functionData,
                        const std::vector<Ref>& args);

// While a sink is set, every status event the runtime accepts goes to it
// instead of into events(): on the thread that raised it, under the
// runtime's lock, so in the order raised (the sink must not call the
// runtime). An empty function restores keeping them.
using EventSink = std::function<void(const StatusEvent&)>;
AIRSTANDIN_API void setEventSink(EventSink sink);

// Status events raised so far, in the order of the dispatch calls.
AIRSTANDIN_API std::vector<StatusEvent> events();
AIRSTANDIN_API std::vector<StatusEvent> takeEvents();  // returns and clears

// Broken rules, each described in one line, in the order they happened.
AIRSTANDIN_API std::vector<std::string> violations();
AIRSTANDIN_API void clearViolations();

// What the runtime holds for the extensions at this moment: FREObjects
// given out to calls still running, ByteArrays and BitmapDatas acquired,
// copies of bitmap pixels lent, contexts, status events kept (no sink).
struct Holds {
    size_t objects = 0;
    size_t acquired = 0;
    size_t lent = 0;
    size_t contexts = 0;
    size_t events = 0;
};
AIRSTANDIN_API Holds holds();

// Forgets events, violations and contexts.
AIRSTANDIN_API void reset();

}  // namespace airstandin
