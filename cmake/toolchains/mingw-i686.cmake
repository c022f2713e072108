# 32-bit Windows (x86), the runtime's first platform, with Debian's mingw-w64.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(ANE_MINGW_TRIPLE i686-w64-mingw32)
set(ANE_DEPS_ARCH x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
