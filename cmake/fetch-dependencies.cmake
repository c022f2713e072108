# The Visual Studio road's libyuv and GoogleTest, fetched by CMake itself at
# the revisions this project is tested with (ANE_FETCH_DEPENDENCIES, set by
# the vs-* presets), into the build folder, and built from source by
# cmake/libyuv-source.cmake and cmake/dependencies.cmake with the
# extensions' compiler, architecture and runtime library. A source folder
# named in LIBYUV_SOURCE_DIR or GOOGLETEST_SOURCE_DIR is taken instead (no
# network), and so is one in FETCHCONTENT_SOURCE_DIR_LIBYUV or
# FETCHCONTENT_SOURCE_DIR_GOOGLETEST, CMake's own setting for that. The
# repositories are settings too, for a mirror where the default host cannot
# be reached. Debian's builds take Debian's packages and fetch nothing.
option(ANE_FETCH_DEPENDENCIES "Fetch libyuv (and GoogleTest for the tests) at their pinned revisions when no source folder is given" OFF)
# Declared here, before cmake/dependencies.cmake, so that its set(CACHE)
# finds them and leaves the fetched folders below in place.
set(LIBYUV_SOURCE_DIR "" CACHE PATH "libyuv source folder to build with the extensions (optional)")
set(GOOGLETEST_SOURCE_DIR "" CACHE PATH "GoogleTest source folder to build the tests with (optional)")
if(NOT ANE_FETCH_DEPENDENCIES)
  return()
endif()
include(FetchContent)
set(ANE_LIBYUV_REPOSITORY https://chromium.googlesource.com/libyuv/libyuv CACHE STRING "Where libyuv is fetched from (git)")
set(ANE_GOOGLETEST_REPOSITORY https://github.com/google/googletest CACHE STRING "Where GoogleTest is fetched from (git)")
# The revisions of Debian 12's packages, which the Debian builds test:
# libyuv 0.0~git20230123.b2528b0 and googletest 1.12.1. SOURCE_SUBDIR names
# no folder, so that FetchContent only fetches: the build of each is ours.
if(NOT LIBYUV_SOURCE_DIR AND NOT ANE_COMPILE_ONLY)
  FetchContent_Declare(libyuv
    GIT_REPOSITORY ${ANE_LIBYUV_REPOSITORY}
    # Only the short hash is known (Debian's version names it); git takes it
    # after the full clone that a hash makes FetchContent do.
    GIT_TAG b2528b0
    SOURCE_SUBDIR fetched-not-built)
  message(STATUS "libyuv: fetching b2528b0 (LIBYUV_SOURCE_DIR names a source folder instead)")
  FetchContent_MakeAvailable(libyuv)
  set(LIBYUV_SOURCE_DIR ${libyuv_SOURCE_DIR})
endif()
if(NOT GOOGLETEST_SOURCE_DIR AND ANE_TESTS AND ANE_STANDIN AND NOT ANE_COMPILE_ONLY)
  FetchContent_Declare(googletest
    GIT_REPOSITORY ${ANE_GOOGLETEST_REPOSITORY}
    GIT_TAG release-1.12.1
    GIT_SHALLOW TRUE
    SOURCE_SUBDIR fetched-not-built)
  message(STATUS "GoogleTest: fetching 1.12.1 (GOOGLETEST_SOURCE_DIR names a source folder instead)")
  FetchContent_MakeAvailable(googletest)
  set(GOOGLETEST_SOURCE_DIR ${googletest_SOURCE_DIR})
endif()
