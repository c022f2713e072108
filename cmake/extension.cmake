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

# ane_unloadable(<target> <def-file>): a library that the loader really
# unloads once the last reference goes, as Windows does. On ELF, gcc makes
# the statics of inline templates unique symbols, one of which marks a
# library never to be unloaded, and the instantiations of the standard
# library's templates are exported, so that libraries loaded with it bind to
# them and hold it: only the .def file's names are exported, as on Windows.
function(ane_unloadable target def)
  if(WIN32)
    return()
  endif()
  ane_unloadable_objects(${target})
  file(STRINGS ${def} lines)
  set(names "")
  set(exports OFF)
  foreach(line ${lines})
    string(STRIP "${line}" line)
    if(line STREQUAL "EXPORTS")
      set(exports ON)
    elseif(exports AND NOT line STREQUAL "")
      string(APPEND names " ${line};")
    endif()
  endforeach()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports)
  file(WRITE ${script} "{ global:${names} local: *; };\n")
  target_link_options(${target} PRIVATE -Wl,--version-script=${script})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()

# ane_unloadable_objects(<target>): the compile option of such a library (no
# unique symbols), for a static library whose objects are linked into one.
function(ane_unloadable_objects target)
  if(NOT WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
  endif()
endfunction()
