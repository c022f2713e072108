# ane_test(<target> SOURCES ... [LIBS ...]): a GoogleTest program run by CTest
# from the output folder. Under a cross build it runs through
# CMAKE_CROSSCOMPILING_EMULATOR (wine).
include(GoogleTest)
function(ane_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE anehost GTest::gmock GTest::gtest GTest::gtest_main ${ARG_LIBS})
  if(WIN32)
    target_link_options(${target} PRIVATE -static-libgcc -static-libstdc++)
  endif()
  add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()
