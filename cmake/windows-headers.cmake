# How every MSVC build reads <windows.h>. Without NOMINMAX, Microsoft's
# headers define min and max as macros, in C++ too, and any source or vendor
# header that includes <windows.h> breaks std::min and std::max after it;
# WIN32_LEAN_AND_MEAN leaves out the parts nothing here uses (the old
# winsock among them, which clashes with winsock2).
if(MSVC)
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
endif()
