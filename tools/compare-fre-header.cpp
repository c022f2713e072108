// Our declarations of the runtime's interface (host/fre.h) against the AIR
// SDK's FlashRuntimeExtensions.h, in one translation unit: it compiles only
// if every function has the same type, linkage and calling convention in
// both, and every type the same layout and values. Compiled, never linked,
// by scripts/windows/compare-fre-header (see docs/msvc-check.md).
#include <stddef.h>
#include <stdint.h>

// Ours under other names and in a namespace of their own: declared as they
// are, two C functions of one name would already clash on the enum type.
#define FREGetObjectAsBool ours_FREGetObjectAsBool
#define FREGetObjectAsInt32 ours_FREGetObjectAsInt32
#define FREGetObjectAsDouble ours_FREGetObjectAsDouble
#define FREGetObjectAsUTF8 ours_FREGetObjectAsUTF8
#define FRENewObjectFromBool ours_FRENewObjectFromBool
#define FRENewObjectFromInt32 ours_FRENewObjectFromInt32
#define FRENewObjectFromUint32 ours_FRENewObjectFromUint32
#define FRENewObjectFromUTF8 ours_FRENewObjectFromUTF8
#define FRENewObject ours_FRENewObject
#define FRESetArrayLength ours_FRESetArrayLength
#define FRESetArrayElementAt ours_FRESetArrayElementAt
#define FRESetObjectProperty ours_FRESetObjectProperty
#define FREAcquireByteArray ours_FREAcquireByteArray
#define FREReleaseByteArray ours_FREReleaseByteArray
#define FREDispatchStatusEventAsync ours_FREDispatchStatusEventAsync
#define FREGetObjectType ours_FREGetObjectType
#define FREGetObjectProperty ours_FREGetObjectProperty
#define FREAcquireBitmapData2 ours_FREAcquireBitmapData2
#define FREInvalidateBitmapDataRect ours_FREInvalidateBitmapDataRect
#define FREReleaseBitmapData ours_FREReleaseBitmapData
namespace ours {
#include "fre.h"
}
#undef FREGetObjectAsBool
#undef FREGetObjectAsInt32
#undef FREGetObjectAsDouble
#undef FREGetObjectAsUTF8
#undef FRENewObjectFromBool
#undef FRENewObjectFromInt32
#undef FRENewObjectFromUint32
#undef FRENewObjectFromUTF8
#undef FRENewObject
#undef FRESetArrayLength
#undef FRESetArrayElementAt
#undef FRESetObjectProperty
#undef FREAcquireByteArray
#undef FREReleaseByteArray
#undef FREDispatchStatusEventAsync
#undef FREGetObjectType
#undef FREGetObjectProperty
#undef FREAcquireBitmapData2
#undef FREInvalidateBitmapDataRect
#undef FREReleaseBitmapData
// The SDK's header may use the same guard and macro names.
#undef FRE_H
#undef FRE_CALL
#undef FRE_IMPORT

#include <FlashRuntimeExtensions.h>

namespace compare {

template <class A, class B>
struct same {
    static constexpr bool value = false;
};
template <class A>
struct same<A, A> {
    static constexpr bool value = true;
};

// Our type with each of our records and enums replaced by the SDK's.
template <class T>
struct sdk {
    using type = T;
};
template <class T>
using sdk_t = typename sdk<T>::type;
template <class T>
struct sdk<T*> {
    using type = sdk_t<T>*;
};
template <class T>
struct sdk<const T> {
    using type = const sdk_t<T>;
};
template <class R, class... A>
struct sdk<R(A...)> {
    using type = sdk_t<R>(sdk_t<A>...);
};
template <>
struct sdk<ours::FREResult> {
    using type = ::FREResult;
};
template <>
struct sdk<ours::FREByteArray> {
    using type = ::FREByteArray;
};
template <>
struct sdk<ours::FRENamedFunction> {
    using type = ::FRENamedFunction;
};
template <>
struct sdk<ours::FREObjectType> {
    using type = ::FREObjectType;
};
template <>
struct sdk<ours::FREBitmapData2> {
    using type = ::FREBitmapData2;
};

}  // namespace compare

#define ANE_SAME_TYPE(name)                                                 \
    static_assert(compare::same<compare::sdk_t<ours::name>, ::name>::value, \
                  #name " is another type in FlashRuntimeExtensions.h than in host/fre.h")
ANE_SAME_TYPE(FREObject);
ANE_SAME_TYPE(FREContext);
ANE_SAME_TYPE(FREFunction);
ANE_SAME_TYPE(FREContextInitializer);
ANE_SAME_TYPE(FREContextFinalizer);
ANE_SAME_TYPE(FREInitializer);
ANE_SAME_TYPE(FREFinalizer);

static_assert(sizeof(ours::FREResult) == sizeof(::FREResult), "FREResult has another size");
#define ANE_SAME_VALUE(name)                                                            \
    static_assert(static_cast<long long>(ours::name) == static_cast<long long>(::name), \
                  #name " has another value in FlashRuntimeExtensions.h than in host/fre.h")
ANE_SAME_VALUE(FRE_OK);
ANE_SAME_VALUE(FRE_NO_SUCH_NAME);
ANE_SAME_VALUE(FRE_INVALID_OBJECT);
ANE_SAME_VALUE(FRE_TYPE_MISMATCH);
ANE_SAME_VALUE(FRE_ACTIONSCRIPT_ERROR);
ANE_SAME_VALUE(FRE_INVALID_ARGUMENT);
ANE_SAME_VALUE(FRE_READ_ONLY);
ANE_SAME_VALUE(FRE_WRONG_THREAD);
ANE_SAME_VALUE(FRE_ILLEGAL_STATE);
ANE_SAME_VALUE(FRE_INSUFFICIENT_MEMORY);
ANE_SAME_VALUE(FREResult_ENUMPADDING);
static_assert(sizeof(ours::FREObjectType) == sizeof(::FREObjectType), "FREObjectType has another size");
ANE_SAME_VALUE(FRE_TYPE_OBJECT);
ANE_SAME_VALUE(FRE_TYPE_NUMBER);
ANE_SAME_VALUE(FRE_TYPE_STRING);
ANE_SAME_VALUE(FRE_TYPE_BYTEARRAY);
ANE_SAME_VALUE(FRE_TYPE_ARRAY);
ANE_SAME_VALUE(FRE_TYPE_VECTOR);
ANE_SAME_VALUE(FRE_TYPE_BITMAPDATA);
ANE_SAME_VALUE(FRE_TYPE_BOOLEAN);
ANE_SAME_VALUE(FRE_TYPE_NULL);
ANE_SAME_VALUE(FREObjectType_ENUMPADDING);

#define ANE_SAME_RECORD(record)                                                                           \
    static_assert(sizeof(ours::record) == sizeof(::record) && alignof(ours::record) == alignof(::record), \
                  #record " has another size or alignment in FlashRuntimeExtensions.h")
#define ANE_SAME_FIELD(record, field)                                                                       \
    static_assert(                                                                                          \
        offsetof(ours::record, field) == offsetof(::record, field) &&                                       \
            compare::same<compare::sdk_t<decltype(ours::record::field)>, decltype(::record::field)>::value, \
        #record "::" #field " has another type or place in FlashRuntimeExtensions.h")
ANE_SAME_RECORD(FREByteArray);
ANE_SAME_FIELD(FREByteArray, length);
ANE_SAME_FIELD(FREByteArray, bytes);
ANE_SAME_RECORD(FRENamedFunction);
ANE_SAME_FIELD(FRENamedFunction, name);
ANE_SAME_FIELD(FRENamedFunction, functionData);
ANE_SAME_FIELD(FRENamedFunction, function);
// The documentation prints the flags in more than one way: the field order
// and types here are what the SDK's header must settle.
ANE_SAME_RECORD(FREBitmapData2);
ANE_SAME_FIELD(FREBitmapData2, width);
ANE_SAME_FIELD(FREBitmapData2, height);
ANE_SAME_FIELD(FREBitmapData2, hasAlpha);
ANE_SAME_FIELD(FREBitmapData2, isPremultiplied);
ANE_SAME_FIELD(FREBitmapData2, lineStride32);
ANE_SAME_FIELD(FREBitmapData2, isInvertedY);
ANE_SAME_FIELD(FREBitmapData2, bits32);

// The type, calling convention included; then a redeclaration with our
// type, which C++ refuses for a C function declared otherwise or without
// C linkage. That it leaves out the SDK's dllimport is no difference.
#ifdef __has_warning
#pragma clang diagnostic ignored "-Winconsistent-dllimport"
#endif
#define ANE_SAME_FUNCTION(name)                                                                        \
    static_assert(compare::same<compare::sdk_t<decltype(ours::ours_##name)>, decltype(::name)>::value, \
                  #name " is declared otherwise in FlashRuntimeExtensions.h than in host/fre.h");      \
    extern "C" compare::sdk_t<decltype(ours::ours_##name)> name
ANE_SAME_FUNCTION(FREGetObjectAsBool);
ANE_SAME_FUNCTION(FREGetObjectAsInt32);
ANE_SAME_FUNCTION(FREGetObjectAsDouble);
ANE_SAME_FUNCTION(FREGetObjectAsUTF8);
ANE_SAME_FUNCTION(FRENewObjectFromBool);
ANE_SAME_FUNCTION(FRENewObjectFromInt32);
ANE_SAME_FUNCTION(FRENewObjectFromUint32);
ANE_SAME_FUNCTION(FRENewObjectFromUTF8);
ANE_SAME_FUNCTION(FRENewObject);
ANE_SAME_FUNCTION(FRESetArrayLength);
ANE_SAME_FUNCTION(FRESetArrayElementAt);
ANE_SAME_FUNCTION(FRESetObjectProperty);
ANE_SAME_FUNCTION(FREAcquireByteArray);
ANE_SAME_FUNCTION(FREReleaseByteArray);
ANE_SAME_FUNCTION(FREDispatchStatusEventAsync);
ANE_SAME_FUNCTION(FREGetObjectType);
ANE_SAME_FUNCTION(FREGetObjectProperty);
ANE_SAME_FUNCTION(FREAcquireBitmapData2);
ANE_SAME_FUNCTION(FREInvalidateBitmapDataRect);
ANE_SAME_FUNCTION(FREReleaseBitmapData);
