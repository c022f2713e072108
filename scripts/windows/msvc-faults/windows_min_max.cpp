// std::max after <windows.h> without NOMINMAX: Microsoft's headers define
// min and max as macros (C2589). Our CMake defines NOMINMAX for every MSVC
// build; this source stands for one compiled without it, or a vendor
// header that undoes it.
// expect: expected unqualified-id
#include <algorithm>
#undef NOMINMAX
#include <windows.h>

int larger(int a, int b) { return std::max(a, b); }
