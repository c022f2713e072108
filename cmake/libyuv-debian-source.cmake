# The ASan and TSan configurations (ANE_LIBYUV_DEBIAN_SOURCE) build libyuv
# from Debian's source of the installed package, with the sanitizers' flags,
# so that they see its writes: Debian's library is not instrumented. The
# source is fetched once (apt-get source, which needs the source lines that
# scripts/install-deps enables) into build/deps/native-src, shared by both
# configurations.
set(ane_yuv_src_root ${CMAKE_SOURCE_DIR}/build/deps/native-src)
file(MAKE_DIRECTORY ${ane_yuv_src_root})
file(LOCK ${ane_yuv_src_root}/.lock TIMEOUT 600)
file(GLOB ane_yuv_src LIST_DIRECTORIES true ${ane_yuv_src_root}/libyuv-*/CMakeLists.txt)
if(NOT ane_yuv_src)
  find_program(ANE_APT_GET apt-get REQUIRED)
  message(STATUS "Fetching Debian's libyuv source into ${ane_yuv_src_root}")
  execute_process(COMMAND ${ANE_APT_GET} source -q libyuv WORKING_DIRECTORY ${ane_yuv_src_root}
    RESULT_VARIABLE ane_fetched OUTPUT_VARIABLE ane_fetch_log ERROR_VARIABLE ane_fetch_log)
  file(GLOB ane_yuv_src LIST_DIRECTORIES true ${ane_yuv_src_root}/libyuv-*/CMakeLists.txt)
  if(NOT ane_fetched EQUAL 0 OR NOT ane_yuv_src)
    file(LOCK ${ane_yuv_src_root}/.lock RELEASE)
    message(FATAL_ERROR "apt-get source libyuv failed (scripts/install-deps native enables the source "
      "lines; or set LIBYUV_SOURCE_DIR):\n${ane_fetch_log}")
  endif()
endif()
file(LOCK ${ane_yuv_src_root}/.lock RELEASE)
list(GET ane_yuv_src 0 ane_yuv_src)
get_filename_component(ane_yuv_src ${ane_yuv_src} DIRECTORY)
set(LIBYUV_SOURCE_DIR ${ane_yuv_src} CACHE PATH "libyuv source folder to build with the extensions (optional)" FORCE)
