/* The AIR runtime's native-extension interface, as both extensions use it.
 * Written for this project; only the calls, types and rules that the
 * extensions rely on are declared. */
#ifndef FRE_H
#define FRE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
/* Callbacks and imports must agree on the calling convention, so each function type and
   declaration here carries FRE_CALL. */
#define FRE_CALL __cdecl
#ifdef FRE_BUILDING_RUNTIME
/* One header serves both sides: a build that provides these functions defines FRE_BUILDING_RUNTIME
   and exports them, while an extension imports them. */
#define FRE_IMPORT __declspec(dllexport)
#else
#define FRE_IMPORT __declspec(dllimport)
#endif
#else
#define FRE_CALL
#define FRE_IMPORT __attribute__((visibility("default")))
#endif

/* An opaque handle. As a plain void pointer it gets no type checking, so the compiler will not
   notice an FREContext passed in its place. */
typedef void* FREObject;
typedef void* FREContext;

typedef enum {
    FRE_OK = 0,
    FRE_NO_SUCH_NAME = 1,
    FRE_INVALID_OBJECT = 2,
    FRE_TYPE_MISMATCH = 3,
    FRE_ACTIONSCRIPT_ERROR = 4,
    FRE_INVALID_ARGUMENT = 5,
    FRE_READ_ONLY = 6,
    FRE_WRONG_THREAD = 7,
    FRE_ILLEGAL_STATE = 8,
    FRE_INSUFFICIENT_MEMORY = 9,
    FREResult_ENUMPADDING = 0xfffff
} FREResult;

/* Filled by FREAcquireByteArray; the pointer may be used only until the matching
   FREReleaseByteArray. */
typedef struct {
    uint32_t length;
    uint8_t* bytes;
} FREByteArray;

typedef enum {
    FRE_TYPE_OBJECT = 0,
    FRE_TYPE_NUMBER = 1,
    FRE_TYPE_STRING = 2,
    FRE_TYPE_BYTEARRAY = 3,
    FRE_TYPE_ARRAY = 4,
    FRE_TYPE_VECTOR = 5,
    FRE_TYPE_BITMAPDATA = 6,
    FRE_TYPE_BOOLEAN = 7,
    FRE_TYPE_NULL = 8,
    FREObjectType_ENUMPADDING = 0xfffff
} FREObjectType;

/* A BitmapData's pixels while acquired: 32-bit ARGB values in the host's
 * byte order, lineStride32 values a row (width or more); with isInvertedY
 * the first row in bits32 is the image's last. Only the pixels may be
 * written. */
typedef struct {
    uint32_t width;
    uint32_t height;
    uint32_t hasAlpha;
    uint32_t isPremultiplied;
    uint32_t lineStride32;
    uint32_t isInvertedY;
    uint32_t* bits32;
} FREBitmapData2;

typedef FREObject(FRE_CALL* FREFunction)(FREContext ctx, void* functionData, uint32_t argc, FREObject argv[]);

/* One row of the table that a context initializer hands over through functionsToSet, with the
   number of rows in numFunctionsToSet. */
typedef struct {
    const uint8_t* name;
    void* functionData;
    FREFunction function;
} FRENamedFunction;

typedef void(FRE_CALL* FREContextInitializer)(void* extData, const uint8_t* ctxType, FREContext ctx,
                                              uint32_t* numFunctionsToSet,
                                              const FRENamedFunction** functionsToSet);
typedef void(FRE_CALL* FREContextFinalizer)(FREContext ctx);
typedef void(FRE_CALL* FREInitializer)(void** extDataToSet, FREContextInitializer* ctxInitializerToSet,
                                       FREContextFinalizer* ctxFinalizerToSet);
typedef void(FRE_CALL* FREFinalizer)(void* extData);

/* What kind of value an object is. */
FRE_IMPORT FREResult FRE_CALL FREGetObjectType(FREObject object, FREObjectType* objectType);

/* Conversions from ActionScript values. */
FRE_IMPORT FREResult FRE_CALL FREGetObjectAsBool(FREObject object, uint32_t* value);
FRE_IMPORT FREResult FRE_CALL FREGetObjectAsInt32(FREObject object, int32_t* value);
FRE_IMPORT FREResult FRE_CALL FREGetObjectAsDouble(FREObject object, double* value);
FRE_IMPORT FREResult FRE_CALL FREGetObjectAsUTF8(FREObject object, uint32_t* length, const uint8_t** value);

/* Constructors. The UTF-8 length counts the terminating zero byte. */
FRE_IMPORT FREResult FRE_CALL FRENewObjectFromBool(uint32_t value, FREObject* object);
FRE_IMPORT FREResult FRE_CALL FRENewObjectFromInt32(int32_t value, FREObject* object);
FRE_IMPORT FREResult FRE_CALL FRENewObjectFromUint32(uint32_t value, FREObject* object);
FRE_IMPORT FREResult FRE_CALL FRENewObjectFromUTF8(uint32_t length, const uint8_t* value, FREObject* object);
FRE_IMPORT FREResult FRE_CALL FRENewObject(const uint8_t* className, uint32_t argc, FREObject argv[],
                                           FREObject* object, FREObject* thrownException);

/* Arrays and objects. */
FRE_IMPORT FREResult FRE_CALL FRESetArrayLength(FREObject arrayOrVector, uint32_t length);
FRE_IMPORT FREResult FRE_CALL FRESetArrayElementAt(FREObject arrayOrVector, uint32_t index, FREObject value);
FRE_IMPORT FREResult FRE_CALL FRESetObjectProperty(FREObject object, const uint8_t* propertyName,
                                                   FREObject propertyValue, FREObject* thrownException);
FRE_IMPORT FREResult FRE_CALL FREGetObjectProperty(FREObject object, const uint8_t* propertyName,
                                                   FREObject* propertyValue, FREObject* thrownException);

/* ByteArray access; nothing but a byte copy between the two. */
FRE_IMPORT FREResult FRE_CALL FREAcquireByteArray(FREObject object, FREByteArray* byteArrayToSet);
/* Call it only after an acquire that answered FRE_OK; ByteArrayAccess remembers that result and
   skips the release otherwise. */
FRE_IMPORT FREResult FRE_CALL FREReleaseByteArray(FREObject object);

/* BitmapData access: acquire, write the pixels, invalidate what changed,
 * release; no other runtime call in between. */
FRE_IMPORT FREResult FRE_CALL FREAcquireBitmapData2(FREObject object, FREBitmapData2* descriptorToSet);
FRE_IMPORT FREResult FRE_CALL FREInvalidateBitmapDataRect(FREObject object, uint32_t x, uint32_t y,
                                                          uint32_t width, uint32_t height);
FRE_IMPORT FREResult FRE_CALL FREReleaseBitmapData(FREObject object);

/* The one call allowed from any thread. */
FRE_IMPORT FREResult FRE_CALL FREDispatchStatusEventAsync(FREContext ctx, const uint8_t* code,
                                                          const uint8_t* level);

#ifdef __cplusplus
}
#endif

#endif
