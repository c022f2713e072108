# The package steps of a Windows build as targets, on the package tool that
# scripts/package, scripts/check-package and scripts/windows/check-dlls call
# on Debian (tools/package/PackageTool.java, run by a JDK's java; see
# docs/package-checks.md):
#   check_dlls     this build's Mirelta.dll and Quillora.dll: exports, and
#                  imports of nothing but Windows, the runtime, their SDK and
#                  the Visual C++ runtime (the whole test folder for mingw)
#   ane            the layout of both extensions, from the bin folders of
#                  ANE_PACKAGE_BIN_DIRS (x86 and x64), and with AIR_SDK_DIR
#                  the .ane files by the SDK's adt, checked
#   check_package  the packages that ane wrote, checked again
set(ANE_PACKAGE_BIN_DIRS "" CACHE STRING
  "Bin folders, one per platform, that the ane target packages (default: this build's alone)")
option(ANE_PACKAGE_SIMULATOR "The ane target packages the simulator flavour (this build's stand-in SDKs beside)" ${ANE_STANDIN})
if(ANE_PACKAGE_SIMULATOR)
  set(default_out ${CMAKE_SOURCE_DIR}/build/package-simulator)
else()
  set(default_out ${CMAKE_SOURCE_DIR}/build/package)
endif()
set(ANE_PACKAGE_DIR ${default_out} CACHE PATH "Where the ane target writes the packages")

find_program(ANE_JAVA java HINTS ENV JAVA_HOME PATH_SUFFIXES bin)
set(tool ${CMAKE_SOURCE_DIR}/tools/package/PackageTool.java)
if(NOT ANE_JAVA OR NOT EXISTS ${tool})
  message(STATUS "No java (a JDK 11 or later) or no ${tool}: no targets check_dlls, ane, check_package")
  return()
endif()
set(run_tool ${ANE_JAVA} ${tool})

if(MSVC)
  set(release --release)
else()
  set(release "")
endif()
# The folder in words for the COMMENT, which takes no generator expression
# before CMake 3.26: Visual Studio adds the configuration's folder.
set(dll_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(multi_config)
  list(LENGTH CMAKE_CONFIGURATION_TYPES config_count)
  if(config_count EQUAL 1)
    string(APPEND dll_dir /${CMAKE_CONFIGURATION_TYPES})
  else()
    string(APPEND dll_dir "/<configuration>")
  endif()
endif()
add_custom_target(check_dlls
  COMMAND ${run_tool} check-dlls --root ${CMAKE_SOURCE_DIR} ${release} $<TARGET_FILE_DIR:Mirelta>
  DEPENDS Mirelta Quillora
  COMMENT "check-dlls: ${dll_dir}"
  VERBATIM)

set(bin_dirs ${ANE_PACKAGE_BIN_DIRS})
if(NOT bin_dirs)
  set(bin_dirs $<TARGET_FILE_DIR:Mirelta>)
endif()
set(swc_dir ${ANE_SWC_DIR})
if(NOT swc_dir)
  set(swc_dir ${CMAKE_SOURCE_DIR}/build/actionscript)
endif()
set(layout_options --root ${CMAKE_SOURCE_DIR} --swc-dir ${swc_dir} --out ${ANE_PACKAGE_DIR})
set(suffix "")
if(ANE_PACKAGE_SIMULATOR)
  list(APPEND layout_options --simulator)
  set(suffix -simulator)
endif()
if(AIR_SDK_DIR)
  list(APPEND layout_options --air-sdk ${AIR_SDK_DIR})
endif()
add_custom_target(ane
  COMMAND ${run_tool} layout ${layout_options} ${bin_dirs}
  DEPENDS Mirelta Quillora
  COMMENT "layout of Mirelta${suffix} and Quillora${suffix} in ${ANE_PACKAGE_DIR}"
  COMMAND_EXPAND_LISTS VERBATIM)
if(TARGET swc)
  add_dependencies(ane swc)
endif()

set(packages "")
foreach(lib Mirelta Quillora)
  list(APPEND packages ${ANE_PACKAGE_DIR}/${lib}${suffix} ${ANE_PACKAGE_DIR}/extdir/${lib}${suffix}.ane)
  if(AIR_SDK_DIR)
    list(APPEND packages ${ANE_PACKAGE_DIR}/${lib}${suffix}.ane)
  endif()
endforeach()
add_custom_target(check_package
  COMMAND ${run_tool} check-package --root ${CMAKE_SOURCE_DIR} ${packages}
  COMMENT "check-package: ${ANE_PACKAGE_DIR}"
  VERBATIM)
