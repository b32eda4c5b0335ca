# add_plugin(target OUTPUT_NAME name DEF file.def CORE core_library RESOURCES file.rc
#            [RESOURCE_FILES file ...])
# A plug-in DLL: the frame's entry point, the object's core library, its
# resources (which include the object's own headers) and the export table
# of its .def (through plugin_def), which names only its own functions. The
# resource script is compiled again when one of the RESOURCE_FILES it reads
# (bitmaps, the resources header; paths from the object's folder) or the
# frame's common.rc changes, in the plug-in and in the tests that compile it.
#
# The 32-bit test build tests the deliverables themselves: there the target
# copies the product build's DLL from SHIPPED_PLUGINS beside the test
# programs, which load it as they would their own.
function(add_plugin target)
  cmake_parse_arguments(P "" "OUTPUT_NAME;DEF;CORE;RESOURCES" "RESOURCE_FILES" ${ARGN})
  list(TRANSFORM P_RESOURCE_FILES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_property(SOURCE ${P_RESOURCES} APPEND PROPERTY OBJECT_DEPENDS ${P_RESOURCE_FILES}
    ${CMAKE_SOURCE_DIR}/frame/common.rc)
  if(SHIPPED_PLUGINS)
    add_custom_target(${target} ALL
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SHIPPED_PLUGINS}/${P_OUTPUT_NAME}.dll
        ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${P_OUTPUT_NAME}.dll
      COMMENT "${P_OUTPUT_NAME}.dll of the product build")
    set_target_properties(${target} PROPERTIES PLUGIN_FILE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${P_OUTPUT_NAME}.dll)
    return()
  endif()
  plugin_def(def ${P_DEF})
  add_library(${target} SHARED ${CMAKE_SOURCE_DIR}/frame/entry_point.cpp ${def} ${P_RESOURCES})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${P_OUTPUT_NAME})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${P_CORE} -Wl,--no-whole-archive
    plugin_frame morvane_imports)
  ship_deliverable(${target})
endfunction()

# add_plugin_checks(NAME target DEF file.def [RESOURCES expected_resources.py])
# Tests that read the test build of a plug-in back with tools of their own:
# its export table and imports (objdump), against the .def it links with, as
# NAME_exports_check, its resources (tools/check-resources, a small PE reader,
# against the object's expectations file) as NAME_resources_check. The product build's
# deliverables are checked the same way (cmake/ProductChecks.cmake).
function(add_plugin_checks name target)
  cmake_parse_arguments(C "" "DEF;RESOURCES" "" ${ARGN})
  # In the 32-bit test build the plug-in is the deliverable's copy.
  set(file $<TARGET_FILE:${target}>)
  if(SHIPPED_PLUGINS)
    get_target_property(file ${target} PLUGIN_FILE)
  endif()
  add_test(NAME ${name}_exports_check COMMAND ${CMAKE_SOURCE_DIR}/tools/check-exports ${file} ${C_DEF})
  find_package(Python3 COMPONENTS Interpreter)
  if(C_RESOURCES AND Python3_Interpreter_FOUND)
    add_test(NAME ${name}_resources_check COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check-resources
      ${file} ${C_RESOURCES})
  endif()
endfunction()
