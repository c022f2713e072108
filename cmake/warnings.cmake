# Warnings everywhere, as errors so that none creep in.
option(ANE_WERROR "Treat warnings as errors" ON)
if(MSVC)
  add_compile_options(/W4)
  if(ANE_WERROR)
    add_compile_options(/WX)
  endif()
  # cl.exe as a standard compiler: __cplusplus says the real standard (it
  # stays 199711L otherwise), the standard preprocessor (__VA_ARGS__
  # forwarded as several arguments, __VA_OPT__), the standard's rules and
  # alternative tokens (and, not), and sources read as UTF-8 whatever the
  # ANSI code page (936 or 932 would fail a UTF-8 comment with C4819).
  # clang-cl takes three of them as they are; its preprocessor is the
  # standard one already and clang-cl 14 would warn of an unused flag.
  set(ANE_MSVC_CONFORMANCE_FLAGS $<$<COMPILE_LANGUAGE:CXX>:/Zc:__cplusplus> $<$<COMPILE_LANGUAGE:CXX>:/permissive-> /utf-8)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND ANE_MSVC_CONFORMANCE_FLAGS /Zc:preprocessor)
  endif()
  add_compile_options(${ANE_MSVC_CONFORMANCE_FLAGS})
else()
  add_compile_options(-Wall -Wextra)
  if(ANE_WERROR)
    add_compile_options(-Werror)
  endif()
endif()
