# ane_test(<target> SOURCES ... [LIBS ...] [CODEPAGES cp ...]): a GoogleTest
# program run by CTest from the output folder. Under a cross build CTest runs
# it through CMAKE_CROSSCOMPILING_EMULATOR (wine); there the ANSI code page
# is the process's own, so a program that lists CODEPAGES runs once for
# each, in a locale that gives that code page.
include(GoogleTest)
set(ANE_CODEPAGE_LOCALE_936 "zh_CN.UTF-8")
set(ANE_CODEPAGE_LOCALE_1252 "en_US.UTF-8")
function(ane_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;CODEPAGES" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE anehost GTest::gmock GTest::gtest GTest::gtest_main ${ARG_LIBS})
  if(WIN32)
    target_link_options(${target} PRIVATE -static)
  endif()
  if(WIN32 AND ARG_CODEPAGES)
    foreach(cp ${ARG_CODEPAGES})
      add_test(NAME ${target}_cp${cp} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
      set_tests_properties(${target}_cp${cp} PROPERTIES
        ENVIRONMENT "LANG=${ANE_CODEPAGE_LOCALE_${cp}};LC_ALL=${ANE_CODEPAGE_LOCALE_${cp}};ANE_EXPECT_CODEPAGE=${cp}")
    endforeach()
  else()
    add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  endif()
endfunction()
