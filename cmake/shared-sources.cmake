# ane_shared_sources(<templates folder> <package> <dest>): the ActionScript
# sources both libraries carry, each library its own copy in its own package
# (one class in one package in both SWCs would clash in an application that
# uses both extensions). Each template <name>.as.in is written into <dest>
# as <name>.as with @PACKAGE@ replaced by <package> and a first line that
# names its template; every other byte as it is. A file is written only when
# it changes, so the SWCs built from it are not rebuilt for nothing.
#
# The same step as a script, for scripts/shared-sources.sh:
#   cmake -DTEMPLATES=<folder> -DPACKAGE=<package> -DDEST=<folder> -P cmake/shared-sources.cmake
#
# Run as a script, CMake would otherwise read @PACKAGE@ in this file's own
# strings as a variable; the policies of the build, which include() keeps to
# this file.
cmake_policy(VERSION 3.20)
function(ane_shared_sources from package dest)
  file(GLOB templates "${from}/*.as.in")
  if(NOT templates)
    message(FATAL_ERROR "${from} holds no template (*.as.in)")
  endif()
  get_filename_component(dest "${dest}" ABSOLUTE)
  file(MAKE_DIRECTORY "${dest}")
  # A copy whose template is gone would still be compiled into the SWC.
  file(GLOB stale RELATIVE "${dest}" "${dest}/*.as")
  foreach(template ${templates})
    get_filename_component(name "${template}" NAME)
    file(READ "${template}" text)
    # Without it the copies of both libraries would share one package.
    if(NOT text MATCHES "(^|\n)package @PACKAGE@ {")
      message(FATAL_ERROR "${template} does not start its package with \"package @PACKAGE@ {\"")
    endif()
    string(REPLACE "@PACKAGE@" "${package}" text "${text}")
    set(text "// Generated from actionscript/templates/${name} for package ${package}; edit that file\n${text}")
    string(REGEX REPLACE "\\.in$" "" generated "${name}")
    list(REMOVE_ITEM stale "${generated}")
    set(written "")
    if(EXISTS "${dest}/${generated}")
      file(READ "${dest}/${generated}" written)
    endif()
    if(NOT written STREQUAL text)
      file(WRITE "${dest}/${generated}" "${text}")
    endif()
  endforeach()
  foreach(name ${stale})
    file(REMOVE "${dest}/${name}")
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT TEMPLATES OR NOT PACKAGE OR NOT DEST)
    message(FATAL_ERROR "usage: cmake -DTEMPLATES=<folder> -DPACKAGE=<package> -DDEST=<folder> -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  ane_shared_sources("${TEMPLATES}" "${PACKAGE}" "${DEST}")
endif()
