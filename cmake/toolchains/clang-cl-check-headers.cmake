# Writes the MSVC-ABI check's own headers into ${check_headers}; included by
# clang-cl-common.cmake. file(CONFIGURE) rewrites a file only when it
# changes, so a new configure does not rebuild everything.
#
# shadow/: one header for each name in clang-cl-shadowed-headers.txt, which
# stops the compile with the reason. The prelude lets the few that
# mingw-w64's time.h and libstdc++'s thread layer include pass, once: their
# include guards keep them from being read again.
#
# shadow/minwindef.h: Microsoft's defines min and max as macros unless
# NOMINMAX is defined, in C++ too; mingw-w64's does so for C only. Ours
# defines them as Microsoft's does, so that a source reading std::min or
# std::max after <windows.h> without NOMINMAX fails here as with cl.exe.
#
# prelude.h, forced into every source: mingw-w64 declares ssize_t, Microsoft
# does not; and -fgnuc-version makes GNU attributes, keywords and builtins
# legal, which cl.exe rejects. Each is made a deprecated macro that expands
# to itself: warnings stay quiet in system headers and are errors under /WX
# in ours. __GNUC__ and __clang__ are left defined for mingw-w64's headers
# but deprecated, so that no source of ours takes a branch that cl.exe
# would not.

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/clang-cl-shadowed-headers.txt shadowed REGEX "^[^#]")
foreach(line ${shadowed})
  string(REGEX MATCH "^([^\t]+)\t(.+)$" matched "${line}")
  if(NOT matched)
    message(FATAL_ERROR "clang-cl-shadowed-headers.txt: not 'header<tab>reason': ${line}")
  endif()
  set(header ${CMAKE_MATCH_1})
  string(REPLACE "\"" "'" reason "${CMAKE_MATCH_2}")
  file(CONFIGURE OUTPUT ${check_headers}/shadow/${header} CONTENT
"/* Written by cmake/toolchains/clang-cl-check-headers.cmake. */
#ifdef ANE_MSVC_CHECK_PRELUDE
#include_next <${header}>
#else
#error \"Visual Studio has no <${header}>: ${reason}.\"
#endif
" @ONLY)
endforeach()

file(CONFIGURE OUTPUT ${check_headers}/shadow/minwindef.h CONTENT
"/* Written by cmake/toolchains/clang-cl-check-headers.cmake. */
#include_next <minwindef.h>
#ifndef NOMINMAX
#ifndef max
#define max(a, b) (((a) > (b)) ? (a) : (b))
#endif
#ifndef min
#define min(a, b) (((a) < (b)) ? (a) : (b))
#endif
#endif
" @ONLY)

set(gnu_keywords __attribute__ __extension__ __typeof__ __typeof __asm__ __int128 __restrict__)
set(gnu_builtins
  __builtin_expect __builtin_expect_with_probability __builtin_unreachable __builtin_trap
  __builtin_assume __builtin_assume_aligned __builtin_prefetch __builtin_constant_p
  __builtin_choose_expr __builtin_types_compatible_p __builtin_object_size
  __builtin_popcount __builtin_popcountl __builtin_popcountll
  __builtin_clz __builtin_clzl __builtin_clzll __builtin_ctz __builtin_ctzl __builtin_ctzll
  __builtin_ffs __builtin_ffsl __builtin_ffsll __builtin_parity __builtin_parityl __builtin_parityll
  __builtin_clrsb __builtin_bswap16 __builtin_bswap32 __builtin_bswap64
  __builtin_add_overflow __builtin_sub_overflow __builtin_mul_overflow
  __builtin_alloca __builtin_frame_address __builtin_return_address
  __sync_synchronize __sync_fetch_and_add __sync_fetch_and_sub __sync_add_and_fetch
  __sync_sub_and_fetch __sync_bool_compare_and_swap __sync_val_compare_and_swap
  __sync_lock_test_and_set __sync_lock_release
  __atomic_load_n __atomic_store_n __atomic_exchange_n __atomic_compare_exchange_n
  __atomic_fetch_add __atomic_fetch_sub __atomic_thread_fence)
set(compiler_macros __GNUC__ __GNUC_MINOR__ __GNUC_PATCHLEVEL__ __GNUG__ __clang__)

set(prelude "/* Written by cmake/toolchains/clang-cl-check-headers.cmake. */
#define _SSIZE_T_DEFINED
#define ANE_MSVC_CHECK_PRELUDE
#include <time.h>
#ifdef __cplusplus
#include <ext/atomicity.h>
#endif
#undef ANE_MSVC_CHECK_PRELUDE
")
foreach(name ${gnu_keywords} ${gnu_builtins})
  # A keyword cannot be deprecated itself, so through a second macro.
  # GoogleTest's macros, expanded in the tests, spell __attribute__ where
  # they see __GNUC__ (with cl.exe they are empty): its targets in the check
  # define ANE_MSVC_CHECK_GTEST.
  set(guard "")
  if(name STREQUAL "__attribute__")
    set(guard "#ifndef ANE_MSVC_CHECK_GTEST\n")
  endif()
  string(APPEND prelude "${guard}#define ${name} ANE_GNU${name}\n#define ANE_GNU${name} ${name}\n"
    "#pragma clang deprecated(ANE_GNU${name}, \"${name} is a GNU extension, which cl.exe rejects\")\n")
  if(guard)
    string(APPEND prelude "#endif\n")
  endif()
endforeach()
# GCC's name of the function, a predefined identifier that clang knows too.
string(APPEND prelude "#define __PRETTY_FUNCTION__ ANE_GNU__PRETTY_FUNCTION__\n"
  "#define ANE_GNU__PRETTY_FUNCTION__ __PRETTY_FUNCTION__\n"
  "#pragma clang deprecated(ANE_GNU__PRETTY_FUNCTION__, \"__PRETTY_FUNCTION__ is GCC's, which cl.exe does not know (C2065): "
  "use __func__, or __FUNCSIG__ under _MSC_VER\")\n")
foreach(name ${compiler_macros})
  string(APPEND prelude "#ifdef ${name}\n#pragma clang deprecated(${name}, \"cl.exe does not define ${name}; "
    "the check does, for mingw-w64's headers, and would take another branch than cl.exe: test _MSC_VER\")\n#endif\n")
endforeach()
# clang's and GCC's own macros that cl.exe does not define, with what
# cl.exe has instead: a branch on one is taken here and skipped by cl.exe,
# as for __GNUC__. (The names of the target, __x86_64__ and __i386__, are
# left alone: the sources test them beside _M_X64 and _M_IX86, which takes
# the same branch in both.)
set(clang_macros
  "__SIZEOF_POINTER__|use sizeof(void*), or test _WIN64"
  "__FILE_NAME__|use __FILE__")
foreach(entry ${clang_macros})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 advice)
  string(APPEND prelude "#ifdef ${name}\n#pragma clang deprecated(${name}, \"cl.exe does not define ${name}: ${advice}\")\n#endif\n")
endforeach()
file(CONFIGURE OUTPUT ${check_headers}/prelude.h CONTENT "${prelude}" @ONLY)
