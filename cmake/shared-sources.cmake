# ane_shared_sources(<shared folder> <package> <dest>): the ActionScript
# sources both libraries carry, written into <dest> with their placeholder
# package named ("package PACKAGE {" at the start of a line becomes
# "package <package> {"; every other byte as it is, except that CMake reads
# CR LF as LF, as the checkout keeps them anyway), as each library's build
# and tests compile them. A file is written only when it changes.
#
# The same step as a script, for scripts/shared-sources.sh:
#   cmake -DSHARED=<folder> -DPACKAGE=<package> -DDEST=<folder> -P cmake/shared-sources.cmake
function(ane_shared_sources from package dest)
  file(GLOB sources "${from}/*.as")
  file(MAKE_DIRECTORY "${dest}")
  foreach(source ${sources})
    file(READ "${source}" text)
    string(REGEX REPLACE "(^|\n)package PACKAGE {" "\\1package ${package} {" text "${text}")
    get_filename_component(name "${source}" NAME)
    set(written "")
    if(EXISTS "${dest}/${name}")
      file(READ "${dest}/${name}" written)
    endif()
    if(NOT written STREQUAL text)
      file(WRITE "${dest}/${name}" "${text}")
    endif()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT SHARED OR NOT PACKAGE OR NOT DEST)
    message(FATAL_ERROR "usage: cmake -DSHARED=<folder> -DPACKAGE=<package> -DDEST=<folder> -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  ane_shared_sources("${SHARED}" "${PACKAGE}" "${DEST}")
endif()
