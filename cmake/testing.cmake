# ane_test(<target> SOURCES ... [LIBS ...] [CODEPAGES cp ...] [ARGS ...]): a
# GoogleTest program run by CTest from the output folder, with ARGS. Under a cross build CTest runs
# it through CMAKE_CROSSCOMPILING_EMULATOR (wine); there the ANSI code page
# is the process's own, so a program that lists CODEPAGES runs once for
# each, in a locale that gives that code page.
include(GoogleTest)
# Where the test programs are, with the data they read beside them: bin/,
# or under Visual Studio (a multi-config generator) bin/<configuration>, of
# which the presets build one.
get_property(ane_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(ane_multi_config)
  list(LENGTH CMAKE_CONFIGURATION_TYPES ane_configurations)
  if(ANE_TESTS AND NOT ane_configurations EQUAL 1)
    message(FATAL_ERROR "The tests read their data beside them: build one configuration "
      "(CMAKE_CONFIGURATION_TYPES=Release, as the vs-simulator presets do)")
  endif()
  set(ANE_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/bin/${CMAKE_CONFIGURATION_TYPES})
else()
  set(ANE_TEST_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
endif()
# Every test gets a time limit: a test that hangs, on a deadlock while a DLL
# loads or an event that never comes, then fails as CTest's "Timeout" with
# its output so far, which names the step it was in. The programs run in
# seconds; the limit leaves room for the sanitizers and wine on a busy
# machine.
set(ANE_TEST_TIMEOUT 600 CACHE STRING "Seconds after which CTest stops a test")
function(ane_time_limit)
  set_tests_properties(${ARGN} PROPERTIES TIMEOUT ${ANE_TEST_TIMEOUT})
endfunction()
set(ANE_CODEPAGE_LOCALE_936 "zh_CN.UTF-8")
set(ANE_CODEPAGE_LOCALE_1252 "en_US.UTF-8")
# Once per code page: does wine really give that locale's ANSI code page? The
# programs that rely on it run after this check and are skipped if it fails.
function(ane_codepage_probe cp)
  if(NOT TARGET code_page_probe)
    add_executable(code_page_probe ${PROJECT_SOURCE_DIR}/scripts/windows/code_page_probe.c)
    if(MINGW)
      target_link_options(code_page_probe PRIVATE -static)
    endif()
  endif()
  get_property(probed GLOBAL PROPERTY ANE_CODEPAGES_PROBED)
  if(NOT cp IN_LIST probed)
    set_property(GLOBAL APPEND PROPERTY ANE_CODEPAGES_PROBED ${cp})
    add_test(NAME wine_code_page_${cp} COMMAND code_page_probe WORKING_DIRECTORY ${ANE_TEST_BIN_DIR})
    ane_time_limit(wine_code_page_${cp})
    set_tests_properties(wine_code_page_${cp} PROPERTIES FIXTURES_SETUP wine_code_page_${cp}
      ENVIRONMENT "LANG=${ANE_CODEPAGE_LOCALE_${cp}};LC_ALL=${ANE_CODEPAGE_LOCALE_${cp}};ANE_EXPECT_CODEPAGE=${cp}")
  endif()
endfunction()

function(ane_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;CODEPAGES;ARGS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  # A program's sources compiled as one: GoogleTest's headers and templates
  # once per program, not once per source, which halves the build. The
  # MSVC-ABI check compiles every source on its own, so each still has to
  # include what it uses.
  if(ANE_UNITY_BUILD AND NOT ANE_COMPILE_ONLY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
  endif()
  target_link_libraries(${target} PRIVATE test_fixtures GTest::gmock GTest::gtest GTest::gtest_main ${ARG_LIBS})
  # Tests load the extensions by path, not by linking: build them first.
  foreach(loaded Mirelta Quillora)
    if(TARGET ${loaded})
      add_dependencies(${target} ${loaded})
    endif()
  endforeach()
  if(MINGW)
    target_link_options(${target} PRIVATE -static)
  endif()
  # On Windows itself the code page is the machine's: one run, with its cases.
  if(WIN32 AND CMAKE_CROSSCOMPILING AND ARG_CODEPAGES)
    foreach(cp ${ARG_CODEPAGES})
      if(NOT ANE_CODEPAGE_LOCALE_${cp})
        message(FATAL_ERROR "${target}: no locale known for code page ${cp}")
      endif()
      ane_codepage_probe(${cp})
      add_test(NAME ${target}_cp${cp} COMMAND ${target} WORKING_DIRECTORY ${ANE_TEST_BIN_DIR})
      ane_time_limit(${target}_cp${cp})
      set_tests_properties(${target}_cp${cp} PROPERTIES FIXTURES_REQUIRED wine_code_page_${cp}
        ENVIRONMENT "LANG=${ANE_CODEPAGE_LOCALE_${cp}};LC_ALL=${ANE_CODEPAGE_LOCALE_${cp}};ANE_EXPECT_CODEPAGE=${cp}")
    endforeach()
  else()
    add_test(NAME ${target} COMMAND ${target} ${ARG_ARGS} WORKING_DIRECTORY ${ANE_TEST_BIN_DIR})
    ane_time_limit(${target})
  endif()
endfunction()

# ane_free_cores_test(<name> <target> <case>): one case of a GoogleTest
# program that can only pass while the machine's cores are free (a pool
# that must see its workers run); labelled needs_free_cores, which the test
# command runs on its own once everything else has ended. The program's
# own test leaves the case out (ARGS --gtest_filter=-<case>).
function(ane_free_cores_test name target case)
  add_test(NAME ${name} COMMAND ${target} --gtest_filter=${case} WORKING_DIRECTORY ${ANE_TEST_BIN_DIR})
  ane_time_limit(${name})
  set_tests_properties(${name} PROPERTIES LABELS needs_free_cores)
endfunction()
