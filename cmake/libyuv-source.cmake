# libyuv built from its source folder (LIBYUV_SOURCE_DIR) by libyuv's own
# CMake build, in this run: same compiler, same architecture, same build
# type and runtime library (/MD or /MT) as the extensions. Only its static
# library is built. Our warning flags are not its business.
if(NOT EXISTS ${LIBYUV_SOURCE_DIR}/CMakeLists.txt OR NOT EXISTS ${LIBYUV_SOURCE_DIR}/include/libyuv/convert_argb.h)
  message(FATAL_ERROR "LIBYUV_SOURCE_DIR=${LIBYUV_SOURCE_DIR} is not a libyuv source folder "
    "(no CMakeLists.txt and include/libyuv/convert_argb.h)")
endif()
get_directory_property(ane_compile_options COMPILE_OPTIONS)
# Only the sanitizers' flags, where a sanitizer build asks for them.
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${ANE_SANITIZER_COMPILE_OPTIONS}")
# No JPEG: only the conversions of raw frames (I420ToARGB, NV12ToARGB,
# NV21ToARGB, ARGBCopy) are used. The runtime library (/MD or /MT) is
# CMAKE_MSVC_RUNTIME_LIBRARY's, as for the extensions: CMake reads that
# policy (CMP0091) once, at this project's project().
set(CMAKE_DISABLE_FIND_PACKAGE_JPEG ON)
add_subdirectory(${LIBYUV_SOURCE_DIR} ${CMAKE_BINARY_DIR}/libyuv EXCLUDE_FROM_ALL)
unset(CMAKE_DISABLE_FIND_PACKAGE_JPEG)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${ane_compile_options}")
if(NOT TARGET yuv)
  message(FATAL_ERROR "${LIBYUV_SOURCE_DIR}: libyuv's CMake build made no target yuv")
endif()
if(ANE_SANITIZER_COMPILE_OPTIONS)
  # Its rows in C, not in inline assembly, whose memory accesses no
  # sanitizer sees.
  target_compile_definitions(yuv PRIVATE LIBYUV_DISABLE_X86 LIBYUV_DISABLE_NEON)
endif()
# libyuv sets its include folder for its own folder only.
add_library(yuv_dep INTERFACE)
target_link_libraries(yuv_dep INTERFACE yuv)
target_include_directories(yuv_dep SYSTEM INTERFACE ${LIBYUV_SOURCE_DIR}/include)
