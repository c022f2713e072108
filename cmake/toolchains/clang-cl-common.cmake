# Shared part of the MSVC-ABI check toolchains; the including file sets
# ANE_MSVC_TRIPLE, ANE_MINGW_TRIPLE and ANE_MSVC_ARCH_FLAGS first.
#
# clang-cl compiles for the MSVC ABI (Microsoft's name decoration, vtable
# and class layout) as Visual Studio does. With no Visual Studio here, the
# Windows and C headers are mingw-w64's and the C++ library headers are
# libstdc++'s as built for mingw-w64. Nothing links: there are no MSVC
# libraries, so the extensions are compiled only (ANE_COMPILE_ONLY).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER clang-cl-14)
set(CMAKE_CXX_COMPILER clang-cl-14)
set(CMAKE_C_COMPILER_TARGET ${ANE_MSVC_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${ANE_MSVC_TRIPLE})
set(CMAKE_LINKER lld-link-14)
set(CMAKE_AR llvm-lib-14)
set(CMAKE_RC_COMPILER llvm-rc-14)
set(CMAKE_MT llvm-mt-14)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(mingw_include /usr/${ANE_MINGW_TRIPLE}/include)
execute_process(COMMAND ${ANE_MINGW_TRIPLE}-g++-posix -dumpversion
  OUTPUT_VARIABLE gcc_version OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE gcc_missing)
set(cxx_include /usr/lib/gcc/${ANE_MINGW_TRIPLE}/${gcc_version}/include/c++)
if(gcc_missing OR NOT EXISTS ${cxx_include}/mutex OR NOT EXISTS ${mingw_include}/windows.h)
  message(FATAL_ERROR "The MSVC-ABI check needs mingw-w64's headers and libstdc++ for "
    "${ANE_MINGW_TRIPLE} (posix threads): scripts/install-deps msvc-check")
endif()

# /X: no headers from the INCLUDE variable; the headers named here only.
# -fgnuc-version: mingw-w64's headers and libstdc++ are written for GNU
#   compilers; without __GNUC__ they take branches meant for cl.exe that
#   clang cannot parse.
# __declspec as a macro of itself: under __GNUC__ mingw-w64 marks its CRT
#   imports only when __declspec is a macro, as GCC defines it.
# __STRICT_ANSI__: what GCC defines for -std=c++17, the mingw builds'
#   setting; without it libstdc++ expects GCC's own __int128 macros.
set(shim_flags "/X -fgnuc-version=4.2.1 \"/D__declspec(x)=__declspec(x)\" /D__STRICT_ANSI__ ${ANE_MSVC_ARCH_FLAGS}")
# What cl.exe's /W4 warns of and clang-cl's /W4 (-Wall -Wextra) does not:
# narrowing conversions (C4244, C4267, C4305), hidden names (C4456 to
# C4459) and unreachable code (C4702); and GNU extensions that cl.exe
# rejects (statement expressions, case ranges, ?: without a middle,
# zero-length arrays, variable-length arrays).
set(msvc_w4_flags "-Wshorten-64-to-32 -Wimplicit-int-conversion -Wfloat-conversion -Wimplicit-float-conversion")
string(APPEND msvc_w4_flags " -Wshadow-all -Wunreachable-code -Wgnu -Wvla")
# C++20's designated initializers, which cl.exe rejects under /std:c++17.
string(APPEND msvc_w4_flags " -Wc++20-designator")

# What mingw-w64's and libstdc++'s headers offer and Microsoft's do not:
# headers that stop the compile, first on the include path, and a prelude
# forced into every source. Written into the build folder on each configure.
set(check_headers ${CMAKE_BINARY_DIR}/msvc-check-headers)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cl-check-headers.cmake)
set(check_flags "/imsvc ${check_headers}/shadow \"/FI${check_headers}/prelude.h\"")
set(CMAKE_C_FLAGS_INIT "${shim_flags} ${check_flags} /imsvc ${mingw_include} ${msvc_w4_flags}")
set(CMAKE_CXX_FLAGS_INIT "${shim_flags} ${check_flags} /imsvc ${cxx_include} /imsvc ${cxx_include}/${ANE_MINGW_TRIPLE} /imsvc ${cxx_include}/backward /imsvc ${mingw_include} ${msvc_w4_flags}")
# SYSTEM include folders (libyuv's headers) as clang-cl's own system
# folders, where CMake would give plain -I.
set(CMAKE_INCLUDE_SYSTEM_FLAG_C "/imsvc ")
set(CMAKE_INCLUDE_SYSTEM_FLAG_CXX "/imsvc ")

# Each compile is followed by a look at the source as cl.exe sees it, for
# what clang takes silently and cl.exe rejects under /W4 /WX (#pragma GCC,
# a constant sizeof condition): scripts/windows/msvc-source-scan.
get_filename_component(source_scan "${CMAKE_CURRENT_LIST_DIR}/../../scripts/windows/msvc-source-scan" ABSOLUTE)
set(CMAKE_C_COMPILER_LAUNCHER ${source_scan})
set(CMAKE_CXX_COMPILER_LAUNCHER ${source_scan})

# libyuv's headers (compile only: no library) from Debian's libyuv-dev.
set(CMAKE_INCLUDE_PATH /usr/include)
