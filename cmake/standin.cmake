# ane_standin(<target> OUTPUT <file name> DEFINE <macro> SOURCES ...): a
# stand-in library of the platform, named as the real one is.
function(ane_standin target)
  cmake_parse_arguments(ARG "" "OUTPUT;DEFINE" "SOURCES" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME "${ARG_OUTPUT}" PREFIX "")
  target_compile_definitions(${target} PRIVATE ${ARG_DEFINE})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
    PRIVATE ${CMAKE_SOURCE_DIR}/standin/common)
  if(MINGW)
    # Self-contained like the real libraries: no compiler runtime DLL beside it.
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()
