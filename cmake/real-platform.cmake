# A build against the real AIR runtime and vendor SDKs, in place of standin/.
# Not tried here: those SDKs are not on the machines this project is built
# on. Each target below stands where the stand-in's target stands; what such
# a build must be and be given is checked first, in
# cmake/real-platform-rules.cmake.
if(ANE_COMPILE_ONLY)
  # Nothing links: no library is needed, and without a folder of SDK
  # headers the extensions see our own declarations of the SDKs.
  set(alirtc_headers ${CMAKE_SOURCE_DIR}/standin/alirtc/include)
  set(nls_headers ${CMAKE_SOURCE_DIR}/standin/nls/include)
endif()
if(ANE_SDK_HEADERS_DIR)
  set(alirtc_headers ${ANE_SDK_HEADERS_DIR})
  set(nls_headers ${ANE_SDK_HEADERS_DIR})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/import-library-machine.cmake)

# The 64-bit runtime import library lives in lib/win64, the 32-bit one in
# lib/win; the vendors' import libraries in one folder per architecture,
# lib/x86 and lib/x64 of each SDK unless ALIRTC_SDK_LIB_DIR or
# NLS_SDK_LIB_DIR names another (the vs-* presets take them from
# ALIRTC_SDK_LIB_DIR_X86 / _X64 and NLS_SDK_LIB_DIR_X86 / _X64).
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(air_lib_dir ${AIR_SDK_DIR}/lib/win64)
  set(build_machine x64)
else()
  set(air_lib_dir ${AIR_SDK_DIR}/lib/win)
  set(build_machine x86)
endif()
set(alirtc_lib_dir ${ALIRTC_SDK_LIB_DIR})
if(NOT alirtc_lib_dir)
  set(alirtc_lib_dir ${ALIRTC_SDK_DIR}/lib/${build_machine})
endif()
set(nls_lib_dir ${NLS_SDK_LIB_DIR})
if(NOT nls_lib_dir)
  set(nls_lib_dir ${NLS_SDK_DIR}/lib/${build_machine})
endif()

# ane_platform_library(<target> LIBRARY <name> DIR <folder> [SETTING <variable>]
# [HEADERS <ours>] [VENDOR_INCLUDE <folder>]): the import library of one
# platform DLL with the headers to compile against. The library must be of
# this build's machine. Ours are ordinary includes, checked like the rest of
# the code; the vendor's are SYSTEM includes, because /W4 /WX must not stop
# on a warning in a header that is not ours.
function(ane_platform_library target)
  cmake_parse_arguments(ARG "" "LIBRARY;DIR;SETTING;VENDOR_INCLUDE" "HEADERS" ${ARGN})
  add_library(${target} INTERFACE)
  if(NOT ANE_COMPILE_ONLY)
    set(where "")
    if(ARG_SETTING AND ANE_PRESET)
      string(TOUPPER ${build_machine} machine)
      string(CONCAT where " (the environment variable ${ARG_SETTING}_${machine}=<the folder of the "
        "${build_machine} import libraries>, which the ${ANE_PRESET} preset reads into ${ARG_SETTING})")
    elseif(ARG_SETTING)
      set(where " (-D${ARG_SETTING}=<the folder of the ${build_machine} import libraries>)")
    endif()
    find_library(${target}_LIB NAMES ${ARG_LIBRARY} PATHS ${ARG_DIR} NO_DEFAULT_PATH)
    if(NOT ${target}_LIB)
      message(FATAL_ERROR "${ARG_LIBRARY}.lib not found in ${ARG_DIR}${where}")
    endif()
    ane_import_library_machine(${${target}_LIB} machine)
    if(NOT machine STREQUAL build_machine)
      if(NOT machine)
        set(machine "no import library")
      endif()
      message(FATAL_ERROR "${${target}_LIB} is ${machine}, but this build is ${build_machine}: "
        "a DLL linked against it would not load. Give the ${build_machine} one${where}.")
    endif()
    target_link_libraries(${target} INTERFACE ${${target}_LIB})
  endif()
  if(ARG_HEADERS)
    target_include_directories(${target} INTERFACE ${ARG_HEADERS})
  endif()
  if(ARG_VENDOR_INCLUDE)
    target_include_directories(${target} SYSTEM INTERFACE ${ARG_VENDOR_INCLUDE})
  endif()
endfunction()

# The vendors' folders, whenever given: also a compile-only build may be
# one against the vendor's headers.
if(ALIRTC_SDK_DIR)
  set(alirtc_vendor ${ALIRTC_SDK_DIR}/include)
endif()
if(NLS_SDK_DIR)
  set(nls_vendor ${NLS_SDK_DIR}/include)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/real-platform/engine-sdk-checks.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/real-platform/speech-sdk-checks.cmake)

ane_platform_library(air_runtime LIBRARY FlashRuntimeExtensions DIR ${air_lib_dir})
add_library(platform::air ALIAS air_runtime)

ane_platform_library(alirtc_sdk LIBRARY AliRTCSdk DIR ${alirtc_lib_dir} SETTING ALIRTC_SDK_LIB_DIR
  HEADERS ${alirtc_headers} VENDOR_INCLUDE ${alirtc_vendor})
add_library(platform::alirtc ALIAS alirtc_sdk)
if(alirtc_case_shim)
  target_include_directories(alirtc_sdk SYSTEM INTERFACE ${alirtc_case_shim})
endif()
mirelta_engine_sdk_checks(alirtc_sdk INCLUDES ${alirtc_headers} ${alirtc_vendor} ${alirtc_case_shim})

ane_platform_library(nls_sdk LIBRARY nlsCppSdk DIR ${nls_lib_dir} SETTING NLS_SDK_LIB_DIR
  HEADERS ${nls_headers} VENDOR_INCLUDE ${nls_vendor})
add_library(platform::nls ALIAS nls_sdk)

# On Windows the text conversion is the system's own.
add_library(wintext_api INTERFACE)
target_include_directories(wintext_api INTERFACE ${CMAKE_CURRENT_LIST_DIR}/real-platform)
add_library(platform::wintext ALIAS wintext_api)
