# The sample application (samples/call-and-transcribe) with the AIR SDK's
# amxmlc, as a developer of an AIR application compiles one: both SWCs as
# external libraries (the extensions' library.swf defines those classes at
# run time), laid out in sample/call-and-transcribe of the build folder with
# app.xml and the recording its self-test transcribes (speech.wav), which
# is the folder that adl, adl64 and adt take. Included by
# cmake/actionscript.cmake, which has made target swc.
if(CMAKE_HOST_WIN32)
  set(amxmlc ${AIR_SDK_DIR}/bin/amxmlc.bat)
else()
  set(amxmlc ${AIR_SDK_DIR}/bin/amxmlc)
endif()
if(NOT EXISTS ${amxmlc})
  message(WARNING "AIR_SDK_DIR=${AIR_SDK_DIR} has no ${amxmlc}: no target sample (the sample application)")
  return()
endif()
set(sample ${CMAKE_SOURCE_DIR}/samples/call-and-transcribe)
set(sample_dir ${CMAKE_BINARY_DIR}/sample/call-and-transcribe)
file(GLOB_RECURSE sample_sources CONFIGURE_DEPENDS ${sample}/src/*.as)
# amxmlc last: Visual Studio runs the commands as one batch file, and a
# batch file started from it may not return to the commands after it.
add_custom_command(OUTPUT ${sample_dir}/CallAndTranscribe.swf ${sample_dir}/app.xml ${sample_dir}/speech.wav
  COMMAND ${CMAKE_COMMAND} -E make_directory ${sample_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${sample}/app.xml ${sample_dir}/app.xml
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/demo/sample/speech.wav ${sample_dir}/speech.wav
  COMMAND ${amxmlc} -debug=false -warnings=true
    -external-library-path+=${swc_dir}/Mirelta.swc -external-library-path+=${swc_dir}/Quillora.swc
    -source-path=${sample}/src -output=${sample_dir}/CallAndTranscribe.swf ${sample}/src/CallAndTranscribe.as
  DEPENDS ${sample_sources} ${sample}/app.xml ${CMAKE_SOURCE_DIR}/demo/sample/speech.wav ${swcs}
  COMMENT "amxmlc: the sample application in ${sample_dir}"
  VERBATIM)
add_custom_target(sample ALL DEPENDS ${sample_dir}/CallAndTranscribe.swf ${sample_dir}/app.xml ${sample_dir}/speech.wav)
add_dependencies(sample swc)
