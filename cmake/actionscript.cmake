# The ActionScript libraries with the AIR SDK's own compiler, when
# AIR_SDK_DIR names an SDK: target swc writes Mirelta.swc and Quillora.swc
# into actionscript/ of the build folder, no bash needed. The sources both
# carry are generated from actionscript/templates at configure time
# (cmake/shared-sources.cmake, the step that scripts/actionscript runs too). Without an AIR SDK, on Debian,
# scripts/actionscript build compiles the same sources with Apache Royale's
# compilers and checks what each SWC defines and names.
include(${CMAKE_CURRENT_LIST_DIR}/shared-sources.cmake)
set(AIR_SDK_DIR "" CACHE PATH "AIR SDK directory (its bin/ with acompc and adt, include/, lib/)")
set(ANE_SWC_DIR "" CACHE INTERNAL "Where the build's SWCs are (empty: none built)")
if(NOT AIR_SDK_DIR)
  return()
endif()
if(CMAKE_HOST_WIN32)
  set(acompc ${AIR_SDK_DIR}/bin/acompc.bat)
else()
  set(acompc ${AIR_SDK_DIR}/bin/acompc)
endif()
if(NOT EXISTS ${acompc})
  message(FATAL_ERROR "AIR_SDK_DIR=${AIR_SDK_DIR} has no ${acompc}: is it an AIR SDK?")
endif()

set(swc_dir ${CMAKE_BINARY_DIR}/actionscript)
set(ANE_SWC_DIR ${swc_dir} CACHE INTERNAL "")
file(GLOB templates CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/actionscript/templates/*.as.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${templates})
set(swcs "")
foreach(lib Mirelta Quillora)
  string(TOLOWER ${lib} package)
  set(shared ${swc_dir}/shared/${package})
  ane_shared_sources(${CMAKE_SOURCE_DIR}/actionscript/templates ${package} ${shared}/${package})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/actionscript/${package}/src/*.as)
  file(GLOB placed ${shared}/${package}/*.as)
  # No debug information: it would carry this machine's paths.
  add_custom_command(OUTPUT ${swc_dir}/${lib}.swc
    COMMAND ${acompc} -debug=false -warnings=true
      -include-sources=${CMAKE_SOURCE_DIR}/actionscript/${package}/src -include-sources+=${shared}
      -output=${swc_dir}/${lib}.swc
    DEPENDS ${sources} ${placed}
    COMMENT "acompc: ${lib}.swc"
    VERBATIM)
  list(APPEND swcs ${swc_dir}/${lib}.swc)
endforeach()
add_custom_target(swc ALL DEPENDS ${swcs})
include(${CMAKE_CURRENT_LIST_DIR}/sample-application.cmake)
