# The deliverables as they ship: byte-reproducible, small, their debug
# information kept beside them rather than in them. Product flavour only; the
# test build and the 32-bit lane's stand-ins keep the plain flags.
#
# Reproducible: the same commit built anywhere gives the same bytes.
#   - The source and build folders are named /frame-plugins and
#     /frame-plugins/build in the debug information and in every __FILE__
#     (the build folder, which may lie inside the source folder, is mapped
#     last so it wins). A tool reading the debug files then names
#     /frame-plugins/glimmet/resample.cpp for glimmet/resample.cpp.
#   - The PE header's time is the commit's (SOURCE_DATE_EPOCH when it is
#     set, else the time of the commit checked out, else 0), written by the
#     step that strips the file; a new commit relinks the deliverables.
#   - libjpeg comes from the set-up's build with its assembler objects'
#     file symbols, which name the folder it was built in, taken out: the
#     deliverables link a copy under this build folder.
# Debug information: everything is compiled with -g, and ship_deliverable()
# moves it into NAME.debug beside the file (tied to it by .gnu_debuglink), so
# a crash address from a user can still be turned into a source line.
# Size: every function and datum in a section of its own, so the linker
# drops what no export, entry point or resource reaches (ours and the static
# runtimes' alike); and a terminate handler of our own in place of the C++
# runtime's, which would bring a symbol demangler along
# (frame/terminate_handler.cpp).
# Each deliverable's linker map, NAME.map beside it, says which parts of the
# static runtimes went in: the release's third-party notices are chosen from
# it.
if(NOT PRODUCT_FLAVOUR)
  function(ship_deliverable target)
  endfunction()
  return()
endif()

add_compile_options(-g -ffile-prefix-map=${CMAKE_SOURCE_DIR}=/frame-plugins
  -ffile-prefix-map=${CMAKE_BINARY_DIR}=/frame-plugins/build)
add_link_options(-Wl,--no-insert-timestamp)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(source_date_epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE source_date_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_status)
  if(NOT git_status EQUAL 0 OR NOT source_date_epoch MATCHES "^[0-9]+$")
    set(source_date_epoch 0)
  endif()
endif()
set(source_date_epoch_file ${CMAKE_BINARY_DIR}/source-date-epoch)
file(CONFIGURE OUTPUT ${source_date_epoch_file} CONTENT "${source_date_epoch}\n")

add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)

set(shipped_jpeg ${CMAKE_BINARY_DIR}/jpeg)
file(MAKE_DIRECTORY ${shipped_jpeg}/lib)
execute_process(COMMAND ${CMAKE_OBJCOPY} --strip-debug ${JPEG_PREFIX}/lib/libjpeg.a ${shipped_jpeg}/libjpeg.a.new
  RESULT_VARIABLE stripped)
if(NOT stripped EQUAL 0)
  message(FATAL_ERROR "cannot copy ${JPEG_PREFIX}/lib/libjpeg.a without its file symbols")
endif()
# Only a changed library relinks the Glimmet object.
file(COPY_FILE ${shipped_jpeg}/libjpeg.a.new ${shipped_jpeg}/lib/libjpeg.a ONLY_IF_DIFFERENT)
file(REMOVE ${shipped_jpeg}/libjpeg.a.new)
file(COPY ${JPEG_PREFIX}/include DESTINATION ${shipped_jpeg})
set(JPEG_PREFIX ${shipped_jpeg})

# ship_deliverable(target): the linker map beside the file, then its debug
# information split off into FILE.debug and the file stripped.
function(ship_deliverable target)
  get_target_property(name ${target} OUTPUT_NAME)
  target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/frame/terminate_handler.cpp)
  target_link_options(${target} PRIVATE -Wl,-Map=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.map)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${source_date_epoch_file})
  set(objcopy ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${source_date_epoch} ${CMAKE_OBJCOPY})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${objcopy} --only-keep-debug $<TARGET_FILE_NAME:${target}> $<TARGET_FILE_NAME:${target}>.debug
    COMMAND ${objcopy} --strip-all --add-gnu-debuglink=$<TARGET_FILE_NAME:${target}>.debug
      $<TARGET_FILE_NAME:${target}>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
    VERBATIM)
endfunction()
