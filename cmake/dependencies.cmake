# libyuv: built from its source by this same run when LIBYUV_SOURCE_DIR
# names it (libyuv's own CMake build); headers only when nothing links;
# else through pkg-config where a libyuv.pc exists (our cross builds write
# one), else an installed library and headers (Debian's libyuv-dev, or one
# found through CMAKE_PREFIX_PATH).
set(LIBYUV_SOURCE_DIR "" CACHE PATH "libyuv source folder to build with the extensions (optional)")
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND AND NOT LIBYUV_SOURCE_DIR AND NOT ANE_COMPILE_ONLY)
  pkg_check_modules(LIBYUV QUIET IMPORTED_TARGET libyuv)
endif()
if(LIBYUV_SOURCE_DIR)
  include(cmake/libyuv-source.cmake)
elseif(ANE_COMPILE_ONLY)
  # A copy of libyuv's headers alone: the folder they are installed in holds
  # the build machine's other headers, which must not stand in for Windows'.
  find_path(LIBYUV_INCLUDE_DIR libyuv/convert_argb.h REQUIRED)
  file(COPY ${LIBYUV_INCLUDE_DIR}/libyuv DESTINATION ${CMAKE_BINARY_DIR}/libyuv-headers)
  add_library(yuv_dep INTERFACE)
  target_include_directories(yuv_dep SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/libyuv-headers)
elseif(LIBYUV_FOUND)
  add_library(yuv_dep INTERFACE)
  target_link_libraries(yuv_dep INTERFACE PkgConfig::LIBYUV)
else()
  find_path(LIBYUV_INCLUDE_DIR libyuv/convert_argb.h REQUIRED)
  find_library(LIBYUV_LIBRARY NAMES yuv REQUIRED)
  add_library(yuv_dep INTERFACE)
  # SYSTEM for MSVC's /W4 /WX; not for GCC, where -isystem /usr/include
  # would break libstdc++'s #include_next.
  if(MSVC)
    target_include_directories(yuv_dep SYSTEM INTERFACE ${LIBYUV_INCLUDE_DIR})
  else()
    target_include_directories(yuv_dep INTERFACE ${LIBYUV_INCLUDE_DIR})
  endif()
  target_link_libraries(yuv_dep INTERFACE ${LIBYUV_LIBRARY})
endif()
add_library(deps::yuv ALIAS yuv_dep)

if(ANE_TESTS AND ANE_STANDIN)
  find_package(GTest REQUIRED)
endif()
if(ANE_BENCH AND ANE_STANDIN)
  find_package(benchmark REQUIRED)
endif()
