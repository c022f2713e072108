# Every function a function table registers (FRE_ROW(name, ...)) is found
# by its name in a tags file made from the folders: a plain function of its
# own, not the body of a macro. ROOT is the tree; TABLES and FOLDERS are
# relative to it (by default the two extensions' tables and sources).
#   cmake -DROOT=<tree> -DCTAGS=<ctags> [-DTABLES=...] [-DFOLDERS=...] -P command_tags.cmake
cmake_minimum_required(VERSION 3.24)
if(NOT DEFINED TABLES)
  set(TABLES rtc/core/function_table.cpp speech/core/function_table.cpp)
endif()
if(NOT DEFINED FOLDERS)
  set(FOLDERS rtc speech host)
endif()

set(folders)
foreach(folder ${FOLDERS})
  list(APPEND folders ${ROOT}/${folder})
endforeach()
execute_process(COMMAND ${CTAGS} -x --_xformat=%N:%K --kinds-C++=f --languages=C++ -R ${folders}
  OUTPUT_VARIABLE tags RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${CTAGS} failed: ${failed}")
endif()
string(REPLACE "\n" ";" tags "${tags}")

set(missing 0)
foreach(table ${TABLES})
  # A row may be laid out over several lines.
  file(READ ${ROOT}/${table} text)
  string(REGEX MATCHALL "FRE_ROW\\([ \t\r\n]*[A-Za-z0-9_]+," rows "${text}")
  if(NOT rows)
    message(FATAL_ERROR "${table}: no FRE_ROW rows")
  endif()
  foreach(row ${rows})
    string(REGEX REPLACE "FRE_ROW\\([ \t\r\n]*([A-Za-z0-9_]+)," "\\1" name "${row}")
    if(NOT "${name}:function" IN_LIST tags)
      message("${table}: no function of its own: ${name}")
      math(EXPR missing "${missing} + 1")
    endif()
  endforeach()
endforeach()
if(missing)
  message(FATAL_ERROR "${missing} registered function(s) not found by name in the tags")
endif()
