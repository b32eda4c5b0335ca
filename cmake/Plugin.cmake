# add_plugin(target OUTPUT_NAME name DEF file.def CORE core_library RESOURCES file.rc)
# A plug-in DLL: the frame's entry point, the object's core library, its
# resources and an export table that names only its own functions.
function(add_plugin target)
  cmake_parse_arguments(P "" "OUTPUT_NAME;DEF;CORE" "RESOURCES;SOURCES" ${ARGN})
  add_library(${target} SHARED
    ${CMAKE_SOURCE_DIR}/frame/entry_point.cpp ${P_DEF} ${P_RESOURCES} ${P_SOURCES})
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${P_OUTPUT_NAME})
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${P_CORE} -Wl,--no-whole-archive
    plugin_frame morvane_imports)
  ship_deliverable(${target})
endfunction()

# add_plugin_checks(NAME target EXPORTS file.exports [RESOURCES expected_resources.py])
# Tests that read the test build of a plug-in back with tools of their own:
# its export table and imports (objdump) as NAME_exports_check, its
# resources (tools/check-resources, a small PE reader, against the object's
# expectations file) as NAME_resources_check. The product build's
# deliverables are checked the same way (cmake/ProductChecks.cmake).
function(add_plugin_checks name target)
  cmake_parse_arguments(C "" "EXPORTS;RESOURCES" "" ${ARGN})
  add_test(NAME ${name}_exports_check
    COMMAND ${CMAKE_SOURCE_DIR}/tools/check-exports $<TARGET_FILE:${target}> ${C_EXPORTS})
  find_package(Python3 COMPONENTS Interpreter)
  if(C_RESOURCES AND Python3_Interpreter_FOUND)
    add_test(NAME ${name}_resources_check COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check-resources
      $<TARGET_FILE:${target}> ${C_RESOURCES})
  endif()
endfunction()
