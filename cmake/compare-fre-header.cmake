# host/fre.h, our declarations of the runtime's interface, against the AIR
# SDK's FlashRuntimeExtensions.h in every build against the real runtime:
# scripts/windows/compare-fre-header.cpp includes both and compiles only if
# every function and type is the same in both (docs/msvc-check.md). Both
# extensions wait for it, so a difference stops the build before a link.
set(fre_header ${AIR_SDK_DIR}/include/FlashRuntimeExtensions.h)
if(NOT EXISTS ${fre_header})
  if(ANE_COMPILE_ONLY)
    return()  # the MSVC-ABI check has no AIR SDK; scripts/windows/compare-fre-header compares there
  endif()
  message(FATAL_ERROR "AIR_SDK_DIR=${AIR_SDK_DIR} has no include/FlashRuntimeExtensions.h, "
    "which host/fre.h is compared with: set AIR_SDK_DIR to the AIR SDK's folder")
endif()
add_library(compare_fre_header OBJECT ${CMAKE_SOURCE_DIR}/scripts/windows/compare-fre-header.cpp)
target_include_directories(compare_fre_header PRIVATE ${CMAKE_SOURCE_DIR}/host)
# SYSTEM: a warning in Adobe's header does not stop /W4 /WX; a difference
# stops it all the same (static_assert).
target_include_directories(compare_fre_header SYSTEM PRIVATE ${AIR_SDK_DIR}/include)
# A difference is an error; a warning (cl.exe's C4273 on the redeclaration
# without the SDK's dllimport) is none.
target_compile_options(compare_fre_header PRIVATE /WX-)
add_dependencies(Mirelta compare_fre_header)
add_dependencies(Quillora compare_fre_header)
