// A GCC pragma with no compiler guard: cl.exe does not know it (C4068,
// an error under /WX). Guarded by #ifndef _MSC_VER it passes (no_fault.cpp).
// expect: #pragma GCC is unknown to cl.exe
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
int unshadowed(int x) { return x + 1; }
#pragma GCC diagnostic pop
