# The compile-only mode (ANE_COMPILE_ONLY) of the stand-in build: the
# MSVC-ABI check of the simulator flavour (presets msvc-check-simulator-*).
# The stand-ins, the extensions and the tests have every source compiled;
# there are no MSVC libraries to link with, so a link only marks its output
# done. (Against the real SDKs, the mode makes the extensions object
# libraries instead: cmake/extension.cmake, and their import lists are read
# from those objects: cmake/import-lists.cmake.)
foreach(lang C CXX)
  set(CMAKE_${lang}_LINK_EXECUTABLE "<CMAKE_COMMAND> -E touch <TARGET>")
  set(CMAKE_${lang}_CREATE_SHARED_LIBRARY "<CMAKE_COMMAND> -E touch <TARGET> <TARGET_IMPLIB>")
  set(CMAKE_${lang}_CREATE_SHARED_MODULE "<CMAKE_COMMAND> -E touch <TARGET>")
endforeach()
# And as nothing links, nothing needs code: each source gets every
# diagnostic of the compiler without any code generated (/Zs), and its
# object is only marked done. A third less compiling.
if(MSVC)
  add_compile_options(/Zs)
  foreach(lang C CXX)
    string(APPEND CMAKE_${lang}_COMPILE_OBJECT " && \"${CMAKE_COMMAND}\" -E touch <OBJECT>")
    set(CMAKE_${lang}_CREATE_STATIC_LIBRARY "<CMAKE_COMMAND> -E touch <TARGET>")
  endforeach()
endif()
