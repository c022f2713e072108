# What Quillora needs of the speech SDK's headers, checked before anything
# compiles: the synchronous transcriber request, and the client's create and
# release of it. Releases from 3.0 on keep the request's header in their
# tree but comment the two client calls out and install no such header.
# Only a folder that holds the SDK's headers is checked (a build that gives
# its own nls_sdk.h in ANE_SDK_HEADERS_DIR, or none yet, is left alone).
function(ane_check_speech_sdk_headers folder)
  if(NOT folder OR NOT EXISTS ${folder}/nlsClient.h)
    return()
  endif()
  file(READ ${folder}/nlsClient.h client)
  # Comments out, so that a call commented out does not count.
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" client "${client}")
  string(REGEX REPLACE "//[^\n]*" "" client "${client}")
  set(missing "")
  foreach(call createTranscriberSyncRequest releaseTranscriberSyncRequest)
    if(NOT client MATCHES "[ \t\r\n*&]${call}[ \t\r\n]*\\(")
      list(APPEND missing "NlsClient::${call}")
    endif()
  endforeach()
  if(NOT EXISTS ${folder}/speechTranscriberSyncRequest.h)
    list(APPEND missing "the header speechTranscriberSyncRequest.h")
  endif()
  if(missing)
    list(JOIN missing ", " named)
    message(FATAL_ERROR "The speech SDK in ${folder} has no synchronous transcriber request, which Quillora "
      "is built on: missing ${named}. Releases from 3.0 on leave it out; build against release 2.3.9 "
      "(docs/windows.md).")
  endif()
endfunction()

# The SDK's include folder, as cmake/real-platform.cmake names it.
ane_check_speech_sdk_headers("${nls_vendor}")

# The speech SDK's own build settings for a Visual Studio build: its headers
# include "pthread.h", the pthreads-win32 headers it bundles, whose folder
# NLS_SDK_PTHREAD_DIR names; and with the C runtime of VS2015 and later those
# headers would define struct timespec a second time unless told it exists.
set(NLS_SDK_PTHREAD_DIR "" CACHE PATH "The folder of the pthreads-win32 headers that the speech SDK bundles")
function(ane_speech_sdk_build_settings)
  if(NOT TARGET nls_sdk)
    return()
  endif()
  if(MSVC)
    target_compile_definitions(nls_sdk INTERFACE HAVE_STRUCT_TIMESPEC)
  endif()
  if(NLS_SDK_PTHREAD_DIR)
    target_include_directories(nls_sdk SYSTEM INTERFACE ${NLS_SDK_PTHREAD_DIR})
  endif()
endfunction()
cmake_language(DEFER CALL ane_speech_sdk_build_settings)
