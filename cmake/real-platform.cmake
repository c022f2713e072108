# A build against the real AIR runtime and vendor SDKs, in place of standin/.
# Not tried here: those SDKs are not on the machines this project is built
# on. Each target below stands where the stand-in's target stands.
set(AIR_SDK_DIR "" CACHE PATH "AIR SDK directory (its include/ and lib/win/)")
set(ALIRTC_SDK_DIR "" CACHE PATH "AliRTC SDK directory (include/, lib/)")
set(NLS_SDK_DIR "" CACHE PATH "NLS speech SDK directory (include/, lib/)")
# The extensions include alirtc_sdk.h and nls_sdk.h; against the real SDKs
# these are two small headers that include the vendors' own, kept here.
set(ANE_SDK_HEADERS_DIR "" CACHE PATH "Folder with alirtc_sdk.h and nls_sdk.h for the real SDKs")
foreach(dir AIR_SDK_DIR ALIRTC_SDK_DIR NLS_SDK_DIR ANE_SDK_HEADERS_DIR)
  if(NOT ${dir})
    message(FATAL_ERROR "ANE_STANDIN=OFF needs -D${dir}=...")
  endif()
endforeach()

add_library(air_runtime UNKNOWN IMPORTED GLOBAL)
find_library(AIR_RUNTIME_LIB NAMES FlashRuntimeExtensions PATHS ${AIR_SDK_DIR}/lib/win REQUIRED)
set_target_properties(air_runtime PROPERTIES IMPORTED_LOCATION ${AIR_RUNTIME_LIB})
add_library(platform::air ALIAS air_runtime)

add_library(alirtc_sdk UNKNOWN IMPORTED GLOBAL)
find_library(ALIRTC_LIB NAMES AliRTCSdk PATHS ${ALIRTC_SDK_DIR}/lib REQUIRED)
set_target_properties(alirtc_sdk PROPERTIES IMPORTED_LOCATION ${ALIRTC_LIB}
  INTERFACE_INCLUDE_DIRECTORIES "${ANE_SDK_HEADERS_DIR};${ALIRTC_SDK_DIR}/include")
add_library(platform::alirtc ALIAS alirtc_sdk)

add_library(nls_sdk UNKNOWN IMPORTED GLOBAL)
find_library(NLS_LIB NAMES nlsCppSdk PATHS ${NLS_SDK_DIR}/lib REQUIRED)
set_target_properties(nls_sdk PROPERTIES IMPORTED_LOCATION ${NLS_LIB}
  INTERFACE_INCLUDE_DIRECTORIES "${ANE_SDK_HEADERS_DIR};${NLS_SDK_DIR}/include")
add_library(platform::nls ALIAS nls_sdk)

# On Windows the text conversion is the system's own.
add_library(wintext_api INTERFACE)
target_include_directories(wintext_api INTERFACE ${CMAKE_CURRENT_LIST_DIR}/real-platform)
add_library(platform::wintext ALIAS wintext_api)
