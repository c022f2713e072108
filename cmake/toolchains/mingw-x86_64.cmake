# 64-bit Windows (x86-64) with Debian's mingw-w64.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(ANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(ANE_DEPS_ARCH x64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
