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
endfunction()
