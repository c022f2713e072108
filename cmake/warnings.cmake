# -Wall -Wextra everywhere; warnings are errors so that none creep in.
add_compile_options(-Wall -Wextra)
option(ANE_WERROR "Treat warnings as errors" ON)
if(ANE_WERROR)
  add_compile_options(-Werror)
endif()
