# ane_extension(<target> DEF <def-file> SOURCES ...): an AIR native extension
# library that exports its entry points and nothing else.
function(ane_extension target)
  cmake_parse_arguments(ARG "" "DEF" "SOURCES" ${ARGN})
  if(ANE_COMPILE_ONLY AND NOT ANE_STANDIN)
    # Objects only, for the MSVC-ABI check: nothing can link there. The
    # import lists are read from them; the .def names the exports.
    add_library(${target} OBJECT ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES ANE_DEF_FILE ${ARG_DEF})
    return()
  endif()
  add_library(${target} SHARED ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES PREFIX ""
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(WIN32)
    # The .def file names the exports (MSVC and mingw alike).
    target_sources(${target} PRIVATE ${ARG_DEF})
  endif()
  if(MINGW)
    # -static takes libstdc++, libgcc and winpthread in, so that no compiler
    # runtime DLL has to ship beside the extension.
    target_link_options(${target} PRIVATE -static -Wl,--exclude-all-symbols)
  elseif(NOT WIN32)
    target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
    # Under libFuzzer the coverage and sanitizer hooks live in the program
    # that loads the library, so they stay undefined here.
    if(NOT ANE_SANITIZE STREQUAL "fuzzer")
      target_link_options(${target} PRIVATE -Wl,--no-undefined)
    endif()
  endif()
endfunction()
