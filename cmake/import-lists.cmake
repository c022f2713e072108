# The MSVC-ABI check's import lists: for each extension, what its objects
# import from the AIR runtime and from its SDK (scripts/windows/import-list),
# into imports/ of the build folder; scripts/windows/msvc-check compares them
# with docs/imports/.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(ANE_IMPORTS_ARCH x64)
else()
  set(ANE_IMPORTS_ARCH x86)
endif()
add_custom_target(import_lists ALL)

# ane_import_list(<extension> SDK <dll> SCOPES <namespace or class> ...)
function(ane_import_list target)
  cmake_parse_arguments(ARG "" "SDK" "SCOPES" ${ARGN})
  get_target_property(def ${target} ANE_DEF_FILE)
  # With the objects of the static libraries linked into it.
  set(objects $<TARGET_OBJECTS:${target}>)
  get_target_property(parts ${target} ANE_PART_LIBRARIES)
  if(parts)
    foreach(part ${parts})
      list(APPEND objects $<TARGET_OBJECTS:${part}>)
    endforeach()
  endif()
  file(RELATIVE_PATH def_shown ${CMAKE_SOURCE_DIR} ${def})
  string(REPLACE ";" " " scopes "${ARG_SCOPES}")
  set(out ${CMAKE_BINARY_DIR}/imports/${target}-${ANE_IMPORTS_ARCH}.txt)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/imports
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/windows/import-list --name ${target} --arch ${ANE_IMPORTS_ARCH}
      --def ${def_shown} --runtime "Adobe AIR.dll" --sdk ${ARG_SDK} --scopes "${scopes}"
      --out ${out} -- ${objects}
    DEPENDS ${target} ${objects} ${def} ${CMAKE_SOURCE_DIR}/scripts/windows/import-list
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMAND_EXPAND_LISTS VERBATIM)
  add_custom_target(${target}_imports DEPENDS ${out})
  add_dependencies(import_lists ${target}_imports)
endfunction()

ane_import_list(Mirelta SDK AliRTCSdk.dll SCOPES AliRtc AliRtcEngine AliRtcEventListener AliVideoCanvas)
ane_import_list(Quillora SDK nlsCppSdk.dll SCOPES AlibabaNls)
