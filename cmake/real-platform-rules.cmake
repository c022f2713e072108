# What a build against the real SDKs (ANE_STANDIN=OFF) must be and be
# given, checked before anything else is looked for.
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
set(ALIRTC_SDK_DIR "" CACHE PATH "AliRTC SDK directory (include/, lib/x86/, lib/x64/)")
set(NLS_SDK_DIR "" CACHE PATH "NLS speech SDK directory (include/, lib/x86/, lib/x64/)")
set(ALIRTC_SDK_LIB_DIR "" CACHE PATH "Folder of AliRTCSdk.lib for this build's machine (default: ALIRTC_SDK_DIR/lib/x86 or lib/x64)")
set(NLS_SDK_LIB_DIR "" CACHE PATH "Folder of nlsCppSdk.lib for this build's machine (default: NLS_SDK_DIR/lib/x86 or lib/x64)")
# The extensions include alirtc_sdk.h and nls_sdk.h; against the real SDKs
# these are two small headers that include the vendors' own, made at
# configure time from cmake/real-platform/templates unless this names a
# folder of them.
set(ANE_SDK_HEADERS_DIR "" CACHE PATH "Folder with alirtc_sdk.h and nls_sdk.h for the real SDKs (default: made from the templates)")

if(NOT ANE_COMPILE_ONLY)
  foreach(dir AIR_SDK_DIR ALIRTC_SDK_DIR NLS_SDK_DIR)
    if(NOT ${dir})
      if(ANE_PRESET)  # the preset reads the folders from the environment
        message(FATAL_ERROR "ANE_STANDIN=OFF needs ${dir}: the ${ANE_PRESET} preset reads it from the "
          "environment variable ${dir} (a -D${dir} is set again by the preset): set ${dir}=<folder> "
          "and configure again")
      endif()
      message(FATAL_ERROR "ANE_STANDIN=OFF needs -D${dir}=...")
    endif()
  endforeach()
endif()
