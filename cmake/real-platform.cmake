# A build against the real AIR runtime and vendor SDKs, in place of standin/.
# Not tried here: those SDKs are not on the machines this project is built
# on. Each target below stands where the stand-in's target stands.
#
# The vendor SDKs are C++ libraries built with Microsoft's compiler: their
# classes cross the DLL boundary in MSVC's ABI, which only an MSVC build
# (cl.exe or clang-cl) speaks. mingw and other compilers fail here rather
# than at link time.
if(NOT MSVC)
  message(FATAL_ERROR "ANE_STANDIN=OFF builds against the real SDKs and needs Visual Studio "
    "(MSVC or clang-cl): the SDKs' C++ classes use MSVC's ABI, which ${CMAKE_CXX_COMPILER_ID} "
    "cannot link against. Use the vs-x86 or vs-x64 preset on Windows; the stand-in builds "
    "(ANE_STANDIN=ON) are the ones for other compilers.")
endif()

# Release only, on the runtime library the SDKs were built with: standard
# containers (the NLS event queue, strings inside its events) cross the DLL
# boundary, and a Debug build changes their layout and its heap.
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if((multi_config AND "Debug" IN_LIST CMAKE_CONFIGURATION_TYPES)
    OR (NOT multi_config AND CMAKE_BUILD_TYPE MATCHES "^(Debug|)$")
    OR CMAKE_MSVC_RUNTIME_LIBRARY MATCHES "Debug")
  message(FATAL_ERROR "ANE_STANDIN=OFF builds Release only, with a release runtime library "
    "(CMAKE_CONFIGURATION_TYPES=Release, or CMAKE_BUILD_TYPE=Release; CMAKE_MSVC_RUNTIME_LIBRARY "
    "MultiThreadedDLL for /MD or MultiThreaded for /MT, as the SDKs): standard containers cross "
    "the boundary to the SDKs, and a Debug build changes their layout.")
endif()

set(AIR_SDK_DIR "" CACHE PATH "AIR SDK directory (its include/ and lib/win/ or lib/win64/)")
set(ALIRTC_SDK_DIR "" CACHE PATH "AliRTC SDK directory (include/, lib/)")
set(NLS_SDK_DIR "" CACHE PATH "NLS speech SDK directory (include/, lib/)")
# The extensions include alirtc_sdk.h and nls_sdk.h; against the real SDKs
# these are two small headers that include the vendors' own, kept here.
set(ANE_SDK_HEADERS_DIR "" CACHE PATH "Folder with alirtc_sdk.h and nls_sdk.h for the real SDKs")

if(ANE_COMPILE_ONLY)
  # Nothing links: no library is needed, and without a folder of SDK
  # headers the extensions see our own declarations of the SDKs.
  set(alirtc_headers ${CMAKE_SOURCE_DIR}/standin/alirtc/include)
  set(nls_headers ${CMAKE_SOURCE_DIR}/standin/nls/include)
else()
  foreach(dir AIR_SDK_DIR ALIRTC_SDK_DIR NLS_SDK_DIR ANE_SDK_HEADERS_DIR)
    if(NOT ${dir})
      message(FATAL_ERROR "ANE_STANDIN=OFF needs -D${dir}=...")
    endif()
  endforeach()
endif()
if(ANE_SDK_HEADERS_DIR)
  set(alirtc_headers ${ANE_SDK_HEADERS_DIR})
  set(nls_headers ${ANE_SDK_HEADERS_DIR})
endif()

# The 64-bit runtime import library lives in lib/win64, the 32-bit one in lib/win.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(air_lib_dir ${AIR_SDK_DIR}/lib/win64)
else()
  set(air_lib_dir ${AIR_SDK_DIR}/lib/win)
endif()

# ane_platform_library(<target> LIBRARY <name> DIR <folder> [HEADERS <ours>]
# [VENDOR_INCLUDE <folder>]): the import library of one platform DLL with the
# headers to compile against. Ours are ordinary includes, checked like the
# rest of the code; the vendor's are SYSTEM includes, because /W4 /WX must
# not stop on a warning in a header that is not ours.
function(ane_platform_library target)
  cmake_parse_arguments(ARG "" "LIBRARY;DIR;VENDOR_INCLUDE" "HEADERS" ${ARGN})
  add_library(${target} INTERFACE)
  if(NOT ANE_COMPILE_ONLY)
    find_library(${target}_LIB NAMES ${ARG_LIBRARY} PATHS ${ARG_DIR} NO_DEFAULT_PATH)
    if(NOT ${target}_LIB)
      message(FATAL_ERROR "${ARG_LIBRARY}.lib not found in ${ARG_DIR}")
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

if(NOT ANE_COMPILE_ONLY)
  set(alirtc_vendor ${ALIRTC_SDK_DIR}/include)
  set(nls_vendor ${NLS_SDK_DIR}/include)
endif()

ane_platform_library(air_runtime LIBRARY FlashRuntimeExtensions DIR ${air_lib_dir})
add_library(platform::air ALIAS air_runtime)

ane_platform_library(alirtc_sdk LIBRARY AliRTCSdk DIR ${ALIRTC_SDK_DIR}/lib
  HEADERS ${alirtc_headers} VENDOR_INCLUDE ${alirtc_vendor})
add_library(platform::alirtc ALIAS alirtc_sdk)

ane_platform_library(nls_sdk LIBRARY nlsCppSdk DIR ${NLS_SDK_DIR}/lib
  HEADERS ${nls_headers} VENDOR_INCLUDE ${nls_vendor})
add_library(platform::nls ALIAS nls_sdk)

# On Windows the text conversion is the system's own.
add_library(wintext_api INTERFACE)
target_include_directories(wintext_api INTERFACE ${CMAKE_CURRENT_LIST_DIR}/real-platform)
add_library(platform::wintext ALIAS wintext_api)
