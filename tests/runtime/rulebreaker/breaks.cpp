#include "breaks.h"

#include "codes.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace rulebreaker {
namespace {

using Codes = std::vector<FREResult>;

const uint8_t* u8(const char* text) { return reinterpret_cast<const uint8_t*>(text); }

int32_t intArg(uint32_t argc, FREObject argv[], uint32_t i) {
    int32_t v = 0;
    if (i < argc) FREGetObjectAsInt32(argv[i], &v);
    return v;
}

FREObject newInt(int32_t v) {
    FREObject o = nullptr;
    FRENewObjectFromInt32(v, &o);
    return o;
}

// Handles kept from one call into the next.
FREObject keptArgument = nullptr;
FREObject keptString = nullptr;

// keep(x): keeps its argument and a String it made.
FREObject FRE_CALL keep(FREContext, void*, uint32_t, FREObject argv[]) {
    keptArgument = argv[0];
    FRENewObjectFromUTF8(5, u8("kept"), &keptString);
    return nullptr;
}

// useKept(): [int32 of the kept argument, UTF-8 of the kept String,
// storing the kept argument in an Array].
FREObject FRE_CALL useKept(FREContext, void*, uint32_t, FREObject[]) {
    int32_t v = 0;
    uint32_t length = 0;
    const uint8_t* text = nullptr;
    FREObject array = nullptr;
    Codes codes;
    codes.push_back(FREGetObjectAsInt32(keptArgument, &v));
    codes.push_back(FREGetObjectAsUTF8(keptString, &length, &text));
    FRENewObject(u8("Array"), 0, nullptr, &array, nullptr);
    codes.push_back(FRESetArrayElementAt(array, 0, keptArgument));
    return codeArray(codes);
}

// returnKept(): hands back the handle kept by an earlier call.
FREObject FRE_CALL returnKept(FREContext, void*, uint32_t, FREObject[]) { return keptArgument; }

// returnForged(): hands back a handle the runtime never gave out.
FREObject FRE_CALL returnForged(FREContext, void*, uint32_t, FREObject[]) {
    return reinterpret_cast<FREObject>(uintptr_t{0x20});
}

// useForged(): [int32 of a small number, int32 of a stack address].
FREObject FRE_CALL useForged(FREContext, void*, uint32_t, FREObject[]) {
    int32_t v = 0;
    int32_t local = 5;
    Codes codes;
    codes.push_back(FREGetObjectAsInt32(reinterpret_cast<FREObject>(uintptr_t{0x1234}), &v));
    codes.push_back(FREGetObjectAsInt32(reinterpret_cast<FREObject>(&local), &v));
    return codeArray(codes);
}

// callWhileHeld(bytes, n, otherBytes): acquires `bytes`, writes 1 2 3 into
// it, tries other calls, releases, then calls once more.
FREObject FRE_CALL callWhileHeld(FREContext ctx, void*, uint32_t, FREObject argv[]) {
    Codes codes;
    FREByteArray bytes{0, nullptr};
    FREByteArray again{0, nullptr};
    int32_t v = 0;
    FREObject made = nullptr;
    codes.push_back(FREAcquireByteArray(argv[0], &bytes));
    const uint8_t pattern[] = {1, 2, 3};
    std::memcpy(bytes.bytes, pattern, bytes.length < 3 ? bytes.length : 3);
    codes.push_back(FREGetObjectAsInt32(argv[1], &v));
    codes.push_back(FRENewObjectFromInt32(1, &made));
    codes.push_back(FRESetObjectProperty(argv[0], u8("length"), argv[1], nullptr));
    codes.push_back(FREAcquireByteArray(argv[0], &again));
    codes.push_back(FREReleaseByteArray(argv[2]));
    codes.push_back(FREDispatchStatusEventAsync(ctx, u8("held"), u8("same thread")));
    codes.push_back(FREReleaseByteArray(argv[0]));
    codes.push_back(FREGetObjectAsInt32(argv[1], &v));
    return codeArray(codes);
}

// holdPastReturn(bytes): returns 7 with `bytes` still acquired.
FREObject FRE_CALL holdPastReturn(FREContext, void*, uint32_t, FREObject argv[]) {
    FREObject result = newInt(7);
    FREByteArray bytes{0, nullptr};
    FREAcquireByteArray(argv[0], &bytes);
    return result;
}

// bitmapRules(bitmap, bytes): [acquire the ByteArray as a bitmap, release
// the bitmap unheld, acquire it, make an int while it is held, invalidate a
// rectangle one row too high, invalidate it all, release], then acquires it
// again and returns 9 with it held. The pixels are written while held.
FREObject FRE_CALL bitmapRules(FREContext, void*, uint32_t, FREObject argv[]) {
    Codes codes;
    FREBitmapData2 d{};
    codes.push_back(FREAcquireBitmapData2(argv[1], &d));
    codes.push_back(FREReleaseBitmapData(argv[0]));
    codes.push_back(FREAcquireBitmapData2(argv[0], &d));
    FREObject o = nullptr;
    codes.push_back(FRENewObjectFromInt32(1, &o));
    for (uint32_t row = 0; row < d.height; ++row) {
        for (uint32_t x = 0; x < d.width; ++x) d.bits32[row * d.lineStride32 + x] = 0xff00ff00;
    }
    codes.push_back(FREInvalidateBitmapDataRect(argv[0], 0, 0, d.width, d.height + 1));
    codes.push_back(FREInvalidateBitmapDataRect(argv[0], 0, 0, d.width, d.height));
    codes.push_back(FREReleaseBitmapData(argv[0]));
    FREObject result = codeArray(codes);
    FREAcquireBitmapData2(argv[0], &d);
    return result;
}

// releaseUnheld(bytes): [release without an acquisition].
FREObject FRE_CALL releaseUnheld(FREContext, void*, uint32_t, FREObject argv[]) {
    return codeArray({FREReleaseByteArray(argv[0])});
}

// callFromThread(n): from a thread of its own: [make an int, read n,
// dispatch]; the first two must be refused, the dispatch not.
FREObject FRE_CALL callFromThread(FREContext ctx, void*, uint32_t, FREObject argv[]) {
    Codes codes(3, FRE_OK);
    std::thread worker([&] {
        FREObject made = nullptr;
        int32_t v = 0;
        codes[0] = FRENewObjectFromInt32(1, &made);
        codes[1] = FREGetObjectAsInt32(argv[0], &v);
        codes[2] = FREDispatchStatusEventAsync(ctx, u8("fromThread"), u8("ok"));
    });
    worker.join();
    return codeArray(codes);
}

// dispatchFromThreads(threads, each): every thread raises "tick" with
// "<thread>:<i>" `each` times, all at once; returns the number refused.
FREObject FRE_CALL dispatchFromThreads(FREContext ctx, void*, uint32_t argc, FREObject argv[]) {
    const int32_t threads = intArg(argc, argv, 0);
    const int32_t each = intArg(argc, argv, 1);
    std::vector<int> refused(static_cast<size_t>(threads), 0);
    std::vector<std::thread> workers;
    for (int32_t t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int32_t i = 0; i < each; ++i) {
                // A fresh buffer each time, freed right after, as callers do.
                const std::string level = std::to_string(t) + ":" + std::to_string(i);
                std::vector<uint8_t> copy(level.begin(), level.end());
                copy.push_back(0);
                if (FREDispatchStatusEventAsync(ctx, u8("tick"), copy.data()) != FRE_OK) ++refused[t];
            }
        });
    }
    for (auto& w : workers) w.join();
    int total = 0;
    for (int r : refused) total += r;
    return newInt(total);
}

// dispatchWhileHeld(bytes): [acquire, dispatch from another thread, release].
FREObject FRE_CALL dispatchWhileHeld(FREContext ctx, void*, uint32_t, FREObject argv[]) {
    Codes codes;
    FREByteArray bytes{0, nullptr};
    codes.push_back(FREAcquireByteArray(argv[0], &bytes));
    FREResult dispatched = FRE_OK;
    std::thread engine(
        [&] { dispatched = FREDispatchStatusEventAsync(ctx, u8("engine"), u8("while held")); });
    engine.join();
    codes.push_back(dispatched);
    codes.push_back(FREReleaseByteArray(argv[0]));
    return codeArray(codes);
}

// newString(text, length): the String made from the text's bytes plus a
// zero byte, handed over with `length` (at most that many bytes).
FREObject FRE_CALL newString(FREContext, void*, uint32_t argc, FREObject argv[]) {
    uint32_t size = 0;
    const uint8_t* text = nullptr;
    if (argc < 1 || FREGetObjectAsUTF8(argv[0], &size, &text) != FRE_OK) return nullptr;
    std::vector<uint8_t> buffer(text, text + size);
    buffer.push_back(0);
    int32_t length = intArg(argc, argv, 1);
    if (length < 0 || static_cast<size_t>(length) > buffer.size())
        length = static_cast<int32_t>(buffer.size());
    FREObject result = nullptr;
    FRENewObjectFromUTF8(static_cast<uint32_t>(length), buffer.data(), &result);
    return result;
}

// argumentCount(...): the count the runtime passed, as an int.
FREObject FRE_CALL argumentCount(FREContext, void*, uint32_t argc, FREObject[]) {
    return newInt(static_cast<int32_t>(argc));
}

// sum(a, b, c): the sum of the ints it was given; positions past the count
// are not read.
FREObject FRE_CALL sum(FREContext, void*, uint32_t argc, FREObject argv[]) {
    return newInt(intArg(argc, argv, 0) + intArg(argc, argv, 1) + intArg(argc, argv, 2));
}

// print(text): writes the text to standard output as it is.
FREObject FRE_CALL print(FREContext, void*, uint32_t, FREObject argv[]) {
    uint32_t size = 0;
    const uint8_t* text = nullptr;
    if (FREGetObjectAsUTF8(argv[0], &size, &text) == FRE_OK) std::fwrite(text, 1, size, stdout);
    return nullptr;
}

int functionDataMarker = 0;

// functionData(): whether the runtime passed this entry's function data.
FREObject FRE_CALL functionData(FREContext, void* data, uint32_t, FREObject[]) {
    FREObject result = nullptr;
    FRENewObjectFromBool(data == &functionDataMarker ? 1u : 0u, &result);
    return result;
}

const FRENamedFunction table[] = {
    {u8("keep"), nullptr, &keep},
    {u8("useKept"), nullptr, &useKept},
    {u8("returnKept"), nullptr, &returnKept},
    {u8("returnForged"), nullptr, &returnForged},
    {u8("useForged"), nullptr, &useForged},
    {u8("callWhileHeld"), nullptr, &callWhileHeld},
    {u8("holdPastReturn"), nullptr, &holdPastReturn},
    {u8("releaseUnheld"), nullptr, &releaseUnheld},
    {u8("callFromThread"), nullptr, &callFromThread},
    {u8("dispatchFromThreads"), nullptr, &dispatchFromThreads},
    {u8("dispatchWhileHeld"), nullptr, &dispatchWhileHeld},
    {u8("newString"), nullptr, &newString},
    {u8("argumentCount"), nullptr, &argumentCount},
    {u8("sum"), nullptr, &sum},
    {u8("print"), nullptr, &print},
    {u8("functionData"), &functionDataMarker, &functionData},
    {u8("bitmapRules"), nullptr, &bitmapRules},
};

}  // namespace

const FRENamedFunction* functionTable() { return table; }
uint32_t functionCount() { return static_cast<uint32_t>(sizeof table / sizeof table[0]); }

}  // namespace rulebreaker
