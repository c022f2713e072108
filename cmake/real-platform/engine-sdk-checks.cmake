# What the engine SDK's headers of this build have, found out once at
# configure time and never by editing the code: releases differ in
# operations present or absent, in listener signatures and in the shape of
# the volume report, and not every release ships an x64 import library.
#
# Included by cmake/real-platform.cmake (the vendor's headers) and by the
# stand-in (standin/alirtc, our declarations in either shape). Against a real
# SDK, including it also makes this build's SDK header folder from
# cmake/real-platform/templates unless ANE_SDK_HEADERS_DIR names one, and
# refuses an x64 build when the SDK has no x64 import library.
include_guard(GLOBAL)
include(CheckCXXSourceCompiles)

if(NOT ANE_STANDIN)
  set(ALIRTC_ENGINE_HEADER "AliRtcEngine.h" CACHE STRING
    "The engine header in the AliRTC SDK's include/ folder (v1.17.0: AliRtcEngine.h)")

  # The header folder: alirtc_sdk.h naming the vendor's engine header, and
  # nls_sdk.h, from the templates, into the build tree.
  if(NOT ANE_SDK_HEADERS_DIR AND ALIRTC_SDK_DIR)
    if(NOT EXISTS ${ALIRTC_SDK_DIR}/include/${ALIRTC_ENGINE_HEADER})
      message(FATAL_ERROR "${ALIRTC_ENGINE_HEADER} is not in ${ALIRTC_SDK_DIR}/include: set "
        "ALIRTC_ENGINE_HEADER to the name of the engine header of your AliRTC SDK release "
        "(-DALIRTC_ENGINE_HEADER=<name>.h), or ALIRTC_SDK_DIR to the SDK's folder (the one with include/).")
    endif()
    set(ane_made_headers ${CMAKE_BINARY_DIR}/sdk-headers)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/templates/alirtc_sdk.h ${ane_made_headers}/alirtc_sdk.h @ONLY)
    set(alirtc_headers ${ane_made_headers})
    if(NLS_SDK_DIR)
      configure_file(${CMAKE_CURRENT_LIST_DIR}/templates/nls_sdk.h ${ane_made_headers}/nls_sdk.h COPYONLY)
      set(nls_headers ${ane_made_headers})
    endif()
  endif()

  # The engine header includes <Windows.h> by that spelling; Windows'
  # headers elsewhere (mingw-w64's, for the MSVC-ABI check) are windows.h,
  # which a case-sensitive file system tells apart.
  set(alirtc_case_shim "")
  if(ALIRTC_SDK_DIR AND NOT CMAKE_HOST_WIN32 AND NOT CMAKE_HOST_APPLE)
    set(alirtc_case_shim ${CMAKE_BINARY_DIR}/windows-h-spelling)
    file(CONFIGURE OUTPUT ${alirtc_case_shim}/Windows.h CONTENT "#pragma once\n#include <windows.h>\n")
  endif()

  # x86 and x64 import libraries: the release v1.17.0 ships only the x86
  # one. Said here, before the library is looked for, in plain words.
  if(NOT ANE_COMPILE_ONLY)
    set(machines "")
    foreach(machine x86 x64)
      set(dir ${ALIRTC_SDK_DIR}/lib/${machine})
      if(ALIRTC_SDK_LIB_DIR AND machine STREQUAL build_machine)
        set(dir ${ALIRTC_SDK_LIB_DIR})
      endif()
      if(EXISTS ${dir}/AliRTCSdk.lib)
        list(APPEND machines ${machine})
      endif()
    endforeach()
    string(REPLACE ";" ", " shown "${machines}")
    message(STATUS "Engine SDK import libraries: ${shown}")
    if(build_machine STREQUAL "x64" AND NOT "x64" IN_LIST machines)
      if(ANE_PRESET)
        set(where "the environment variable ALIRTC_SDK_LIB_DIR_X64=<the folder of the x64 import libraries>, "
          "which the ${ANE_PRESET} preset reads into ALIRTC_SDK_LIB_DIR")
      else()
        set(where "-DALIRTC_SDK_LIB_DIR=<the folder of the x64 import libraries>")
      endif()
      string(CONCAT where ${where})
      message(FATAL_ERROR "This AliRTC SDK has no x64 import library (no AliRTCSdk.lib in "
        "${ALIRTC_SDK_DIR}/lib/x64), so Mirelta cannot be built for x64 against it: build it for x86 "
        "(the vs-x86 preset), or give the x64 import library of a release that has one (${where}).")
    endif()
  endif()
endif()

# Our own declarations (standin/alirtc/include) in the shape of a release
# with the operations that v1.17.0 lacks; the vendor's headers ignore it.
option(ALIRTC_STANDIN_FURTHER_OPERATIONS "Our engine SDK declarations in a later release's shape, not v1.17.0's" OFF)

# mirelta_engine_sdk_checks(<target> INCLUDES <folder>... [DEFINITIONS <-Dname>...]):
# compiles a few probes against alirtc_sdk.h as found in the folders, prints
# what it found and gives <target>'s users engine_sdk_shape.h, which says it.
function(mirelta_engine_sdk_checks target)
  cmake_parse_arguments(ARG "" "" "INCLUDES;DEFINITIONS" ${ARGN})
  set(CMAKE_REQUIRED_INCLUDES ${ARG_INCLUDES})
  set(CMAKE_REQUIRED_DEFINITIONS ${ARG_DEFINITIONS})
  if(ALIRTC_STANDIN_FURTHER_OPERATIONS)
    list(APPEND CMAKE_REQUIRED_DEFINITIONS -DALIRTC_STANDIN_FURTHER_OPERATIONS)
    target_compile_definitions(${target} INTERFACE ALIRTC_STANDIN_FURTHER_OPERATIONS)
  endif()
  set(CMAKE_REQUIRED_QUIET ON)
  # Compiled, never linked: there may be nothing to link with.
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  set(header "#include \"alirtc_sdk.h\"\n")

  # Each probe is asked afresh on every configure: the headers may have
  # changed in place.
  set(probe_HEADER "int probe() { return sizeof(AliRtcAuthInfo) > 0 ? 0 : 1; }")
  set(probe_VOLUME_PER_USER "struct L : AliRtcEventListener { void onAudioVolumeCallback(AliRtcAudioSource, int, const AliRtc::String&, int) override {} };")
  set(probe_VOLUME_LIST "struct L : AliRtcEventListener { void onAudioVolumeCallback(int, const VolumeEntry*, int) override {} };")
  set(probe_MEDIA_EXTENSION_MSG "struct L : AliRtcEventListener { void onMediaExtensionMsgReceived(int, int, int) override {} };")
  set(probe_SET_BEAUTY_EFFECT "int (AliRtcEngine::*probe)(bool, float, float) = &AliRtcEngine::setBeautyEffect;")
  set(probe_VIDEO_SAMPLE_OBSERVER "void (AliRtcEngine::*on)() = &AliRtcEngine::registerVideoSampleObserver; void (AliRtcEngine::*off)() = &AliRtcEngine::unRegisterVideoSampleObserver;")
  foreach(name HEADER VOLUME_PER_USER VOLUME_LIST MEDIA_EXTENSION_MSG SET_BEAUTY_EFFECT VIDEO_SAMPLE_OBSERVER)
    set(var MIRELTA_ENGINE_PROBE_${name})
    unset(${var} CACHE)
    check_cxx_source_compiles("${header}${probe_${name}}\n" ${var})
    if(${var})
      set(has_${name} 1)
    else()
      set(has_${name} 0)
    endif()
  endforeach()

  if(NOT has_HEADER)
    message(FATAL_ERROR "alirtc_sdk.h (in ${ARG_INCLUDES}) does not compile or does not declare "
      "AliRtcAuthInfo: see CMakeFiles/CMakeConfigureLog.yaml (or CMakeError.log) of this build for the "
      "compiler's words.")
  endif()
  if(has_VOLUME_PER_USER)
    set(volume "one user per call")
  elseif(has_VOLUME_LIST)
    set(volume "a list")
  else()
    message(FATAL_ERROR "The engine SDK's onAudioVolumeCallback has neither shape Mirelta knows "
      "(AliRtcAudioSource, int, const AliRtc::String&, int) nor (int, const VolumeEntry*, int).")
  endif()
  set(words_1 "present")
  set(words_0 "absent")
  message(STATUS "Engine SDK: volume reports come as ${volume}")
  message(STATUS "Engine SDK: setBeautyEffect ${words_${has_SET_BEAUTY_EFFECT}}; "
    "registerVideoSampleObserver ${words_${has_VIDEO_SAMPLE_OBSERVER}}; "
    "onMediaExtensionMsgReceived(int, int, int) ${words_${has_MEDIA_EXTENSION_MSG}}")

  set(dir ${CMAKE_BINARY_DIR}/engine-sdk-shape)
  file(CONFIGURE OUTPUT ${dir}/engine_sdk_shape.h CONTENT
"// What this build's engine SDK headers have, as the configure step found it.
#pragma once

#define MIRELTA_ENGINE_VOLUME_LIST ${has_VOLUME_LIST}
#define MIRELTA_ENGINE_HAS_MEDIA_EXTENSION_MSG ${has_MEDIA_EXTENSION_MSG}
#define MIRELTA_ENGINE_HAS_SET_BEAUTY_EFFECT ${has_SET_BEAUTY_EFFECT}
#define MIRELTA_ENGINE_HAS_VIDEO_SAMPLE_OBSERVER ${has_VIDEO_SAMPLE_OBSERVER}
")
  target_include_directories(${target} INTERFACE ${dir})
endfunction()
