# The MSVC-ABI check for 64-bit Windows (x86-64), with clang-cl.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(ANE_MSVC_TRIPLE x86_64-pc-windows-msvc)
set(ANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(ANE_MSVC_ARCH_FLAGS "")
include(${CMAKE_CURRENT_LIST_DIR}/clang-cl-common.cmake)
