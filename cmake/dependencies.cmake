# libyuv: built from its source by this same run when LIBYUV_SOURCE_DIR
# names it (libyuv's own CMake build); headers only when nothing links;
# else through pkg-config where a libyuv.pc exists (our cross builds write
# one), else an installed library and headers (Debian's libyuv-dev, or one
# found through CMAKE_PREFIX_PATH).
set(LIBYUV_SOURCE_DIR "" CACHE PATH "libyuv source folder to build with the extensions (optional)")
option(ANE_LIBYUV_DEBIAN_SOURCE "Build libyuv from Debian's source, instrumented as the rest (sanitizers)" OFF)
if(ANE_LIBYUV_DEBIAN_SOURCE AND NOT LIBYUV_SOURCE_DIR)
  include(cmake/libyuv-debian-source.cmake)
endif()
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

# GoogleTest: built from its source by this same run when
# GOOGLETEST_SOURCE_DIR names it (a Visual Studio build, with the
# extensions' runtime library); headers only when nothing links (a copy, as
# for libyuv); else an installed one (Debian's, or through CMAKE_PREFIX_PATH).
set(GOOGLETEST_SOURCE_DIR "" CACHE PATH "GoogleTest source folder to build the tests with (optional)")
if(ANE_TESTS AND ANE_STANDIN)
  if(GOOGLETEST_SOURCE_DIR)
    if(NOT EXISTS ${GOOGLETEST_SOURCE_DIR}/googletest/include/gtest/gtest.h)
      message(FATAL_ERROR "GOOGLETEST_SOURCE_DIR=${GOOGLETEST_SOURCE_DIR} is not a GoogleTest source folder "
        "(no googletest/include/gtest/gtest.h)")
    endif()
    # /MD as the extensions, not GoogleTest's own /MT; no install rules.
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    get_directory_property(ane_compile_options COMPILE_OPTIONS)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
    add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    set_directory_properties(PROPERTIES COMPILE_OPTIONS "${ane_compile_options}")
    foreach(lib gtest gtest_main gmock)
      if(NOT TARGET GTest::${lib})
        add_library(GTest::${lib} ALIAS ${lib})
      endif()
    endforeach()
  elseif(ANE_COMPILE_ONLY)
    find_path(GTEST_HEADERS_DIR gtest/gtest.h REQUIRED)
    find_path(GMOCK_HEADERS_DIR gmock/gmock.h REQUIRED)
    file(COPY ${GTEST_HEADERS_DIR}/gtest ${GMOCK_HEADERS_DIR}/gmock DESTINATION ${CMAKE_BINARY_DIR}/gtest-headers)
    foreach(lib gtest gtest_main gmock)
      add_library(GTest::${lib} INTERFACE IMPORTED)
      target_include_directories(GTest::${lib} SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/gtest-headers)
      # libstdc++ would make GoogleTest read <cxxabi.h>, which Microsoft's
      # library has not; and see the check's prelude.
      target_compile_definitions(GTest::${lib} INTERFACE GTEST_HAS_CXXABI_H_=0 ANE_MSVC_CHECK_GTEST)
    endforeach()
  else()
    find_package(GTest REQUIRED)
  endif()
endif()
if(ANE_BENCH AND ANE_STANDIN)
  find_package(benchmark REQUIRED)
endif()
