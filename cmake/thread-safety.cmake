# The check of the check: a source that breaks one rule of the threading
# annotations must be refused by the analysis, for that rule, and compiles
# clean without its fault. Runs the compiler of this build on it directly.
set(ane_planted ${CMAKE_SOURCE_DIR}/tests/thread_safety/planted_fault.cpp)
set(ane_planted_command ${CMAKE_CXX_COMPILER} -std=c++17 -fsyntax-only -Wall -Wextra -Wthread-safety -Werror
  -I${CMAKE_SOURCE_DIR}/host ${ane_planted})
add_test(NAME thread_safety_planted_clean COMMAND ${ane_planted_command} -DFAULT=0)
# fault number, test name, what clang must say
set(ane_planted_faults
  "1|unlocked|reading variable 'value_' requires holding mutex 'mutex_' \\[-Werror,-Wthread-safety-analysis\\]"
  "2|unchecked|reading variable 'shared' requires holding the runtime's thread 'runtimeThread' \\[-Werror,-Wthread-safety-analysis\\]")
foreach(fault ${ane_planted_faults})
  string(REPLACE "|" ";" fault "${fault}")
  list(GET fault 0 number)
  list(GET fault 1 name)
  list(GET fault 2 message)
  add_test(NAME thread_safety_planted_${name} COMMAND ${ane_planted_command} -DFAULT=${number})
  set_tests_properties(thread_safety_planted_${name} PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
endforeach()
