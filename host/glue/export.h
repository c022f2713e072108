// What a library exports: its entry points, under their C names, and
// nothing else (every other symbol stays hidden).
#pragma once

#if defined(_WIN32)
#define FRE_EXPORT extern "C" __declspec(dllexport)
#else
#define FRE_EXPORT extern "C" __attribute__((visibility("default")))
#endif
