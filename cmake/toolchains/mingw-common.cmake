# Shared part of the mingw-w64 toolchains; the including file sets
# ANE_MINGW_TRIPLE and ANE_DEPS_ARCH first.
#
# The posix-threads variants of Debian's compilers: the default win32 variant
# has no std::thread or std::mutex.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${ANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ANE_MINGW_TRIPLE}-windres)

# Libraries built for the target by scripts/windows/build-deps (libyuv,
# GoogleTest) live in build/deps/<arch>; the rest comes with the compiler.
get_filename_component(ANE_DEPS_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../../build/deps/${ANE_DEPS_ARCH}" ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH ${ANE_DEPS_PREFIX} /usr/${ANE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must see the target's .pc files only, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} "${ANE_DEPS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# CTest runs the test programs through wine.
find_program(ANE_WINE wine)
if(ANE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ANE_WINE})
endif()
