# Each answer a C++ header names beside an ActionScript constant
# (`constexpr int32_t kName = -1;  // Class.NAME`) has that constant's value
# in the ActionScript class: the fact is written once in each language and
# they agree. HEADER and ACTIONSCRIPT are relative to ROOT.
#   cmake -DROOT=<tree> -DHEADER=<file> -DACTIONSCRIPT=<file> -P answers.cmake
cmake_minimum_required(VERSION 3.24)
file(STRINGS ${ROOT}/${HEADER} named REGEX "^constexpr int32_t [A-Za-z0-9_]+ = -?[0-9]+; +// [A-Za-z]+\\.[A-Z0-9_]+$")
if(NOT named)
  message(FATAL_ERROR "${HEADER}: no answer names an ActionScript constant")
endif()
file(READ ${ROOT}/${ACTIONSCRIPT} script)
set(wrong 0)
foreach(line ${named})
  string(REGEX REPLACE "^constexpr int32_t ([A-Za-z0-9_]+) = (-?[0-9]+);.*// [A-Za-z]+\\.([A-Z0-9_]+)$" "\\1;\\2;\\3" parts "${line}")
  list(GET parts 0 cpp)
  list(GET parts 1 value)
  list(GET parts 2 constant)
  string(REGEX MATCH "public static const ${constant}:int = (-?[0-9]+);" found "${script}")
  if(NOT found)
    message("${ACTIONSCRIPT}: no constant ${constant} (${cpp} in ${HEADER})")
    math(EXPR wrong "${wrong} + 1")
  elseif(NOT CMAKE_MATCH_1 STREQUAL value)
    message("${ACTIONSCRIPT}: ${constant} is ${CMAKE_MATCH_1}, ${cpp} is ${value}")
    math(EXPR wrong "${wrong} + 1")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "${wrong} answer(s) differ between C++ and ActionScript")
endif()
