# The MSVC-ABI check for 32-bit Windows (x86), with clang-cl.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(ANE_MSVC_TRIPLE i686-pc-windows-msvc)
set(ANE_MINGW_TRIPLE i686-w64-mingw32)
# mingw-w64's headers tell x86 by _X86_, which GCC predefines there and
# clang does not for an MSVC target.
set(ANE_MSVC_ARCH_FLAGS "/D_X86_=1")
include(${CMAKE_CURRENT_LIST_DIR}/clang-cl-common.cmake)
